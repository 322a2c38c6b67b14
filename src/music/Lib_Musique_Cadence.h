#pragma once
#include "platform/clock/Clock.h"

#include <cstdint>

namespace vl::music {

// How often a long walk shows its progress and lets the message loop run: at its first
// record, then once 30 ms have passed since the last time. Repainting a caption and
// handling events on every record would cost the walk more than its records; 30 ms keeps
// the window answering well within what a user notices.
class Cadence {
public:
    static constexpr uint64_t kIntervalleMs = 30;

    bool due()
    {
        const uint64_t maintenant = vl::clock::GetTickCount64();
        if (premier_ || maintenant - dernier_ >= kIntervalleMs) {
            premier_ = false;
            dernier_ = maintenant;
            return true;
        }
        return false;
    }

private:
    bool premier_ = true;
    uint64_t dernier_ = 0;
};

} // namespace vl::music
