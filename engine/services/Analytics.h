#pragma once
// Stand-in for the analytics SDK: events with optional ordered parameters (texts or numbers).
// Events are kept in order for `expect event`; when asked, each is also written as one JSON line
// to a file. Every call is recorded. Single-threaded: call from the main loop.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/services/CallLog.h"

namespace eng {

class Analytics {
public:
    using Value = std::variant<std::string, int64_t, double>;
    struct Param {
        std::string name;
        Value value;
    };
    struct EventRecord {
        std::string name;
        std::vector<Param> params;
    };
    using Expected = std::vector<std::pair<std::string, std::string>>;  // name=text pairs

    void logEvent(const std::string& name, std::vector<Param> params = {});

    const std::vector<EventRecord>& events() const { return events_; }
    // Index of the first event at or after `from` with that name whose parameters hold `expected`
    // in that order (other parameters may come between). A number matches text that reads as the
    // same number ("0.50" matches 0.5).
    std::optional<std::size_t> findEvent(std::string_view name, const Expected& expected = {},
                                         std::size_t from = 0) const;
    static bool matches(const EventRecord& event, std::string_view name, const Expected& expected);

    // Writes the events so far and every later one to `path` (truncated), one JSON object a line:
    // {"event":"name","params":{"k":"text","n":1.5}}. False with the reason when it cannot be opened.
    bool writeJsonLines(const std::filesystem::path& path, std::string& error);
    void stopWriting();

    // "name k=v k=v" with texts quoted when needed.
    static std::string describe(const EventRecord& event);
    static std::string valueText(const Value& value);

    CallLog& calls() { return calls_; }
    const CallLog& calls() const { return calls_; }
    // Masks secrets in recorded calls and in the JSON lines file.
    void setRedactor(std::shared_ptr<const Redactor> redactor);
    // Called after each event is kept (the transcript).
    void setListener(std::function<void(const EventRecord&)> listener) { listener_ = std::move(listener); }

private:
    void writeLine(const EventRecord& event);

    std::vector<EventRecord> events_;
    CallLog calls_;
    std::shared_ptr<const Redactor> redactor_;
    std::unique_ptr<std::ofstream> file_;
    std::function<void(const EventRecord&)> listener_;
};

}  // namespace eng
