#pragma once
// The headless game driver: a fixed-step frame loop from scene 0 (or --scene), the transcript, and
// the play-script runner. Steps are table entries, so each layer adds its own.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/PlayScript.h"
#include "engine/core/World.h"

namespace play {

struct Outcome {
    enum Kind { Ok, Failed, Malformed };
    Kind kind = Ok;
    std::string message;
    static Outcome ok() { return {}; }
    static Outcome fail(std::string m) { return {Failed, std::move(m)}; }
    static Outcome bad(std::string m) { return {Malformed, std::move(m)}; }
};

class Driver {
public:
    // A step, played with the values its parser read.
    using Action = std::function<Outcome()>;
    // Reads a step's words once, before anything plays; no action, with why, when the step is malformed.
    using Parser = std::function<Action(const Step&, std::string& why)>;

    explicit Driver(Options options);
    ~Driver();

    // Runs the game (and the script, if any); returns the exit status.
    int run();

    eng::World& world() { return *world_; }
    const Options& options() const { return options_; }

    void runFrame();
    void runFrames(long n);
    void runFor(double realSeconds);

    // Reads word i of s as a target whose class and field are registered; false with why.
    bool readTarget(const Step& s, std::size_t i, const char* form, Target& out, std::string& why) const;
    // The object a target names now; nullptr with a reason.
    eng::Object* resolve(const Target& target, std::string& why);
    eng::Component* singleLive(const std::string& className, std::string& why);

    // Reads every step of a script into its action, playing nothing; false with "FILE:LINE: why" at
    // the first malformed step.
    bool readSteps(const Script& script, std::vector<Action>& actions, std::string& error) const;

    // A step's key is its first word, or "expect WORD", or "expect no WORD".
    void addStep(const std::string& key, Parser parse);
    void transcript(const std::string& line);

    // Per-stream read cursors: an expectation searches forward from the previous match.
    std::size_t& cursor(const std::string& stream) { return cursors_[stream]; }

    // Every log line of the run, with the script line that was playing when it was written.
    struct LoggedLine {
        eng::LogLevel level;
        std::string text;
        int scriptLine = 0;
        bool expected = false;
    };
    std::vector<LoggedLine>& logged() { return logged_; }

    // Hooks run once per frame after the world's frame (services, input edges).
    void addFrameHook(std::function<void()> hook) { frameHooks_.push_back(std::move(hook)); }
    // The vehicle the player drives, if any (set by the vehicle glue); `goto` moves it.
    std::function<eng::Object*()> vehicleInUse;

    // The script step playing now, as "FILE:LINE: words" (empty between steps and without a script).
    const std::string& playingStep() const { return playingText_; }

    // Hooks run before each frame with the real time the frame will end at (service stand-ins).
    void addPreFrameHook(std::function<void(int64_t)> hook) { preFrameHooks_.push_back(std::move(hook)); }

private:
    void addCoreSteps();
    std::string keyOf(const Step& s) const;
    int runScript();
    // Reports warnings and errors that no `expect log` matched; false if there were any.
    bool reportUnexpectedLogs(const std::string& file);

    Options options_;
    std::unique_ptr<eng::World> world_;
    std::map<std::string, Parser> steps_;
    std::map<std::string, std::size_t> cursors_;
    std::vector<LoggedLine> logged_;
    int playingLine_ = 0;
    std::string playingText_;
    std::vector<std::function<void()>> frameHooks_;
    std::vector<std::function<void(int64_t)>> preFrameHooks_;
    int64_t frameIndex_ = 0;
    int64_t lastRealUs_ = 0;
};

// Installs the steps of each layer (defined next to the layer's glue).
void installEngineSteps(Driver& d);
void installServiceSteps(Driver& d);
void installObjectSteps(Driver& d);
void installPresentationSteps(Driver& d);
void installInputSteps(Driver& d);
void installGame(Driver& d);

}  // namespace play
