#include "engine/time/FramePacer.h"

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

void FramePacer::Wake(Clock::time_point now) {
    m_stillFrames = 0;
    m_next = now;
}

}  // namespace hearthside
