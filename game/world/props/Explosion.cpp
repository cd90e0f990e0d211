/*
 * Bursts the box when an axe-tagged collider enters: the box hides, a grid of cubes is created
 * around its position, and bodies within the radius are pushed away from there. The pieces are
 * made before the sphere is queried, so they can be among the bodies pushed. start has to run
 * first, since the pieces are placed by the pivot it computes.
 */
#include "game/world/props/Explosion.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Primitives.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/Tags.h"

namespace game {

void Explosion::start() {
    // With the defaults, 0.2 * 5 / 2 gives 0.5, half the edge of a block 1 unit wide.
    cubesPivotDistance = cubeSize * static_cast<float>(cubesInRow) / 2.0f;
    cubesPivot = glm::vec3(cubesPivotDistance);
}

void Explosion::onTriggerEnter(eng::Collider& other) {
    if (other.object().compareTag(tags::kAxe)) explode();
}

void Explosion::explode() {
    // hidden first: a second strike in the same step finds it gone
    if (!object().activeInHierarchy()) return;
    object().setActive(false);
    for (int x = 0; x < cubesInRow; ++x)
        for (int y = 0; y < cubesInRow; ++y)
            for (int z = 0; z < cubesInRow; ++z)
                createPiece(x, y, z);
    const glm::vec3 centre = transform().position();
    for (eng::Collider* c : world().system<eng::PhysicsWorld>().overlapSphere(centre, explosionRadius))
        if (auto* body = c->object().get<eng::Rigidbody>())
            body->addExplosionForce(explosionForce, centre, explosionRadius, explosionUpward);
}

void Explosion::createPiece(int x, int y, int z) {
    eng::Object* piece = eng::createPrimitiveCube(world(), "Piece");
    // The offsets run along the world axes, so a turned box still gives an axis-aligned grid.
    const glm::vec3 offset =
        cubeSize * glm::vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    piece->transform().setPosition(transform().position() + offset - cubesPivot);
    piece->transform().setLocalScale(glm::vec3(cubeSize));
    // The mass follows the edge length, not the volume: 0.2 for each piece by default.
    piece->add<eng::Rigidbody>()->setMass(cubeSize);
}

}  // namespace game
