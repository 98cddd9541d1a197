/*
 * Starts the game screen on a temporary preference store, lets its preview draw each catalogue
 * picture in turn and copies the resulting points. The copies are then split into pages, and each
 * page is built as a screen of its own, run for a few frames and saved as a PNG. Collecting has to
 * finish before the first page loads, because that page replaces the game screen the pictures come
 * from. From then on only the copies are used.
 */
#include "game/shots/contact_sheet.h"

#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/services/memory_preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_line_renderer.h"
#include "game/game_ui.h"
#include "game/screens/game_screen.h"
#include "game/screens/look.h"
#include "game/sections/dictations.h"
#include "game/sections/game_state.h"
#include "game/sections/go.h"
#include "game/sections/menu.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

using GameUI = GameManager::GameUI;

// A picture is shown at half the preview's size, 8 pixels a cell, on paper of 22 x 22 cells: the
// preview's 20 x 20 with the border it leaves at the left and the top.
constexpr float scale = 0.5f;
constexpr float cell = 16 * scale;
constexpr float paper = 22 * cell;
constexpr float caption = 28;
constexpr float gap = 12;
// One tile with its spacing: 176 + 12 = 188 wide and 176 + 28 + 12 = 216 high.
constexpr engine::Vector2 tile{paper + gap, paper + caption + gap};
// The preview's 22 x 22 cells nearest its top left start this far from its drawing's bottom left.
constexpr engine::Vector2 paperOrigin{16, 4};
constexpr std::string_view sheetScreen = "contact-sheet";

// Takes a position measured down from the parent's top left corner. Anchors and pivot both sit at
// that corner and the UI's y points up, hence the negated y.
engine::RectTransform& Place(engine::GameObject& parent, std::string name, engine::Vector2 topLeft,
                             engine::Vector2 size) {
    auto& rect = engine::RectTransform::Of(parent.CreateChild(std::move(name)));
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({topLeft.x, -topLeft.y});
    rect.SetSizeDelta(size);
    return rect;
}

void BuildTile(engine::GameObject& sheet, const CataloguePicture& picture, engine::Vector2 topLeft) {
    engine::GameObject& paperArea =
        Place(sheet, fmt::format("Picture {}", picture.Number), topLeft, {paper, paper}).GetGameObject();
    paperArea.AddComponent<engine::Image>(Look::Card);
    // Twenty-two cells need 23 lines each way, so the loop includes 22; the last line starts at 22
    // * 8 = 176, the paper's edge.
    for (int line = 0; line <= 22; ++line) {
        const float at = static_cast<float>(line) * cell;
        Place(paperArea, fmt::format("V{}", line), {at, 0}, {1, paper})
            .GetGameObject()
            .AddComponent<engine::Image>(Look::GridLine);
        Place(paperArea, fmt::format("H{}", line), {0, at}, {paper, 1})
            .GetGameObject()
            .AddComponent<engine::Image>(Look::GridLine);
    }
    std::vector<engine::Vector2> points;
    // The origin is taken off before scaling: the preview point (336, 324) becomes (160, 160),
    // which is 20 cells of 8 along both axes.
    for (const engine::Vector2 point : picture.Points)
        points.push_back({(point.x - paperOrigin.x) * scale, (point.y - paperOrigin.y) * scale});
    auto& line = Place(paperArea, "Line", {0, 0}, {paper, paper})
                     .GetGameObject()
                     .AddComponent<engine::UILineRenderer>();
    line.SetPoints(std::move(points));
    line.SetLineThickness(2.5f);
    line.SetColor(Look::Pencil);
    auto& label =
        Place(sheet, fmt::format("Name {}", picture.Number), {topLeft.x, topLeft.y + paper}, {paper, caption})
            .GetGameObject()
            .AddComponent<engine::Text>(fmt::format("{}. {}", picture.Number, picture.Name), 16);
    label.SetColor(Look::Ink);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
}

// Where the tiles go, in window pixels from the top left: the screen's safe area, clear of its cut-outs.
struct SheetArea {
    engine::Vector2 Window;
    engine::Vector2 TopLeft;
    engine::Vector2 Size;
};

// Without a screen a 450 x 800 window with no cut-outs is assumed. The safe area counts y from the
// bottom, so its top is found by subtraction: in a window 800 high, y 20 and height 740 give a top
// of 40.
SheetArea AreaOf(const engine::Screen* screen) {
    if (!screen) return {{450, 800}, {0, 0}, {450, 800}};
    const engine::Vector2 window{static_cast<float>(screen->Width()), static_cast<float>(screen->Height())};
    const engine::Rect safe = screen->SafeArea();
    return {window, {safe.x, window.y - safe.y - safe.height}, {safe.width, safe.height}};
}

