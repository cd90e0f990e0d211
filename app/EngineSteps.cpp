// Steps served by the service stand-ins (and, as they land, the presentation layer).
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <map>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Math.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/UiDriver.h"
#include "engine/vehicle/CarController.h"

#include "app/PlayDriver.h"
#include "engine/platform/Platform.h"
#include "engine/services/ServicesSystem.h"

namespace play {

using Action = Driver::Action;

namespace {

// Copies the words of a step from index from to the end; the list is empty when from is past the
// last word.
std::vector<std::string> texts(const Step& s, std::size_t from) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < s.size(); ++i)
        out.push_back(s.at(i));
    return out;
}

// K=V pairs of `expect event`.
bool pairs(const Step& s, std::size_t from, eng::Analytics::Expected& out, std::string& why) {
    // The first '=' splits the word, so "a=b=c" gives key a and value "b=c". An empty value is
    // accepted, an empty key is not. On failure out keeps the pairs read before the bad word, so
    // callers drop it.
    for (std::size_t i = from; i < s.size(); ++i) {
        auto eq = s.at(i).find('=');
        if (eq == std::string::npos || eq == 0) {
            why = "expected K=V, got " + s.at(i);
            return false;
        }
        out.emplace_back(s.at(i).substr(0, eq), s.at(i).substr(eq + 1));
    }
    return true;
}

// config/secrets.json and the NT_ environment; NT_SECRETS names another file in place of the first,
// or "none" for neither (the tests run so, whatever a developer keeps locally).
eng::ServiceSecrets loadSecrets(std::string& error) {
    // getenv returns null when the variable is unset, and that case keeps the default file. The
    // word "none" returns before load is called, so the NT_ environment is not consulted either.
    const char* chosen = std::getenv("NT_SECRETS");
    if (chosen && std::string(chosen) == "none") return {};
    std::string file = std::string(NT_SOURCE_DIR) + "/config/secrets.json";
    if (chosen) {
        file = chosen;
        // A named file that is missing is an error and yields no secrets at all, rather than
        // falling back to the project's own file. A mistyped path therefore shows up in the log
        // instead of quietly running with other secrets. The default path is not tested here but
        // left to load.
        if (!std::filesystem::is_regular_file(file)) {
            error = "NT_SECRETS: secrets file '" + file + "' does not exist; no secrets are used";
            return {};
        }
    }
    return eng::ServiceSecrets::load(file, "NT_", eng::ServiceSecrets::processEnvironment(), error);
}

}  // namespace

