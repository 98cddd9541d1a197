#include "game/screens/pages.h"

using engine::GameObject;
using engine::Placement;

// Where a printed worksheet went, or that it could not be saved; the words are the printing's to set.
void BuildPrintNotice(const PageBuilder& make, GameObject& fullScreen) {
    GameObject& card = Dialog(make, fullScreen, SceneTag::PrintNotice, 248);
    make.Label(
        card, "Text", "",
        Placement::Inset(Look::Margin, Look::Margin, Look::Margin, 2 * Look::Margin + Look::ControlHeight),
        {.Alignment = engine::TextAnchor::MiddleCenter});
    make.ButtonWith(card, SceneName::Ok,
                    Placement::Bottom(Look::Margin, Look::ControlHeight - 4, Look::Margin), "",
                    [](GameManager& game) { game.ClosePrintNotice(); });
    make.Tag(*fullScreen.FindChild(SceneTag::PrintNotice), SceneTag::PrintNotice);
}
