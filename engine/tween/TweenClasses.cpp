/*
 * Gives the registry name and value pairs for both enums; RotateMode's numbers must follow its
 * declaration order.
 */
#include "engine/tween/TweenClasses.h"

#include "engine/core/Registry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace eng {

void registerTweenClasses(Registry& r) {
    r.enumType<Ease>("Ease", easeNames());
    r.enumType<RotateMode>("RotateMode", {{"Fast", 0}, {"FastBeyond360", 1}});
}

}  // namespace eng
