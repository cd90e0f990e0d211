/*
 * Animates a pile of coins that pop up, fly to a target and shrink away, with a sound at the start
 * and another a second later. start records where the coins rest, and onEnable replays the effect
 * through CountCoins. AssignPositions puts the coins back to the recorded places, so the pile can
 * be shown again.
 */
#include "game/front_end/economy/coinReward.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {
constexpr float kStagger = 0.1f;
constexpr float kPopTime = 0.3f;
constexpr float kFlyDelay = 0.5f;
constexpr float kFlyTime = 0.5f;
// Counted from the coin's own start, like kFlyDelay. The flight ends at 0.5 + 0.5 = 1.0 s, so the
// coin rests at the target for 0.5 s before shrinking.
constexpr float kShrinkDelay = 1.5f;
constexpr float kSecondSound = 1.0f;
}  // namespace

void coinReward::start() {
    eng::Object& pile = require(pileOfCoins, "pileOfCoins");
    const std::size_t n = pile.children().size();
    // The arrays grow to the coin count but never shrink, so longer ones set through the fields
    // keep their extra entries. New rotations begin as the identity quaternion.
    initialPos.resize(std::max(initialPos.size(), n));
    initialRotation.resize(std::max(initialRotation.size(), n), glm::quat(1, 0, 0, 0));
    for (std::size_t i = 0; i < n; ++i) {
        eng::Object& coin = *pile.children()[i];
        if (auto* rect = coin.get<eng::RectTransform>()) initialPos[i] = rect->anchoredPosition;
        initialRotation[i] = coin.transform().rotation();
    }
}

void coinReward::onEnable() {
    CountCoins();
    if (!coinsCollection.empty()) require(au, "au").playOneShot(coinsCollection);
    invoke("CollectionSound", kSecondSound);
}

void coinReward::CollectionSound() {
    if (!coinsCollection.empty()) require(au, "au").playOneShot(coinsCollection);
    cancelInvoke("CollectionSound");
}

void coinReward::CountCoins() {
    eng::Object& pile = require(pileOfCoins, "pileOfCoins");
    pile.setActive(true);
    // Target's local x and y serve as the anchored position the coins fly to; z is dropped.
    const glm::vec3 target = require(Target, "Target").transform().localPosition();
    const auto& coins = pile.children();
    for (std::size_t i = 0; i < coins.size(); ++i) {
        eng::Object& coin = *coins[i];
        // The third coin, i = 2, has d = 0.2: it pops at 0.2 s, flies from 0.7 to 1.2 s and
        // shrinks from 1.7 to 2.0 s.
        const float d = kStagger * static_cast<float>(i);
        eng::World& w = world();
        eng::tweenScale(w, coin.transform(), 1.0f, kPopTime).setDelay(d).setEase(eng::Ease::OutBack);
        if (auto* rect = coin.get<eng::RectTransform>())
            eng::tweenAnchorPos(w, *rect, glm::vec2(target.x, target.y), kFlyTime)
                .setDelay(d + kFlyDelay)
                .setEase(eng::Ease::InBack);
        eng::tweenRotate(w, coin.transform(), glm::quat(1, 0, 0, 0), kFlyTime)
            .setDelay(d + kFlyDelay)
            .setEase(eng::Ease::Flash);
        eng::tweenScale(w, coin.transform(), 0.0f, kPopTime)
            .setDelay(d + kShrinkDelay)
            .setEase(eng::Ease::OutBack);
    }
    // Puts the coins back straight away, well before the earliest flight, which waits 0.5 s.
    AssignPositions();
}

void coinReward::AssignPositions() {
    eng::Object& pile = require(pileOfCoins, "pileOfCoins");
    const auto& coins = pile.children();
    for (std::size_t i = 0; i < coins.size(); ++i) {
        eng::Object& coin = *coins[i];
        // The bounds tests cover coins without a recorded entry, such as those added after start;
        // they stay where they are.
        if (i < initialPos.size())
            if (auto* rect = coin.get<eng::RectTransform>()) rect->anchoredPosition = initialPos[i];
        if (i < initialRotation.size()) coin.transform().setRotation(initialRotation[i]);
    }
}

}  // namespace game
