#pragma once
// The calls a service stand-in received, in order: a name and its arguments as text. Read as a
// stream: a reader keeps its own cursor and searches forward with find(). Thread-safe; a redactor,
// when set, masks secrets in the arguments before they are stored.
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Redactor.h"

namespace eng {

struct Call {
    std::string name;
    std::string args;
    bool operator==(const Call&) const = default;
};

class CallLog {
public:
    using Listener = std::function<void(const Call&)>;

    void record(std::string name, std::string args = {});

    std::vector<Call> calls() const;
    std::size_t size() const;
    Call at(std::size_t index) const;
    // Index of the first call named `name` at or after `from`.
    std::optional<std::size_t> find(std::string_view name, std::size_t from = 0) const;
    bool contains(std::string_view name) const { return find(name).has_value(); }
    std::size_t count(std::string_view name) const;
    // Every call as "name args", one a line (for failure messages).
    std::string dump() const;
    void clear();

    void setRedactor(std::shared_ptr<const Redactor> redactor);
    // Called after each record, on the recording thread, outside the lock.
    void setListener(Listener listener);

private:
    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    std::shared_ptr<const Redactor> redactor_;
    std::shared_ptr<Listener> listener_;
};

// Builds the argument text of a call: `key=value` pairs separated by spaces; texts that are empty or
// hold spaces, quotes or '=' are quoted ("…" with \" and \\).
class CallArgs {
public:
    CallArgs() = default;
    explicit CallArgs(std::string start) : text_(std::move(start)) {}
    CallArgs& text(std::string_view key, std::string_view value);
    CallArgs& number(std::string_view key, double value);
    CallArgs& integer(std::string_view key, long long value);
    CallArgs& flag(std::string_view key, bool value);
    CallArgs& word(std::string_view bare);
    const std::string& str() const { return text_; }
    operator std::string() const { return text_; }

    // Shortest text that reads back as the same double, without a trailing ".0" (49, 0.5).
    static std::string formatNumber(double value);
    static std::string quoteIfNeeded(std::string_view text);

private:
    void key(std::string_view key);
    std::string text_;
};

}  // namespace eng
