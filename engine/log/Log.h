#pragma once
// Engine log: info, warning and error lines with exact texts. Text is never used as a format string.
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
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    void info(std::string_view text) { write(LogLevel::Info, text); }
    void warning(std::string_view text) { write(LogLevel::Warning, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
    void write(LogLevel level, std::string_view text);

    // Sinks are called in the order added; the id removes one again.
    int addSink(Sink sink);
    void removeSink(int id);

    // Every line written since the start (or the last clear); the capture for tests.
    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view substring) const;
    void clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    std::vector<std::pair<int, Sink>> sinks_;
    int nextSink_ = 1;
};

}  // namespace eng
