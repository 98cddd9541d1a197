#pragma once

#include "engine/audio/audio_source.h"
#include "engine/base/object.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_line_renderer.h"

#include <string>
#include <string_view>
#include <vector>

// The moment after a report: for a right one stars, a chime and the picture just drawn under "well done";
// after "Not right" a kind word. It ends on Continue or after a few seconds, and then the
// game goes on as after any report (the rate prompt or an ad).
class PraiseMoment final : public engine::Cloneable<PraiseMoment> {
  public:
    static constexpr float Seconds = 4;

    engine::ObjectRef<engine::GameObject> panel;
    // The card, as high as built for praise and `shortHeight` for the kind word alone.
    engine::ObjectRef<engine::RectTransform> card;
    float shortHeight = 0;
    engine::ObjectRef<engine::GameObject> stars;
    engine::ObjectRef<engine::Text> title;
    engine::ObjectRef<engine::Text> line;
    engine::ObjectRef<engine::Text> continueLabel;
    engine::ObjectRef<engine::UILineRenderer> picture;
    engine::ObjectRef<engine::AudioSource> chime;

    // A right report shows the praise with the picture of `instructions` and rings the chime unless muted;
    // otherwise only the kind word shows.
    void Show(bool right, std::string_view instructions, std::string titleText, std::string lineText,
              std::string continueText, bool muted);
    bool IsShown() const { return panel && panel->ActiveSelf(); }
    // Hides the moment and lets the game go on after the report.
    void Finish();

    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

    // The picture's corners scaled and centred to fill a box of `size`, y up, as the preview draws it.
    static std::vector<engine::Vector2> PicturePoints(std::string_view instructions, engine::Vector2 size);

  private:
    float shownFor = 0;
    float fullHeight = 0;
};
