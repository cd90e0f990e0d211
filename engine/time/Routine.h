/*
 * Defines the coroutine type for timed routines and the record of what each one is waiting for.
 * Every co_await stores a RoutineWait in the promise and suspends; whoever holds the handle reads
 * that record, decides when the wait is over and resumes. Nothing here measures time or calls a
 * predicate.
 */
#pragma once
// Timed routines as C++20 coroutines. A routine is started on a component; its first step runs
// at once inside the caller, then it resumes from the frame loop when its wait is over:
//   co_await nextFrame();  co_await seconds(1.5f);  co_await realSeconds(2);
//   co_await until([&]{ return done; });  co_await whileTrue(pred);  co_await waitFor(otherRoutine());
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace eng {

// Zero stands for no routine, so a default id tests false.
struct RoutineId {
    uint64_t value = 0;
    bool operator==(const RoutineId&) const = default;
    explicit operator bool() const { return value != 0; }
};

// seconds has a meaning for Scaled and Real, predicate for Until and While.
struct RoutineWait {
    enum class Kind { None, NextFrame, Scaled, Real, Until, While, Child };
    Kind kind = Kind::None;
    float seconds = 0;
    std::function<bool()> predicate;
};

class Routine;

struct NextFrame {};
struct WaitSeconds {
    float seconds;
    bool real;
};
struct WaitPredicate {
    std::function<bool()> predicate;
    bool whileTrue;
};
struct WaitChild;

inline NextFrame nextFrame() {
    return {};
}
inline WaitSeconds seconds(float s) {
    return {s, false};
}
inline WaitSeconds realSeconds(float s) {
    return {s, true};
}
inline WaitPredicate until(std::function<bool()> p) {
    return {std::move(p), false};
}
inline WaitPredicate whileTrue(std::function<bool()> p) {
    return {std::move(p), true};
}

// Sole owner of a coroutine frame, which is destroyed with it unless released or moved away.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        std::unique_ptr<Routine> child;  // a routine to start and wait for

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // The body does not start on creation; it first runs when the handle is resumed.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Keeps the finished frame alive, so done() and error can still be read; the owner must
        // destroy it.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // The exception is kept, not rethrown, so the resumer has to look at error.
        void unhandled_exception() { error = std::current_exception(); }

        // With await_transform declared, co_await compiles only for types that have an overload
        // here.
        std::suspend_always await_transform(NextFrame) {
            wait = {RoutineWait::Kind::NextFrame, 0, {}};
            return {};
        }
        std::suspend_always await_transform(WaitSeconds w) {
            wait = {w.real ? RoutineWait::Kind::Real : RoutineWait::Kind::Scaled, w.seconds, {}};
            return {};
        }
        std::suspend_always await_transform(WaitPredicate w) {
            wait = {w.whileTrue ? RoutineWait::Kind::While : RoutineWait::Kind::Until, 0,
                    std::move(w.predicate)};
            return {};
        }
        std::suspend_always await_transform(Routine r);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    // Clearing the source stops both objects from destroying the same frame.
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    // After this the caller must destroy the frame.
    Handle release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

inline std::suspend_always Routine::promise_type::await_transform(Routine r) {
    // The child moves into the parent's promise, so destroying a waiting parent destroys the child
    // too, unless it was taken out.
    child = std::make_unique<Routine>(std::move(r));
    wait = {RoutineWait::Kind::Child, 0, {}};
    return {};
}

}  // namespace eng
