#include <gmock/gmock.h>

#include "platform/video/RowBands.h"

namespace hearthside {
namespace {

TEST(RowBandsTest, EveryRowIsDoneOnceWhateverTheThreadsAndTheRows) {
    RowBands bands(6);
    // Fewer rows than a band, a few bands, bands that don't divide the rows; one thread, some, and more
    // than there are bands; and many jobs in a row, each of which must find the threads asleep.
    for (const int rows : {1, 15, 16, 17, 100, 721}) {
        for (const int threads : {1, 2, 6, 40}) {
            for (int round = 0; round < 20; ++round) {
                std::vector<std::atomic<int>> done(static_cast<std::size_t>(rows));
                std::atomic<int> calls = 0;
                bands.Run(rows, threads, [&](int top, int bottom) {
                    ++calls;
                    ASSERT_LT(top, bottom);
                    for (int row = top; row < bottom; ++row)
                        ++done[static_cast<std::size_t>(row)];
                });
                for (int row = 0; row < rows; ++row)
                    ASSERT_EQ(done[static_cast<std::size_t>(row)], 1)
                        << rows << " rows, " << threads << " threads";
                ASSERT_GE(calls, 1);
            }
        }
    }
}

TEST(RowBandsTest, SharesTheRowsAmongTheThreadsThatItWakes) {
    RowBands bands(4);
    std::mutex mutex;
    std::set<std::thread::id> threads;
    std::atomic<int> waiting = 0;
    // Each band waits a while for the others to start, so that no thread takes two.
    bands.Run(64, 4, [&](int, int) {
        {
            const std::lock_guard lock(mutex);
            threads.insert(std::this_thread::get_id());
        }
        ++waiting;
        const auto start = std::chrono::steady_clock::now();
        while (waiting < 4 && std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
            std::this_thread::yield();
    });
    EXPECT_EQ(threads.size(), 4U);
    EXPECT_TRUE(threads.contains(std::this_thread::get_id()));
}

}  // namespace
}  // namespace hearthside
