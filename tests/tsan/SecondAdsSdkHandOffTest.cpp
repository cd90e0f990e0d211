// The second ads SDK raises its callbacks on its own worker; the app hands each to the main loop.
// Thousands of them, posted while a main-loop thread drains, must each run once, in order, there.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/MainLoop.h"
#include "engine/services/SecondAdsSdk.h"

namespace eng {
namespace {

TEST(SecondAdsSdkHandOff, WorkerCallbacksRunOnTheMainThreadInOrderExactlyOnce) {
    constexpr int kPaid = 3000;
    constexpr int kLoads = 1000;
    MainLoop loop;
    SecondAdsSdk sdk(loop);

    std::atomic<bool> adopted{false};
    std::atomic<bool> stop{false};
    std::vector<int64_t> paidOnMain;  // touched by the main-loop thread only
    std::vector<int> loadsOnMain;
    std::atomic<int> offMain{0};
    std::atomic<int> offWorker{0};

    std::thread mainThread([&] {
        loop.adoptCurrentThread();
        adopted = true;
        while (!stop) {
            loop.drain();
            std::this_thread::yield();
        }
        loop.drain();
    });
    while (!adopted)
        std::this_thread::yield();

    const SecondAdsSdk::BannerView view =
        sdk.createBannerView("ban", SecondAdsSdk::AdSize::Banner, SecondAdsSdk::Position::Top);
    sdk.bannerEvents(view)->paid.subscribe([&](const SecondAdsSdk::AdValue& value) {
        if (!sdk.onWorkerThread()) ++offWorker;
        loop.post([&, micros = value.valueMicros] {
            if (!loop.onMainThread()) ++offMain;
            paidOnMain.push_back(micros);
        });
    });
    sdk.loadBanner(view, {});
    for (int i = 0; i < kPaid; ++i)
        ASSERT_TRUE(sdk.raisePaid("ban", {"USD", i}));

    for (int i = 0; i < kLoads; ++i) {
        sdk.loadInterstitial("inter", {},
                             [&, i](SecondAdsSdk::FullScreenAd ad, std::optional<SecondAdsSdk::AdError>) {
                                 if (!sdk.onWorkerThread()) ++offWorker;
                                 loop.post([&, i] {
                                     if (!loop.onMainThread()) ++offMain;
                                     loadsOnMain.push_back(i);
                                 });
                             });
        ASSERT_TRUE(sdk.completeLoad("inter"));
    }

    sdk.waitIdle();  // every callback has posted its hand-off
    stop = true;
    mainThread.join();

    EXPECT_EQ(offWorker.load(), 0);
    EXPECT_EQ(offMain.load(), 0);
    ASSERT_EQ(paidOnMain.size(), static_cast<std::size_t>(kPaid));
    for (int i = 0; i < kPaid; ++i)
        ASSERT_EQ(paidOnMain[i], i);
    ASSERT_EQ(loadsOnMain.size(), static_cast<std::size_t>(kLoads));
    for (int i = 0; i < kLoads; ++i)
        ASSERT_EQ(loadsOnMain[i], i);
}

}  // namespace
}  // namespace eng