// Connects the service hub to the driver and adds the steps that drive or inspect it. As in the
// other installers, each step has two stages. The outer function reads the words and returns an
// empty Action with why filled in when they are malformed. The Action it returns otherwise does
// the work when the step runs, and reports an Outcome. Actions keep references to the driver, the
// world and the hub, so these must outlive the installed steps.
void installServiceSteps(Driver& d) {
    eng::World& w = d.world();
    auto& svc = w.system<eng::ServicesSystem>();
    eng::ServiceHub& hub = svc.hub();
    const Options& o = d.options();
    // The dereference relies on parseCommandLine letting only auto, off and script through;
    // Options filled in another way must keep to those words.
    hub.setAdsMode(*eng::parseAdsMode(o.ads));
    std::string error;
    svc.setSecrets(loadSecrets(error));
    // A problem with the secrets or the remote file is logged and does not stop the setup, so the
    // run goes on with whatever was loaded.
    if (!error.empty()) w.log().error(error);
    if (!o.remote.empty() && !hub.loadRemoteFile(o.remote, error)) w.log().error(error);
    hub.setTranscript([&d](const std::string& line) { d.transcript(line); });
    // a full-screen ad takes the focus away and gives it back
    hub.setFocusHandler([&w](bool focused) { w.applicationFocus(focused); });
    // Both calls get the instant of the coming frame, so the hub's progress and its local wall
    // time are in step before the frame's own work begins.
    d.addPreFrameHook([&hub, &w](int64_t nowRealUs) {
        hub.advance(nowRealUs);
        hub.setLocalWallTime(w.wallClock().localNowUs(nowRealUs));
    });

    d.addStep("remote", [&hub](const Step& s, std::string& why) -> Action {
        if (!readForm(s, 3, "remote KEY VALUE", why)) return {};
        // KEY and VALUE are copied into the Action, which runs after the parsing call has returned
        // and must not refer to the Step.
        return [&hub, key = s.at(1), value = s.at(2)] {
            hub.setRemoteValue(key, value);
            return Outcome::ok();
        };
    });
    d.addStep("ad", [&hub](const Step& s, std::string& why) -> Action {
        eng::ServiceHub::AdStep step;
        // The whole step is passed on, including the leading word "ad". Bad wording is caught here
        // while the step is read; a well-formed step that cannot be applied fails later, when it
        // runs.
        if (!eng::ServiceHub::parseAdStep(texts(s, 0), step, why)) return {};
        return [&hub, step] {
            // This why is a separate string from the outer parameter, which is a reference
            // belonging to the parsing stage and must not be used once the step runs.
            std::string why;
            if (!hub.applyAdStep(step, why)) return Outcome::fail(why);
            return Outcome::ok();
        };
    });
    d.addStep("expect event", [&d, &hub](const Step& s, std::string& why) -> Action {
        eng::Analytics::Expected e;
        if (s.size() < 3) {
            why = "expected `expect event NAME [K=V ...]`";
            return {};
        }
        if (!pairs(s, 3, e, why)) return {};
        return [&d, &hub, name = s.at(2), e] {
            // The cursor is a reference to a position kept by the driver, so moving it affects
            // later steps. It marks the first event not yet passed. With events A, B, A and a
            // cursor of 0, expecting B sets it to 2; expecting A then matches the last event, and
            // the first A can no longer be matched.
            std::size_t& c = d.cursor("events");
            auto at = hub.analytics().findEvent(name, e, c);
            if (at) {
                c = *at + 1;
                return Outcome::ok();
            }
            auto& ev = hub.events();
            // Shows the latest event only if something was logged past the cursor. With five
            // events and a cursor of 5 it says "no event since", so an event that was already
            // matched is not offered as the culprit.
            std::string got = ev.size() > c ? eng::Analytics::describe(ev.back()) : "no event since";
            return Outcome::fail("expected event " + name + ", got " + got);
        };
    });
    d.addStep("expect no event", [&d, &hub](const Step& s, std::string& why) -> Action {
        if (!readForm(s, 4, "expect no event NAME", why)) return {};
        return [&d, &hub, name = s.at(3)] {
            // Looks from the shared cursor but does not move it, so the check covers what came
            // after the last matched event and can be repeated. The pair list is empty because
            // this form takes only a name.
            auto at = hub.analytics().findEvent(name, {}, d.cursor("events"));
            if (!at) return Outcome::ok();
            return Outcome::fail("expected no event " + name + ", got " +
                                 eng::Analytics::describe(hub.events()[*at]));
        };
    });
    d.addStep("expect url", [&d, &w](const Step& s, std::string& why) -> Action {
        const char* form = "expect url \"address\"";
        std::string url;
        if (!readForm(s, 3, form, why) || !readQuoted(s, 2, form, url, why)) return {};
        return [&d, &w, url] {
            auto& urls = w.platform().openedUrls();
            std::size_t& c = d.cursor("urls");
            // Addresses that differ are skipped, and a match moves the cursor past them as well.
            // The same address expected twice must therefore have been opened twice. A failure
            // leaves the cursor where it was.
            for (std::size_t i = c; i < urls.size(); ++i)
                if (urls[i] == url) {
                    c = i + 1;
                    return Outcome::ok();
                }
            return Outcome::fail("expected url \"" + url + "\", got " +
                                 (urls.size() > c ? "\"" + urls.back() + "\"" : "none"));
        };
    });
    // Reads `SDK "name"` from word first on; false with why.
    auto readCall = [](const Step& s, std::size_t first, const char* form, std::string& sdk,
                       std::string& name, std::string& why) {
        // The SDK word is at first and the quoted name follows it, so the step has first + 2
        // words: four for "expect call", five for "expect no call".
        if (!readForm(s, first + 2, form, why) || !readQuoted(s, first + 1, form, name, why)) return false;
        sdk = s.at(first);
        // The name is checked against the hub's list while the step is read. The Actions below
        // count on this when they use the result of hub.calls(sdk) without a null test.
        for (auto& n : eng::ServiceHub::sdkNames())
            if (n == sdk) return true;
        why = "unknown SDK " + sdk;
        return false;
    };
    // readCall is captured by value because it is a local of this installer, while the step parser
    // lives on in the driver.
    d.addStep("expect no call", [&d, &hub, readCall](const Step& s, std::string& why) -> Action {
        std::string sdk, name;
        if (!readCall(s, 3, "expect no call SDK \"name\"", sdk, name, why)) return {};
        return [&d, &hub, sdk, name] {
            // Each SDK has a cursor of its own, shared with "expect call", so a match for one SDK
            // does not hide calls made to another. This check leaves the cursor alone.
            if (!hub.calls(sdk)->find(name, d.cursor("calls:" + sdk))) return Outcome::ok();
            return Outcome::fail("expected no call " + sdk + " \"" + name + "\" since the previous match");
        };
    });
    d.addStep("expect call", [&d, &hub, readCall](const Step& s, std::string& why) -> Action {
        std::string sdk, name;
        if (!readCall(s, 2, "expect call SDK \"name\"", sdk, name, why)) return {};
        return [&d, &hub, sdk, name] {
            const eng::CallLog* log = hub.calls(sdk);
            std::size_t& c = d.cursor("calls:" + sdk);
            auto at = log->find(name, c);
            if (at) {
                c = *at + 1;
                return Outcome::ok();
            }
            // The count covers the whole log, including calls before the cursor, so a failure may
            // report many calls and still have none left to match.
            return Outcome::fail("expected call " + sdk + " \"" + name + "\", got " +
                                 std::to_string(log->size()) + " calls, none matching since");
        };
    });
}

