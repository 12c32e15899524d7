#include "platform/video/RowBands.h"

#include <algorithm>

namespace hearthside {
namespace {

/// Small enough that a band of glows over one corner does not leave the other cores waiting.
constexpr int kBandRows = 16;

}  // namespace

RowBands::~RowBands() {
    for (std::jthread& thread : m_threads)
        thread.request_stop();
    m_started.notify_all();
}

void RowBands::Run(int rows, const std::function<void(int, int)>& job) {
    if (m_threadCount <= 1 || rows <= kBandRows) {
        job(0, rows);
        return;
    }
    if (m_threads.empty()) {
        for (int i = 1; i < m_threadCount; ++i)
            m_threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
    {
        const std::lock_guard lock(m_mutex);
        m_job = &job;
        m_rows = rows;
        m_nextBand = 0;
        m_busy = static_cast<int>(m_threads.size());
        ++m_round;
    }
    m_started.notify_all();
    TakeBands();
    std::unique_lock lock(m_mutex);
    m_finished.wait(lock, [this] { return m_busy == 0; });
    m_job = nullptr;
}

void RowBands::Work(const std::stop_token& stop) {
    std::uint64_t done = 0;
    while (true) {
        {
            std::unique_lock lock(m_mutex);
            if (!m_started.wait(lock, stop, [&] { return m_round != done; }))
                return;
            done = m_round;
        }
        TakeBands();
        const std::lock_guard lock(m_mutex);
        if (--m_busy == 0)
            m_finished.notify_one();
    }
}

void RowBands::TakeBands() {
    while (true) {
        const int top = m_nextBand.fetch_add(1) * kBandRows;
        if (top >= m_rows)
            return;
        (*m_job)(top, std::min(top + kBandRows, m_rows));
    }
}

}  // namespace hearthside
