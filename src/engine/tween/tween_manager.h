#pragma once

#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_target.h"
#include "engine/tween/tween_value.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class GameTime;

// Owns and plays every tween and sequence. Update runs once a frame; a tween made during a frame first
// moves on the next one, so its time counts from the frame it was made in. Killing, completing and making
// tweens from inside a setter or a callback is safe: the dead ones are removed only once nothing of the
// manager's is on the stack.
class TweenManager {
  public:
    explicit TweenManager(const GameTime& time);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Moves a value from what `getter` returns now to `end` over `duration` seconds, through `setter`.
    //   tweens.To([&] { return panel.Scale(); }, [&](Vector3 s) { panel.SetScale(s); }, {1, 1, 1}, 0.2f)
    //       .SetEase(Ease::OutCubic).SetTarget(panel);
    template <TweenGetter Getter, std::invocable<TweenValueOf<Getter>> Setter>
    Tween& To(Getter getter, Setter setter, TweenValueOf<Getter> end, float duration) {
        using T = TweenValueOf<Getter>;
        std::unique_ptr<Tween> tween(new Tween(NextHandle(), std::function<T()>(std::move(getter)),
                                               std::function<void(T)>(std::move(setter)), end, duration));
        Tween& made = *tween;
        Add(std::move(tween));
        return made;
    }

    Sequence& CreateSequence();

    // Moves every tween on by this frame's scaled time, or its unscaled time for those on the real clock.
    void Update();

    // complete = false stops it where it stands and runs nothing; true puts it at its end and runs its
    // completion callback (a sequence's remaining tweens and callbacks first, in order). A tween whose
    // target has been destroyed is dropped either way.
    void Kill(TweenHandle handle, bool complete = false);
    void KillAll(const TweenTarget& target, bool complete = false);

    // Still playing: not finished, killed, dropped with its target, nor handed to a sequence.
    bool IsActive(TweenHandle handle) const;
    // Tweens and sequences still playing.
    size_t Count() const;

  private:
    friend class Sequence;

    // Keeps the dead from being removed while the manager is calling out to a setter or a callback.
    class BusyScope {
      public:
        explicit BusyScope(TweenManager& manager);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

      private:
        TweenManager& manager;
    };

    TweenHandle NextHandle() { return TweenHandle(nextId++); }
    void Add(std::unique_ptr<TweenBase> tween);
    std::unique_ptr<Tween> TakeForSequence(Tween& tween);
    void Stop(TweenBase& tween, bool complete);
    static bool Playing(const TweenBase& tween);
    void RemoveDead();

    const GameTime& time;
    // Slots of tweens handed to a sequence stay empty until the dead are removed.
    std::vector<std::unique_ptr<TweenBase>> tweens;
    std::uint64_t nextId = 1;
    int busy = 0;
};

} // namespace engine
