#include "app/PlayDriver.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "engine/all/EngineClasses.h"
#include "engine/core/Math.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scenes/SceneManager.h"

namespace play {

namespace {

bool toDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    auto r = std::from_chars(b, b + s.size(), out);
    return r.ec == std::errc() && r.ptr == b + s.size() && std::isfinite(out);
}

bool toLong(const std::string& s, long& out) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

std::string need(const Step& s, std::size_t n, const char* form) {
    if (s.size() != n) return std::string("expected `") + form + "`";
    return "";
}

}  // namespace

Driver::Driver(Options options) : options_(std::move(options)) {
    world_ = std::make_unique<eng::World>();
    eng::World& w = *world_;
    w.random().seed(options_.seed);
    registerEngineClasses(w.registry());
    if (options_.memory >= 0) w.platform().setSystemMemoryMB(options_.memory);
    if (options_.offline) w.platform().setReachability(eng::Reachability::NotReachable);
    w.log().addSink([this](const eng::LogLine& l) {
        logged_.push_back({l.level, l.text, playingLine_, false});
        if (l.level != eng::LogLevel::Info)
            transcript(std::string(eng::logLevelName(l.level)) + ": " + l.text);
    });
    std::string prefsPath = options_.prefs.empty() ? eng::defaultPrefsPath("nightthief") : options_.prefs;
    w.setPrefs(eng::PrefStore::open(prefsPath, w.log()));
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
    });
    w.platform().addQuitHook([&w] { w.prefs().save(); });
    w.sceneLoaded().subscribe([this](eng::Scene& s) {
        transcript("scene " + std::to_string(s.buildIndex) + " \"" + s.name + "\" loaded");
    });
    std::string root =
        options_.sceneRoot.empty() ? std::string(NT_SOURCE_DIR) + "/game/scenes" : options_.sceneRoot;
    w.scenes().setRoot(root);
    // URLs opened during a frame
    addFrameHook([this, seen = std::size_t{0}]() mutable {
        auto& urls = world_->platform().openedUrls();
        for (; seen < urls.size(); ++seen)
            transcript("url " + urls[seen]);
    });
    addCoreSteps();
    installEngineSteps(*this);
    installGame(*this);
}

Driver::~Driver() = default;

void Driver::transcript(const std::string& line) {
    if (!options_.transcript) return;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%9.3f] ", static_cast<double>(world_->time().realUs) / 1e6);
    std::cout << stamp << line << "\n";
}

void Driver::runFrame() {
    ++frameIndex_;
    int64_t end = static_cast<int64_t>(std::llround(static_cast<double>(frameIndex_) * options_.step * 1e6));
    int64_t delta = end - lastRealUs_;
    lastRealUs_ = end;
    for (auto& h : preFrameHooks_)
        h(end);
    world_->frame(delta);
    for (auto& h : frameHooks_)
        h();
    world_->platform().endFrame();
}

void Driver::runFrames(long n) {
    for (long i = 0; i < n && !world_->platform().quitRequested(); ++i)
        runFrame();
}

void Driver::runFor(double realSeconds) {
    int64_t until = world_->time().realUs + static_cast<int64_t>(std::llround(realSeconds * 1e6));
    while (world_->time().realUs < until && !world_->platform().quitRequested())
        runFrame();
}

void Driver::addStep(const std::string& key, StepDef def) {
    steps_[key] = std::move(def);
}

std::string Driver::keyOf(const Step& s) const {
    if (s.at(0) != "expect" || s.size() < 2) return s.at(0);
    if (s.at(1) == "no" && s.size() >= 3) return "expect no " + s.at(2);
    return "expect " + s.at(1);
}

