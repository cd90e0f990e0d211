/*
 * Hides the gameplay objects at start, shows them again when the cut-scene ends, and stores a flag
 * that it has ended. Skipping runs the same finish first, so both endings leave the same scene
 * state.
 */
#include "game/player_missions/StartCutScene.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "game/common/Analytics.h"
#include "game/common/Events.h"
#include "game/common/PrefKeys.h"
#include "game/common/SceneObjects.h"
#include "game/services/ads/Ads_Manager.h"

namespace game {

void StartCutScene::start() {
    for (auto* h : {&playercar, &playerMain, &allcanvas, &waypoint, &carwaypoints, &waypointcanvas,
                    &missionHandler, &pickableobjects})
        setShown(*h, false);
}

void StartCutScene::FinishCutScen() {
    for (auto* h : {&playercar, &allcanvas, &playerMain, &waypoint, &waypointcanvas, &carwaypoints})
        setShown(*h, true);
    setShown(CutScene, false);
    setShown(missionHandler, true);
    setShown(pickableobjects, true);
    world().prefs().setInt(prefs::kCutscene, 1);
}

void StartCutScene::SkipCutScen() {
    FinishCutScen();
    // Without an ads manager or a connection the ad is left out, but the skip event is still sent.
    if (Ads_Manager* ads = Ads_Manager::instance.get(); ads && world().platform().online())
        ads->ShowInterstitial();
    sendEvent(world(), events::kCutSceneSkip);
}

}  // namespace game
