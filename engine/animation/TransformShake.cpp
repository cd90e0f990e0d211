/*
 * Jitters an object around a stored rest position: begin() adds a shake, update() drops expired
 * ones, draws one offset and ages the rest, and the rest position is written back once the list is
 * empty. While a shake runs, each offset is built from rest_, so a move made by other code in the
 * meantime is overwritten.
 */
#include "engine/animation/TransformShake.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng {

TransformShake& TransformShake::on(Object& object) {
    if (TransformShake* shaker = object.get<TransformShake>()) return *shaker;
    return *object.add<TransformShake>();
}

int TransformShake::begin(float duration, float magnitude) {
    // Taken for the first shake only; later the transform may already hold an offset, which would
    // become the new rest.
    if (shakes_.empty()) rest_ = transform().localPosition();
    const int id = nextId_++;
    shakes_.push_back({id, duration, magnitude, 0.0f});
    return id;
}

// In place, so the rest position stays the one from before the first shake.
int TransformShake::restart(int id, float duration, float magnitude) {
    for (Shake& s : shakes_)
        if (s.id == id) {
            // A new id makes the old one stale, so a late end() with it cannot cut this shake
            // short.
            s = {nextId_++, duration, magnitude, 0.0f};
            return s.id;
        }
    return begin(duration, magnitude);
}

void TransformShake::endOn(Object& object, int id) {
    if (TransformShake* shaker = object.get<TransformShake>()) shaker->end(id);
}

bool TransformShake::running(int id) const {
    return std::any_of(shakes_.begin(), shakes_.end(), [id](const Shake& s) { return s.id == id; });
}

void TransformShake::end(int id) {
    const auto was = shakes_.size();
    std::erase_if(shakes_, [id](const Shake& s) { return s.id == id; });
    if (shakes_.size() != was && shakes_.empty()) transform().setLocalPosition(rest_);
}

void TransformShake::update() {
    if (shakes_.empty()) return;
    // Checked before ageing: a 0.5 s shake at 0.25 s a frame is offset in two updates and put back
    // in the third.
    std::erase_if(shakes_, [](const Shake& s) { return !(s.elapsed < s.duration); });
    if (shakes_.empty()) {
        transform().setLocalPosition(rest_);
        return;
    }
    float magnitude = 0.0f;
    for (const Shake& s : shakes_)
        magnitude = std::max(magnitude, s.magnitude);
    const float x = world().random().range(-1.0f, 1.0f);
    const float y = world().random().range(-1.0f, 1.0f);
    transform().setLocalPosition({rest_.x + x * magnitude, rest_.y + y * magnitude, rest_.z});
    const float dt = world().time().deltaTime();
    for (Shake& s : shakes_)
        s.elapsed += dt;
}

void TransformShake::onDisable() {
    if (shakes_.empty()) return;
    shakes_.clear();
    transform().setLocalPosition(rest_);
}

}  // namespace eng
