#pragma once

#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/material.h"
#include "engine/ui/text.h"

#include <memory>

// One button of a row of choices (the list's tier filter). The chosen one is filled with the theme colour
// inside a dark ring, its label in black or white as the theme needs; the others are plain, so the choice
// shows by shape and lightness, not by hue alone.
class ChoiceSegment final : public engine::Cloneable<ChoiceSegment> {
  public:
    // The ring and fill shown while chosen, the label, and the material that keeps the label readable on
    // the theme colour.
    engine::ObjectRef<engine::GameObject> mark;
    engine::ObjectRef<engine::Text> label;
    std::shared_ptr<engine::Material> labelOnTheme;

    void SetChosen(bool chosen);
    bool IsChosen() const { return mark && mark->ActiveSelf(); }
    void OnCloned(const engine::CloneMap& map) override;
};
