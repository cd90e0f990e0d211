#include "engine/log/Log.h"

#include <algorithm>

namespace eng {

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::write(LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
    // copy: a sink may add or remove sinks
    auto sinks = sinks_;
    for (auto& [id, sink] : sinks)
        sink(lines_.back());
}

int Log::addSink(Sink sink) {
    sinks_.emplace_back(nextSink_, std::move(sink));
    return nextSink_++;
}

void Log::removeSink(int id) {
    std::erase_if(sinks_, [id](const auto& s) { return s.first == id; });
}

bool Log::contains(std::string_view substring) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(substring) != std::string::npos; });
}

}  // namespace eng