namespace {

// Climbs from the object found by tag to the topmost one in an unbroken chain of Player tags. With
// Player > Player > Hand, a search that finds the inner Player yields the outer one. An untagged
// parent ends the climb even if a tagged one stands above it. Returns null when nothing carries
// the tag.
eng::Object* playerRoot(eng::World& w) {
    eng::Object* p = w.findWithTag("Player");
    while (p && p->parent() && p->parent()->compareTag("Player"))
        p = p->parent();
    return p;
}

}  // namespace

// Steps on objects and transforms: look, goto and the transform expectations.
void installObjectSteps(Driver& d) {
    eng::World& w = d.world();
    d.addStep("look", [&d, &w](const Step& s, std::string& why) -> Action {
        Target t;
        if (!readForm(s, 2, "look T", why) || !d.readTarget(s, 1, "look T", t, why)) return {};
        // The Target is copied and resolved only when the step runs, because the object may not
        // exist yet when the script is read.
        return [&d, &w, t] {
            std::string why;
            eng::Object* target = d.resolve(t, why);
            if (!target) return Outcome::fail("cannot look at " + t.text + ": " + why);
            eng::Object* cam = w.findWithTag("MainCamera");
            if (!cam) return Outcome::fail("no object tagged MainCamera");
            eng::Object* player = playerRoot(w);
            glm::vec3 dir = target->transform().position() - cam->transform().position();
            // With camera and target at the same spot there is no direction to turn to. The step
            // passes without turning anything and without running a frame.
            if (glm::length(dir) < 1e-5f) return Outcome::ok();
            // Yaw is measured from +z towards +x, so an offset of (1, 0, 1) gives 45 degrees.
            // Pitch is negated, so a target above needs a negative angle: (0, 1, 1) gives -45.
            float yaw = glm::degrees(std::atan2(dir.x, dir.z));
            float pitch = -glm::degrees(std::atan2(dir.y, std::sqrt(dir.x * dir.x + dir.z * dir.z)));
            bool camUnderPlayer = false;
            // The body is turned only if the camera hangs below it in the hierarchy; a free camera
            // must not spin the player.
            for (eng::Object* o = cam->parent(); o; o = o->parent())
                if (o == player) camUnderPlayer = true;
            // the body turns about the vertical, the camera pitches
            if (player && camUnderPlayer) player->transform().setEulerAngles({0, yaw, 0});
            // Set after the body, because turning a parent carries its children along and would
            // disturb a camera that was aimed first. The frame that follows lets the game react to
            // the new view before the next step.
            cam->transform().setRotation(eng::eulerToQuat({pitch, yaw, 0}));
            d.runFrame();
            return Outcome::ok();
        };
    });
    d.addStep("goto", [&d, &w](const Step& s, std::string& why) -> Action {
        Target t;
        if (!readForm(s, 2, "goto T", why) || !d.readTarget(s, 1, "goto T", t, why)) return {};
        return [&d, &w, t] {
            std::string why;
            eng::Object* target = d.resolve(t, why);
            if (!target) return Outcome::fail("cannot go to " + t.text + ": " + why);
            // vehicleInUse is filled in by installInputSteps, which runs after this installer.
            // Testing it when the step runs makes that order harmless. When it yields a car, the
            // car is moved in place of the player.
            eng::Object* mover = d.vehicleInUse ? d.vehicleInUse() : nullptr;
            if (!mover) mover = playerRoot(w);
            if (!mover) return Outcome::fail("no object tagged Player");
            // Only the position is copied; the mover keeps its rotation.
            mover->transform().setPosition(target->transform().position());
            d.runFrame();
            return Outcome::ok();
        };
    });
    d.addStep("expect component", [&d, &w](const Step& s, std::string& why) -> Action {
        const char* form = "expect component T C enabled|disabled";
        Target t;
        if (!readForm(s, 5, form, why) || !d.readTarget(s, 2, form, t, why)) return {};
        if (s.at(4) != "enabled" && s.at(4) != "disabled") {
            why = std::string("expected `") + form + "`";
            return {};
        }
        // An unknown class is reported while the step is read, so a misspelt name is not mistaken
        // for a missing component.
        if (!w.registry().find(s.at(3))) {
            why = "unknown class " + s.at(3);
            return {};
        }
        // The word was limited to two choices above, so false here can only mean "disabled".
        return [&d, t, cls = s.at(3), enabled = s.at(4) == "enabled"] {
            std::string why;
            const char* want = enabled ? "enabled" : "disabled";
            eng::Object* o = d.resolve(t, why);
            if (!o) return Outcome::fail("expected component on " + t.text + ", got " + why);
            for (auto& c : o->components()) {
                // Dead components and those without class information are passed over. The first
                // remaining one that is of the class decides the result; a second one in the other
                // state is not looked at.
                if (!c->alive() || !c->classInfo() || !c->classInfo()->isA(cls)) continue;
                if (c->enabled() == enabled) return Outcome::ok();
                return Outcome::fail("expected " + cls + " on " + t.text + " " + want + ", got " +
                                     (c->enabled() ? "enabled" : "disabled"));
            }
            return Outcome::fail("expected " + cls + " on " + t.text + ", got none");
        };
    });
    d.addStep("expect yaw", [&d](const Step& s, std::string& why) -> Action {
        const char* form = "expect yaw T DEG";
        Target t;
        double want;
        if (!readForm(s, 4, form, why) || !d.readTarget(s, 2, form, t, why) ||
            !readNumber(s, 3, form, want, why))
            return {};
        return [&d, t, want, text = s.at(3)] {
            std::string why;
            eng::Object* o = d.resolve(t, why);
            if (!o) return Outcome::fail("expected yaw of " + t.text + ", got " + why);
            float got = o->transform().eulerAngles().y;
            // The difference is taken through deltaAngle so that the wrap at 360 does not matter:
            // 359.8 and 0.1 are 0.3 apart and pass the half-degree tolerance, though plain
            // subtraction gives 359.7.
            if (std::fabs(eng::deltaAngle(got, static_cast<float>(want))) <= 0.5f) return Outcome::ok();
            return Outcome::fail("expected yaw " + text + " of " + t.text + ", got " + eng::formatFloat(got));
        };
    });
    d.addStep("expect near", [&d](const Step& s, std::string& why) -> Action {
        const char* form = "expect near T U D";
        Target a, b;
        double dmax;
        if (!readForm(s, 5, form, why) || !d.readTarget(s, 2, form, a, why) ||
            !d.readTarget(s, 3, form, b, why) || !readNumber(s, 4, form, dmax, why))
            return {};
        // The distance is kept twice: dmax for the comparison, and the word as written so a
        // failure repeats the script's own number.
        return [&d, a, b, dmax, text = s.at(4)] {
            std::string why;
            eng::Object* oa = d.resolve(a, why);
            if (!oa) return Outcome::fail("expected " + a.text + " near, got " + why);
            eng::Object* ob = d.resolve(b, why);
            if (!ob) return Outcome::fail("expected " + b.text + " near, got " + why);
            float dist = glm::distance(oa->transform().position(), ob->transform().position());
            // The limit itself passes. The distance runs between the objects' positions, height
            // included, and takes no account of their size.
            if (dist <= dmax) return Outcome::ok();
            return Outcome::fail("expected " + a.text + " within " + text + " of " + b.text + ", got " +
                                 eng::formatFloat(dist));
        };
    });
}

