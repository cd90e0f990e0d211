#pragma once
// Engine log: info, warning and error lines with exact texts. Text is never used as a format string.
//
// The log keeps a bounded window of the last lines (capacity(), 4096 by default) for tests and the
// play runner; sinks see every line as it is written. Each line carries a running sequence number
// that is never reused, so a reader keeps a cursor (the next number it wants) that stays meaningful
// as old lines fall out of the window; firstSeq() above a cursor tells the reader it missed lines.
// Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

const char* logLevelName(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
    uint64_t seq = 0;  // 0 for the first line ever written, then one more for each line
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;
    static constexpr std::size_t kDefaultCapacity = 4096;

    void info(std::string_view text) { write(LogLevel::Info, text); }
    void warning(std::string_view text) { write(LogLevel::Warning, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
    void write(LogLevel level, std::string_view text);

    // Sinks are called in the order added; the id removes one again.
    int addSink(Sink sink);
    void removeSink(int id);

    // The window: the last capacity() lines written since the start (or the last clear), oldest first.
    const std::deque<LogLine>& lines() const { return lines_; }
    std::size_t capacity() const { return capacity_; }
    void setCapacity(std::size_t lines);  // at least 1; drops the oldest lines beyond it
    // The number the next line gets; the count of lines ever written.
    uint64_t nextSeq() const { return nextSeq_; }
    // The number of the oldest line in the window (nextSeq() when it is empty).
    uint64_t firstSeq() const { return lines_.empty() ? nextSeq_ : lines_.front().seq; }
    // The first line in the window numbered `from` or later that contains `substring`; nullptr if none.
    const LogLine* findFrom(uint64_t from, std::string_view substring) const;
    bool contains(std::string_view substring) const { return findFrom(0, substring) != nullptr; }
    // Empties the window; the numbering goes on.
    void clear() { lines_.clear(); }

private:
    std::deque<LogLine> lines_;
    std::size_t capacity_ = kDefaultCapacity;
    uint64_t nextSeq_ = 0;
    std::vector<std::pair<int, Sink>> sinks_;
    int nextSink_ = 1;
};

}  // namespace eng
