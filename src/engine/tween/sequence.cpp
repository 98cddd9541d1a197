#include "engine/tween/sequence.h"

#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

Sequence& Sequence::Append(Tween& tween) {
    Insert(duration, tween);
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    Insert(lastStart, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    RefuseIfStarted();
    duration += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    RefuseIfStarted();
    AddStep(duration, nullptr, std::move(callback));
    return *this;
}

void Sequence::Insert(double start, Tween& tween) {
    // Checked before the manager gives the tween up, so a refused append leaves it running on its own.
    RefuseIfStarted();
    AddStep(start, manager.TakeForSequence(tween), nullptr);
}

void Sequence::RefuseIfStarted() const {
    if (started) throw std::logic_error("A sequence cannot grow once it has started playing");
}

void Sequence::AddStep(double start, std::unique_ptr<Tween> tween, std::function<void()> callback) {
    lastStart = start;
    duration = std::max(duration, start + (tween ? tween->Duration() : 0.0));
    Step& step = steps.emplace_back();
    step.start = start;
    step.tween = std::move(tween);
    step.callback = std::move(callback);
}

bool Sequence::Advance(double seconds) {
    started = true;
    elapsed += seconds;
    // Steps are in start order, since each is placed at the end or beside the one before it.
    for (Step& step : steps) {
        if (IsKilled()) return false;
        if (step.done) continue;
        if (step.start > elapsed + EndTolerance) break;
        if (!step.tween) {
            step.done = true;
            if (auto callback = std::exchange(step.callback, nullptr)) callback();
            continue;
        }
        if (step.tween->Target().IsGone()) {
            step.done = true;
            continue;
        }
        if (!step.begun) {
            step.begun = true;
            step.tween->Begin();
        }
        if (step.tween->Seek(elapsed - step.start)) {
            step.done = true;
            step.tween->RunOnComplete();
        }
    }
    return !IsKilled() && elapsed + EndTolerance >= duration;
}

void Sequence::Finish() {
    for (Step& step : steps) {
        if (step.done) continue;
        // Marked first: a callback that kills or completes the sequence again must not run twice.
        step.done = true;
        if (!step.tween) {
            if (auto callback = std::exchange(step.callback, nullptr)) callback();
        } else if (!step.tween->Target().IsGone()) {
            step.tween->Finish();
            step.tween->RunOnComplete();
        }
    }
}

} // namespace engine
