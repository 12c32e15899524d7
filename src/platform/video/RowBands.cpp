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

void RowBands::Run(int rows, int threads, const std::function<void(int, int)>& job) {
    const int helpers = std::min({threads, m_threadCount, (rows + kBandRows - 1) / kBandRows}) - 1;
    if (helpers <= 0) {
        job(0, rows);
        return;
    }
    while (static_cast<int>(m_threads.size()) < helpers)
        m_threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    {
        const std::lock_guard lock(m_mutex);
        m_job = &job;
        m_rows = rows;
        m_nextBand = 0;
        m_seats = helpers;
        m_busy = helpers;
    }
    // Only as many as the job has seats for are woken; one that wakes without a seat sleeps again. A
    // thread that has already done its bands may be the one that a later of these wakes, and then takes
    // another seat, since no other thread need wake for it. Seats are open only while a job runs.
    for (int i = 0; i < helpers; ++i)
        m_started.notify_one();
    TakeBands();
    std::unique_lock lock(m_mutex);
    m_finished.wait(lock, [this] { return m_busy == 0; });
    m_job = nullptr;
}

void RowBands::Work(const std::stop_token& stop) {
    while (true) {
        {
            std::unique_lock lock(m_mutex);
            if (!m_started.wait(lock, stop, [this] { return m_seats > 0; }))
                return;
            --m_seats;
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
