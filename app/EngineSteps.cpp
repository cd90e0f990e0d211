// Steps served by the service stand-ins (and, as they land, the presentation layer).
#include <cmath>
#include <cstdlib>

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

namespace {

std::vector<std::string> texts(const Step& s, std::size_t from) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < s.size(); ++i)
        out.push_back(s.at(i));
    return out;
}

// K=V pairs of `expect event`.
bool pairs(const Step& s, std::size_t from, eng::Analytics::Expected& out, std::string& why) {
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

}  // namespace

void installServiceSteps(Driver& d) {
    eng::World& w = d.world();
    auto& svc = w.system<eng::ServicesSystem>();
    eng::ServiceHub& hub = svc.hub();
    const Options& o = d.options();
    hub.setAdsMode(*eng::parseAdsMode(o.ads));
    std::string error;
    eng::ServiceSecrets secrets =
        eng::ServiceSecrets::load(std::string(NT_SOURCE_DIR) + "/config/secrets.json", "NT_",
                                  eng::ServiceSecrets::processEnvironment(), error);
    if (!error.empty()) w.log().error(error);
    svc.setSecrets(std::move(secrets));
    if (!o.remote.empty() && !hub.loadRemoteFile(o.remote, error)) w.log().error(error);
    hub.setTranscript([&d](const std::string& line) { d.transcript(line); });
    // a full-screen ad takes the focus away and gives it back
    hub.setFocusHandler([&w](bool focused) { w.applicationFocus(focused); });
    d.addPreFrameHook([&hub, &w](int64_t nowRealUs) {
        hub.advance(nowRealUs);
        hub.setLocalWallTime(w.wallClock().localNowUs(nowRealUs));
    });

    d.addStep("remote", {[](const Step& s) { return s.size() == 3 ? "" : "expected `remote KEY VALUE`"; },
                         [&hub](const Step& s) {
                             hub.setRemoteValue(s.at(1), s.at(2));
                             return Outcome::ok();
                         }});
    d.addStep("ad", {[](const Step& s) {
                         eng::ServiceHub::AdStep step;
                         std::string why;
                         return eng::ServiceHub::parseAdStep(texts(s, 0), step, why) ? std::string() : why;
                     },
                     [&hub](const Step& s) {
                         std::string why;
                         if (!hub.applyAdStep(texts(s, 0), why)) return Outcome::fail(why);
                         return Outcome::ok();
                     }});
    d.addStep("expect event", {[](const Step& s) {
                                   eng::Analytics::Expected e;
                                   std::string why;
                                   if (s.size() < 3)
                                       return std::string("expected `expect event NAME [K=V ...]`");
                                   return pairs(s, 3, e, why) ? std::string() : why;
                               },
                               [&d, &hub](const Step& s) {
                                   eng::Analytics::Expected e;
                                   std::string why;
                                   pairs(s, 3, e, why);
                                   std::size_t& c = d.cursor("events");
                                   auto at = hub.analytics().findEvent(s.at(2), e, c);
                                   if (at) {
                                       c = *at + 1;
                                       return Outcome::ok();
                                   }
                                   auto& ev = hub.events();
                                   std::string got =
                                       ev.size() > c ? eng::Analytics::describe(ev.back()) : "no event since";
                                   return Outcome::fail("expected event " + s.at(2) + ", got " + got);
                               }});
    d.addStep("expect no event",
              {[](const Step& s) {
                   return s.size() == 4 && s.at(2) == "event" ? "" : "expected `expect no event NAME`";
               },
               [&d, &hub](const Step& s) {
                   std::size_t c = d.cursor("events");
                   auto at = hub.analytics().findEvent(s.at(3), {}, c);
                   if (!at) return Outcome::ok();
                   return Outcome::fail("expected no event " + s.at(3) + ", got " +
                                        eng::Analytics::describe(hub.events()[*at]));
               }});
    d.addStep("expect url",
              {[](const Step& s) {
                   return s.size() == 3 && s.words[2].quoted ? "" : "expected `expect url \"address\"`";
               },
               [&d, &w](const Step& s) {
                   auto& urls = w.platform().openedUrls();
                   std::size_t& c = d.cursor("urls");
                   for (std::size_t i = c; i < urls.size(); ++i)
                       if (urls[i] == s.at(2)) {
                           c = i + 1;
                           return Outcome::ok();
                       }
                   return Outcome::fail("expected url \"" + s.at(2) + "\", got " +
                                        (urls.size() > c ? "\"" + urls.back() + "\"" : "none"));
               }});
    d.addStep("expect call", {[](const Step& s) {
                                  if (s.size() != 4 || !s.words[3].quoted)
                                      return std::string("expected `expect call SDK \"name\"`");
                                  for (auto& n : eng::ServiceHub::sdkNames())
                                      if (n == s.at(2)) return std::string();
                                  return "unknown SDK " + s.at(2);
                              },
                              [&d, &hub](const Step& s) {
                                  const eng::CallLog* log = hub.calls(s.at(2));
                                  std::size_t& c = d.cursor("calls:" + s.at(2));
                                  auto at = log->find(s.at(3), c);
                                  if (at) {
                                      c = *at + 1;
                                      return Outcome::ok();
                                  }
                                  return Outcome::fail("expected call " + s.at(2) + " \"" + s.at(3) +
                                                       "\", got " + std::to_string(log->size()) +
                                                       " calls, none matching since");
                              }});
}

