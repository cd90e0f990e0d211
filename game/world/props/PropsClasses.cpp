/*
 * Tells the registry the name of each prop class, with its fields, its methods called by name and
 * the components it needs. The strings stand apart from the C++ identifiers, so renaming a member
 * in code leaves its registered name as it was. Handles and values that a class finds or computes
 * in start are mostly left out, while some run-time state is registered so that it can be given a
 * first value.
 */
#include "game/world/props/PropsClasses.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodec.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "game/world/props/AutoRotate.h"
#include "game/world/props/AutoRotateCamera.h"
#include "game/world/props/BillboardCanvas.h"
#include "game/world/props/BillboardUI.h"
#include "game/world/props/DestroyOnPlayerHit.h"
#include "game/world/props/Explosion.h"
#include "game/world/props/FanRotation.h"
#include "game/world/props/FenceBreaker.h"
#include "game/world/props/ItemHolder.h"
#include "game/world/props/LineRendererAnimation.h"
#include "game/world/props/MoveCar.h"
#include "game/world/props/MoveObject.h"
#include "game/world/props/ShinyEffect.h"
#include "game/world/props/SkyboxRotator.h"
#include "game/world/props/callerDestroy.h"
#include "game/world/props/destroy.h"
#include "game/world/props/moveObstacle.h"
#include "game/world/props/thander_effect.h"

using namespace game;

namespace {

void registerBreakablesAndTriggers(eng::Registry& r) {
    r.add<DestroyOnPlayerHit>("DestroyOnPlayerHit")
        .field("windowbreak", &DestroyOnPlayerHit::windowbreak)
        .field("windowGlas", &DestroyOnPlayerHit::windowGlas);
    // brokenFence may stay empty, but notBrokenFence may not, because breakInto requires it.
    r.add<FenceBreaker>("FenceBreaker")
        .field("notBrokenFence", &FenceBreaker::notBrokenFence)
        .field("brokenFence", &FenceBreaker::brokenFence);
    // The two pivot fields are left out because start computes them from cubeSize and cubesInRow,
    // overwriting whatever they held.
    r.add<Explosion>("Explosion")
        .field("cubeSize", &Explosion::cubeSize)
        .field("cubesInRow", &Explosion::cubesInRow)
        .field("explosionForce", &Explosion::explosionForce)
        .field("explosionRadius", &Explosion::explosionRadius)
        .field("explosionUpward", &Explosion::explosionUpward);
    // This class and the next have no fields: the tags they react to are fixed in their code.
    r.add<callerDestroy>("callerDestroy");
    r.add<destroy>("destroy");
    // Here the tag is a field, so a scene can name another one without a code change.
    r.add<ItemHolder>("ItemHolder")
        .field("crowbar", &ItemHolder::crowbar)
        .field("playerTag", &ItemHolder::playerTag);
}

void registerMovers(eng::Registry& r) {
    r.add<FanRotation>("FanRotation")
        .field("rotationSpeed", &FanRotation::rotationSpeed)
        .field("poofan", &FanRotation::poofan);
    r.add<AutoRotate>("AutoRotate")
        .field("rotationAxis", &AutoRotate::rotationAxis)
        .field("rotationSpeed", &AutoRotate::rotationSpeed);
    r.add<moveObstacle>("moveObstacle").field("speed", &moveObstacle::speed);
    // journeyLength and startTime are left out since start sets both. movingToEnd is registered
    // although update flips it: its first value picks the direction of the first leg.
    r.add<MoveObject>("MoveObject")
        .field("startPosition", &MoveObject::startPosition)
        .field("endPosition", &MoveObject::endPosition)
        .field("moveSpeed", &MoveObject::moveSpeed)
        .field("movingToEnd", &MoveObject::movingToEnd);
    // currentPointIndex and isMoving change while driving too; their registered values decide
    // which point comes first and whether the drive begins at all.
    r.add<MoveCar>("MoveCar")
        .field("points", &MoveCar::points)
        .field("speed", &MoveCar::speed)
        .field("rotationSpeed", &MoveCar::rotationSpeed)
        .field("currentPointIndex", &MoveCar::currentPointIndex)
        .field("isMoving", &MoveCar::isMoving);
}

void registerAmbience(eng::Registry& r) {
    // Lightning passes the string "wait" to invoke, so the name registered for that method and
    // that string have to stay the same.
    r.add<thander_effect>("thander_effect")
        .field("thandersounds", &thander_effect::thandersounds)
        .method("Lightning", &thander_effect::Lightning)
        .method("wait", &thander_effect::wait);
    // The current angle has no field here, because it is kept in the skybox material and not in
    // the component.
    r.add<SkyboxRotator>("SkyboxRotator").field("rotationSpeed", &SkyboxRotator::rotationSpeed);
    using C = AutoRotateCamera;
    r.add<C>("AutoRotateCamera")
        .field("target", &C::target)
        .field("distance", &C::distance)
        .field("height", &C::height)
        .field("rotationSpeed", &C::rotationSpeed)
        .field("smoothTime", &C::smoothTime)
        .field("currentAngle", &C::currentAngle)
        .field("angleVelocity", &C::angleVelocity);
    // The needed component is the one start looks up on the same object and then requires.
    r.add<LineRendererAnimation>("LineRendererAnimation")
        .needs("LineRenderer")
        .field("animationSpeed", &LineRendererAnimation::animationSpeed);
    // Neither billboard has a field to set, as both find the main camera at start.
    r.add<BillboardCanvas>("BillboardCanvas");
    r.add<BillboardUI>("BillboardUI");
    // The shininess set here is written once at start and then replaced by the wave from the first
    // update on, while shinyColor is written unchanged each time.
    r.add<ShinyEffect>("ShinyEffect")
        .needs("Renderer")
        .field("shininess", &ShinyEffect::shininess)
        .field("shinyColor", &ShinyEffect::shinyColor);
}

}  // namespace

// Passes one registry through the three groups, so a class added to one of them needs no further
// call here.
void registerPropsClasses(eng::Registry& registry) {
    registerBreakablesAndTriggers(registry);
    registerMovers(registry);
    registerAmbience(registry);
}
