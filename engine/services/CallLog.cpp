/*
 * Stores calls in order under one mutex and builds their argument text. CallArgs assembles the
 * text piece by piece; record() passes it through the redactor, stores it and then tells the
 * listener. Readers get copies or indexes, never references into the list, so another thread may
 * record meanwhile. An index stays meaningful until clear() empties the list.
 */
#include "engine/services/CallLog.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace eng {

void CallLog::record(std::string name, std::string args) {
    std::shared_ptr<Listener> listener;
    Call copy;
    {
        std::lock_guard lock(mutex_);
        // Masking happens before storing, so the listener and dump() see the masked text too. The
        // name is not masked, and calls stored before setRedactor() stay as they were.
        if (redactor_) args = redactor_->apply(args);
        calls_.push_back({std::move(name), std::move(args)});
        // The shared pointer and the copied call outlive the lock: another thread may replace the
        // listener or grow the list meanwhile. Calling it unlocked lets a listener use this log
        // without deadlocking on the non-recursive mutex.
        listener = listener_;
        if (listener) copy = calls_.back();
    }
    if (listener && *listener) (*listener)(copy);
}

std::vector<Call> CallLog::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::size_t CallLog::size() const {
    std::lock_guard lock(mutex_);
    return calls_.size();
}

Call CallLog::at(std::size_t index) const {
    std::lock_guard lock(mutex_);
    return index < calls_.size() ? calls_[index] : Call{};
}

std::optional<std::size_t> CallLog::find(std::string_view name, std::size_t from) const {
    std::lock_guard lock(mutex_);
    // A cursor at or past the end finds nothing. To go on after a hit at 3, search again from 4.
    for (std::size_t i = from; i < calls_.size(); ++i)
        if (calls_[i].name == name) return i;
    return std::nullopt;
}

std::size_t CallLog::count(std::string_view name) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.name == name; }));
}

std::string CallLog::dump() const {
    std::lock_guard lock(mutex_);
    std::string out;
    for (const auto& c : calls_) {
        out += c.name;
        if (!c.args.empty()) out += " " + c.args;
        out += "\n";
    }
    return out;
}

void CallLog::clear() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void CallLog::setRedactor(std::shared_ptr<const Redactor> redactor) {
    std::lock_guard lock(mutex_);
    redactor_ = std::move(redactor);
}

void CallLog::setListener(Listener listener) {
    std::lock_guard lock(mutex_);
    listener_ = listener ? std::make_shared<Listener>(std::move(listener)) : nullptr;
}

void CallArgs::key(std::string_view key) {
    if (!text_.empty()) text_ += ' ';
    text_ += key;
    text_ += '=';
}

CallArgs& CallArgs::text(std::string_view k, std::string_view value) {
    key(k);
    text_ += quoteIfNeeded(value);
    return *this;
}

CallArgs& CallArgs::number(std::string_view k, double value) {
    key(k);
    text_ += formatNumber(value);
    return *this;
}

CallArgs& CallArgs::integer(std::string_view k, long long value) {
    key(k);
    text_ += std::to_string(value);
    return *this;
}

CallArgs& CallArgs::flag(std::string_view k, bool value) {
    key(k);
    text_ += value ? "true" : "false";
    return *this;
}

CallArgs& CallArgs::word(std::string_view bare) {
    if (!text_.empty()) text_ += ' ';
    text_ += bare;
    return *this;
}

std::string CallArgs::formatNumber(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // Negative zero equals zero here, so it never prints as "-0".
    if (value == 0) return "0";  // also -0
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

std::string CallArgs::quoteIfNeeded(std::string_view text) {
    // Empty text counts as not plain, so it shows as "" rather than nothing after the '='.
    const bool plain = !text.empty() && text.find_first_of(" \t\n\"\\=") == std::string_view::npos;
    if (plain) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        // For example, a"b becomes "a\"b". Tabs and newlines are kept as they are inside the
        // quotes.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

}  // namespace eng
