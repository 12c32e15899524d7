#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace hearthside {

/// Shares a job over a picture's rows among some of the processor's cores: each takes the next band of
/// rows until none is left. The threads start when a job first needs them, and sleep between jobs.
class RowBands {
public:
    /// At most this many threads, with the one that runs a job among them.
    explicit RowBands(int threads) : m_threadCount(threads) {}
    RowBands(const RowBands&) = delete;
    RowBands& operator=(const RowBands&) = delete;
    ~RowBands();

    /// Calls `job(top, bottom)` for bands that together make `rows`, on this thread and on up to
    /// `threads` in all, and returns once all are done.
    void Run(int rows, int threads, const std::function<void(int, int)>& job);

private:
    void Work(const std::stop_token& stop);
    /// Does bands of the job until none is left.
    void TakeBands();

    int m_threadCount;
    std::mutex m_mutex;
    std::condition_variable_any m_started;
    std::condition_variable m_finished;
    const std::function<void(int, int)>* m_job = nullptr;
    int m_rows = 0;
    std::atomic<int> m_nextBand{0};
    /// How many more threads may join the job, and how many that joined are still at it.
    int m_seats = 0;
    int m_busy = 0;
    std::vector<std::jthread> m_threads;
};

}  // namespace hearthside
