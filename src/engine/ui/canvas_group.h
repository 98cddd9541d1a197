#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_parts.h"

namespace engine {

// Fades, disables or makes click-through a whole subtree at once.
class CanvasGroup final : public Cloneable<CanvasGroup> {
  public:
    // Multiplies the alpha of every graphic below, nested groups multiplying in turn.
    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    // Read by the controls: a group that is not interactable turns off every control below it.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // When false, nothing below can be hit by the pointer.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    // Groups alive anywhere: with none, a control has no group above it to look for.
    static long Alive() { return AliveCount::count; }

  private:
    struct AliveCount {
        AliveCount() { ++count; }
        AliveCount(const AliveCount&) : AliveCount() {}
        AliveCount& operator=(const AliveCount&) = delete;
        ~AliveCount() { --count; }
        static inline long count = 0;
    };

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    UiPartToken partToken;
    AliveCount aliveCount;
};

} // namespace engine