// One page of the sheet, in window pixels: the canvas is as wide as the window.
void BuildSheet(engine::Scene& scene, const std::vector<CataloguePicture>& pictures, const SheetArea& area,
                int columns) {
    engine::GameObject& root = scene.CreateRoot("Canvas");
    engine::RectTransform::Of(root);
    root.AddComponent<engine::Canvas>().SetReferenceResolution(area.Window);
    root.AddComponent<engine::Image>(Look::Paper);
    for (size_t n = 0; n < pictures.size(); ++n) {
        // Tiles fill a row before starting the next. With 2 columns, picture 5 lands in column 1,
        // row 2, at x 12 + 188 = 200 and y 12 + 432 = 444 from the area's corner.
        const auto column = static_cast<float>(n % static_cast<size_t>(columns));
        const auto row = static_cast<float>(n / static_cast<size_t>(columns));
        BuildTile(root, pictures[n],
                  {area.TopLeft.x + gap + column * tile.x, area.TopLeft.y + gap + row * tile.y});
    }
}

} // namespace

// Borrows the game's own state: the active dictation is switched to each id, drawn into the shared
// preview line and read back at once, since the next DrawLines works on the same line. The game
// must have started, which WriteContactSheets checks first.
std::vector<CataloguePicture> CataloguePictures(GameManager& game) {
    GameUI& ui = game.UI();
    const GameUI::Dictations& dictations = ui.Get<GameUI::Dictations>();
    GameUI::GameState& state = ui.Get<GameUI::GameState>();
    const engine::UILineRenderer& preview = *ui.Get<GameUI::GO>().UILinePreview;
    const int shown = state.activeDictation;
    std::vector<CataloguePicture> pictures;
    for (int id = 0; id < dictations.dictationsCount; ++id) {
        state.activeDictation = id;
        ui.Get<GameUI::Menu>().DrawLines();
        pictures.push_back({id, dictations.GetName(id), preview.Points()});
    }
    // The index that was active before the loop goes back in, so the game does not stay on the
    // last picture.
    state.activeDictation = shown;
    ui.Get<GameUI::Menu>().ClearLines();
    return pictures;
}

std::vector<LayoutProblem> WriteContactSheets(engine::World& world, const ShotCamera& camera,
                                              const std::filesystem::path& folder,
                                              std::string_view language) {
    // The pictures come from a fresh start of the game screen on a store of its own, lent until the sheets
    // have replaced the screen, so the player's preferences are never touched.
    engine::MemoryPreferenceStore prefs;
    // Declared after the store so that it is destroyed first: the world lets go of the store
    // before the store itself is gone.
    const engine::SystemRegistration lentStore = world.Register<engine::IPreferenceStore>(prefs);
    // The preferences have to be in place before LoadScreen, so that the starting screen finds
    // them.
    prefs.SetInt("FirstLaunch", 1);
    prefs.SetInt("FirstPrivacyPolicy", 1);
    prefs.SetString("CountryIndex", std::string(language));
    if (!world.HasScreen(GameScreenName)) RegisterGameScreen(world);
    world.LoadScreen(GameScreenName);
    camera.RunFrames(3);
    auto* game = world.FindObjectOfType<GameManager>();
    const std::vector<CataloguePicture> pictures =
        game && game->HasStarted() ? CataloguePictures(*game) : std::vector<CataloguePicture>{};
    // An empty list stands for both a game that did not start and a catalogue without pictures.
    // Returning here also leaves the game screen loaded.
    if (pictures.empty()) return {{"contact sheet", "the game screen did not start or has no pictures"}};

    const SheetArea area = AreaOf(world.GetSystem<engine::Screen>());
    // A 450 x 800 area holds (450 - 12) / 188 = 2 columns and (800 - 12) / 216 = 3 rows, so 6
    // pictures a page. The minimum of 1 matters on a small area: zero columns would divide by zero
    // in BuildSheet, and an empty page would keep the loop below from advancing.
    const int columns = std::max(1, static_cast<int>((area.Size.x - gap) / tile.x));
    const int rows = std::max(1, static_cast<int>((area.Size.y - gap) / tile.y));
    const size_t perPage = static_cast<size_t>(columns * rows);
    std::vector<LayoutProblem> problems;
    for (size_t first = 0, page = 1; first < pictures.size(); first += perPage, ++page) {
        // The end is capped for the last page: 13 pictures at 6 a page give pages of 6, 6 and 1.
        const std::vector<CataloguePicture> shown(
            pictures.begin() + static_cast<ptrdiff_t>(first),
            pictures.begin() + static_cast<ptrdiff_t>(std::min(first + perPage, pictures.size())));
        // The builder is handed to the world and may outlive this loop pass, so it captures its
        // pictures and measurements by value.
        world.RegisterScreen(std::string(sheetScreen), [shown, area, columns](engine::Scene& scene) {
            BuildSheet(scene, shown, area, columns);
        });
        world.LoadScreen(sheetScreen);
        camera.RunFrames(2);
        const auto file = folder / fmt::format("contact-sheet-{}-{}.png", language, page);
        // A failed save is recorded and the remaining pages are still written.
        if (camera.Save(file))
            engine::Log::Info("[Shots] {}", file.string());
        else
            problems.push_back({file.string(), "the picture could not be written"});
    }
    return problems;
}
