#pragma once
// Keeps secrets (SDK keys, ad-unit ids) out of recorded calls, transcripts and files: each known
// secret reads as its label. Thread-safe.
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class Redactor {
public:
    // Later texts read `<label>` wherever `secret` stood. Empty secrets are ignored; a secret added
    // again takes the new label.
    void add(const std::string& secret, const std::string& label);
    std::string apply(std::string_view text) const;
    // The label of a known secret, else a masked form that does not reveal it ("#" and 6 hex digits).
    std::string labelOrMask(const std::string& secret) const;
    bool knows(const std::string& secret) const;

    static std::string mask(std::string_view secret);

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, std::string>> secrets_;  // longest first
};

}  // namespace eng
