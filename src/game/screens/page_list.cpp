#include "engine/ui/wheel_pager.h"
#include "game/behaviours/choice_segment.h"
#include "game/screens/pages.h"
#include "game/screens/sprites.h"

#include <array>
#include <string>

using engine::GameObject;
using engine::Placement;

namespace {

constexpr float bottomBar = 76;
constexpr int entries = 8;
constexpr float filterTop = 10;
constexpr float filterHeight = 48;

// One slot of the list: the picture's name, how hard it is and how long ("Info"), its author, and the
// buttons that open it on the board ("B_S") or in the timed puzzle ("B_D"). Their images show the
// completion marks; a tap anywhere else on the entry opens its board too.
void BuildEntry(const PageBuilder& make, GameObject& list, int slot) {
    const float top = 1 - static_cast<float>(slot) / entries;
    const float bottom = 1 - static_cast<float>(slot + 1) / entries;
    GameObject& entry =
        make.Card(list, std::to_string(slot), Placement::Area({0, bottom}, {1, top}, 0, 3, 0, 3));
    make.Bind(entry, {});
    constexpr float buttons = 132;
    make.Label(entry, SceneName::Text, "", Placement::Area({0, 0.6f}, {1, 1}, Look::Margin, 2, buttons, 0),
               {.Size = 20, .Bold = true, .Alignment = engine::TextAnchor::MiddleLeft});
    make.Label(entry, SceneName::Info, "",
               Placement::Area({0, 0.33f}, {1, 0.6f}, Look::Margin, 0, buttons, 0),
               {.Size = 15, .Alignment = engine::TextAnchor::MiddleLeft});
    make.Label(entry, SceneName::Author, "", Placement::Area({0, 0}, {1, 0.33f}, Look::Margin, 0, buttons, 2),
               {.Size = 15, .Alignment = engine::TextAnchor::MiddleLeft, .Color = Look::Muted});
    make.IconButton(entry, SceneName::BoardButton, Placement::At({1, 0.5f}, {-76, 0}, {48, 48}),
                    Sprites::Round, {});
    make.IconButton(entry, SceneName::PuzzleButton, Placement::At({1, 0.5f}, {-16, 0}, {48, 48}),
                    Sprites::Time, {});
}

// The row above the list that keeps it to one tier: all, easy, medium, hard; the chosen one is marked.
void BuildTierFilter(const PageBuilder& make, GameObject& page) {
    GameObject& row = make.Group(page, SceneName::TierFilter, Placement::Top(filterTop, filterHeight));
    struct Segment {
        std::string_view Name;
        int Label;
    };
    constexpr std::array<Segment, 4> segments{{{SceneName::TierAll, TextIndex::TierFilterAll},
                                               {SceneName::TierEasy, TextIndex::TierFilterEasy},
                                               {SceneName::TierMedium, TextIndex::TierFilterMedium},
                                               {SceneName::TierHard, TextIndex::TierFilterHard}}};
    for (size_t k = 0; k < segments.size(); ++k) {
        const float from = static_cast<float>(k) / segments.size();
        const float to = static_cast<float>(k + 1) / segments.size();
        const int choice = static_cast<int>(k);
        LabeledButton button = make.CachedButton(
            segments[k].Label, row, segments[k].Name, Placement::Column(0, filterHeight, from, to, 6, 12),
            [choice](GameManager& game) { game.ChooseListTier(choice); }, ButtonLook::Plain);
        engine::GameObject& segment = button.Control.GetGameObject();
        // The ring and the theme fill lie under the label, over the plain face.
        GameObject& mark = make.Rounded(segment, "Chosen", Placement::Fill(), Look::Ink);
        mark.GetComponent<engine::Image>()->SetRaycastTarget(false);
        make.ThemeRounded(mark, "Fill", Placement::Fill(3))
            .GetComponent<engine::Image>()
            ->SetRaycastTarget(false);
        mark.SetSiblingIndex(button.Label.GetGameObject().SiblingIndex());
        // Four to a row leave little room: the label takes the whole face.
        button.Label.SetFontSize(16);
        engine::ApplyPlacement(engine::RectTransform::Of(button.Label.GetGameObject()),
                               Placement::Inset(4, 4, 4, 4));
        auto& choiceSegment = segment.AddComponent<ChoiceSegment>();
        choiceSegment.mark = mark;
        choiceSegment.label = button.Label;
        choiceSegment.labelOnTheme = make.InverseMaterial();
        choiceSegment.SetChosen(false);
    }
}

} // namespace

// The dictation list: eight entries of one list page, and the bar with the arrows and the page counter.
void BuildListPage(const PageBuilder& make, GameObject& pages) {
    GameObject& page = make.Page(pages, GamePage::List);
    BuildTierFilter(make, page);
    GameObject& list = make.Tag(
        make.Group(page, SceneTag::DictationsList,
                   Placement::Inset(Look::Margin, filterTop + filterHeight + 6, Look::Margin, bottomBar + 8)),
        SceneTag::DictationsList);
    for (int slot = 0; slot < entries; ++slot) BuildEntry(make, list, slot);
    // The wheel over the list turns its pages, as the arrows do.
    list.AddComponent<engine::WheelPager>().OnPage.AddListener<GameManager>(
        make.Manager(), [](GameManager& game, bool next) { game.DictationsPageChange(next); });

    make.Tag(
        make.Panel(page, SceneTag::DictationLine, Placement::Bottom(bottomBar, 1, Look::Margin), Look::Line),
        SceneTag::DictationLine);
    GameObject& bar = make.Group(page, SceneName::BottomPanel, Placement::Bottom(0, bottomBar));
    auto arrow = [&](std::string_view name, engine::Vector2 anchor, float x, std::string_view sprite,
                     bool isRight) {
        GameObject& button = make.ThemeRounded(bar, name, Placement::At(anchor, {x, 0}, {56, 56}));
        make.Bind(button, [isRight](GameManager& game) { game.DictationsPageChange(isRight); });
        make.Picture(button, "Icon", Placement::Fill(12), std::string(sprite), {1, 1, 1, 1})
            .SetMaterial(make.InverseMaterial());
    };
    arrow(SceneName::Left, {0, 0.5f}, Look::Margin, Sprites::Arrow[6], false);
    arrow(SceneName::Right, {1, 0.5f}, -Look::Margin, Sprites::Arrow[2], true);
    make.Tag(make.Label(bar, SceneTag::PageCount, "", Placement::Inset(88, 0, 88, 0),
                        {.Size = 22, .Bold = true, .Alignment = engine::TextAnchor::MiddleCenter})
                 .GetGameObject(),
             SceneTag::PageCount);
}
