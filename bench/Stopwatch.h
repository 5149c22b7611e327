#pragma once
#include <windows.h>

// Elapsed wall time from the performance counter, in milliseconds.
class Stopwatch {
public:
    Stopwatch() { QueryPerformanceCounter(&start_); }
    double ElapsedMs() const {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        return MsUntil(now.QuadPart);
    }
    // From the start to a reading of the counter, which may come from another process: the counter
    // is the system's, one for all processes.
    double MsUntil(LONGLONG reading) const {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return 1000.0 * static_cast<double>(reading - start_.QuadPart) / static_cast<double>(frequency.QuadPart);
    }

private:
    LARGE_INTEGER start_;
};
