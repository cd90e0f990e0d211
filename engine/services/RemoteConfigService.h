#pragma once
// Stand-in for the remote-configuration service with its platform-services layer: asynchronous
// initialisation, one fetch with user and app attributes, typed getters with defaults, and a
// fetch-completed event that also follows a failed fetch.
//
// Values "on the server" come from a JSON object file (loadFile: a bad file is an error and leaves
// no values) or from setValue (a test, the `remote KEY VALUE` step); a fetch copies them into the
// current configuration that the getters read. The Behaviour scripts the outcome: a fresh fetch,
// a failure that keeps cached values, a failure with nothing, an initialisation error, a throw on
// subscribe or fetch, a latency, and repeated completions.
//
// Completions are posted to the main loop (never run inside the call); with a latency they are
// posted by the first advance(nowRealMicros) that reaches it. Every call is recorded.
// Single-threaded: call from the main loop.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "engine/core/MainLoop.h"
#include "engine/services/CallLog.h"
#include "engine/services/DueQueue.h"
#include "engine/services/LoopPoster.h"

namespace eng {

class RemoteConfigService {
public:
    enum class FetchOutcome { Fresh, FailedWithCache, FailedEmpty };
    enum class FetchStatus { Success, Failure };
    enum class ConfigOrigin { Default, Cached, Remote };
    struct FetchResponse {
        FetchStatus status = FetchStatus::Success;
        ConfigOrigin origin = ConfigOrigin::Default;
        std::string error;  // empty on success
    };
    // User or app attributes of a fetch (name/value pairs in order; may be empty).
    struct Attributes {
        std::vector<std::pair<std::string, std::string>> values;
    };
    struct Behaviour {
        FetchOutcome outcome = FetchOutcome::Fresh;
        bool initError = false;         // initialisation completes with an error
        bool throwOnSubscribe = false;  // subscribing throws RemoteConfigError
        bool throwOnFetch = false;      // fetching throws RemoteConfigError
        int64_t latencyMicros = 0;      // real time before each completion is posted
        int completions = 1;            // completion events per fetch
    };

    explicit RemoteConfigService(MainLoop& loop);
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    // ---- platform services
    // `done` runs on the main loop with an empty text on success, else the error.
    void initializeServices(std::function<void(const std::string& error)> done);
    bool servicesInitialized() const { return servicesInitialized_; }

    // ---- remote configuration
    EventId subscribeFetchCompleted(std::function<void(const FetchResponse&)> handler);
    void unsubscribeFetchCompleted(EventId token);
    void fetch(const Attributes& user, const Attributes& app);

    // Typed reads of the current configuration; a missing key, or a value that does not read as the
    // type, gives the fallback.
    bool getBool(const std::string& key, bool fallback = false) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    int64_t getLong(const std::string& key, int64_t fallback = 0) const;
    double getDouble(const std::string& key, double fallback = 0) const;
    bool hasKey(const std::string& key) const;
    std::vector<std::string> keys() const;
    ConfigOrigin origin() const { return origin_; }

    // ---- values and behaviour
    // Served at the next fetch. Text as typed: "true"/"false", numbers and texts all read through
    // the getters.
    void setValue(const std::string& key, const std::string& text);
    // A JSON object of bools, numbers and texts. On error nothing is served and `error` says why.
    bool loadFile(const std::filesystem::path& path, std::string& error);
    bool loadJson(std::string_view text, std::string& error, const std::string& source = "remote values");
    void clearValues() { served_.clear(); }
    // What a failed fetch with a cache leaves in the configuration (values of an earlier run).
    void setCachedValue(const std::string& key, const std::string& text);
    void setBehaviour(const Behaviour& behaviour) { behaviour_ = behaviour; }
    const Behaviour& behaviour() const { return behaviour_; }
    void advance(int64_t nowRealMicros);

    CallLog& calls() { return calls_; }
    const CallLog& calls() const { return calls_; }
    int fetchCount() const { return fetches_; }

private:
    using Values = std::map<std::string, nlohmann::json>;
    void complete(std::function<void()> action);
    const nlohmann::json* value(const std::string& key) const;

    LoopPoster poster_;
    mutable CallLog calls_;
    DueQueue due_;
    int64_t now_ = 0;
    Behaviour behaviour_;
    Values served_;
    Values cache_;
    Values config_;
    ConfigOrigin origin_ = ConfigOrigin::Default;
    bool servicesInitialized_ = false;
    int fetches_ = 0;
    Event<const FetchResponse&> fetchCompleted_;
};

// Thrown by a subscribe or fetch scripted to fail.
struct RemoteConfigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace eng
