/*
 * Builds the subject text for a component or an object, and on a failed assertion prints the
 * condition with that subject and ends the process.
 */
#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {

std::string assertSubject(const Component* c) {
    if (!c) return "no component";
    return "component " + c->className() + " on " + c->object().path();
}

std::string assertSubject(const Object* o) {
    if (!o) return "no object";
    return "object " + o->path();
}

void assertFailed(const char* condition, const std::string& subject, const char* file, int line) {
    std::fprintf(stderr, "Engine assertion failed: %s%s%s%s at %s:%d\n", condition,
                 subject.empty() ? "" : " (", subject.c_str(), subject.empty() ? "" : ")", file, line);
    // abort need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

}  // namespace eng
