/*
 * Keeps logged events in memory, in order, and passes each one to the call log, then to an
 * optional JSON-lines file, then to an optional listener. Searches run over the stored events and
 * compare parameters with expected text, by exact text or by numeric value. Opening a file first
 * writes out the events already stored, so it holds the whole history whenever writing starts.
 */
#include "engine/services/Analytics.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace eng {

namespace {

std::optional<double> readNumber(std::string_view text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the end check rejects partly
    // numeric text such as "5x".
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

bool valueMatches(const Analytics::Value& value, const std::string& expected) {
    if (Analytics::valueText(value) == expected) return true;
    // String values must match exactly; numbers get a second chance by value, so an integer 3
    // matches an expected "3.0" although its text is "3".
    if (std::holds_alternative<std::string>(value)) return false;
    auto number = readNumber(expected);
    if (!number) return false;
    const double actual = std::holds_alternative<double>(value)
                              ? std::get<double>(value)
                              : static_cast<double>(std::get<int64_t>(value));
    return actual == *number;
}

}  // namespace

std::string Analytics::valueText(const Value& value) {
    if (auto* text = std::get_if<std::string>(&value)) return *text;
    if (auto* integer = std::get_if<int64_t>(&value)) return std::to_string(*integer);
    return CallArgs::formatNumber(std::get<double>(value));
}

std::string Analytics::describe(const EventRecord& event) {
    CallArgs args;
    args.word(event.name);
    for (const auto& p : event.params) {
        if (std::holds_alternative<std::string>(p.value))
            args.text(p.name, std::get<std::string>(p.value));
        else
            args.word(p.name + "=" + valueText(p.value));
    }
    return args.str();
}

void Analytics::logEvent(const std::string& name, std::vector<Param> params) {
    EventRecord event{name, std::move(params)};
    calls_.record("logEvent", describe(event));
    events_.push_back(std::move(event));
    // The event was moved into events_, so the file and the listener must read the stored copy.
    if (file_) writeLine(events_.back());
    if (listener_) listener_(events_.back());
}

bool Analytics::matches(const EventRecord& event, std::string_view name, const Expected& expected) {
    if (event.name != name) return false;
    // Expected pairs must appear in the same order, but other parameters may lie between them:
    // a=1, b=2 matches a=1, x=9, b=2 but not b=2, a=1. An empty list matches on the name alone.
    std::size_t at = 0;
    for (const auto& [key, text] : expected) {
        while (at < event.params.size() &&
               !(event.params[at].name == key && valueMatches(event.params[at].value, text)))
            ++at;
        if (at == event.params.size()) return false;
        // Steps past the matched parameter so that a repeated expected pair needs a second
        // occurrence.
        ++at;
    }
    return true;
}

std::optional<std::size_t> Analytics::findEvent(std::string_view name, const Expected& expected,
                                                std::size_t from) const {
    for (std::size_t i = from; i < events_.size(); ++i)
        if (matches(events_[i], name, expected)) return i;
    return std::nullopt;
}

void Analytics::setRedactor(std::shared_ptr<const Redactor> redactor) {
    // Copied before the move below, which empties the argument.
    redactor_ = redactor;
    calls_.setRedactor(std::move(redactor));
}

bool Analytics::writeJsonLines(const std::filesystem::path& path, std::string& error) {
    auto file = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc);
    if (!*file) {
        error = "analytics: cannot write '" + path.string() + "'";
        return false;
    }
    // Replaced only after a successful open, so a failure leaves any earlier output file in use.
    file_ = std::move(file);
    for (const auto& event : events_)
        writeLine(event);
    return true;
}

void Analytics::stopWriting() {
    file_.reset();
}

void Analytics::writeLine(const EventRecord& event) {
    auto redact = [&](const std::string& text) { return redactor_ ? redactor_->apply(text) : text; };
    // Starts as an object so that an event without parameters writes {} and not null; a repeated
    // parameter name keeps its last value.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& p : event.params) {
        if (auto* text = std::get_if<std::string>(&p.value))
            params[p.name] = redact(*text);
        else if (auto* integer = std::get_if<int64_t>(&p.value))
            params[p.name] = *integer;
        else
            params[p.name] = std::get<double>(p.value);
    }
    nlohmann::ordered_json line = {{"event", event.name}, {"params", std::move(params)}};
    *file_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Pushes the line out at once, so logEvent's listener runs after its event has left the
    // stream's buffer.
    file_->flush();
}

}  // namespace eng