namespace {

bool toNumber(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out);
}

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
    d.addStep("look", {[](const Step& s) { return s.size() == 2 ? "" : "expected `look T`"; },
                       [&d, &w](const Step& s) {
                           std::string why;
                           eng::Object* target = d.resolve(s.at(1), why);
                           if (!target) return Outcome::fail("cannot look at " + s.at(1) + ": " + why);
                           eng::Object* cam = w.findWithTag("MainCamera");
                           if (!cam) return Outcome::fail("no object tagged MainCamera");
                           eng::Object* player = playerRoot(w);
                           glm::vec3 dir = target->transform().position() - cam->transform().position();
                           if (glm::length(dir) < 1e-5f) return Outcome::ok();
                           float yaw = glm::degrees(std::atan2(dir.x, dir.z));
                           float pitch =
                               -glm::degrees(std::atan2(dir.y, std::sqrt(dir.x * dir.x + dir.z * dir.z)));
                           bool camUnderPlayer = false;
                           for (eng::Object* o = cam->parent(); o; o = o->parent())
                               if (o == player) camUnderPlayer = true;
                           // the body turns about the vertical, the camera pitches
                           if (player && camUnderPlayer) player->transform().setEulerAngles({0, yaw, 0});
                           cam->transform().setRotation(eng::eulerToQuat({pitch, yaw, 0}));
                           d.runFrame();
                           return Outcome::ok();
                       }});
    d.addStep("goto", {[](const Step& s) { return s.size() == 2 ? "" : "expected `goto T`"; },
                       [&d, &w](const Step& s) {
                           std::string why;
                           eng::Object* target = d.resolve(s.at(1), why);
                           if (!target) return Outcome::fail("cannot go to " + s.at(1) + ": " + why);
                           eng::Object* mover = d.vehicleInUse ? d.vehicleInUse() : nullptr;
                           if (!mover) mover = playerRoot(w);
                           if (!mover) return Outcome::fail("no object tagged Player");
                           mover->transform().setPosition(target->transform().position());
                           d.runFrame();
                           return Outcome::ok();
                       }});
    d.addStep("expect component",
              {[](const Step& s) {
                   return s.size() == 5 && (s.at(4) == "enabled" || s.at(4) == "disabled")
                              ? ""
                              : "expected `expect component T C enabled|disabled`";
               },
               [&d](const Step& s) {
                   std::string why;
                   eng::Object* o = d.resolve(s.at(2), why);
                   if (!o) return Outcome::fail("expected component on " + s.at(2) + ", got " + why);
                   for (auto& c : o->components()) {
                       if (!c->alive() || !c->classInfo() || !c->classInfo()->isA(s.at(3))) continue;
                       if (c->enabled() == (s.at(4) == "enabled")) return Outcome::ok();
                       return Outcome::fail("expected " + s.at(3) + " on " + s.at(2) + " " + s.at(4) +
                                            ", got " + (c->enabled() ? "enabled" : "disabled"));
                   }
                   return Outcome::fail("expected " + s.at(3) + " on " + s.at(2) + ", got none");
               }});
    d.addStep("expect yaw", {[](const Step& s) {
                                 double v;
                                 return s.size() == 4 && toNumber(s.at(3), v) ? ""
                                                                              : "expected `expect yaw T DEG`";
                             },
                             [&d](const Step& s) {
                                 std::string why;
                                 eng::Object* o = d.resolve(s.at(2), why);
                                 if (!o) return Outcome::fail("expected yaw of " + s.at(2) + ", got " + why);
                                 double want;
                                 toNumber(s.at(3), want);
                                 float got = o->transform().eulerAngles().y;
                                 if (std::fabs(eng::deltaAngle(got, static_cast<float>(want))) <= 0.5f)
                                     return Outcome::ok();
                                 return Outcome::fail("expected yaw " + s.at(3) + " of " + s.at(2) +
                                                      ", got " + eng::formatFloat(got));
                             }});
    d.addStep("expect near",
              {[](const Step& s) {
                   double v;
                   return s.size() == 5 && toNumber(s.at(4), v) ? "" : "expected `expect near T U D`";
               },
               [&d](const Step& s) {
                   std::string why;
                   eng::Object* a = d.resolve(s.at(2), why);
                   if (!a) return Outcome::fail("expected " + s.at(2) + " near, got " + why);
                   eng::Object* b = d.resolve(s.at(3), why);
                   if (!b) return Outcome::fail("expected " + s.at(3) + " near, got " + why);
                   double dmax;
                   toNumber(s.at(4), dmax);
                   float dist = glm::distance(a->transform().position(), b->transform().position());
                   if (dist <= dmax) return Outcome::ok();
                   return Outcome::fail("expected " + s.at(2) + " within " + s.at(4) + " of " + s.at(3) +
                                        ", got " + eng::formatFloat(dist));
               }});
}

