#pragma once
// Engine assertions for invariants the engine itself keeps (never for scene data, which gets an
// error in the log instead). On in debug and sanitizer builds, and so in tests (NT_ASSERTS); off in
// release, where the condition is not evaluated. A failed assertion prints the condition, the object
// and component it concerns and the source line to stderr, then aborts.
//
//   ENG_ASSERT(rec_->owner == this, this);            // a Component* or Object* names itself
//   ENG_ASSERT(depth >= 0, "preference store");       // or any text naming the subject
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

class Object;
class Component;

// "component Rigidbody on /Root/Crate", "object /Root/Crate", the text itself, or "" for none.
std::string assertSubject(const Component* c);
std::string assertSubject(const Object* o);
inline std::string assertSubject(std::string_view text) {
    return std::string(text);
}
inline std::string assertSubject(std::nullptr_t) {
    return {};
}

[[noreturn]] void assertFailed(const char* condition, const std::string& subject, const char* file, int line);

}  // namespace eng

#if defined(NT_ASSERTS)
#define ENG_ASSERT(condition, subject)                                                          \
    do {                                                                                        \
        if (!(condition))                                                                       \
            ::eng::assertFailed(#condition, ::eng::assertSubject(subject), __FILE__, __LINE__); \
    } while (false)
#else
#define ENG_ASSERT(condition, subject) \
    do {                               \
        (void)sizeof(!(condition));    \
    } while (false)
#endif
