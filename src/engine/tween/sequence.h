#pragma once

#include "engine/tween/tween.h"
#include "engine/tween/tween_options.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class TweenManager;

// Tweens, pauses and callbacks on one timeline, played in order. Each step sits at a fixed time from the
// start, so a frame that overshoots one step takes the rest of its time into the next and nothing drifts.
// Made by TweenManager::CreateSequence and built before its first frame.
class Sequence final : public TweenOptions<Sequence> {
  public:
    // Plays `tween` after everything appended so far. The sequence takes the tween over from the manager
    // (its own clock and handle no longer count) and reads its start value again when it gets there.
    Sequence& Append(Tween& tween);
    // Plays `tween` alongside the tween or callback appended last.
    Sequence& Join(Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

    // Seconds from the start to the end of the last step.
    float Duration() const { return static_cast<float>(duration); }

  private:
    friend class TweenManager;

    // A tween, or else a callback.
    struct Step {
        double start = 0;
        std::unique_ptr<Tween> tween;
        std::function<void()> callback;
        bool begun = false;
        bool done = false;
    };

    Sequence(TweenHandle handle, TweenManager& manager) : TweenOptions(handle), manager(manager) {}

    void RefuseIfStarted() const;
    void Insert(double start, Tween& tween);
    void AddStep(double start, std::unique_ptr<Tween> tween, std::function<void()> callback);
    bool Advance(double seconds) override;
    void Finish() override;

    TweenManager& manager;
    std::vector<Step> steps;
    double elapsed = 0;
    double duration = 0;
    double lastStart = 0;
    bool started = false;
};

} // namespace engine
