#pragma once

#include "engine/tween/ease.h"
#include "engine/tween/tween_options.h"
#include "engine/tween/tween_value.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// A value moving from where its getter stood when the tween was made to an end value over a duration,
// along an easing curve (out-quad unless told otherwise). Made by TweenManager::To.
class Tween final : public TweenOptions<Tween> {
  public:
    Tween& SetEase(Ease value) {
        ease = value;
        return *this;
    }

    float Duration() const { return duration; }

  private:
    friend class TweenManager;
    friend class Sequence;

    // The typed getter, setter and ends behind the tween, so the timing code is written once.
    struct Channel {
        virtual ~Channel() = default;
        virtual void ReadStart() = 0;
        virtual void Apply(float eased) = 0;
        virtual void ApplyEnd() = 0;
    };

    template <TweenValue T>
    class ValueChannel final : public Channel {
      public:
        ValueChannel(std::function<T()> getter, std::function<void(T)> setter, T end)
            : getter(std::move(getter)), setter(std::move(setter)), end(end) {}
        void ReadStart() override { start = getter(); }
        void Apply(float eased) override { setter(Interpolate(start, end, eased)); }
        // The end value itself, not the last step of the arithmetic, so a finished tween lands on it exactly.
        void ApplyEnd() override { setter(end); }

      private:
        std::function<T()> getter;
        std::function<void(T)> setter;
        T start{};
        T end;
    };

    template <TweenValue T>
    Tween(TweenHandle handle, std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : TweenOptions(handle),
          channel(std::make_unique<ValueChannel<T>>(std::move(getter), std::move(setter), end)),
          duration(std::max(duration, 0.0f)) {
        Begin();
    }

    // Reads the start value and goes back to the beginning.
    void Begin();
    // Puts the value where it is `time` seconds after the beginning; true once at the end.
    bool Seek(double time);
    bool Advance(double seconds) override;
    void Finish() override;

    std::unique_ptr<Channel> channel;
    float duration;
    Ease ease = Ease::OutQuad;
    double elapsed = 0;
};

} // namespace engine
