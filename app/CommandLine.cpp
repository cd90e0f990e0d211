/*
 * Turns the program's arguments into filled Options and a Command, with text carrying either the
 * help or a one-line complaint. CLI11 first parses and range-checks single values, using small
 * parse functions wrapped as validators. Rules that span several flags are tested afterwards by
 * asking each option how often it was given. The same counts, rather than the values, settle
 * untilQuit and the default transcript, since a value equal to its default does not tell whether
 * the flag was used.
 */
#include "app/CommandLine.h"

#include <charconv>

#include <CLI/CLI.hpp>

#include "app/KeyBindings.h"
#include "app/PlayScript.h"

namespace play {

namespace {

// Checks a flag's text before CLI11 converts it, so nothing narrows unchecked.
template <typename T>
std::function<std::string(const std::string&)> valid(bool (*parse)(std::string_view, T&),
                                                     const std::string& what) {
    // CLI11 takes an empty string as a pass and any other string as the error text. The parsed
    // value is dropped here, because CLI11 converts the text again itself. The closure owns a copy
    // of what, as the option keeps the check after this call has returned.
    return [parse, what](const std::string& v) {
        T value;
        return parse(v, value) ? std::string() : v + " is not " + what;
    };
}

bool parseSeed(std::string_view text, uint64_t& out) {
    if (text.empty()) return false;
    // For an unsigned type from_chars accepts no sign and skips no spaces, so "-1" and " 7" fail,
    // and a number past 64 bits gives an out-of-range error. The pointer test refuses leftovers:
    // "12x" converts to 12 but stops at the x.
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// Both bounds are included. A NaN is refused too, since comparing it with either bound gives
// false.
bool parseStep(std::string_view text, double& out) {
    // a frame shorter than the clock's microsecond would never move it
    return parseNumber(text, out) && out >= 1e-6 && out <= 1;
}

}  // namespace

Command parseCommandLine(int argc, const char* const* argv, Options& o, std::string& text) {
    CLI::App app("Night Thief, headless: plays scene 0 (or a play script) and prints what happens.",
                 "nightthief");
    app.get_formatter()->column_width(26);
    // Options that only matter to a run; --check refuses each of them further down. A new flag
    // goes through add unless a check can use it, as it can use --scenes.
    std::vector<CLI::Option*> playing;
    auto add = [&](CLI::Option* opt) {
        playing.push_back(opt);
        return opt;
    };
    auto* script = add(app.add_option("--script", o.script, "play script to run")->type_name("FILE"));
    add(app.add_option("--scene", o.scene, "build index to start at (default 0)")
            ->type_name("N")
            ->check(valid(parseIndex, "a build index")));
    add(app.add_option("--prefs", o.prefs, "preference file (default under the user's data directory)")
            ->type_name("PATH"));
    add(app.add_option("--remote", o.remote, "JSON object of remote values")->type_name("FILE"));
    add(app.add_option("--seed", o.seed, "random seed (default 1)")
            ->type_name("N")
            ->check(valid(parseSeed, "a whole number")));
    add(app.add_option("--step", o.step, "fixed frame step (default 1/30)")
            ->type_name("SECONDS")
            ->check(valid(parseStep, "a step in [1e-6, 1] seconds")));
    auto* seconds =
        add(app.add_option("--seconds", o.seconds, "game time to run without a script (default 60)")
                ->type_name("S")
                ->check(valid(parseSeconds, "a duration in [0, 1e9] seconds")));
    auto* frames = add(app.add_option("--frames", o.frames, "frames to run without a script")
                           ->type_name("N")
                           ->check(valid(parseCount, "a whole number of frames")));
    // Giving both makes app.parse throw, so at most one of the two reaches the tests after it.
    seconds->excludes(frames);
    add(app.add_option("--memory", o.memory, "system memory the platform reports")
            ->type_name("MB")
            ->check(valid(parseIndex, "a whole number of megabytes")));
    add(app.add_flag("--offline", o.offline, "start without a network"));
    // installServiceSteps dereferences the result of parseAdsMode(o.ads) without a test, so a mode
    // added to this list must be known there as well.
    add(app.add_option("--ads", o.ads,
                       "ad stand-ins: fill by themselves, never, or on `ad` steps (default auto)")
            ->type_name("MODE")
            ->check(CLI::IsMember({"auto", "off", "script"})));
    auto* window = add(app.add_flag("--window", o.window,
                                    "play in a window at real speed (keys below); without a script, "
                                    "until the window is closed"));
    auto* shot = add(app.add_option("--screenshot", o.screenshot,
                                    "with --window: write the last frame as FILE (PNG), its 3D view as "
                                    "FILE-view.png and what it drew as FILE.txt")
                         ->type_name("FILE"));
    add(app.add_flag("--transcript", o.transcript,
                     "print one line per thing a person would care about (a run without a script "
                     "always prints it)"));
    app.add_option("--scenes", o.sceneRoot, "folder of the build table and scene files (default game/scenes)")
        ->type_name("DIR");
    auto* check = app.add_flag("--check", o.check,
                               "load every scene, place and prefab (or the files named) and "
                               "report every error, without running a frame");
    auto* files =
        app.add_option("files", o.checkFiles, "with --check: the files to check")->type_name("FILE");
    app.footer(
        "In the window (--window):\n" + keyBindingsText("  ") +
        "\nExit status: 0 when the run (or the check) passed, 1 when an expectation failed (or the check "
        "found errors), 2 for bad arguments or a malformed script.");
    try {
        // Writes straight into o, so the refusals below return Bad with o already changed. Rely on
        // o only after Run.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler has to come first or --help would
        // end as Bad.
        text = app.help();
        return Command::Help;
    } catch (const CLI::ParseError& e) {
        text = std::string(e.what()) + " (see --help)";
        return Command::Bad;
    }
    // checked here rather than by CLI11, which would list the pairs under every flag of the help
    if (check->count() > 0) {
        // Names the first offender in the order the flags were added, not as typed: "--check
        // --seed 3 --script a" complains about --script.
        for (CLI::Option* opt : playing)
            if (opt->count() > 0) {
                text = "--check does not play: it takes no " + opt->get_name() + " (see --help)";
                return Command::Bad;
            }
    } else if (files->count() > 0) {
        text = "unexpected argument " + o.checkFiles.front() + ": only --check takes files (see --help)";
        return Command::Bad;
    }
    if (shot->count() > 0 && window->count() == 0) {
        text = "--screenshot is for a run in the window: add --window (see --help)";
        return Command::Bad;
    }
    // A window alone runs until it is closed; "--window --seconds 60" stops after 60 seconds
    // although 60 is also the default.
    o.untilQuit = o.window && script->count() == 0 && seconds->count() == 0 && frames->count() == 0;
    // a run without a script is watched through its transcript
    if (script->count() == 0 && check->count() == 0) o.transcript = true;
    for (CLI::Option* opt : {seconds, frames})
        if (script->count() > 0 && opt->count() > 0) {
            text = opt->get_name() + " is for a run without a script: a script runs to its end (see --help)";
            return Command::Bad;
        }
    return Command::Run;
}

}  // namespace play
