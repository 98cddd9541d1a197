/*
 * Builds the gallery's object tree from the outside in: a canvas, the safe area inside it, then a
 * header, four clipped pages and a navigation bar. Each page is filled by its own function through
 * one WidgetFactory and then handed to the Gallery component, which switches between them once the
 * screen runs. The header, the buttons and parts of the drawings share a single accent material,
 * so changing its colour in one listener recolours them together. Controls that report a value do
 * so through listeners bound to a label built beforehand.
 */
#include "gallery/gallery_screen.h"

#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/shadow.h"
#include "engine/ui/ui_line_renderer.h"
#include "gallery/gallery.h"
#include "gallery/widget_factory.h"
#include "game/screens/look.h"

#include <array>
#include <fmt/format.h>
#include <memory>

using engine::Color;
using engine::GameObject;
using engine::Placement;
using engine::TextAnchor;
using engine::Vector2;

namespace {

// Each page is inset by these two heights, so a change here moves the bar and the page edge
// together.
constexpr float headerHeight = 64;
constexpr float navigationHeight = 72;

// The first colour is the accent at start; the drawing page shows the whole array as swatches.
constexpr std::array themeColours{Color{0.13f, 0.49f, 0.62f, 1}, Color{0.80f, 0.29f, 0.22f, 1},
                                  Color{0.36f, 0.55f, 0.25f, 1}, Color{0.48f, 0.33f, 0.66f, 1}};

// The panel inside the screen's safe area, as fractions of the screen.
void FitSafeArea(engine::RectTransform& rect, const engine::Screen* screen) {
    // Without a Screen system the rectangle keeps the full-size placement its caller gave it.
    if (!screen) return;
    const engine::Rect safe = screen->SafeArea();
    const float width = static_cast<float>(screen->Width());
    const float height = static_cast<float>(screen->Height());
    // Dividing by the screen size makes the anchors independent of canvas units. On a 1000 x 2000
    // screen, a safe area at (0, 100) of 1000 x 1800 runs from (0, 0.05) to (1, 0.95).
    engine::ApplyPlacement(rect,
                           Placement::Area({safe.x / width, safe.y / height},
                                           {(safe.x + safe.width) / width, (safe.y + safe.height) / height}));
}

constexpr engine::LabelStyle heading{.Size = 20};
constexpr engine::LabelStyle paragraphStyle{.Size = 17, .Alignment = TextAnchor::UpperLeft};

void BuildControlsPage(const WidgetFactory& make, GameObject& page) {
    make.Label(page, "ButtonsHeading", "<b>Buttons</b>", WidgetFactory::Row(16, 28), heading);
    // The label is created before the button because the listener needs it, though its row lies
    // lower: the button covers 52 to 104 and the label starts at 112.
    auto& tapLabel = make.Label(page, "TapCount", "Not tapped yet", WidgetFactory::Row(112, 28));
    auto& tap = make.TextButton(page, "TapButton", "Tap me", WidgetFactory::Row(52, 52));
    // Bound through the label's weak handle, so a listener never writes into a destroyed label.
    tap.OnClick.AddListener(tapLabel,
                            std::function<void(engine::Text&)>([taps = 0](engine::Text& label) mutable {
                                // The count lives in the mutable listener itself, so no component
                                // has to store it.
                                ++taps;
                                label.SetText(fmt::format("Tapped {} time{}", taps, taps == 1 ? "" : "s"));
                            }));

    auto& colour =
        make.TextButton(page, "ColourButton", "Change colour", WidgetFactory::Row(150, 52, 0, 0.5f));
    // The capture copies the shared pointer, so the listener keeps the material alive after the
    // local factory is gone. Counting starts at 1 because the accent already has colour 0; after
    // index 3 it wraps to 0.
    colour.OnClick.AddListener([accent = make.Accent(), next = size_t{1}]() mutable {
        accent->SetColor(themeColours[next]);
        next = (next + 1) % themeColours.size();
    });
    auto& disabled = make.TextButton(page, "DisabledButton", "Not now", WidgetFactory::Row(150, 52, 0.5f, 1));
    disabled.SetInteractable(false);

    make.Label(page, "SliderHeading", "<b>Slider</b>", WidgetFactory::Row(230, 28), heading);
    auto& value = make.Label(page, "SliderValue", "Volume 50 %", WidgetFactory::Row(266, 28));
    auto& slider = make.Slider(page, "Slider", WidgetFactory::Row(300, 48));
    // The range is set before the value, so 50 is read against 0 to 100. The listener is added
    // last and does not hear this first value, which is why the label's starting text spells out
    // 50 itself.
    slider.SetMinValue(0);
    slider.SetMaxValue(100);
    slider.SetWholeNumbers(true);
    slider.SetValue(50);
    slider.OnValueChanged.AddListener(
        value, std::function<void(engine::Text&, float)>([](engine::Text& label, float volume) {
            // Whole numbers are switched on above, so the cast drops no fraction.
            label.SetText(fmt::format("Volume {} %", static_cast<int>(volume)));
        }));

    make.Label(page, "GroupHeading", "<b>Faded group</b>", WidgetFactory::Row(372, 28), heading);
    GameObject& faded = make.Panel(page, "FadedGroup", WidgetFactory::Row(408, 72), Look::Card);
    faded.AddComponent<engine::CanvasGroup>().SetAlpha(0.45f);
    // The text is a child of the faded panel, which puts it under the group's alpha.
    make.Label(faded, "Text", "A canvas group at 45 % fades everything in it.", Placement::Fill(12));

    make.Label(page, "FieldHeading", "<b>Text field and choice</b>", WidgetFactory::Row(500, 28), heading);
    // The field takes the left half of the row and the choice below the right half; both use top
    // 536 and height 48, so they must be changed together.
    auto& name = make.TextField(page, "NameField", "Your name", WidgetFactory::Row(536, 48, 0, 0.5f));
    name.SetCharacterLimit(20);
    make.Choice(page, "LanguageChoice", {"English", "Русский", "Deutsch", "Español", "Français"},
                WidgetFactory::Row(536, 48, 0.5f, 1));
}

void BuildTextPage(const WidgetFactory& make, GameObject& page) {
    make.Label(page, "RichText",
               "<b>Bold</b>, <color=#C8402B>red</color> and <size=28>large</size> in one line",
               WidgetFactory::Row(16, 40));
    auto& paragraph =
        make.Label(page, "Paragraph",
                   "A dictation is a picture told as moves on squared paper: a count of cells and a "
                   "direction. Long lines wrap between words to stay inside their box.",
                   WidgetFactory::Row(64, 110), paragraphStyle);
    paragraph.SetLineSpacing(1.1f);
    make.Label(page, "Cyrillic", "Графический диктант: 3 клетки вправо, 2 вверх.",
               WidgetFactory::Row(170, 56), paragraphStyle);
    const std::array alignments{std::pair{"Left", TextAnchor::MiddleLeft},
                                std::pair{"Centre", TextAnchor::MiddleCenter},
                                std::pair{"Right", TextAnchor::MiddleRight}};
    // Boxes start at 226, 278 and 330; with a height of 44 that leaves 8 units between them.
    for (size_t index = 0; index < alignments.size(); ++index) {
        GameObject& box =
            make.Panel(page, fmt::format("Align{}", alignments[index].first),
                       WidgetFactory::Row(226 + 52 * static_cast<float>(index), 44), Look::Card);
        make.Label(box, "Text", alignments[index].first, Placement::Fill(10),
                   {.Alignment = alignments[index].second});
    }
    const std::array sizes{12.0f, 16.0f, 22.0f, 30.0f};
    // Fills a grid of two columns: the integer division puts indexes 0 and 1 at 390 and indexes 2
    // and 3 at 438, while even indexes go left and odd ones right.
    for (size_t index = 0; index < sizes.size(); ++index)
        make.Label(page, fmt::format("Size{}", sizes[index]), fmt::format("{} units", sizes[index]),
                   WidgetFactory::Row(390 + 48 * static_cast<float>(index / 2), 44, index % 2 == 0 ? 0 : 0.5f,
                                      index % 2 == 0 ? 0.5f : 1),
                   {.Size = sizes[index], .Alignment = TextAnchor::MiddleCenter});
}

void BuildDrawingPage(const WidgetFactory& make, GameObject& page) {
    constexpr int cells = 10;
    constexpr float board = 280;
    // 280 units over 10 cells gives 28 units a cell, the scale for both the grid lines and the
    // picture.
    constexpr float cell = board / cells;
    GameObject& paper =
        make.Panel(page, "Board", Placement::At({0.5f, 1}, {0, -16}, {board, board}), Look::Card);
    paper.AddComponent<engine::Shadow>().SetEffectDistance({2, -3});
    // The bound is inclusive because ten cells need eleven lines each way; the last pair lies at
    // 280, on the board's far edges.
    for (int line = 0; line <= cells; ++line) {
        const float at = cell * static_cast<float>(line);
        make.Panel(paper, fmt::format("Column{}", line), Placement::Down(at), Look::GridLine);
        make.Panel(paper, fmt::format("Row{}", line), Placement::Across(0, at), Look::GridLine);
    }
    // A house drawn the way a dictation reads: from cell to cell.
    auto& house = engine::Place(paper, "Picture", Placement::Fill())
                      .GetGameObject()
                      .AddComponent<engine::UILineRenderer>();
    // Corners are listed in whole cells and scaled to units, so (2, 1) becomes (56, 28) and lands
    // on a grid crossing. The last corner repeats the first to close the outline.
    std::vector<Vector2> points;
    for (auto [x, y] :
         std::array<std::pair<int, int>, 8>{{{2, 1}, {8, 1}, {8, 5}, {9, 5}, {5, 9}, {1, 5}, {2, 5}, {2, 1}}})
        points.push_back(Vector2{static_cast<float>(x), static_cast<float>(y)} * cell);
    house.SetPoints(std::move(points));
    house.SetLineThickness(4);
    house.SetMaterial(make.Accent());

    // Offsets come out as -135, -45, 45 and 135, symmetric about the page's centre, with 10 units
    // between swatches 80 wide. They use the fixed colours, not the accent, so the colour button
    // leaves them alone.
    for (size_t index = 0; index < themeColours.size(); ++index) {
        GameObject& swatch =
            make.Panel(page, fmt::format("Swatch{}", index),
                       Placement::At({0.5f, 1}, {-135 + 90 * static_cast<float>(index), -318}, {80, 60}),
                       themeColours[index]);
        swatch.AddComponent<engine::Shadow>().SetEffectDistance({2, -2});
    }
    GameObject& track = make.Panel(page, "ProgressTrack", WidgetFactory::Row(400, 20), Look::Line);
    GameObject& fill = make.Panel(track, "Fill", Placement::Fill(), Color{});
    // The fill is laid over the whole track, and the fill amount decides how much of it shows; 0.6
    // has to agree with the text of the label below.
    auto& bar = *fill.GetComponent<engine::Image>();
    bar.SetMaterial(make.Accent());
    bar.SetFillAmount(0.6f);
    make.Label(page, "ProgressLabel", "60 % filled", WidgetFactory::Row(426, 28));
}

void BuildListPage(const WidgetFactory& make, GameObject& page) {
    // Made before the list, since every entry's listener writes into this one label.
    auto& picked =
        make.Label(page, "Picked", "Drag or scroll the list; tap an entry", WidgetFactory::Row(12, 28));
    constexpr int rows = 24;
    auto& list = make.List(page, "List", Placement::Between(48, 12, WidgetFactory::Margin), rows, 48);
    // Relies on List adding its entries to the content in order and nothing else beside them, so
    // child 0 is the button reading "Entry 1". The listener adds one to match that text.
    for (int row = 0; row < rows; ++row)
        if (auto* entry = list.Content()->GetGameObject().GetChild(row).GetComponent<engine::Button>())
            entry->OnClick.AddListener(picked, std::function<void(engine::Text&)>([row](engine::Text& label) {
                                           label.SetText(fmt::format("Picked entry {}", row + 1));
                                       }));
}

} // namespace

