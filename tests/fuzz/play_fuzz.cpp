// Play scripts and the executable's flags. The first line, split into words, is a command line;
// the whole input is then read as a play script, every step through the step table, playing nothing.
// A malformed line or step is an error that names its line; a script that reads is one of steps
// that each have an action.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/PlayDriver.h"
#include "app/PlayScript.h"
#include "game/services/ads/Ads_Manager.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

play::Driver& driver() {
    static std::unique_ptr<play::Driver> d = [] {
        play::Options options;
        options.prefs = ":memory:";
        return std::make_unique<play::Driver>(options);
    }();
    return *d;
}

// A first line "# args: FLAGS" (as the play tests have it) is read as its flags, any other as it stands.
void fuzzCommandLine(std::string line) {
    if (line.rfind("# args:", 0) == 0) line = line.substr(7);
    std::vector<play::Word> words;
    std::string error;
    if (!play::tokenize(line, words, error)) return;
    std::vector<const char*> argv{"nightthief"};
    for (const play::Word& w : words)
        argv.push_back(w.text.c_str());
    play::Options options;
    std::string text;
    const play::Command c = play::parseCommandLine(static_cast<int>(argv.size()), argv.data(), options, text);
    if (c == play::Command::Bad) FUZZ_CHECK(!text.empty() && text.find('\n') == std::string::npos, text);
    if (c == play::Command::Run) {
        FUZZ_CHECK(std::isfinite(options.step) && options.step > 0, "a frame step that cannot run");
        FUZZ_CHECK(std::isfinite(options.seconds) && options.seconds >= 0, "a run length that cannot run");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    driver();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(fuzz::asText(data, size));
    fuzzCommandLine(text.substr(0, text.find('\n')));

    play::Script script;
    std::string error;
    if (!play::parseScriptText("fuzz.play", text, script, error)) {
        FUZZ_CHECK(error.rfind("fuzz.play:", 0) == 0, error);
        return 0;
    }
    std::vector<play::Driver::Action> actions;
    if (driver().readSteps(script, actions, error)) {
        FUZZ_CHECK(actions.size() == script.steps.size(), "a step without an action");
    } else {
        FUZZ_CHECK(error.rfind("fuzz.play:", 0) == 0, error);
    }
    return 0;
}
