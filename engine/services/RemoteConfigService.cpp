/*
 * Serves configuration values through three maps: served_ holds what the server would send, cache_
 * what a failed fetch may fall back to, and config_ what the getters read. A fetch moves values
 * into config_ only when its completion runs on the main loop, and then raises the event.
 * Completions with a latency wait in a queue until advance reaches their time. The behaviour
 * settings choose the outcome, and the getters convert the stored JSON values or return the
 * fallback.
 */
#include "engine/services/RemoteConfigService.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace eng {

namespace {

std::string lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which plain char can give for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

template <class T>
std::optional<T> readWhole(const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12abc" stops at "a" and gives nothing, as do an empty
    // text, a leading space and a value out of range for T.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Joins the attributes for the call log in their given order, for example "level:3,country:DE"; no
// attributes give an empty text.
std::string attributesText(const RemoteConfigService::Attributes& attributes) {
    std::string out;
    for (const auto& [name, value] : attributes.values) {
        if (!out.empty()) out += ',';
        out += name + ":" + value;
    }
    return out;
}

}  // namespace

RemoteConfigService::RemoteConfigService(MainLoop& loop) : poster_(loop) {}

// Delivers an action later through the main loop, so callers return before their callback runs.
// The latency is read here, at the time of the request, so changing the behaviour afterwards does
// not move an action already queued.
void RemoteConfigService::complete(std::function<void()> action) {
    if (behaviour_.latencyMicros <= 0) {
        poster_.post(std::move(action));
        return;
    }
    // The due time counts from the last time passed to advance: at 800 with a latency of 200 the
    // action is posted by the first advance to 1000 or later.
    due_.at(now_ + behaviour_.latencyMicros, [this, action = std::move(action)] { poster_.post(action); });
}

void RemoteConfigService::advance(int64_t nowRealMicros) {
    // Time never runs backwards: an earlier value than the last one leaves now_ unchanged.
    now_ = std::max(now_, nowRealMicros);
    due_.runDue(now_);
}

void RemoteConfigService::initializeServices(std::function<void(const std::string& error)> done) {
    calls_.record("initializeServices");
    // The outcome is fixed at the call, whatever the behaviour is when the completion runs.
    const bool fails = behaviour_.initError;
    complete([this, fails, done = std::move(done)] {
        // Set before the callback, so servicesInitialized already gives the new answer inside it.
        servicesInitialized_ = !fails;
        if (done) done(fails ? "platform services initialisation failed" : "");
    });
}

EventId RemoteConfigService::subscribeFetchCompleted(std::function<void(const FetchResponse&)> handler) {
    calls_.record("subscribeFetchCompleted");
    if (behaviour_.throwOnSubscribe) throw RemoteConfigError("remote configuration: subscription failed");
    return fetchCompleted_.subscribe(std::move(handler));
}

void RemoteConfigService::unsubscribeFetchCompleted(EventId token) {
    calls_.record("unsubscribeFetchCompleted");
    fetchCompleted_.unsubscribe(token);
}

void RemoteConfigService::fetch(const Attributes& user, const Attributes& app) {
    calls_.record("fetch", CallArgs().text("user", attributesText(user)).text("app", attributesText(app)));
    // Throws after logging but before counting: the attempt shows in the call log, not in
    // fetchCount, and no completion follows.
    if (behaviour_.throwOnFetch) throw RemoteConfigError("remote configuration: fetch failed to start");
    ++fetches_;
    const FetchOutcome outcome = behaviour_.outcome;
    // Zero or a negative setting still gives one completion, so a fetch that starts is always
    // answered.
    const int completions = std::max(1, behaviour_.completions);
    // the configuration changes when the answer arrives, with the values served at the request
    const Values served = served_;
    bool first = true;
    for (int i = 0; i < completions; ++i) {
        // Only the first completion changes the configuration; repeats just raise the same
        // response again. The outcome and served values are copies from the request, while cache_
        // is read when the completion runs.
        complete([this, outcome, served, apply = first] {
            // Starts as the failure with nothing: if neither branch below applies, the empty map
            // replaces config_ and the getters return their fallbacks.
            FetchResponse response{FetchStatus::Failure, ConfigOrigin::Default, "fetch failed: no answer"};
            Values values;
            if (outcome == FetchOutcome::Fresh) {
                response = {FetchStatus::Success, ConfigOrigin::Remote, {}};
                values = served;
            } else if (outcome == FetchOutcome::FailedWithCache) {
                response.origin = ConfigOrigin::Cached;
                values = cache_;
            }
            if (apply) {
                config_ = std::move(values);
                origin_ = response.origin;
            }
            // Raised after config_ and origin_ are updated, so handlers can read the new values
            // straight away.
            fetchCompleted_.raise(response);
        });
        first = false;
    }
}

// The pointer refers into config_ and lasts only until a completion replaces that map; the getters
// use it at once.
const nlohmann::json* RemoteConfigService::value(const std::string& key) const {
    auto it = config_.find(key);
    return it == config_.end() ? nullptr : &it->second;
}

bool RemoteConfigService::getBool(const std::string& key, bool fallback) const {
    calls_.record("getBool", CallArgs().text("key", key).flag("default", fallback));
    const nlohmann::json* v = value(key);
    if (!v) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number_integer()) {
        const auto n = v->get<int64_t>();
        // Only 0 and 1 count as bools; 2 gives the fallback, as do the number 1.0 and the text
        // "1".
        return n == 0 || n == 1 ? n == 1 : fallback;
    }
    if (v->is_string()) {
        const std::string text = lower(v->get<std::string>());
        if (text == "true") return true;
        if (text == "false") return false;
    }
    return fallback;
}