void BuildGalleryScreen(engine::Scene& scene, std::function<void()> onLeave) {
    // The factory is a local of this function; widgets and listeners that need the accent hold the
    // shared material, not the factory.
    const WidgetFactory make(engine::Material::Create("Accent", themeColours[0]));
    GameObject& root = scene.CreateRoot("Canvas");
    engine::RectTransform::Of(root);
    root.AddComponent<engine::Canvas>();
    // The paper colour reaches under the notch and the bars; the widgets keep to the safe area.
    root.AddComponent<engine::Image>(Look::Paper).SetRaycastTarget(false);
    // The component sits on the root, not on a page, because pages are deactivated while another
    // one shows.
    auto& gallery = root.AddComponent<Gallery>();
    gallery.OnLeave = std::move(onLeave);

    // Starts as the full canvas, which remains the result when there is no Screen to ask.
    engine::RectTransform& safeArea = engine::Place(root, "SafeArea", Placement::Fill());
    FitSafeArea(safeArea, scene.GetWorld().GetSystem<engine::Screen>());
    GameObject& safe = safeArea.GetGameObject();

    GameObject& header = make.Panel(safe, "Header", Placement::Top(0, headerHeight), Color{});
    header.GetComponent<engine::Image>()->SetMaterial(make.Accent());
    // Created empty: ShowPage writes the page's title here when the gallery starts.
    auto& title =
        make.Label(header, "Title", "", Placement::Fill(16),
                   {.Size = 24, .Bold = true, .Alignment = TextAnchor::MiddleCenter, .Color = Look::Card});
    gallery.TitleLabel = engine::ObjectRef<engine::Text>(title);

    // The order here is the page order, and each name becomes the header title. A new page needs
    // only a builder and an entry, with the array size raised to match.
    const std::array<std::pair<const char*, void (*)(const WidgetFactory&, GameObject&)>, 4> pages{
        {{"Controls", BuildControlsPage},
         {"Text", BuildTextPage},
         {"Drawing", BuildDrawingPage},
         {"List", BuildListPage}}};
    // All the pages are built up front; the gallery's Start then deactivates all but the current
    // one.
    for (size_t index = 0; index < pages.size(); ++index) {
        GameObject& page = engine::Place(safe, fmt::format("Page_{}", index),
                                         Placement::Inset(0, headerHeight, 0, navigationHeight))
                               .GetGameObject();
        // A page taller than a landscape screen is cut at its edges rather than drawn under the bars.
        page.AddComponent<engine::RectMask>();
        pages[index].second(make, page);
        // The gallery gets a reference to the page object, which the scene's tree holds.
        gallery.Pages.push_back({pages[index].first, engine::ObjectRef<GameObject>(page)});
    }

    GameObject& navigation =
        make.Panel(safe, "Navigation", Placement::Bottom(0, navigationHeight), Look::Card);
    auto& back = make.TextButton(navigation, "Back", "Back", Placement::At({0, 0.5f}, {16, 0}, {120, 48}));
    auto& next = make.TextButton(navigation, "Next", "Next", Placement::At({1, 0.5f}, {-16, 0}, {120, 48}));
    // The label spans the whole bar, so its centred text falls midway between the two buttons,
    // which have equal widths and margins.
    auto& counter =
        make.Label(navigation, "PageCounter", "", Placement::Fill(), {.Alignment = TextAnchor::MiddleCenter});
    gallery.PageLabel = engine::ObjectRef<engine::Text>(counter);
    // Both buttons call the gallery, which clamps at the ends, so neither needs to know the page
    // count.
    back.OnClick.AddListener(gallery,
                             std::function<void(Gallery&)>([](Gallery& owner) { owner.Previous(); }));
    next.OnClick.AddListener(gallery, std::function<void(Gallery&)>([](Gallery& owner) { owner.Next(); }));
}
