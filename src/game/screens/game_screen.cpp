#include "game/screens/game_screen.h"

#include "ads/main_menu_banner.h"
#include "core/screen_fit/safe_area_fit.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scale_to_fit.h"
#include "game/behaviours/color_manager.h"
#include "game/behaviours/turn_phone_notice.h"
#include "game/game_manager.h"
#include "game/screens/pages.h"
#include "game/screens/sprites.h"

#include <fmt/format.h>
#include <stdexcept>

using engine::GameObject;
using engine::Placement;

namespace {

void GiveSprites(GameManager& manager) {
    manager.star = Sprites::Star;
    manager.back = Sprites::Back;
    manager.menu = Sprites::Menu;
    manager.box = Sprites::Box;
    manager.round = Sprites::Round;
    manager.time = Sprites::Time;
    manager.boxChecked = Sprites::BoxChecked;
    manager.roundChecked = Sprites::RoundChecked;
    manager.timeChecked = Sprites::TimeChecked;
    manager.undo = Sprites::Undo;
    manager.point = Sprites::Point;
    manager.boxEmpty = Sprites::BoxEmpty;
    manager.openInBrowser = Sprites::OpenInBrowser;
    for (size_t k = 0; k < manager.arrow.size(); ++k) manager.arrow[k] = Sprites::Arrow[k];
}

// The controller's object: the click sound and the two theme materials live here too.
GameManager& BuildController(engine::Scene& scene, std::shared_ptr<engine::Material> themeMaterial,
                             std::shared_ptr<engine::Material> inverseMaterial) {
    GameObject& object = scene.CreateRoot(std::string(SceneTag::GameManager));
    object.SetTag(std::string(SceneTag::GameManager));
    auto& sound = object.AddComponent<engine::AudioSource>();
    if (auto* audio = scene.GetWorld().GetSystem<engine::AudioSystem>())
        sound.SetClip(audio->LoadClip("click"));
    auto& colors = object.AddComponent<ColorManager>();
    colors.colorMaterial = std::move(themeMaterial);
    colors.inverseColorMaterial = std::move(inverseMaterial);
    GameManager& manager = object.AddComponent<GameManager>();
    GiveSprites(manager);
    // The sticky banner is asked for when the game screen starts; the pages make room for it.
    object.AddComponent<MainMenuBanner>();
    return manager;
}

// Templates are kept outside the canvas: active, so the start-up finds them, and never drawn.
void BuildTemplates(engine::Scene& scene, const PageBuilder& make) {
    GameObject& templates = scene.CreateRoot("Templates");
    engine::RectTransform::Of(templates);
    GameObject& row = BuildInstructionRow(make, templates, SceneTag::InstructionLineTemplate);
    make.Tag(row, SceneTag::InstructionLineTemplate);
    make.Manager().colorButtonTemplate = BuildSwatchTemplate(make, templates);
}

// Over everything, the banner and the ads included, while a phone lies on its side.
void BuildTurnPhoneNotice(engine::Scene& scene, const PageBuilder& make) {
    constexpr int aboveTheAds = 31000;
    GameObject& root = scene.CreateRoot("TurnPhone");
    root.AddComponent<engine::Canvas>().SetSortOrder(aboveTheAds);
    engine::RectTransform::Of(root);
    auto& notice = root.AddComponent<TurnPhoneNotice>();
    GameObject& panel = make.Panel(root, "Panel", Placement::Fill(), Look::Paper);
    make.Picture(panel, "Icon", Placement::At({0.5f, 0.5f}, {0, 70}, {96, 96}),
                 std::string(Sprites::TurnPhone), Look::Ink);
    notice.message = make.Label(panel, "Text", "", Placement::At({0.5f, 0.5f}, {0, -50}, {640, 90}),
                                {.Size = Look::HeadingSize,
                                 .Bold = true,
                                 .Alignment = engine::TextAnchor::MiddleCenter,
                                 .Color = Look::Ink});
    notice.panel = panel;
    panel.SetActive(false);
}

void CheckEveryLabelPlaced(const GameManager& manager) {
    for (size_t k = 0; k < manager.CachedText.size(); ++k)
        if (!manager.CachedText[k]) throw std::logic_error(fmt::format("the game screen has no label {}", k));
}

} // namespace

void RegisterGameScreen(engine::World& world) {
    world.RegisterScreen(std::string(GameScreenName), BuildGameScreen);
}

void BuildGameScreen(engine::Scene& scene) {
    auto themeMaterial = engine::Material::Create("ColorMaterial", Look::Theme);
    auto inverseMaterial = engine::Material::Create("InverseColorMaterial", {0, 0, 0, 1});
    GameManager& manager = BuildController(scene, themeMaterial, inverseMaterial);
    const PageBuilder make(manager, themeMaterial, inverseMaterial);

    GameObject& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::RectTransform::Of(canvas);
    make.Panel(canvas, "Background", Placement::Fill(), Look::Paper)
        .GetComponent<engine::Image>()
        ->SetRaycastTarget(false);
    GameObject& fullScreen = make.Group(canvas, "FullScreen", Placement::Fill());
    GameObject& safeArea = make.Group(fullScreen, "SafeArea", Placement::Fill());
    // The pages keep clear of the cut-outs and, once it shows, of the banner at the top.
    safeArea.AddComponent<SafeAreaFit>().SetSlideSeconds(Look::BannerSlideSeconds);

    // The game is a portrait column: a wide window shows it centred on the paper, a tall one lengthens it,
    // and one too low for the pages (a phone on its side, under the banner) shows it scaled down whole.
    GameObject& column = make.Group(safeArea, "Column", Placement::Fill());
    auto& fit = column.AddComponent<engine::ScaleToFit>();
    fit.MinimumSize = {Look::ColumnWidth, Look::ColumnMinimumHeight};
    fit.MaximumWidth = Look::ColumnWidth;
    GameObject& pages = make.Group(column, "Pages", Placement::Inset(0, Look::HeaderHeight, 0, 0));
    BuildMainPage(make, pages);
    BuildListPage(make, pages);
    BuildBoardPage(make, pages);
    BuildHowToPlayPage(make, pages);
    BuildColorsPage(make, pages);
    BuildSettingsPage(make, pages);
    BuildPreviewPage(make, pages);
    BuildEditorPage(make, pages);
    BuildAboutPage(make, pages);
    BuildPrivacyPage(make, pages);
    BuildHeader(make, column);
    BuildOverlays(make, fullScreen);
    BuildPraise(make, fullScreen);
    BuildSharingDialogs(make, fullScreen);
    BuildPrintNotice(make, fullScreen);
    BuildFirstLaunch(make, fullScreen);
    BuildGrownUpsGate(make, fullScreen);
    BuildTemplates(scene, make);
    BuildTurnPhoneNotice(scene, make);
    CheckEveryLabelPlaced(manager);
}