std::string RemoteConfigService::getString(const std::string& key, const std::string& fallback) const {
    calls_.record("getString", CallArgs().text("key", key).text("default", fallback));
    const nlohmann::json* v = value(key);
    if (!v) return fallback;
    if (v->is_string()) return v->get<std::string>();
    if (v->is_boolean()) return v->get<bool>() ? "true" : "false";
    // Unsigned is tested first because is_number_integer is also true for it, and values above
    // INT64_MAX would turn negative through int64_t.
    if (v->is_number_unsigned()) return std::to_string(v->get<uint64_t>());
    if (v->is_number_integer()) return std::to_string(v->get<int64_t>());
    if (v->is_number_float()) return CallArgs::formatNumber(v->get<double>());
    return fallback;
}

int64_t RemoteConfigService::getLong(const std::string& key, int64_t fallback) const {
    calls_.record("getLong", CallArgs().text("key", key).integer("default", fallback));
    const nlohmann::json* v = value(key);
    if (!v) return fallback;
    if (v->is_number_unsigned()) {
        const auto n = v->get<uint64_t>();
        return n <= static_cast<uint64_t>(INT64_MAX) ? static_cast<int64_t>(n) : fallback;
    }
    if (v->is_number_integer()) return v->get<int64_t>();
    if (v->is_number_float()) {
        const double d = v->get<double>();
        // 3.0 reads as 3, while 3.5 gives the fallback. The limit lies just under 2^63, about
        // 9.22e18, so the cast cannot overflow.
        const bool whole = std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.2e18;
        return whole ? static_cast<int64_t>(d) : fallback;
    }
    if (v->is_string()) return readWhole<int64_t>(v->get<std::string>()).value_or(fallback);
    return fallback;
}

double RemoteConfigService::getDouble(const std::string& key, double fallback) const {
    calls_.record("getDouble", CallArgs().text("key", key).number("default", fallback));
    const nlohmann::json* v = value(key);
    if (!v) return fallback;
    if (v->is_number()) return v->get<double>();
    if (v->is_string()) return readWhole<double>(v->get<std::string>()).value_or(fallback);
    return fallback;
}

bool RemoteConfigService::hasKey(const std::string& key) const {
    return value(key) != nullptr;
}

std::vector<std::string> RemoteConfigService::keys() const {
    std::vector<std::string> out;
    for (const auto& [key, v] : config_)
        out.push_back(key);
    return out;
}

void RemoteConfigService::setValue(const std::string& key, const std::string& text) {
    // Stored as a JSON string, so "42" reaches getLong through its text branch. Getters see it
    // after the next successful fetch.
    served_[key] = text;
}

void RemoteConfigService::setCachedValue(const std::string& key, const std::string& text) {
    cache_[key] = text;
}

bool RemoteConfigService::loadFile(const std::filesystem::path& path, std::string& error) {
    // Cleared before opening, so an unreadable file does not leave earlier values being served.
    served_.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "remote values file '" + path.string() + "' cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return loadJson(text.str(), error, "remote values file '" + path.string() + "'");
}

bool RemoteConfigService::loadJson(std::string_view text, std::string& error, const std::string& source) {
    served_.clear();
    nlohmann::json doc;
    try {
        // The last two arguments make the parser throw on errors and accept comments in the text.
        doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number past a double's range
        error = source + " is not valid JSON: " + e.what();
        return false;
    }
    if (!doc.is_object()) {
        error = source + " must hold one JSON object of key: value pairs";
        return false;
    }
    // Values are gathered aside and moved in only once every key has passed, so one null, array or
    // nested object leaves nothing served rather than half the file.
    Values values;
    for (const auto& [key, v] : doc.items()) {
        if (!v.is_boolean() && !v.is_number() && !v.is_string()) {
            error = source + ": key \"" + key + "\" holds " + v.type_name() +
                    "; values are true/false, numbers or texts";
            return false;
        }
        values[key] = v;
    }
    served_ = std::move(values);
    return true;
}

}  // namespace eng
