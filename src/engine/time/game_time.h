#pragma once

namespace engine {

// The time values a frame sees. Scaled time follows TimeScale; real time always runs.
class GameTime {
  public:
    // A frame that took longer than this counts as this long in scaled time, so a stall
    // does not make the game jump ahead.
    static constexpr double MaximumDeltaTime = 1.0 / 3.0;

    float TimeScale = 1.0f;

    double Time() const { return time; }
    float DeltaTime() const { return deltaTime; }
    double UnscaledTime() const { return unscaledTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    double RealtimeSinceStartup() const { return realtime; }
    long FrameCount() const { return frameCount; }

    // Moves time on by one frame that took realDelta seconds, counting at most `longestDelta` of it (never
    // less than MaximumDeltaTime): a loop that slept on purpose lets its waking frame count the sleep.
    void BeginFrame(double realDelta, double longestDelta = MaximumDeltaTime);

  private:
    double time = 0;
    float deltaTime = 0;
    double unscaledTime = 0;
    float unscaledDeltaTime = 0;
    double realtime = 0;
    long frameCount = 0;
};

} // namespace engine
