#pragma once

#include <chrono>

namespace engine {

// Where time comes from: a monotonic counter for frame timing and the wall clock for dates.
class IClock {
  public:
    virtual ~IClock() = default;
    // Seconds on a monotonic counter; only differences mean anything.
    virtual double MonotonicSeconds() const = 0;
    virtual std::chrono::system_clock::time_point WallTime() const = 0;
};

class SystemClock final : public IClock {
  public:
    double MonotonicSeconds() const override;
    std::chrono::system_clock::time_point WallTime() const override;
};

// A clock that only moves when a test tells it to; wall time moves with it.
class ManualClock final : public IClock {
  public:
    explicit ManualClock(std::chrono::system_clock::time_point start = DefaultStart()) : wallStart(start) {}

    void Advance(double seconds) { elapsed += seconds; }

    double MonotonicSeconds() const override { return elapsed; }
    std::chrono::system_clock::time_point WallTime() const override;

    // 1 June 2026, 12:00 UTC: a fixed day so that date arithmetic in tests is repeatable.
    static std::chrono::system_clock::time_point DefaultStart();

  private:
    std::chrono::system_clock::time_point wallStart;
    double elapsed = 0;
};

} // namespace engine
