// An SDK callback thread never resolves handles: it posts to the main loop, which does.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/services/WorkerThread.h"

namespace eng {
namespace {

TEST(WorkerThreadHandles, APostedTaskResolvesOnTheMainThread) {
    World w;
    Handle<Object> h = w.createObject("Crate")->handle();
    Object* seen = nullptr;
    {
        WorkerThread worker;
        worker.push([&] { w.mainLoop().post([&] { seen = h.get(); }); });
        worker.waitIdle();
    }
    w.frame(1000);  // the frame drains the main-loop queue first
    EXPECT_EQ(seen, h.get());
}

#if defined(NT_ASSERTS)
TEST(WorkerThreadHandlesDeathTest, ResolvingOnTheWorkerIsNamed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    World w;
    Handle<Object> h = w.createObject("Crate")->handle();
    EXPECT_DEATH(
        {
            WorkerThread worker;
            worker.push([h] { (void)h.get(); });
            worker.waitIdle();
        },
        "handle resolved off the main thread");
}
#endif

}  // namespace
}  // namespace eng