// Sounds and animators.
void installPresentationSteps(Driver& d) {
    eng::World& w = d.world();
    d.addStep("expect sound",
              {[](const Step& s) {
                   return s.size() == 3 && s.words[2].quoted ? "" : "expected `expect sound \"clip\"`";
               },
               [&d, &w](const Step& s) {
                   auto& audio = w.system<eng::AudioSystem>();
                   std::size_t& c = d.cursor("sounds");
                   const std::size_t first = audio.playsDropped();
                   const auto& plays = audio.plays();
                   for (std::size_t i = std::max(c, first); i < audio.playTotal(); ++i)
                       if (plays[i - first].clip == s.at(2)) {
                           c = i + 1;
                           return Outcome::ok();
                       }
                   std::string got = plays.empty() ? "no sound" : "last \"" + plays.back().clip + "\"";
                   return Outcome::fail("expected sound \"" + s.at(2) + "\", got " + got);
               }});
    // expect anim T PARAM VALUE  |  expect anim T fired PARAM
    auto triggerCursors = std::make_shared<std::map<std::string, int>>();
    d.addStep("expect anim",
              {[](const Step& s) {
                   return s.size() == 5
                              ? ""
                              : "expected `expect anim T PARAM VALUE` or `expect anim T fired PARAM`";
               },
               [&d, triggerCursors](const Step& s) {
                   std::string why;
                   eng::Object* o = d.resolve(s.at(2), why);
                   if (!o) return Outcome::fail("expected animator on " + s.at(2) + ", got " + why);
                   auto* a = o->get<eng::Animator>();
                   if (!a) return Outcome::fail("expected animator on " + s.at(2) + ", got none");
                   if (s.at(3) == "fired") {
                       int& cur = (*triggerCursors)[o->path() + "|" + s.at(4)];
                       if (a->triggerFiredSince(s.at(4), cur)) return Outcome::ok();
                       return Outcome::fail("expected trigger " + s.at(4) + " fired on " + s.at(2) +
                                            ", got none since the last check");
                   }
                   const std::string& param = s.at(3);
                   const std::string& want = s.at(4);
                   std::string got;
                   if (want == "true" || want == "false") {
                       got = a->getBool(param) ? "true" : "false";
                   } else {
                       double v;
                       if (!toNumber(want, v))
                           return Outcome::bad("animator value must be true, false or a number");
                       float f = a->getFloat(param);
                       if (std::fabs(f - v) < 1e-4) return Outcome::ok();
                       got = eng::formatFloat(f);
                   }
                   if (got == want) return Outcome::ok();
                   return Outcome::fail("expected " + param + " " + want + " on " + s.at(2) + ", got " + got);
               }});
}

