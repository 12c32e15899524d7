#include "platform/Worker.h"

#include <SDL.h>

namespace hearthside {

void Worker::Post(std::function<void()> job) {
    if (!m_thread.joinable())
        m_thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    const std::scoped_lock lock(m_mutex);
    m_jobs.push_back(std::move(job));
    m_posted.notify_one();
}

void Worker::Run(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (m_posted.wait(lock, stop, [this] { return !m_jobs.empty(); }) && !stop.stop_requested()) {
        const auto job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
    // SDL keeps a last error for each thread, and frees only those of its own threads.
    SDL_TLSCleanup();
}

}  // namespace hearthside
