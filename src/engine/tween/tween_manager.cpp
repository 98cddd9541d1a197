/*
 * Plays tweens by index over one vector of owned slots and puts off erasing them until the
 * outermost pass ends. Update, Kill and KillAll each hold a BusyScope, so a callback that calls
 * back into the manager only marks tweens as killed. The scope that brings the busy count back to
 * zero then erases the marked and empty slots.
 */
#include "engine/tween/tween_manager.h"

#include "engine/time/game_time.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

TweenManager::BusyScope::BusyScope(TweenManager& manager) : manager(manager) {
    ++manager.busy;
}

TweenManager::BusyScope::~BusyScope() {
    // Scopes nest when a callback calls Kill during Update: busy goes 1, 2, 1, 0, and only the
    // step to 0 erases, so the indices of outer loops stay valid.
    if (--manager.busy == 0) manager.RemoveDead();
}

TweenManager::TweenManager(const GameTime& time) : time(time) {}

TweenManager::~TweenManager() = default;

Sequence& TweenManager::CreateSequence() {
    std::unique_ptr<Sequence> sequence(new Sequence(NextHandle(), *this));
    // The reference outlives the move because the vector owns pointers, not sequences; it lasts
    // until the sequence is dead and removed.
    Sequence& made = *sequence;
    Add(std::move(sequence));
    return made;
}

void TweenManager::Add(std::unique_ptr<TweenBase> tween) {
    tween->bornFrame = time.FrameCount();
    tweens.push_back(std::move(tween));
}

void TweenManager::Update() {
    BusyScope scope(*this);
    const long frame = time.FrameCount();
    // By index: a callback may make new tweens, which land at the end and wait for the next frame.
    for (size_t index = 0; index < tweens.size(); ++index) {
        // A callback may grow the vector and move its slots, but the tween behind this pointer
        // stays where it is.
        TweenBase* tween = tweens[index].get();
        if (!tween || tween->killed || tween->bornFrame == frame) continue;
        if (tween->target.IsGone()) {
            tween->killed = true;
            continue;
        }
        const bool ended = tween->Advance(tween->realTime ? time.UnscaledDeltaTime() : time.DeltaTime());
        // Killed from inside its own setter or callback: whoever killed it has done what was due.
        if (!ended || tween->killed) continue;
        // Marked before the callback, so a completing Kill from inside it returns early in Stop
        // instead of running it a second time.
        tween->killed = true;
        tween->RunOnComplete();
    }
}

void TweenManager::Kill(TweenHandle handle, bool complete) {
    if (!handle) return;
    BusyScope scope(*this);
    for (size_t index = 0; index < tweens.size(); ++index) {
        TweenBase* tween = tweens[index].get();
        if (tween && tween->handle == handle) {
            Stop(*tween, complete);
            return;
        }
    }
}

void TweenManager::KillAll(const TweenTarget& target, bool complete) {
    BusyScope scope(*this);
    // Only the tweens there are now: one a completion callback starts on the same target lives on.
    const size_t count = tweens.size();
    for (size_t index = 0; index < count; ++index) {
        TweenBase* tween = tweens[index].get();
        if (tween && tween->target.SameAs(target)) Stop(*tween, complete);
    }
}

void TweenManager::Stop(TweenBase& tween, bool complete) {
    if (tween.killed) return;
    // Marked first for the same reason as in Update: what runs below may call back into the
    // manager for this very tween.
    tween.killed = true;
    if (!complete || tween.target.IsGone()) return;
    tween.Finish();
    tween.RunOnComplete();
}

bool TweenManager::IsActive(TweenHandle handle) const {
    return handle && std::any_of(tweens.begin(), tweens.end(), [&](const auto& tween) {
               return tween && tween->handle == handle && Playing(*tween);
           });
}

size_t TweenManager::Count() const {
    return static_cast<size_t>(std::count_if(tweens.begin(), tweens.end(),
                                             [](const auto& tween) { return tween && Playing(*tween); }));
}

// A tween whose target is gone counts as stopped at once, even before an Update has marked it
// killed.
bool TweenManager::Playing(const TweenBase& tween) {
    return !tween.killed && !tween.target.IsGone();
}

std::unique_ptr<Tween> TweenManager::TakeForSequence(Tween& tween) {
    for (auto& slot : tweens)
        if (slot.get() == &tween && !tween.killed) {
            // Leaves an empty slot instead of erasing it, since a loop may be running over the
            // vector; this is why the loops here test for null.
            slot.release();
            return std::unique_ptr<Tween>(&tween);
        }
    throw std::logic_error("Only a tween playing on its own in this manager can join a sequence");
}

void TweenManager::RemoveDead() {
    std::erase_if(tweens, [](const auto& tween) { return !tween || tween->killed; });
}

} // namespace engine