// The player's hands on the screen: UI, the touch kit and the keyboard.
void installInputSteps(Driver& d) {
    eng::World& w = d.world();
    d.vehicleInUse = [&w]() -> eng::Object* {
        for (auto* car : w.findObjectsOfType<eng::CarController>())
            if (car->enabled()) return &car->object();
        return nullptr;
    };
    auto uiStep = [&d](const char* verb, auto act) {
        return [&d, verb, act](const Step& s) {
            std::string why;
            eng::Object* o = d.resolve(s.at(1), why);
            if (!o) return Outcome::fail(std::string("cannot ") + verb + " " + s.at(1) + ": " + why);
            if (!act(*o, s, why))
                return Outcome::fail(std::string("cannot ") + verb + " " + s.at(1) + ": " + why);
            d.runFrame();
            return Outcome::ok();
        };
    };
    d.addStep(
        "tap",
        {[](const Step& s) { return s.size() == 2 ? "" : "expected `tap T`"; },
         uiStep("tap", [](eng::Object& o, const Step&, std::string& why) { return eng::uiTap(o, why); })});
    d.addStep("type", {[](const Step& s) {
                           return s.size() == 3 && s.words[2].quoted ? "" : "expected `type T \"text\"`";
                       },
                       uiStep("type into", [](eng::Object& o, const Step& s, std::string& why) {
                           return eng::uiType(o, s.at(2), why);
                       })});
    d.addStep("toggle", {[](const Step& s) {
                             return s.size() == 3 && (s.at(2) == "on" || s.at(2) == "off")
                                        ? ""
                                        : "expected `toggle T on|off`";
                         },
                         uiStep("toggle", [](eng::Object& o, const Step& s, std::string& why) {
                             return eng::uiToggle(o, s.at(2) == "on", why);
                         })});
    d.addStep("press", {[](const Step& s) {
                            double v;
                            if (s.size() == 2) return std::string();
                            return s.size() == 4 && s.at(2) == "for" && toNumber(s.at(3), v) && v >= 0
                                       ? std::string()
                                       : std::string("expected `press NAME [for S]`");
                        },
                        [&d, &w](const Step& s) {
                            auto& touch = w.system<eng::TouchInput>();
                            std::string why = touch.whyNotPressable(s.at(1));
                            if (!why.empty()) return Outcome::fail("cannot press " + s.at(1) + ": " + why);
                            double secs = 0;
                            if (s.size() == 4) toNumber(s.at(3), secs);
                            touch.pressFor(s.at(1), static_cast<float>(secs));
                            if (secs > 0) d.runFor(secs);
                            d.runFrames(2);  // the held frame(s), then the release
                            return Outcome::ok();
                        }});
    d.addStep(
        "stick",
        {[](const Step& s) {
             double v;
             return s.size() == 5 && toNumber(s.at(1), v) && toNumber(s.at(2), v) && s.at(3) == "for" &&
                            toNumber(s.at(4), v) && v >= 0
                        ? ""
                        : "expected `stick X Y for S`";
         },
         [&d, &w](const Step& s) {
             double x, y, secs;
             toNumber(s.at(1), x);
             toNumber(s.at(2), y);
             toNumber(s.at(4), secs);
             auto& touch = w.system<eng::TouchInput>();
             touch.setJoystickFor({static_cast<float>(x), static_cast<float>(y)}, static_cast<float>(secs));
             d.runFor(secs);
             d.runFrame();
             return Outcome::ok();
         }});
    d.addStep("key", {[](const Step& s) { return s.size() == 2 ? "" : "expected `key NAME`"; },
                      [&d, &w](const Step& s) {
                          w.platform().setKeyDown(s.at(1));
                          d.runFrame();
                          w.platform().setKeyUp(s.at(1));
                          d.runFrame();
                          return Outcome::ok();
                      }});
    d.addStep(
        "expect text",
        {[](const Step& s) {
             return s.size() == 4 && s.words[3].quoted ? "" : "expected `expect text T \"text\"`";
         },
         [&d](const Step& s) {
             std::string why;
             eng::Object* o = d.resolve(s.at(2), why);
             if (!o) return Outcome::fail("expected text on " + s.at(2) + ", got " + why);
             auto t = eng::uiText(*o);
             if (!t) return Outcome::fail("expected text on " + s.at(2) + ", got no text component");
             if (*t == s.at(3)) return Outcome::ok();
             return Outcome::fail("expected text \"" + s.at(3) + "\" on " + s.at(2) + ", got \"" + *t + "\"");
         }});
    d.addStep("expect fill", {[](const Step& s) {
                                  double v;
                                  return s.size() == 4 && toNumber(s.at(3), v) ? ""
                                                                               : "expected `expect fill T X`";
                              },
                              [&d](const Step& s) {
                                  std::string why;
                                  eng::Object* o = d.resolve(s.at(2), why);
                                  if (!o)
                                      return Outcome::fail("expected fill on " + s.at(2) + ", got " + why);
                                  auto f = eng::uiFill(*o);
                                  if (!f)
                                      return Outcome::fail("expected fill on " + s.at(2) + ", got no image");
                                  double want;
                                  toNumber(s.at(3), want);
                                  if (std::fabs(*f - want) <= 1e-3) return Outcome::ok();
                                  return Outcome::fail("expected fill " + s.at(3) + " on " + s.at(2) +
                                                       ", got " + eng::formatFloat(*f));
                              }});
}

void installEngineSteps(Driver& d) {
    installServiceSteps(d);
    installObjectSteps(d);
    installPresentationSteps(d);
    installInputSteps(d);
}

}  // namespace play