// Sounds and animators.
void installPresentationSteps(Driver& d) {
    eng::World& w = d.world();
    d.addStep("expect sound", [&d, &w](const Step& s, std::string& why) -> Action {
        const char* form = "expect sound \"clip\"";
        std::string clip;
        if (!readForm(s, 3, form, why) || !readQuoted(s, 2, form, clip, why)) return {};
        return [&d, &w, clip] {
            auto& audio = w.system<eng::AudioSystem>();
            std::size_t& c = d.cursor("sounds");
            const std::size_t first = audio.playsDropped();
            const auto& plays = audio.plays();
            // The cursor counts all plays since the start, while plays holds only those not yet
            // dropped, so first is subtracted to index it. With 10 dropped and 5 held, the total
            // is 15; a cursor of 3 starts at 10, which is plays[0], and a match at 12 is plays[2]
            // and sets the cursor to 13. Plays dropped before a check can no longer match.
            for (std::size_t i = std::max(c, first); i < audio.playTotal(); ++i)
                if (plays[i - first].clip == clip) {
                    c = i + 1;
                    return Outcome::ok();
                }
            // This is the last sound still held, even if an earlier step already matched it.
            std::string got = plays.empty() ? "no sound" : "last \"" + plays.back().clip + "\"";
            return Outcome::fail("expected sound \"" + clip + "\", got " + got);
        };
    });
    // expect anim T PARAM VALUE  |  expect anim T fired PARAM
    auto triggerCursors = std::make_shared<std::map<std::string, int>>();
    d.addStep("expect anim", [&d, triggerCursors](const Step& s, std::string& why) -> Action {
        const char* form = "expect anim T PARAM VALUE` or `expect anim T fired PARAM";
        Target t;
        // Both forms have five words, so one count serves them. In the second form "fired" stands
        // in PARAM's place and the trigger name in VALUE's.
        if (!readForm(s, 5, form, why) || !d.readTarget(s, 2, form, t, why)) return {};
        const std::string param = s.at(3), want = s.at(4);
        // The word "fired" picks the trigger form, so a parameter of that name cannot be compared
        // by value. In that form want is a trigger name and is not required to be a number.
        const bool fired = param == "fired", flag = want == "true" || want == "false";
        double number = 0;
        if (!fired && !flag && !parseNumber(want, number)) {
            why = "animator value must be true, false or a number, got " + want;
            return {};
        }
        return [&d, triggerCursors, t, param, want, fired, flag, number] {
            std::string why;
            eng::Object* o = d.resolve(t, why);
            if (!o) return Outcome::fail("expected animator on " + t.text + ", got " + why);
            auto* a = o->get<eng::Animator>();
            if (!a) return Outcome::fail("expected animator on " + t.text + ", got none");
            if (fired) {
                // One mark per object path and trigger name, starting at 0 when the pair is first
                // asked about. Objects that share a path share the mark.
                int& cur = (*triggerCursors)[o->path() + "|" + want];
                if (a->triggerFiredSince(want, cur)) return Outcome::ok();
                return Outcome::fail("expected trigger " + want + " fired on " + t.text +
                                     ", got none since the last check");
            }
            std::string got;
            // The way the value is written selects the getter: true and false read a bool, any
            // number reads a float.
            if (flag) {
                got = a->getBool(param) ? "true" : "false";
                if (got == want) return Outcome::ok();
            } else {
                float f = a->getFloat(param);
                // The tolerance is needed because the animator holds floats and the script a
                // double: 0.3 as a float is already about 1e-8 away from 0.3 as a double.
                if (std::fabs(f - number) < 1e-4) return Outcome::ok();
                got = eng::formatFloat(f);
            }
            return Outcome::fail("expected " + param + " " + want + " on " + t.text + ", got " + got);
        };
    });
}

