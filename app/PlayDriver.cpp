/*
 * Builds a world, loads one scene and advances it in frames of a fixed length, either for a set
 * span or under a script. The constructor does its wiring before run() loads the scene, so the log
 * sink and subscriptions catch what loading reports. A script takes two passes: the parsers in
 * steps_ turn words into actions, then runScript() plays the actions in order. Actions share the
 * world, the logged lines and the read cursors, so their order matters. Warnings and errors that
 * no log expectation marked fail a scripted run.
 */
#include "app/PlayDriver.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <limits>
#include <optional>

#include "engine/all/EngineClasses.h"
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/time/Time.h"

namespace play {

Driver::Driver(Options options) : options_(std::move(options)) {
    world_ = std::make_unique<eng::World>();
    eng::World& w = *world_;
    w.random().seed(options_.seed);
    registerEngineClasses(w.registry());
    // A negative value leaves the platform's own memory size in place.
    if (options_.memory >= 0) w.platform().setSystemMemoryMB(options_.memory);
    if (options_.offline) w.platform().setReachability(eng::Reachability::NotReachable);
    // Added before the preference store is opened, so lines logged by the open are recorded too.
    // playingLine_ is 0 outside a script step, which marks a line as belonging to no step.
    w.log().addSink([this](const eng::LogLine& l) {
        logged_.push_back({l.level, l.text, playingLine_, false});
        if (l.level != eng::LogLevel::Info)
            transcript(std::string(eng::logLevelName(l.level)) + ": " + l.text);
        // errors (an unusable preference file, a failed save) are said whatever the flags
        if (l.level == eng::LogLevel::Error) std::cerr << "error: " << l.text << "\n";
    });
    std::string prefsPath = options_.prefs.empty() ? eng::defaultPrefsPath("nightthief") : options_.prefs;
    w.setPrefs(eng::PrefStore::open(prefsPath, w.log()));
    // Turns each observed write into a transcript line. Text is quoted, so the string "5" and the
    // int 5 look different; a value that is neither int, float nor string is shown as deleted.
    w.prefs().setWriteObserver([this](const std::string& key, const eng::PrefStore::Value& v) {
        std::string text;
        if (auto* i = std::get_if<int>(&v))
            text = eng::formatInt(*i);
        else if (auto* f = std::get_if<float>(&v))
            text = eng::formatFloat(*f);
        else if (auto* s = std::get_if<std::string>(&v))
            text = "\"" + *s + "\"";
        else
            text = "(deleted)";
        transcript("pref " + key + " = " + text);
        // the line says the write is durable: out at once, so a watcher never misses one
        if (options_.transcript) std::cout.flush();
    });
    // Saves when the world announces that it is quitting; run() saves again at its normal end,
    // which also covers runs that stop without a quit.
    w.quitting().subscribe([&w] { w.prefs().save(); });
    w.sceneLoaded().subscribe([this](eng::Scene& s) {
        transcript("scene " + std::to_string(s.buildIndex) + " \"" + s.name + "\" loaded");
    });
    std::string root =
        options_.sceneRoot.empty() ? std::string(NT_SOURCE_DIR) + "/game/scenes" : options_.sceneRoot;
    w.scenes().setRoot(root);
    // URLs opened during a frame
    addFrameHook([this, seen = std::size_t{0}]() mutable {
        // The lambda is mutable and keeps seen between frames, so each pass prints just the URLs
        // added since the last one.
        auto& urls = world_->platform().openedUrls();
        for (; seen < urls.size(); ++seen)
            transcript("url " + urls[seen]);
    });
    // Core steps go in first. addStep() overwrites an existing key, so a later layer that
    // registers the same key replaces the core step.
    addCoreSteps();
    installEngineSteps(*this);
    installGame(*this);
}

Driver::~Driver() = default;

void Driver::transcript(const std::string& line) {
    if (!options_.transcript) return;
    char stamp[32];
    // Stamped with the world's real time in seconds: 1500000 us prints as 1.500, padded to nine
    // characters so the lines align.
    std::snprintf(stamp, sizeof stamp, "[%9.3f] ", static_cast<double>(world_->time().realUs) / 1e6);
    std::cout << stamp << line << "\n";
}

void Driver::runFrame() {
    ++frameIndex_;
    // The end time comes from the frame number rather than from adding up rounded steps, so
    // rounding errors don't pile up. With a step of 1/60 s the frames end at 16667, 33333 and
    // 50000 us, giving deltas of 16667, 16666 and 16667.
    int64_t end = static_cast<int64_t>(std::llround(static_cast<double>(frameIndex_) * options_.step * 1e6));
    int64_t delta = end - lastRealUs_;
    lastRealUs_ = end;
    // These hooks get the time the frame will end at, and run before the world moves, so what they
    // set up is there for this frame.
    for (auto& h : preFrameHooks_)
        h(end);
    world_->frame(delta);
    // Runs after the world's frame but before endFrame(), so hooks look at the platform while the
    // frame is still open.
    for (auto& h : frameHooks_)
        h();
    world_->platform().endFrame();
}

void Driver::runFrames(long n) {
    // The quit request is tested before each frame, so a quit during one frame prevents the next.
    // Zero or a negative n plays nothing.
    for (long i = 0; i < n && !world_->platform().quitRequested(); ++i)
        runFrame();
}

void Driver::runFor(double realSeconds) {
    // The target is relative to the current real time. Whole frames run until it is reached, so
    // the clock can end up past it by part of a frame: with 20 ms frames, 50 ms takes three. Zero
    // seconds plays no frame.
    int64_t until = world_->time().realUs + static_cast<int64_t>(std::llround(realSeconds * 1e6));
    while (world_->time().realUs < until && !world_->platform().quitRequested())
        runFrame();
}

void Driver::addStep(const std::string& key, Parser parse) {
    steps_[key] = std::move(parse);
}

std::string Driver::keyOf(const Step& s) const {
    // Needs at least one word, which parseScriptText() ensures by dropping empty lines. `expect
    // log "x"` gives "expect log", `expect no log "x"` gives "expect no log", and `wait 2` gives
    // "wait".
    if (s.at(0) != "expect" || s.size() < 2) return s.at(0);
    if (s.at(1) == "no" && s.size() >= 3) return "expect no " + s.at(2);
    return "expect " + s.at(1);
}

// Finds the one live component of a class. None or several is an error, because a class name in a
// script must point at a single component.
eng::Component* Driver::singleLive(const std::string& className, std::string& why) {
    const eng::ClassInfo* info = world_->registry().find(className);
    if (!info) {
        why = "unknown class " + className;
        return nullptr;
    }
    eng::Component* found = nullptr;
    int count = 0;
    for (eng::Component* c : world_->allComponents()) {
        // Matches through isA() instead of comparing names, so the component found may have a
        // class info other than the one looked up above.
        if (!c->alive() || !c->classInfo() || !c->classInfo()->isA(className)) continue;
        if (!found) found = c;
        // Counting goes on after the first match so that the message can give the full number.
        ++count;
    }
    if (count == 0) {
        why = "no live " + className;
        return nullptr;
    }
    if (count > 1) {
        why = std::to_string(count) + " live " + className + " components";
        return nullptr;
    }
    return found;
}

// Checks what can be known before anything plays: that the class is registered and the field is a
// reference. Whether the object exists is left to resolve(), since earlier steps may create or
// destroy it.
bool Driver::readTarget(const Step& s, std::size_t i, const char* form, Target& out, std::string& why) const {
    if (i >= s.size()) {
        why = std::string("expected `") + form + "`";
        return false;
    }
    if (!parseTarget(s.at(i), out, why)) return false;
    // No class name means a path starting with '/', which has nothing to check in the registry.
    if (out.className.empty()) return true;
    const eng::ClassInfo* info = world_->registry().find(out.className);
    if (!info) {
        why = "unknown class " + out.className;
        return false;
    }
    if (out.field.empty()) return true;
    const eng::FieldInfo* f = info->field(out.field);
    if (!f || !f->target) {
        why = out.className + "." + out.field + " is not a reference field";
        return false;
    }
    return true;
}

// Looks the target up afresh at each call, so the answer reflects the world at the moment a step
// plays.
eng::Object* Driver::resolve(const Target& target, std::string& why) {
    if (target.className.empty()) {
        eng::Object* o = world_->find(target.text);
        if (!o) why = "no object " + target.text;
        return o;
    }
    eng::Component* c = singleLive(target.className, why);
    if (!c) return nullptr;
    // A class without a field stands for the object that carries the component.
    if (target.field.empty()) return &c->object();
    // The field is looked up again on the component's own class info, which need not be the one
    // readTarget() checked.
    const eng::FieldInfo* f = c->classInfo()->field(target.field);
    if (!f || !f->target) {
        why = target.className + "." + target.field + " is not a reference field";
        return nullptr;
    }
    // The index is 0 unless the script wrote one in brackets. A null result means the reference is
    // unset or has no such element, reported as none.
    eng::Object* o = f->target(c, target.index);
    if (!o) why = target.text + " is none";
    return o;
}

namespace {

// A preference value as a script writes it: quoted text, else an int, else a float.
bool readPref(const Word& w, eng::PrefStore::Value& out, std::string& why) {
    // Quotes force a string, so "5" in quotes is stored as text and a bare 5 as an int.
    if (w.quoted) {
        out = w.text;
        return true;
    }
    int i;
    double d;
    // Tried before the float, so 5 becomes an int while 5.0, which parseInt() rejects for its
    // trailing characters, becomes a float.
    if (parseInt(w.text, i)) {
        out = i;
        return true;
    }
    // True for text made of digits and minus signs alone. It keeps 3000000000, too large for an
    // int, from silently turning into a float; that gets its own message below.
    const bool whole = w.text.find_first_of("0123456789") != std::string::npos &&
                       w.text.find_first_not_of("-0123456789") == std::string::npos;
    // The range is checked while the value is still a double, because converting one beyond
    // float's range is undefined behaviour.
    if (!whole && parseNumber(w.text, d) && std::fabs(d) <= std::numeric_limits<float>::max()) {
        out = static_cast<float>(d);
        return true;
    }
    why = w.text + " is neither an int nor a float (quote text)";
    if (whole) why = w.text + " does not fit an int";
    return false;
}

std::string prefText(const eng::PrefStore::Value& v) {
    if (auto* i = std::get_if<int>(&v)) return eng::formatInt(*i);
    if (auto* f = std::get_if<float>(&v)) return eng::formatFloat(*f);
    if (auto* s = std::get_if<std::string>(&v)) return "\"" + *s + "\"";
    return "none";
}

}  // namespace

// Each entry has two layers. The outer lambda checks the words and returns an empty action with
// why set if they are wrong; the inner one is the action and captures the values read by copy, so
// it does not depend on the Step. Checks joined with || stop at the first failure, whose message
// is kept.
void Driver::addCoreSteps() {
    addStep("wait", [this](const Step& s, std::string& why) -> Action {
        double secs;
        if (!readForm(s, 2, "wait S", why) || !readSeconds(s, 1, "wait S", secs, why)) return {};
        return [this, secs] {
            runFor(secs);
            return Outcome::ok();
        };
    });
    addStep("frames", [this](const Step& s, std::string& why) -> Action {
        long n;
        if (!readForm(s, 2, "frames N", why) || !readCount(s, 1, "frames N", n, why)) return {};
        return [this, n] {
            runFrames(n);
            return Outcome::ok();
        };
    });
    addStep("scene", [this](const Step& s, std::string& why) -> Action {
        int index;
        if (!readForm(s, 2, "scene N", why) || !readIndex(s, 1, "scene N", index, why)) return {};
        // The reader checks just that the index is a whole number >= 0; an index that cannot be
        // loaded fails here, when the step plays.
        return [this, index] {
            std::string err;
            if (!world_->scenes().loadNow(index, &err)) return Outcome::fail(err);
            return Outcome::ok();
        };
    });
    addStep("pref", [this](const Step& s, std::string& why) -> Action {
        eng::PrefStore::Value value;
        if (!readForm(s, 3, "pref KEY VALUE", why)) return {};
        // Takes the Word itself and not its text, since readPref() needs to know whether it was
        // quoted.
        if (!readPref(s.words[2], value, why)) {
            why = "expected `pref KEY VALUE`: " + why;
            return {};
        }
        return [this, key = s.at(1), value] {
            if (auto* i = std::get_if<int>(&value))
                world_->prefs().setInt(key, *i);
            else if (auto* f = std::get_if<float>(&value))
                world_->prefs().setFloat(key, *f);
            else
                world_->prefs().setString(key, std::get<std::string>(value));
            return Outcome::ok();
        };
    });
    // Makes a parser for a step with one on/off word. form is kept as a bare pointer, so callers
    // must pass a string that outlives the driver's table, such as a literal.
    auto onOff = [](const char* form, const std::function<void(bool)>& set) {
        return [form, set](const Step& s, std::string& why) -> Action {
            bool on;
            if (!readForm(s, 2, form, why) || !readOnOff(s, 1, form, on, why)) return {};
            return [set, on] {
                set(on);
                return Outcome::ok();
            };
        };
    };
    addStep("focus", onOff("focus on|off", [this](bool on) { world_->applicationFocus(on); }));
    addStep("background", onOff("background on|off", [this](bool on) { world_->applicationPause(on); }));
    addStep("online", onOff("online on|off", [this](bool on) {
                world_->platform().setReachability(on ? eng::Reachability::LocalNetwork
                                                      : eng::Reachability::NotReachable);
            }));
    addStep("memory", [this](const Step& s, std::string& why) -> Action {
        int mb;
        if (!readForm(s, 2, "memory MB", why) || !readIndex(s, 1, "memory MB", mb, why)) return {};
        return [this, mb] {
            world_->platform().setSystemMemoryMB(mb);
            return Outcome::ok();
        };
    });
    addStep("clock", [this](const Step& s, std::string& why) -> Action {
        // The inner backticks look unpaired because readForm() adds the outer two, giving `clock
        // ISO-8601` or `clock +S` in the message.
        const char* form = "clock ISO-8601` or `clock +S";
        if (!readForm(s, 2, form, why)) return {};
        const std::string& v = s.at(1);
        // A leading plus moves the clock forward by a duration; other text is read as an absolute
        // time. The plus is cut off first because parseSeconds() does not accept one: +90 advances
        // by 90000000 us.
        if (v[0] == '+') {
            double secs;
            if (!parseSeconds(std::string_view(v).substr(1), secs)) {
                why = "expected `clock +S`: " + v.substr(1) + " is not a duration in [0, 1e9] seconds";
                return {};
            }
            int64_t us = std::llround(secs * 1e6);
            return [this, us] {
                world_->wallClock().advance(us);
                return Outcome::ok();
            };
        }
        int64_t utc;
        if (!eng::parseIso8601(v, utc)) {
            why = "bad ISO-8601 time " + v;
            return {};
        }
        return [this, utc] {
            // Pairs the given UTC with the real time at which the step plays, so realUs has to be
            // read here and not while parsing.
            world_->wallClock().setUtc(utc, world_->time().realUs);
            return Outcome::ok();
        };
    });
    addStep("call", [this](const Step& s, std::string& why) -> Action {
        const char* form = "call C METHOD [ARG]";
        // Counts the two words of class and method plus `call` itself, with one optional argument.
        if (s.size() != 3 && s.size() != 4) {
            why = std::string("expected `") + form + "`";
            return {};
        }
        const std::string &cls = s.at(1), &name = s.at(2);
        const eng::ClassInfo* info = world_->registry().find(cls);
        if (!info) {
            why = "unknown class " + cls;
            return {};
        }
        const eng::MethodInfo* m = info->method(name);
        if (!m) {
            why = "no method " + cls + "." + name;
            return {};
        }
        eng::MethodArg arg;
        Target object;
        // An object argument is only checked now and turned into a handle when the step plays, as
        // the object may not exist yet.
        const bool objectArg = s.size() == 4 && m->argType == eng::ArgType::Object;
        if (s.size() == 4) {
            const std::string& a = s.at(3);
            int i;
            double d;
            // The method's declared type decides how the word is read, so the same 1 becomes true,
            // an int, a float or text. Without a fourth word this is skipped and arg keeps its
            // default value.
            switch (m->argType) {
                case eng::ArgType::Bool:
                    if (a != "true" && a != "false" && a != "on" && a != "off" && a != "1" && a != "0") {
                        why = "expected `" + std::string(form) + "`: " + a + " is not true or false";
                        return {};
                    }
                    arg = a == "true" || a == "on" || a == "1";
                    break;
                case eng::ArgType::Int:
                    if (!readInt(s, 3, form, i, why)) return {};
                    arg = i;
                    break;
                case eng::ArgType::Float:
                    if (!readNumber(s, 3, form, d, why)) return {};
                    // A finite double such as 1e39 is still too large for a float, so it is
                    // refused before the conversion.
                    if (std::fabs(d) > std::numeric_limits<float>::max()) {
                        why = "expected `" + std::string(form) + "`: " + a + " does not fit a float";
                        return {};
                    }
                    arg = static_cast<float>(d);
                    break;
                case eng::ArgType::String:
                    arg = a;
                    break;
                case eng::ArgType::Object:
                    if (!readTarget(s, 3, form, object, why)) return {};
                    break;
                case eng::ArgType::None:
                    why = cls + "." + name + " takes no argument";
                    return {};
            }
        }
        // Mutable because the object case writes the handle into the captured arg. The target is
        // resolved again on each play, so an old handle is not reused.
        return [this, cls, name, arg, object, objectArg]() mutable {
            std::string why;
            eng::Component* c = singleLive(cls, why);
            if (!c) return Outcome::fail(why);
            if (objectArg) {
                eng::Object* o = resolve(object, why);
                if (!o) return Outcome::fail(why);
                arg = o->handle();
            }
            std::string err;
            // A false return fails the step just when it comes with an error text.
            if (!world_->registry().call(*c, name, arg, &err) && !err.empty()) return Outcome::fail(err);
            return Outcome::ok();
        };
    });
    // expectations
    auto active = [this](bool want) {
        // Builds the parser for both `expect active` and `expect inactive`; want is the state
        // asked for.
        return [this, want](const Step& s, std::string& why) -> Action {
            const char* form = want ? "expect active T" : "expect inactive T";
            Target t;
            if (!readForm(s, 3, form, why) || !readTarget(s, 2, form, t, why)) return {};
            return [this, want, t] {
                const char* wanted = want ? " active" : " inactive";
                std::string why;
                eng::Object* o = resolve(t, why);
                // A target that cannot be resolved fails both forms: a missing object does not
                // count as inactive. Use `expect gone` for that.
                if (!o) return Outcome::fail("expected " + t.text + wanted + ", got " + why);
                if (o->activeInHierarchy() == want) return Outcome::ok();
                return Outcome::fail("expected " + t.text + wanted + ", got" +
                                     (want ? " inactive" : " active"));
            };
        };
    };
    addStep("expect active", active(true));
    addStep("expect inactive", active(false));
    addStep("expect gone", [this](const Step& s, std::string& why) -> Action {
        Target t;
        // Checking the class name at reading time matters here, since resolve() also returns null
        // for an unknown class and a misspelt name would pass as gone.
        if (!readForm(s, 3, "expect gone T", why) || !readTarget(s, 2, "expect gone T", t, why)) return {};
        return [this, t] {
            std::string why;
            if (!resolve(t, why)) return Outcome::ok();
            return Outcome::fail("expected " + t.text + " gone, got it there");
        };
    });
    addStep("expect pref", [this](const Step& s, std::string& why) -> Action {
        if (!readForm(s, 4, "expect pref KEY VALUE", why)) return {};
        std::optional<eng::PrefStore::Value> want;
        // A bare none means the key must have no value, leaving want empty; a quoted "none" is an
        // ordinary string to compare with.
        if (s.at(3) != "none" || s.words[3].quoted) {
            eng::PrefStore::Value v;
            if (!readPref(s.words[3], v, why)) {
                why = "expected `expect pref KEY VALUE`: " + why;
                return {};
            }
            want = v;
        }
        return [this, key = s.at(2), want] {
            auto got = world_->prefs().raw(key);
            std::string gotText = got ? prefText(*got) : "none";
            std::string wantText = want ? prefText(*want) : "none";
            // Equal when both are absent or both hold the same type and value. Variants of
            // different types are unequal, so a stored int 3 does not match a wanted 3.0.
            bool same = got.has_value() == want.has_value() && (!got || *got == *want);
            // a stored float matches a number within 1e-6
            if (got && want && std::holds_alternative<float>(*got)) {
                // A stored float may be compared with a wanted int, so 1 matches a stored 1.0. A
                // wanted string becomes NaN, and any comparison with NaN is false, so it fails.
                double w = std::holds_alternative<int>(*want)     ? std::get<int>(*want)
                           : std::holds_alternative<float>(*want) ? std::get<float>(*want)
                                                                  : std::nan("");
                same = std::fabs(w - std::get<float>(*got)) < 1e-6;
            }
            if (same) return Outcome::ok();
            return Outcome::fail("expected pref " + key + " " + wantText + ", got " + gotText);
        };
    });
    // at is the position of the quoted text, which must also be the last word: 2 for `expect log`,
    // 3 for `expect no log`.
    auto logForm = [](std::size_t at, const char* form) {
        return [at, form](const Step& s, std::string& text, std::string& why) {
            return readForm(s, at + 1, form, why) && readQuoted(s, at, form, text, why);
        };
    };
    addStep("expect log", [this, logForm](const Step& s, std::string& why) -> Action {
        std::string text;
        if (!logForm(2, "expect log \"substring\"")(s, text, why)) return {};
        return [this, text] {
            // A reference into the driver's cursor map, so moving c below also moves the starting
            // point for later log expectations.
            std::size_t& c = cursor("log");
            for (std::size_t i = c; i < logged_.size(); ++i)
                if (logged_[i].text.find(text) != std::string::npos) {
                    // Marking the line keeps reportUnexpectedLogs() from counting it as a failure.
                    // Lines skipped on the way to the match stay unmarked.
                    logged_[i].expected = true;
                    // The next search starts after the match. With lines A, B, C, matching B sets
                    // the cursor to 2, so a later expectation of A fails. A failed search leaves
                    // it alone.
                    c = i + 1;
                    return Outcome::ok();
                }
            std::string last =
                logged_.size() > c ? "last \"" + logged_.back().text + "\"" : "no log line since";
            return Outcome::fail("expected log \"" + text + "\", got " + last);
        };
    });
    addStep("expect no log", [this, logForm](const Step& s, std::string& why) -> Action {
        std::string text;
        if (!logForm(3, "expect no log \"substring\"")(s, text, why)) return {};
        return [this, text] {
            // Looks at the lines since the last match and does not move the cursor, so several of
            // these steps can test the same stretch of log.
            for (std::size_t i = cursor("log"); i < logged_.size(); ++i)
                if (logged_[i].text.find(text) != std::string::npos)
                    return Outcome::fail("expected no log \"" + text + "\", got \"" + logged_[i].text + "\"");
            return Outcome::ok();
        };
    });
    addStep("expect scene", [this](const Step& s, std::string& why) -> Action {
        int want;
        if (!readForm(s, 3, "expect scene N", why) || !readInt(s, 2, "expect scene N", want, why)) return {};
        return [this, want] {
            int got = world_->scenes().activeIndex();
            if (got == want) return Outcome::ok();
            return Outcome::fail("expected scene " + std::to_string(want) + ", got " + std::to_string(got));
        };
    });
    addStep("expect timescale", [this](const Step& s, std::string& why) -> Action {
        double want;
        const char* form = "expect timescale X";
        if (!readForm(s, 3, form, why) || !readNumber(s, 2, form, want, why)) return {};
        // Keeps the script's own spelling of the number for the failure message.
        return [this, want, text = s.at(2)] {
            float got = world_->timeScale();
            // The tolerance is needed because a float holding 0.1 differs from the double 0.1 by
            // about 1.5e-9.
            if (std::fabs(got - want) < 1e-6) return Outcome::ok();
            return Outcome::fail("expected timescale " + text + ", got " + eng::formatFloat(got));
        };
    });
}

// On success actions has one entry for each script step, in the same order, which runScript()
// relies on to pair them. On false it may hold the steps read before the bad one.
bool Driver::readSteps(const Script& script, std::vector<Action>& actions, std::string& error) const {
    actions.clear();
    for (const Step& s : script.steps) {
        auto it = steps_.find(keyOf(s));
        std::string why = it == steps_.end() ? "unknown step `" + keyOf(s) + "`" : "";
        Action a = it == steps_.end() ? Action() : it->second(s, why);
        // An empty action is how both an unknown step and a parser's refusal show up.
        if (!a) {
            error =
                script.file + ":" + std::to_string(s.line) + ": " + (why.empty() ? "malformed step" : why);
            return false;
        }
        actions.push_back(std::move(a));
    }
    return true;
}

// Returns 0 for a pass, 1 for a failed step or an unexpected warning or error, and 2 for a script
// that cannot be read or a step that reports itself malformed.
int Driver::runScript() {
    Script script;
    std::string error;
    if (!parseScript(options_.script, script, error)) {
        std::cerr << error << "\n";
        return 2;
    }
    // every step is read before anything plays
    std::vector<Action> actions;
    if (!readSteps(script, actions, error)) {
        std::cerr << error << "\n";
        return 2;
    }
    int status = 0;
    std::size_t played = 0;
    int failedLine = 0;
    for (std::size_t k = 0; k < actions.size(); ++k) {
        const Step& s = script.steps[k];
        Outcome r;
        // Set before the action runs, so log lines written during it carry this line number.
        playingLine_ = s.line;
        playingText_ =
            std::filesystem::path(script.file).filename().string() + ":" + std::to_string(s.line) + ":";
        for (const Word& w : s.words)
            playingText_ += w.quoted ? " \"" + w.text + "\"" : " " + w.text;
        ++played;
        world_->guard(nullptr, "play step", [&] { r = actions[k](); });
        if (r.kind != Outcome::Ok) {
            std::cerr << script.file << ":" << s.line << ": " << r.message << "\n";
            status = r.kind == Outcome::Failed ? 1 : 2;
            failedLine = s.line;
            break;
        }
        // A quit ends the script without failing it; the steps after it are not played, and the
        // summary counts those that were.
        if (world_->platform().quitRequested()) break;
    }
    // Cleared so that anything logged from here on is not tied to the last step.
    playingLine_ = 0;
    playingText_.clear();
    // Runs after a failed step too, so unexpected lines are still listed. They raise the status
    // from 0 to 1 but do not replace one already set.
    const bool clean = reportUnexpectedLogs(script.file);
    if (!clean && status == 0) status = 1;
    // one line for the whole run
    char time[48];
    std::snprintf(time, sizeof time, "%.1f s of game time", static_cast<double>(world_->time().realUs) / 1e6);
    std::string name = std::filesystem::path(script.file).filename().string();
    std::cout.flush();
    if (failedLine > 0)
        std::cout << name << ": failed at line " << failedLine << " (step " << played << " of "
                  << script.steps.size() << ", " << time << ")\n";
    else if (!clean)
        std::cout << name << ": failed on a warning no `expect log` matched (" << played << " steps, " << time
                  << ")\n";
    else
        std::cout << name << ": passed (" << played << " steps, " << time << ")\n";
    return status;
}

bool Driver::reportUnexpectedLogs(const std::string& file) {
    bool clean = true;
    for (const LoggedLine& l : logged_) {
        // Info lines never count against a run, whether or not an expectation matched them.
        if (l.level == eng::LogLevel::Info || l.expected) continue;
        std::cerr << file;
        if (l.scriptLine > 0) std::cerr << ":" << l.scriptLine;
        std::cerr << ": unexpected " << eng::logLevelName(l.level) << " \"" << l.text
                  << "\" (no `expect log` matched it)\n";
        clean = false;
    }
    return clean;
}

// The build table must be loaded before the scene index can be checked against it. Failures up to
// the first scene load return 2 without saving preferences.
int Driver::run() {
    std::string error;
    const std::string table = world_->scenes().root() + "/build.json";
    if (!world_->scenes().loadBuildTable(table, &error)) {
        std::cerr << error << "\n";
        return 2;
    }
    if (!world_->scenes().entry(options_.scene)) {
        std::cerr << "--scene " << options_.scene << ": no such build index\n";
        return 2;
    }
    // a scene that cannot be built is bad input; the log has said why, once
    if (!world_->scenes().loadNow(options_.scene, &error)) return 2;
    int status = 0;
    if (!options_.script.empty()) {
        status = runScript();
    } else {
        // A script, if given, takes precedence over these modes. Then untilQuit wins over a frame
        // count, and a count >= 0 wins over seconds, so 0 frames loads the scene and plays none.
        if (options_.untilQuit)
            while (!world_->platform().quitRequested())
                runFrame();
        else if (options_.frames >= 0)
            runFrames(options_.frames);
        else
            runFor(options_.seconds);
    }
    world_->prefs().save();
    return status;
}

}  // namespace play
