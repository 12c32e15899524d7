#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace hearthside {

/// Shares a job over a picture's rows among the processor's cores: each takes the next band of rows
/// until none is left. The threads start at the first job and sleep between jobs.
class RowBands {
public:
    /// With this thread among them.
    explicit RowBands(int threads) : m_threadCount(threads) {}
    RowBands(const RowBands&) = delete;
    RowBands& operator=(const RowBands&) = delete;
    ~RowBands();

    /// Calls `job(top, bottom)` for bands that together make `rows`, and returns once all are done.
    void Run(int rows, const std::function<void(int, int)>& job);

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
    int m_busy = 0;
    std::uint64_t m_round = 0;
    std::vector<std::jthread> m_threads;
};

}  // namespace hearthside
