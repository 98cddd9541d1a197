#include "engine/ui/rect_mask.h"
#include "engine/ui/smooth_scroll_rect.h"
#include "game/screens/pages.h"

using engine::GameObject;
using engine::Placement;
using engine::Vector2;

namespace {

// The preview draws 16 units a cell, column 0 at x 32 and row 0 at y 340, from the area's bottom left.
constexpr float previewCell = 16;
constexpr Vector2 previewArea{26 * previewCell, 23 * previewCell};
// Paper for the tallest screens; the card clips what it cannot show.
constexpr Vector2 sheet{27 * previewCell, 60 * previewCell};

} // namespace

// Page 6: the picture of the active dictation on squared paper, in a scroll view for large pictures.
void BuildPreviewPage(const PageBuilder& make, GameObject& pages) {
    GameObject& page = make.Page(pages, GamePage::Preview);
    GameObject& card = make.Card(
        page, "Card",
        Placement::Inset(Look::Margin, Look::Margin, Look::Margin, Look::ControlHeight + 2 * Look::Margin));
    GameObject& placeholder = make.Tag(make.Group(card, SceneTag::LinesPlaceholder, Placement::Fill(1)),
                                       SceneTag::LinesPlaceholder);
    placeholder.AddComponent<engine::RectMask>();
    auto& view = placeholder.AddComponent<engine::SmoothScrollRect>();
    view.Horizontal = true;
    view.Vertical = true;
    // The sheet fills the card; the picture keeps to its top left, where the preview's grid starts.
    GameObject& area = make.Panel(placeholder, SceneName::ScrollArea, Placement::Fill(), {1, 1, 1, 0});
    view.SetContent(&engine::RectTransform::Of(area));
    make.SquaredPaper(area, "Paper", Placement::At({0, 1}, {0, 0}, {}), sheet, previewCell);
    GameObject& lines = make.Tag(make.Group(area, SceneTag::UILine, Placement::Fill()), SceneTag::UILine);
    make.Drawing(lines, "Line", Placement::At({0, 1}, {0, 0}, previewArea), {}, 4);
    make.CachedButton(
        TextIndex::PreviewBack, page, "Back",
        Placement::Bottom(Look::Margin, Look::ControlHeight, Look::Margin),
        [](GameManager& game) { game.ChangeMenu(MenuCode::Back); }, ButtonLook::Plain);
}
