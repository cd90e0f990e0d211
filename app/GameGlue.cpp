/*
 * Ties the game's classes to the play driver. At installation it registers them with the world and
 * subscribes to scene loads, where the ad manager's unit ids are passed to the service hub. When a
 * transcript is wanted, a frame hook also compares the game's singletons with what was seen last
 * and prints the differences. The watcher only reads game state.
 */
#include "app/PlayDriver.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/Text.h"
#include "game/common/GameClasses.h"
#include "game/front_end/audio/SoundManager.h"
#include "game/player_missions/GamePlayManager.h"
#include "game/player_missions/PlayerHealth.h"
#include "game/services/ads/Ads_Manager.h"
#include "game/world/adversaries/PolicemanAI.h"

namespace play {

namespace {

// What the player hears and what the story shows, one transcript line per change: the music playing
// (and whether it is muted), the objective line, the player's health and death, and the health of the
// policeman being fought.
struct StoryWatch {
    // Holds the text last printed, mute mark included, so muting alone prints a line. It starts
    // empty, so silence at the start does not print "stopped".
    std::string music;
    // This and the two pointers below are only compared, not dereferenced, because the object may
    // be gone by the next frame.
    const game::GamePlayManager* hub = nullptr;
    std::string objective;
    const game::PlayerHealth* player = nullptr;
    int health = 0;
    bool dead = false;
    const game::PolicemanAI* police = nullptr;
    int policeHealth = 0;

    void frame(Driver& d) {
        const game::SoundManager* sound = game::SoundManager::Instance.get();
        const eng::AudioSource* source = sound ? sound->musicSource.get() : nullptr;
        std::string now;
        if (source && source->isPlaying())
            now = "\"" + source->clip + "\"" + (source->mute ? " (muted)" : "");
        if (now != music) {
            music = now;
            d.transcript("music " + (now.empty() ? std::string("stopped") : now));
        }

        const game::PlayerHealth* p = game::PlayerHealth::Instance.get();
        // A new or vanished player just resets the baseline without a line. Later changes are
        // printed: from 100 to 80 gives "health 80/100".
        if (p != player) {
            player = p;
            health = p ? p->currentHealth : 0;
            dead = p && p->isDead;
        } else if (p) {
            if (p->currentHealth != health) {
                health = p->currentHealth;
                d.transcript("health " + eng::formatInt(health) + "/" + eng::formatInt(p->maxHealth));
            }
            if (p->isDead != dead) {
                dead = p->isDead;
                if (dead) d.transcript("player died");
            }
        }

        const game::PolicemanAI* c = game::PolicemanAI::instance.get();
        // The same rule as for the player: a different policeman sets a new baseline silently.
        if (c != police) {
            police = c;
            if (c) policeHealth = c->currentHealth;
        } else if (c && c->currentHealth != policeHealth) {
            policeHealth = c->currentHealth;
            d.transcript("policeman health " + eng::formatInt(policeHealth) + "/" +
                         eng::formatInt(c->maxHealth));
        }

        const game::GamePlayManager* h = game::GamePlayManager::instance.get();
        const eng::Text* line = h ? h->leveltext.get() : nullptr;
        // Forgetting the old objective makes a new manager's line print again even if its text is
        // unchanged.
        if (h != hub) {
            hub = h;
            objective.clear();
        }
        if (line && line->text != objective) {
            objective = line->text;
            d.transcript("objective \"" + objective + "\"");
        }
    }
};

}  // namespace

// Registers the game's classes, and names the ad manager's units by FORMAT for the `ad` steps and
// the transcript once a scene holding it has loaded (units of the settings file win).
void installGame(Driver& d) {
    eng::World& w = d.world();
    registerGameClasses(w.registry());
    w.sceneLoaded().subscribe([&w](eng::Scene&) {
        const game::Ads_Manager* ads = game::Ads_Manager::instance.get();
        // A scene without the manager is skipped; the subscription stays, so a later scene gets
        // its turn.
        if (!ads) return;
        eng::ServiceHub& hub = w.system<eng::ServicesSystem>().hub();
        const std::pair<const char*, const std::string*> units[] = {
            {"banner", &ads->LovinBanner},
            {"banner2", &ads->LovinBanner2},
            {"mrec", &ads->LovinMRec},
            {"interstitial", &ads->LovinInterstitial},
            {"rewarded", &ads->LovinRewarded},
            {"appopen", &ads->LovinAppOpen},
            {"net2-banner", &ads->ADMOB_ID.ADMOB_BANNER_AD_ID},
            {"net2-interstitial", &ads->ADMOB_ID.ADMOB_INTERTITIAL_AD_ID},
            {"net2-appopen", &ads->ADMOB_ID.ADMOB_AppOpen_AD_ID},
            {"net2-appopen2", &ads->ADMOB_ID.ADMOB_AppOpen_AD_ID2}};
        // Formats that already have a unit and empty ids are passed over.
        for (const auto& [format, id] : units)
            if (hub.adUnitFor(format).empty() && !id->empty()) hub.registerAdFormat(format, *id);
    });
    // The watch lives inside the hook, and mutable lets it keep its state from frame to frame.
    if (d.options().transcript) d.addFrameHook([&d, watch = StoryWatch{}]() mutable { watch.frame(d); });
}

}  // namespace play