eng::Component* Driver::singleLive(const std::string& className, std::string& why) {
    const eng::ClassInfo* info = world_->registry().find(className);
    if (!info) {
        why = "unknown class " + className;
        return nullptr;
    }
    eng::Component* found = nullptr;
    int count = 0;
    for (eng::Component* c : world_->allComponents()) {
        if (!c->alive() || !c->classInfo() || !c->classInfo()->isA(className)) continue;
        if (!found) found = c;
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

eng::Object* Driver::resolve(const std::string& target, std::string& why) {
    if (target.empty()) {
        why = "empty target";
        return nullptr;
    }
    if (target[0] == '/') {
        eng::Object* o = world_->find(target);
        if (!o) why = "no object " + target;
        return o;
    }
    std::string cls = target, field;
    int index = -1;
    auto dot = target.find('.');
    if (dot != std::string::npos) {
        cls = target.substr(0, dot);
        field = target.substr(dot + 1);
        auto br = field.find('[');
        if (br != std::string::npos) {
            long l;
            if (field.back() != ']' || !toLong(field.substr(br + 1, field.size() - br - 2), l)) {
                why = "bad index in " + target;
                return nullptr;
            }
            index = static_cast<int>(l);
            field = field.substr(0, br);
        }
    }
    eng::Component* c = singleLive(cls, why);
    if (!c) return nullptr;
    if (field.empty()) return &c->object();
    const eng::FieldInfo* f = c->classInfo()->field(field);
    if (!f || !f->target) {
        why = cls + "." + field + " is not a reference field";
        return nullptr;
    }
    eng::Object* o = f->target(c, index < 0 ? 0 : index);
    if (!o) why = target + " is none";
    return o;
}

void Driver::addCoreSteps() {
    auto number = [](const Step& s, std::size_t i, const char* form) -> std::string {
        double d;
        if (s.size() <= i || !toDouble(s.at(i), d) || d < 0) return std::string("expected `") + form + "`";
        return "";
    };
    addStep("wait",
            {[=](const Step& s) { return s.size() != 2 ? "expected `wait S`" : number(s, 1, "wait S"); },
             [this](const Step& s) {
                 double d;
                 toDouble(s.at(1), d);
                 runFor(d);
                 return Outcome::ok();
             }});
    addStep("frames", {[](const Step& s) {
                           long l;
                           return s.size() == 2 && toLong(s.at(1), l) && l >= 0 ? "" : "expected `frames N`";
                       },
                       [this](const Step& s) {
                           long l;
                           toLong(s.at(1), l);
                           runFrames(l);
                           return Outcome::ok();
                       }});
    addStep("scene", {[](const Step& s) {
                          long l;
                          return s.size() == 2 && toLong(s.at(1), l) && l >= 0 ? "" : "expected `scene N`";
                      },
                      [this](const Step& s) {
                          long l;
                          toLong(s.at(1), l);
                          std::string err;
                          if (!world_->scenes().loadNow(static_cast<int>(l), &err)) return Outcome::fail(err);
                          return Outcome::ok();
                      }});
    addStep("pref", {[](const Step& s) { return need(s, 3, "pref KEY VALUE"); },
                     [this](const Step& s) {
                         const Word& v = s.words[2];
                         double d;
                         long l;
                         if (v.quoted)
                             world_->prefs().setString(s.at(1), v.text);
                         else if (toLong(v.text, l))
                             world_->prefs().setInt(s.at(1), static_cast<int>(l));
                         else if (toDouble(v.text, d))
                             world_->prefs().setFloat(s.at(1), static_cast<float>(d));
                         else
                             return Outcome::bad("pref value must be a number or quoted text");
                         return Outcome::ok();
                     }});
    auto onOff = [](const char* form) {
        return [form](const Step& s) {
            return s.size() == 2 && (s.at(1) == "on" || s.at(1) == "off")
                       ? std::string()
                       : std::string("expected `") + form + "`";
        };
    };
    addStep("focus", {onOff("focus on|off"), [this](const Step& s) {
                          world_->applicationFocus(s.at(1) == "on");
                          return Outcome::ok();
                      }});
    addStep("background", {onOff("background on|off"), [this](const Step& s) {
                               world_->applicationPause(s.at(1) == "on");
                               return Outcome::ok();
                           }});
    addStep("online", {onOff("online on|off"), [this](const Step& s) {
                           world_->platform().setReachability(s.at(1) == "on"
                                                                  ? eng::Reachability::LocalNetwork
                                                                  : eng::Reachability::NotReachable);
                           return Outcome::ok();
                       }});
    addStep("memory", {[](const Step& s) {
                           long l;
                           return s.size() == 2 && toLong(s.at(1), l) && l >= 0 ? "" : "expected `memory MB`";
                       },
                       [this](const Step& s) {
                           long l;
                           toLong(s.at(1), l);
                           world_->platform().setSystemMemoryMB(static_cast<int>(l));
                           return Outcome::ok();
                       }});
    addStep("clock", {[](const Step& s) {
                          if (s.size() != 2) return std::string("expected `clock ISO-8601` or `clock +S`");
                          double d;
                          int64_t us;
                          if (s.at(1)[0] == '+')
                              return toDouble(s.at(1).substr(1), d) ? std::string()
                                                                    : std::string("bad clock advance");
                          return eng::parseIso8601(s.at(1), us) ? std::string()
                                                                : std::string("bad ISO-8601 time " + s.at(1));
                      },
                      [this](const Step& s) {
                          if (s.at(1)[0] == '+') {
                              double d;
                              toDouble(s.at(1).substr(1), d);
                              world_->wallClock().advance(static_cast<int64_t>(std::llround(d * 1e6)));
                          } else {
                              int64_t us;
                              eng::parseIso8601(s.at(1), us);
                              world_->wallClock().setUtc(us, world_->time().realUs);
                          }
                          return Outcome::ok();
                      }});
    addStep("call", {[](const Step& s) {
                         return s.size() == 3 || s.size() == 4 ? "" : "expected `call C METHOD [ARG]`";
                     },
                     [this](const Step& s) {
                         std::string why;
                         eng::Component* c = singleLive(s.at(1), why);
                         if (!c) return Outcome::fail(why);
                         const eng::MethodInfo* m = c->classInfo()->method(s.at(2));
                         if (!m) return Outcome::fail("no method " + s.at(1) + "." + s.at(2));
                         eng::MethodArg arg;
                         if (s.size() == 4) {
                             const Word& a = s.words[3];
                             double d;
                             long l;
                             switch (m->argType) {
                                 case eng::ArgType::Bool:
                                     arg = a.text == "true" || a.text == "on" || a.text == "1";
                                     break;
                                 case eng::ArgType::Int:
                                     if (!toLong(a.text, l))
                                         return Outcome::bad("argument must be an integer");
                                     arg = static_cast<int>(l);
                                     break;
                                 case eng::ArgType::Float:
                                     if (!toDouble(a.text, d))
                                         return Outcome::bad("argument must be a number");
                                     arg = static_cast<float>(d);
                                     break;
                                 case eng::ArgType::String:
                                     arg = a.text;
                                     break;
                                 case eng::ArgType::Object: {
                                     eng::Object* o = resolve(a.text, why);
                                     if (!o) return Outcome::fail(why);
                                     arg = o->handle();
                                     break;
                                 }
                                 case eng::ArgType::None:
                                     break;
                             }
                         }
                         std::string err;
                         if (!world_->registry().call(*c, s.at(2), arg, &err) && !err.empty())
                             return Outcome::fail(err);
                         return Outcome::ok();
                     }});
    // expectations
    auto activeCheck = [](const Step& s) {
        return s.size() == 3 ? "" : "expected `expect active|inactive T`";
    };
    addStep("expect active", {activeCheck, [this](const Step& s) {
                                  std::string why;
                                  eng::Object* o = resolve(s.at(2), why);
                                  if (!o) return Outcome::fail("expected " + s.at(2) + " active, got " + why);
                                  return o->activeInHierarchy()
                                             ? Outcome::ok()
                                             : Outcome::fail("expected " + s.at(2) + " active, got inactive");
                              }});
    addStep("expect inactive", {activeCheck, [this](const Step& s) {
                                    std::string why;
                                    eng::Object* o = resolve(s.at(2), why);
                                    if (!o)
                                        return Outcome::fail("expected " + s.at(2) + " inactive, got " + why);
                                    return !o->activeInHierarchy() ? Outcome::ok()
                                                                   : Outcome::fail("expected " + s.at(2) +
                                                                                   " inactive, got active");
                                }});
    addStep("expect pref", {[](const Step& s) { return need(s, 4, "expect pref KEY VALUE"); },
                            [this](const Step& s) {
                                const std::string& key = s.at(2);
                                const Word& want = s.words[3];
                                auto raw = world_->prefs().raw(key);
                                std::string got = "none";
                                if (raw) {
                                    if (auto* i = std::get_if<int>(&*raw))
                                        got = eng::formatInt(*i);
                                    else if (auto* f = std::get_if<float>(&*raw))
                                        got = eng::formatFloat(*f);
                                    else if (auto* str = std::get_if<std::string>(&*raw))
                                        got = "\"" + *str + "\"";
                                }
                                std::string wanted = want.quoted ? "\"" + want.text + "\"" : want.text;
                                if (!want.quoted && raw && std::holds_alternative<float>(*raw)) {
                                    double d;
                                    if (toDouble(want.text, d) && std::fabs(d - std::get<float>(*raw)) < 1e-6)
                                        return Outcome::ok();
                                }
                                if (got == wanted) return Outcome::ok();
                                return Outcome::fail("expected pref " + key + " " + wanted + ", got " + got);
                            }});
    auto logCheck = [](std::size_t at, const char* form) {
        return [at, form](const Step& s) {
            return s.size() == at + 1 && s.words[at].quoted ? std::string()
                                                            : std::string("expected `") + form + "`";
        };
    };
    addStep("expect log", {logCheck(2, "expect log \"substring\""), [this](const Step& s) {
                               std::size_t& c = cursor("log");
                               for (std::size_t i = c; i < logged_.size(); ++i)
                                   if (logged_[i].text.find(s.at(2)) != std::string::npos) {
                                       logged_[i].expected = true;
                                       c = i + 1;
                                       return Outcome::ok();
                                   }
                               std::string last = logged_.size() > c ? "last \"" + logged_.back().text + "\""
                                                                     : "no log line since";
                               return Outcome::fail("expected log \"" + s.at(2) + "\", got " + last);
                           }});
    addStep("expect no log", {logCheck(3, "expect no log \"substring\""), [this](const Step& s) {
                                  for (std::size_t i = cursor("log"); i < logged_.size(); ++i)
                                      if (logged_[i].text.find(s.at(3)) != std::string::npos)
                                          return Outcome::fail("expected no log \"" + s.at(3) + "\", got \"" +
                                                               logged_[i].text + "\"");
                                  return Outcome::ok();
                              }});
    addStep("expect scene",
            {[](const Step& s) {
                 long l;
                 return s.size() == 3 && toLong(s.at(2), l) ? "" : "expected `expect scene N`";
             },
             [this](const Step& s) {
                 long l;
                 toLong(s.at(2), l);
                 int got = world_->scenes().activeIndex();
                 return got == l
                            ? Outcome::ok()
                            : Outcome::fail("expected scene " + s.at(2) + ", got " + std::to_string(got));
             }});
    addStep("expect timescale",
            {[](const Step& s) {
                 double d;
                 return s.size() == 3 && toDouble(s.at(2), d) ? "" : "expected `expect timescale X`";
             },
             [this](const Step& s) {
                 double d;
                 toDouble(s.at(2), d);
                 float got = world_->timeScale();
                 return std::fabs(got - d) < 1e-6 ? Outcome::ok()
                                                  : Outcome::fail("expected timescale " + s.at(2) + ", got " +
                                                                  eng::formatFloat(got));
             }});
}

int Driver::runScript() {
    Script script;
    std::string error;
    if (!parseScript(options_.script, script, error)) {
        std::cerr << error << "\n";
        return 2;
    }
    for (const Step& s : script.steps) {
        auto it = steps_.find(keyOf(s));
        std::string why = it == steps_.end() ? "unknown step `" + keyOf(s) + "`" : it->second.check(s);
        if (!why.empty()) {
            std::cerr << script.file << ":" << s.line << ": " << why << "\n";
            return 2;
        }
    }
    int status = 0;
    for (const Step& s : script.steps) {
        Outcome r;
        playingLine_ = s.line;
        world_->guard(nullptr, "play step", [&] { r = steps_[keyOf(s)].run(s); });
        if (r.kind != Outcome::Ok) {
            std::cerr << script.file << ":" << s.line << ": " << r.message << "\n";
            status = r.kind == Outcome::Failed ? 1 : 2;
            break;
        }
        if (world_->platform().quitRequested()) break;
    }
    playingLine_ = 0;
    if (!reportUnexpectedLogs(script.file) && status == 0) status = 1;
    return status;
}

bool Driver::reportUnexpectedLogs(const std::string& file) {
    bool clean = true;
    for (const LoggedLine& l : logged_) {
        if (l.level == eng::LogLevel::Info || l.expected) continue;
        std::cerr << file;
        if (l.scriptLine > 0) std::cerr << ":" << l.scriptLine;
        std::cerr << ": unexpected " << eng::logLevelName(l.level) << " \"" << l.text
                  << "\" (no `expect log` matched it)\n";
        clean = false;
    }
    return clean;
}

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
    if (!world_->scenes().loadNow(options_.scene, &error)) {
        std::cerr << error << "\n";
        return 1;
    }
    int status = 0;
    if (!options_.script.empty()) {
        status = runScript();
    } else {
        if (options_.frames >= 0)
            runFrames(options_.frames);
        else
            runFor(options_.seconds);
        if (!reportUnexpectedLogs("scene " + std::to_string(options_.scene))) status = 1;
    }
    world_->prefs().save();
    return status;
}

}  // namespace play
