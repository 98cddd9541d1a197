#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/qr_code_graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "game/content/share_code.h"
#include "game/screens/pages.h"
#include "game/screens/sprites.h"

using engine::GameObject;
using engine::Placement;

namespace {

constexpr float buttonRow = Look::ControlHeight - 4;
// Three in four of the card's width: from a classroom's back row a phone still finds a module a few
// millimetres across on a projected screen.
constexpr float qrSide = 300;

engine::Text& Title(const PageBuilder& make, GameObject& card, int index) {
    return make.CachedLabel(
        index, card, "Title", Placement::Top(Look::Margin, 32, Look::Margin),
        {.Size = Look::HeadingSize, .Bold = true, .Alignment = engine::TextAnchor::MiddleCenter});
}

void Buttons(const PageBuilder& make, GameObject& card, int first, std::string_view firstName,
             GameAction firstAction, int second, std::string_view secondName, GameAction secondAction) {
    make.CachedButton(first, card, firstName, Placement::BottomColumn(Look::Margin, buttonRow, 0, 0.5f),
                      std::move(firstAction));
    make.CachedButton(second, card, secondName, Placement::BottomColumn(Look::Margin, buttonRow, 0.5f, 1),
                      std::move(secondAction), ButtonLook::Plain);
}

// The picture's code in groups of four and its QR code, to copy, read out or scan.
void BuildShareDialog(const PageBuilder& make, GameObject& fullScreen) {
    GameObject& card = Dialog(make, fullScreen, SceneTag::ShareDialog, 600);
    Title(make, card, TextIndex::ShareTitle);
    GameObject& qr = make.Group(card, "QR", Placement::Top(60, qrSide));
    qr.AddComponent<engine::QrCodeGraphic>().SetRaycastTarget(false);
    make.Label(card, "Code", "", Placement::Top(68 + qrSide, 64, Look::Margin),
               {.Size = 18, .Bold = true, .Alignment = engine::TextAnchor::MiddleCenter});
    make.CachedLabel(TextIndex::ShareHint, card, "Hint", Placement::Top(136 + qrSide, 56, Look::Margin),
                     {.Size = 17, .Alignment = engine::TextAnchor::MiddleCenter});
    // Takes the hint's place once the link is on the clipboard.
    make.Label(card, "Copied", "", Placement::Top(136 + qrSide, 56, Look::Margin),
               {.Size = 17, .Bold = true, .Alignment = engine::TextAnchor::MiddleCenter});
    Buttons(
        make, card, TextIndex::ShareCopy, "Copy", [](GameManager& game) { game.CopyShareLink(); },
        TextIndex::ShareClose, "Close", [](GameManager& game) { game.CloseSharing(); });
}

// A field for a friend's code or link, with a paste button for phones, and the reason a code did not open.
void BuildOpenCodeDialog(const PageBuilder& make, GameObject& fullScreen) {
    GameObject& card = Dialog(make, fullScreen, SceneTag::OpenCodeDialog, 372);
    Title(make, card, TextIndex::OpenCodeTitle);
    make.CachedLabel(TextIndex::OpenCodeCaption, card, "Caption", Placement::Top(60, 28, Look::Margin),
                     {.Bold = true});
    GameObject& box = make.Rounded(card, "Input", Placement::Top(92, 52, Look::Margin), Look::Quiet);
    // The rule under the field shows where to type on the light card, as in the send dialog.
    make.Panel(box, "Rule", Placement::Bottom(0, 2, 8), Look::Muted);
    auto& input = box.AddComponent<engine::InputField>();
    input.SetCharacterLimit(ShareCodeLimits::LongestText);
    engine::Text& shown = make.Label(box, "Text", "", Placement::Inset(12, 0, 12, 0), {.Size = 18});
    shown.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    input.SetTextComponent(&shown);
    // Enter opens the code; leaving the field by a tap elsewhere does not.
    input.OnEndEdit.AddListener<GameManager>(make.Manager(), [](GameManager& game, const std::string&) {
        if (game.GetWorld().GetInput().KeyWentDown(engine::Key::Enter)) game.OpenTypedCode();
    });
    make.CachedButton(
        TextIndex::OpenCodePaste, card, "Paste", Placement::Column(152, buttonRow, 0, 0.5f),
        [](GameManager& game) { game.PasteCode(); }, ButtonLook::Plain);
    make.CachedButton(
        TextIndex::FriendsButton, card, "Friends", Placement::Column(152, buttonRow, 0.5f, 1),
        [](GameManager& game) { game.ShowFriends(); }, ButtonLook::Plain);
    make.Label(card, "Message", "", Placement::Top(212, 64, Look::Margin),
               {.Size = 17, .Alignment = engine::TextAnchor::MiddleCenter, .Color = Look::Ink});
    Buttons(
        make, card, TextIndex::OpenCodeOpen, "Open", [](GameManager& game) { game.OpenTypedCode(); },
        TextIndex::OpenCodeClose, "Close", [](GameManager& game) { game.CloseSharing(); });
}

// One friend's picture: its name and author, the board and puzzle buttons with their marks, and removal.
// Rows are made from this template when the list is shown.
void BuildFriendRow(const PageBuilder& make, GameObject& content) {
    GameObject& row =
        make.Card(content, "Template", Placement{{0, 1}, {1, 1}, {0.5f, 0.5f}, {0, -34}, {-16, 60}});
    make.Label(row, SceneName::Text, "", Placement::Area({0, 0.5f}, {1, 1}, 12, 4, 168, 1),
               {.Size = 20, .Bold = true, .Alignment = engine::TextAnchor::LowerLeft});
    make.Label(row, SceneName::Author, "", Placement::Area({0, 0}, {1, 0.5f}, 12, 1, 168, 4),
               {.Size = 16, .Alignment = engine::TextAnchor::UpperLeft, .Color = Look::Muted});
    make.IconButton(row, SceneName::BoardButton, Placement::At({1, 0.5f}, {-136, 0}, {48, 48}),
                    Sprites::Round, {});
    make.IconButton(row, SceneName::PuzzleButton, Placement::At({1, 0.5f}, {-84, 0}, {48, 48}), Sprites::Time,
                    {});
    make.ButtonWith(row, "Remove", Placement::At({1, 0.5f}, {-30, 0}, {48, 48}), "✕", {}, ButtonLook::Plain);
    row.SetActive(false);
}

// The pictures opened from friends' codes, newest first, in a scrolling list.
void BuildFriendsDialog(const PageBuilder& make, GameObject& fullScreen) {
    GameObject& card = Dialog(make, fullScreen, SceneTag::FriendsDialog, 600);
    Title(make, card, TextIndex::FriendsTitle);
    GameObject& scroll = make.Group(card, "Scroll", Placement::Inset(0, 60, 0, buttonRow + 2 * Look::Margin));
    auto& view = scroll.AddComponent<engine::ScrollRect>();
    GameObject& viewport = make.Panel(scroll, "Viewport", Placement::Fill(), {1, 1, 1, 0});
    viewport.AddComponent<engine::RectMask>();
    engine::RectTransform::Of(viewport).SetPivot({0.5f, 1});
    GameObject& content = make.Group(viewport, "Content", Placement::Top(0, 0));
    view.SetViewport(&engine::RectTransform::Of(viewport));
    view.SetContent(&engine::RectTransform::Of(content));
    BuildFriendRow(make, content);
    make.CachedLabel(TextIndex::FriendsEmpty, card, "Empty", Placement::Top(80, 96, Look::Margin),
                     {.Alignment = engine::TextAnchor::MiddleCenter});
    make.CachedButton(
        TextIndex::FriendsClose, card, "Close", Placement::Bottom(Look::Margin, buttonRow, Look::Margin),
        [](GameManager& game) { game.CloseSharing(); }, ButtonLook::Plain);
}

} // namespace

void BuildSharingDialogs(const PageBuilder& make, GameObject& fullScreen) {
    BuildShareDialog(make, fullScreen);
    BuildOpenCodeDialog(make, fullScreen);
    BuildFriendsDialog(make, fullScreen);
    for (std::string_view tag : {SceneTag::ShareDialog, SceneTag::OpenCodeDialog, SceneTag::FriendsDialog})
        make.Tag(*fullScreen.FindChild(tag), tag);
}
