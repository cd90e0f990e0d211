#pragma once
// Shakes its object's local position on x and y. Several shakes may run at once: each frame one
// offset is drawn, as large as the largest shake under way allows, and when the last shake ends
// (or the object leaves the hierarchy's active part) the object is back where it stood before the
// first began. Runs on scaled time in the Update pass.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {

class TransformShake : public Component {
public:
    // The shaker on `object`, added at its first use.
    static TransformShake& on(Object& object);

    // A shake of `duration` seconds with offsets of at most `magnitude` on x and y; returns its id
    // (never 0). A shake of no duration only holds the rest position until the next frame.
    int begin(float duration, float magnitude);
    // Ends one shake early; an id that is not running does nothing.
    void end(int id);
    // Ends shake `id` and begins another in its place; returns the new id.
    int restart(int id, float duration, float magnitude);
    // Ends shake `id` on the object's shaker, if it has one.
    static void endOn(Object& object, int id);
    bool shaking() const { return !shakes_.empty(); }
    bool running(int id) const;
    // Where the object stands when no shake runs.
    glm::vec3 restPosition() const { return rest_; }

    void update() override;
    void onDisable() override;

private:
    struct Shake {
        int id = 0;
        float duration = 0.0f;
        float magnitude = 0.0f;
        float elapsed = 0.0f;
    };
    std::vector<Shake> shakes_;
    glm::vec3 rest_{0.0f};
    int nextId_ = 1;
};

}  // namespace eng
