#include "game/sections/dictation_creation.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/sections/go.h"
#include "game/sections/localization.h"
#include "game/sections/menu.h"

#include <fmt/format.h>

void GameManager::GameUI::DictationCreation::StartCreateMode() {
    GO& go = ui.Get<GO>();
    instruction.reset();
    PointList.clear();
    go.UILineCreator->SetPoints(PointList);
    go.countText->GetGameObject().SetActive(true);
    go.doneButton->GetComponent<engine::Button>()->SetInteractable(false);
    go.Point->SetActive(false);
    x = y = xP = yP = count = 0;
    engine::RectTransform& start = engine::RectTransform::Of(*go.startPoint);
    start.SetLocalPosition(MarkerPosition(0, 0));
    engine::RectTransform::Of(*go.Point).SetLocalPosition(start.LocalPosition());
    go.creationText->SetText(ui.Get<Localization>().cachedText.at(9));
    isStartPoint = true;
    go.undoDone->GetComponentInChildren<engine::Image>(true)->SetSprite(go.Sprites.roundChecked);
    go.startPoint->GetComponentInChildren<engine::Image>(true)->SetSprite(go.Sprites.round);
    go.countText->SetText(fmt::format("0/{}", maxCount));
}

void GameManager::GameUI::DictationCreation::CheckShowWarning() {
    if (instruction) {
        ui.Get<Menu>().ShowOrHidePage(10, true);
        return;
    }
    ResetCreateMode();
    ui.LoadPage(0);
}

void GameManager::GameUI::DictationCreation::ResetCreateMode() {
    GO& go = ui.Get<GO>();
    instruction.reset();
    PointList.clear();
    go.UILineCreator->SetPoints(PointList);
    go.countText->GetGameObject().SetActive(false);
}

std::string GameManager::GameUI::DictationCreation::IntToStrIntExtend(int i) {
    if (i < 10) return std::to_string(i);
    return std::string(1, static_cast<char>(i + 55));
}

engine::Vector2 GameManager::GameUI::DictationCreation::MarkerPosition(int x, int y) {
    return {16.0f * static_cast<float>(x) + 5, 16.0f * static_cast<float>(y) + 9};
}
