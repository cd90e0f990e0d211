#include "engine/log/Log.h"

#include <algorithm>

#include "engine/log/Assert.h"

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
    ENG_ASSERT(lines_.empty() || lines_.back().seq + 1 == nextSeq_, "log window");
    lines_.push_back({level, std::string(text), nextSeq_++});
    while (lines_.size() > capacity_)
        lines_.pop_front();
    if (sinks_.empty()) return;
    // copies: a sink may add or remove sinks, or write lines that push this one out of the window
    const LogLine line = lines_.back();
    auto sinks = sinks_;
    for (auto& [id, sink] : sinks)
        sink(line);
}

void Log::setCapacity(std::size_t lines) {
    capacity_ = std::max<std::size_t>(lines, 1);
    while (lines_.size() > capacity_)
        lines_.pop_front();
}

int Log::addSink(Sink sink) {
    sinks_.emplace_back(nextSink_, std::move(sink));
    return nextSink_++;
}

void Log::removeSink(int id) {
    std::erase_if(sinks_, [id](const auto& s) { return s.first == id; });
}

const LogLine* Log::findFrom(uint64_t from, std::string_view substring) const {
    // numbers in the window are consecutive, so the start is found by offset
    const uint64_t first = firstSeq();
    const std::size_t start = from <= first ? 0 : static_cast<std::size_t>(from - first);
    for (std::size_t i = start; i < lines_.size(); ++i)
        if (lines_[i].text.find(substring) != std::string::npos) return &lines_[i];
    return nullptr;
}

}  // namespace eng
