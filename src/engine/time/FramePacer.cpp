#include "engine/time/FramePacer.h"

#include <algorithm>

namespace hearthside {

FramePacer::Clock::time_point FramePacer::Next(bool hasShown, Clock::time_point now) {
    m_stillFrames = hasShown ? 0 : m_stillFrames + 1;
    m_next += IsEasing() ? kEasedPeriods * kPeriod : kPeriod;
    if (now > m_next) {
        ++m_lateFrames;
        m_next = now;
    }
    return m_next;
}

std::chrono::milliseconds FramePacer::Patience(Clock::time_point now) const {
    return std::max(std::chrono::ceil<std::chrono::milliseconds>(m_next - now), std::chrono::milliseconds(0));
}

void FramePacer::Wake(Clock::time_point now) {
    m_stillFrames = 0;
    m_next = now;
}

}  // namespace hearthside
