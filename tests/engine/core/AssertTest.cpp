/*
 * Checks that a failing ENG_ASSERT ends the process with a message giving the condition and the
 * scene path of the object or component passed to it, and that resolving a handle from a second
 * thread dies too. NT_ASSERTS picks which half is compiled: the death tests, or one test that a
 * disabled assert leaves its condition unevaluated.
 */
#include "engine/log/Assert.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/World.h"

namespace eng {
namespace {

struct Probe : Component {};

#if defined(NT_ASSERTS)

TEST(AssertDeathTest, NamesTheConditionTheComponentAndItsObject) {
    // The threadsafe style runs the dying statement in a freshly started copy of the test binary,
    // not in a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    World w;
    Object* parent = w.createObject("Root");
    Object* o = w.createObject("Crate", parent);
    Component* probe = o->addComponent(std::make_unique<Probe>());
    const int stock = 0;
    EXPECT_DEATH(
        ENG_ASSERT(stock > 0, probe),
        "Engine assertion failed: stock > 0 \\(component .*Probe.* on /Root/Crate\\) at .*AssertTest.cpp");
    EXPECT_DEATH(ENG_ASSERT(stock > 0, o), "stock > 0 \\(object /Root/Crate\\)");
    ENG_ASSERT(stock == 0, probe);  // holds: nothing happens
}

TEST(AssertDeathTest, AHandleResolvedOffTheMainThreadIsNamed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    World w;
    Handle<Object> h = w.createObject("Crate")->handle();
    EXPECT_NE(h.get(), nullptr);  // the main thread resolves freely
    EXPECT_DEATH(
        {
            std::thread worker([h] { (void)h.get(); });
            worker.join();
        },
        "handle resolved off the main thread");
}

#else

TEST(Assert, IsOffAndDoesNotEvaluateItsCondition) {
    int evaluated = 0;
    ENG_ASSERT(++evaluated > 5, "nothing");
    EXPECT_EQ(evaluated, 0);
}

#endif

}  // namespace
}  // namespace eng
