#pragma once
// An animation event: a by-name method raised when a clip passes a set time. It goes to the first
// live component of the animated object whose class has the method, with the argument that method
// takes (bool, int, float or string from the event; none for a method without argument).
#include <string>
#include <string_view>

namespace eng {

class Object;

struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string method;
    bool boolParameter = false;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

// Runs the event on `object` (inside the world's guard). Logs an error naming `source` and the
// object when no component has the method. True when a receiver ran without error.
bool deliverAnimationEvent(Object& object, const AnimationEvent& event, std::string_view source);

}  // namespace eng
