/*
 * Fills and shows the card after a report, then closes it by a timer or an outside call to Finish.
 * Show restarts the timer and picks the full or the short layout, and both ways of closing end in
 * GameManager's ContinueAfterReport. The picture is rebuilt from the instruction text as points
 * fitted to its box.
 */
#include "game/behaviours/praise_moment.h"

#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/content/direction.h"
#include "game/game_manager.h"
#include "game/sections/game_state.h"

#include <algorithm>

void PraiseMoment::Show(bool right, std::string_view instructions, std::string titleText,
                        std::string lineText, std::string continueText, bool muted) {
    shownFor = 0;
    if (card) {
        // Zero means not yet measured: the built height is read once, before the first resize, so
        // a later right report can restore it after a short card.
        if (fullHeight == 0) fullHeight = card->SizeDelta().y;
        card->SetSizeDelta({card->SizeDelta().x, right ? fullHeight : shortHeight});
    }
    panel->SetActive(true);
    stars->SetActive(right);
    title->GetGameObject().SetActive(right);
    title->SetText(std::move(titleText));
    line->SetText(std::move(lineText));
    if (continueLabel) continueLabel->SetText(std::move(continueText));
    picture->GetGameObject().SetActive(right);
    if (right) {
        picture->SetPoints(PicturePoints(
            instructions, engine::RectTransform::Of(picture->GetGameObject()).GetRect().Size()));
        if (!muted && chime) chime->Play();
    }
}

void PraiseMoment::Finish() {
    // A second call while hidden does nothing, so the game is not continued twice for one showing.
    if (!IsShown()) return;
    panel->SetActive(false);
    if (auto* game = GetWorld().FindObjectOfType<GameManager>()) game->ContinueAfterReport();
}

void PraiseMoment::Update() {
    if (!IsShown()) return;
    // The real clock: a paused game (an ad) does not hold the moment.
    shownFor += GetWorld().Time().UnscaledDeltaTime();
    if (shownFor >= Seconds) Finish();
}

void PraiseMoment::OnCloned(const engine::CloneMap& map) {
    panel = map.Remap(panel);
    card = map.Remap(card);
    stars = map.Remap(stars);
    title = map.Remap(title);
    line = map.Remap(line);
    continueLabel = map.Remap(continueLabel);
    picture = map.Remap(picture);
    chime = map.Remap(chime);
}

std::vector<engine::Vector2> PraiseMoment::PicturePoints(std::string_view instructions,
                                                         engine::Vector2 size) {
    std::vector<engine::Vector2> points{{0, 0}};
    engine::Vector2 at{0, 0};
    // The first four characters are skipped; then come pairs of a count and a direction, so the
    // first step reads its count at 4 and its direction at 5. An unpaired last character is
    // ignored, and a text under six characters leaves just the starting point.
    for (size_t i = 5; i < instructions.size(); i += 2) {
        const float count =
            static_cast<float>(GameManager::GameUI::GameState::CharToIntExtend(instructions[i - 1]));
        const engine::Vector2 step = DirectionStep(instructions[i]);
        at = {at.x + count * step.x, at.y + count * step.y};
        points.push_back(at);
    }
    float left = 0, right = 0, bottom = 0, top = 0;
    for (const engine::Vector2& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    // A straight line has no extent one way; taking at least 1 keeps the divisions below from
    // dividing by zero.
    const float width = std::max(right - left, 1.0f);
    const float height = std::max(top - bottom, 1.0f);
    // One scale for both axes keeps the proportions: a drawing 4 wide and 2 high in a 200 by 200
    // box gets min(50, 100) = 50, and an offset of 0 and 50.
    const float scale = std::min(size.x / width, size.y / height);
    const engine::Vector2 offset{(size.x - width * scale) / 2, (size.y - height * scale) / 2};
    for (engine::Vector2& p : points)
        p = {offset.x + (p.x - left) * scale, offset.y + (p.y - bottom) * scale};
    return points;
}
