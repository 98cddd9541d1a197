/*
 * Switches a segment between its chosen and plain look; the mark's active flag is the only record,
 * which IsChosen reads back.
 */
#include "game/behaviours/choice_segment.h"

#include "game/screens/look.h"

void ChoiceSegment::SetChosen(bool chosen) {
    if (mark) mark->SetActive(chosen);
    if (!label) return;
    label->SetColor(chosen ? engine::Color{1, 1, 1, 1} : Look::Ink);
    label->SetMaterial(chosen ? labelOnTheme : nullptr);
}

void ChoiceSegment::OnCloned(const engine::CloneMap& map) {
    mark = map.Remap(mark);
    label = map.Remap(label);
}
