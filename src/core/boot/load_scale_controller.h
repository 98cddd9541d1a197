#pragma once

#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

// Shows a percentage twice: as the width of a strip, from its narrowest to its widest, and as a label.
class LoadScaleController final : public engine::Cloneable<LoadScaleController> {
  public:
    // Authored with the screen.
    void SetMinWidth(float value) { minWidth = value; }
    void SetMaxWidth(float value) { maxWidth = value; }
    void SetScale(engine::RectTransform* rect) { scale = rect; }
    void SetCountProc(engine::Text* label) { countProc = label; }

    // Shows 0 per cent.
    void Init();
    // The strip's width at `proc` per cent of the way, its height kept; the label reads "proc%".
    void SetProcent(int proc);

    void OnCloned(const engine::CloneMap& map) override;

  private:
    float minWidth = 0;
    float maxWidth = 0;
    engine::ObjectRef<engine::RectTransform> scale;
    engine::ObjectRef<engine::Text> countProc;
};
