#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace hearthside {

/// Runs jobs in order on a thread of its own, which starts with the first of them. Destroying it
/// finishes the running job and drops the others.
class Worker {
public:
    void Post(std::function<void()> job);

private:
    void Run(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_posted;
    std::deque<std::function<void()>> m_jobs;
    std::jthread m_thread;
};

}  // namespace hearthside