// The player's hands on the screen: UI, the touch kit and the keyboard.
void installInputSteps(Driver& d) {
    eng::World& w = d.world();
    // Returns the object of the first enabled car controller, or null when none is enabled. "goto"
    // calls it at each run of the step, so a change of car is noticed.
    d.vehicleInUse = [&w]() -> eng::Object* {
        for (auto* car : w.findObjectsOfType<eng::CarController>())
            if (car->enabled()) return &car->object();
        return nullptr;
    };
    // a UI action on a target, then a frame
    using UiAct = std::function<bool(eng::Object&, std::string & why)>;
    // Builds the Action shared by tap, type and toggle. An unresolved target and a refused action
    // both leave their reason in the same why, and neither runs a frame. verb is kept as a bare
    // pointer, so pass a string literal.
    auto uiAction = [&d](const char* verb, const Target& t, UiAct act) -> Action {
        return [&d, verb, t, act] {
            std::string why;
            eng::Object* o = d.resolve(t, why);
            if (!o || !act(*o, why))
                return Outcome::fail(std::string("cannot ") + verb + " " + t.text + ": " + why);
            d.runFrame();
            return Outcome::ok();
        };
    };
    d.addStep("tap", [&d, uiAction](const Step& s, std::string& why) -> Action {
        Target t;
        if (!readForm(s, 2, "tap T", why) || !d.readTarget(s, 1, "tap T", t, why)) return {};
        return uiAction("tap", t, [](eng::Object& o, std::string& why) { return eng::uiTap(o, why); });
    });
    d.addStep("type", [&d, uiAction](const Step& s, std::string& why) -> Action {
        const char* form = "type T \"text\"";
        Target t;
        std::string text;
        if (!readForm(s, 3, form, why) || !d.readTarget(s, 1, form, t, why) ||
            !readQuoted(s, 2, form, text, why))
            return {};
        return uiAction("type into", t,
                        [text](eng::Object& o, std::string& why) { return eng::uiType(o, text, why); });
    });
    d.addStep("toggle", [&d, uiAction](const Step& s, std::string& why) -> Action {
        const char* form = "toggle T on|off";
        Target t;
        bool on;
        if (!readForm(s, 3, form, why) || !d.readTarget(s, 1, form, t, why) ||
            !readOnOff(s, 2, form, on, why))
            return {};
        return uiAction("toggle", t,
                        [on](eng::Object& o, std::string& why) { return eng::uiToggle(o, on, why); });
    });
    d.addStep("press", [&d, &w](const Step& s, std::string& why) -> Action {
        const char* form = "press NAME [for S]";
        double secs = 0;
        // Accepts two words, or four with "for" in third place: "press Jump" or "press Jump for
        // 0.5". The test is written out because readForm takes a single word count. Without a time
        // secs stays 0.
        if (s.size() != 2 && !(s.size() == 4 && s.at(2) == "for")) {
            why = std::string("expected `") + form + "`";
            return {};
        }
        if (s.size() == 4 && !readSeconds(s, 3, form, secs, why)) return {};
        return [&d, &w, name = s.at(1), secs] {
            auto& touch = w.system<eng::TouchInput>();
            std::string why = touch.whyNotPressable(name);
            if (!why.empty()) return Outcome::fail("cannot press " + name + ": " + why);
            // The press is set before time moves on, so the frames run below are the ones that see
            // it held.
            touch.pressFor(name, static_cast<float>(secs));
            if (secs > 0) d.runFor(secs);
            d.runFrames(2);  // the held frame(s), then the release
            return Outcome::ok();
        };
    });
    d.addStep("stick", [&d, &w](const Step& s, std::string& why) -> Action {
        const char* form = "stick X Y for S";
        double x, y, secs;
        if (!readForm(s, 5, form, why) || !readNumber(s, 1, form, x, why) ||
            !readNumber(s, 2, form, y, why) || !readSeconds(s, 4, form, secs, why))
            return {};
        // The word count is right by now, but nothing has looked at the fourth word yet.
        if (s.at(3) != "for") {
            why = std::string("expected `") + form + "`";
            return {};
        }
        return [&d, &w, x, y, secs] {
            auto& touch = w.system<eng::TouchInput>();
            // The stick is set first, then the same stretch of time is played. The extra frame
            // afterwards lets the game see the stick once its time is up.
            touch.setJoystickFor({static_cast<float>(x), static_cast<float>(y)}, static_cast<float>(secs));
            d.runFor(secs);
            d.runFrame();
            return Outcome::ok();
        };
    });
    d.addStep("key", [&d, &w](const Step& s, std::string& why) -> Action {
        if (!readForm(s, 2, "key NAME", why)) return {};
        return [&d, &w, key = s.at(1)] {
            // Down and up each get a frame of their own. Without the frame between them both
            // changes would fall before the same frame, and the game could miss the key being
            // held.
            w.platform().setKeyDown(key);
            d.runFrame();
            w.platform().setKeyUp(key);
            d.runFrame();
            return Outcome::ok();
        };
    });
    d.addStep("expect text", [&d](const Step& s, std::string& why) -> Action {
        const char* form = "expect text T \"text\"";
        Target t;
        std::string want;
        if (!readForm(s, 4, form, why) || !d.readTarget(s, 2, form, t, why) ||
            !readQuoted(s, 3, form, want, why))
            return {};
        return [&d, t, want] {
            std::string why;
            eng::Object* o = d.resolve(t, why);
            if (!o) return Outcome::fail("expected text on " + t.text + ", got " + why);
            // An empty result means the object has no text to read, which is reported apart from
            // wrong text. The comparison is exact, including case and spaces.
            auto got = eng::uiText(*o);
            if (!got) return Outcome::fail("expected text on " + t.text + ", got no text component");
            if (*got == want) return Outcome::ok();
            return Outcome::fail("expected text \"" + want + "\" on " + t.text + ", got \"" + *got + "\"");
        };
    });
    d.addStep("expect fill", [&d](const Step& s, std::string& why) -> Action {
        const char* form = "expect fill T X";
        Target t;
        double want;
        if (!readForm(s, 4, form, why) || !d.readTarget(s, 2, form, t, why) ||
            !readNumber(s, 3, form, want, why))
            return {};
        return [&d, t, want, text = s.at(3)] {
            std::string why;
            eng::Object* o = d.resolve(t, why);
            if (!o) return Outcome::fail("expected fill on " + t.text + ", got " + why);
            auto f = eng::uiFill(*o);
            if (!f) return Outcome::fail("expected fill on " + t.text + ", got no image");
            // Allows for float rounding: an expected 0.5 accepts 0.5004 but not 0.502.
            if (std::fabs(*f - want) <= 1e-3) return Outcome::ok();
            return Outcome::fail("expected fill " + text + " on " + t.text + ", got " + eng::formatFloat(*f));
        };
    });
}

// Call once the driver's world and options are ready, since the service installer reads both
// straight away.
void installEngineSteps(Driver& d) {
    installServiceSteps(d);
    installObjectSteps(d);
    installPresentationSteps(d);
    installInputSteps(d);
}

}  // namespace play
