#include "game/screens/boot_screen.h"

#include "ads/ads_controller.h"
#include "core/boot/cloud_services_init.h"
#include "core/boot/dont_desntroy_init.h"
#include "core/boot/game_state_controller.h"
#include "core/boot/init.h"
#include "core/boot/initialization_scene_controller.h"
#include "core/boot/load_scale_controller.h"
#include "core/boot/scene_loader.h"
#include "core/services/data_storage.h"
#include "core/services/language_controller.h"
#include "core/services/server_time.h"
#include "core/services/sound_manager.h"
#include "core/services/utility_tool.h"
#include "engine/audio/audio_source.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/services/i_preference_store.h"
#include "engine/services/i_resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/placement.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_line_renderer.h"
#include "game/content/languages.h"
#include "game/content/text_table_reader.h"
#include "game/game_manager.h"
#include "game/screens/look.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using engine::Color;
using engine::GameObject;
using engine::Placement;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;

namespace {

// Each progress step plays this long, so the bar visibly fills before the game screen takes over.
constexpr float progressStepSeconds = 0.2f;
constexpr float musicTransitionSeconds = 1.0f;

// Squared paper: one cell in canvas units, and the rows drawn above and below the middle so that the
// tallest phone screens are covered too.
constexpr float cell = Look::GridCell;
constexpr int columns = 18;
constexpr int halfRows = 26;

constexpr float barWidth = 12 * cell;
constexpr float barHeight = 12;

// A panel that lets taps through: the boot screen has nothing to press.
engine::Image& Paint(const engine::UiBuilder& make, GameObject& parent, std::string_view name,
                     const Placement& placement, Color color) {
    auto& image = *make.Panel(parent, name, placement, color).GetComponent<engine::Image>();
    image.SetRaycastTarget(false);
    return image;
}

GameObject& CanvasRoot(const engine::UiBuilder& make, engine::Scene& scene) {
    GameObject& root = scene.CreateRoot("Canvas");
    RectTransform::Of(root);
    root.AddComponent<engine::Canvas>();
    Paint(make, root, "Background", Placement::Fill(), Look::Paper);
    return root;
}

// The lines run through the middle of the screen, so a picture placed from the middle sits on them.
void SquaredPaper(const engine::UiBuilder& make, GameObject& canvas) {
    GameObject& grid = make.Group(canvas, "Grid", Placement::Fill());
    for (int column = 1; column < columns; ++column)
        Paint(make, grid, "Column", Placement::Down(column * cell), Look::GridLine);
    for (int row = -halfRows; row <= halfRows; ++row)
        Paint(make, grid, "Row", Placement::Across(0.5f, row * cell), Look::GridLine);
}

// A heart drawn the way a dictation reads: three cells up-left, one up, one up-right and so on round.
void Picture(const engine::UiBuilder& make, GameObject& canvas) {
    GameObject& picture = make.Group(
        canvas, "Picture", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 6 * cell}, {6 * cell, 5 * cell}});
    auto& line = picture.AddComponent<engine::UILineRenderer>();
    std::vector<Vector2> points;
    for (const Vector2 corner :
         {Vector2{3, 0}, Vector2{0, 3}, Vector2{0, 4}, Vector2{1, 5}, Vector2{2, 5}, Vector2{3, 4},
          Vector2{4, 5}, Vector2{5, 5}, Vector2{6, 4}, Vector2{6, 3}, Vector2{3, 0}})
        points.push_back(corner * cell);
    line.SetPoints(std::move(points));
    line.SetLineThickness(4);
    line.SetColor(Look::Pencil);
    line.SetRaycastTarget(false);
}

// A bar the player watches and cannot drag, with a percentage above its right end. The percentage and
// the bar's shine follow the bar's value.
engine::Slider& ProgressBar(const engine::UiBuilder& make, GameObject& canvas) {
    GameObject& progress =
        make.Group(canvas, "Progress",
                   {{0.5f, 1.0f / 3}, {0.5f, 1.0f / 3}, {0.5f, 0.5f}, {0, 0}, {barWidth, barHeight}});
    Paint(make, progress, "Background", Placement::Fill(), Look::Line);
    GameObject& fillArea = make.Group(progress, "Fill Area", Placement::Fill());
    engine::Image& fill = Paint(make, fillArea, "Fill", Placement::Fill(), Look::Pencil);
    engine::Image& strip =
        Paint(make, progress, "Shine", Placement::At({0, 1}, {0, -2}, {0, 3}), Look::Shine);

    engine::Text& percent = make.Label(progress, "Percent", "0%", {{1, 1}, {1, 1}, {1, 0}, {0, 8}, {100, 24}},
                                       {.Size = 16, .Alignment = TextAnchor::LowerRight});

    auto& slider = progress.AddComponent<engine::Slider>();
    slider.SetFillRect(fill.GetRectTransform());
    slider.SetInteractable(false);

    auto& scale = progress.AddComponent<LoadScaleController>();
    scale.SetMinWidth(0);
    scale.SetMaxWidth(barWidth);
    scale.SetScale(strip.GetRectTransform());
    scale.SetCountProc(&percent);
    scale.Init();
    slider.OnValueChanged.AddListener(
        scale, std::function<void(LoadScaleController&, float)>([](LoadScaleController& shown, float value) {
            shown.SetProcent(static_cast<int>(std::lround(value)));
        }));
    return slider;
}

// The game's title in the language the player chose, read from its text table; none before a language is
// chosen (the first start asks for one), so the boot screen never shows a language the player does not read.
std::string StoredTitle(engine::World& world) {
    auto* prefs = world.GetSystem<engine::IPreferenceStore>();
    auto* resources = world.GetSystem<engine::IResources>();
    if (!prefs || !resources || prefs->GetInt(std::string(GameManager::LanguageChosenKey)) != 1) return {};
    const std::string index = prefs->GetString("CountryIndex");
    if (!FindLanguage(index)) return {};
    const std::optional<std::string> table = resources->Load(index);
    if (!table) return {};
    TextTable texts = ReadTextTable(*table, index);
    return texts.ScreenTexts.empty() ? std::string() : std::move(texts.ScreenTexts.front());
}

// -- The module objects, one function each; the priorities set the start order.

template <class T>
T& ModuleObject(engine::Scene& scene, int priority) {
    auto& module = scene.CreateRoot(std::string(T::ClassName)).template AddComponent<T>();
    module.SetPriority(priority);
    return module;
}

// First, so that deferred actions work for everything after it.
VeltorCore::Module& UtilityToolObject(engine::Scene& scene) {
    return ModuleObject<VeltorCore::UtilityTool>(scene, 0);
}

VeltorCore::Module& SceneLoaderObject(engine::Scene& scene) {
    return ModuleObject<SceneLoader>(scene, 1);
}

VeltorCore::Module& DataStorageObject(engine::Scene& scene) {
    return ModuleObject<DataStorage>(scene, 10);
}

VeltorCore::Module& ServerTimeObject(engine::Scene& scene) {
    return ModuleObject<ServerTime>(scene, 11);
}

// After DataStorage: it reads the stored language from the player data.
VeltorCore::Module& LanguageControllerObject(engine::Scene& scene) {
    return ModuleObject<LanguageController>(scene, 20);
}

VeltorCore::Module& SoundManagerObject(engine::Scene& scene) {
    auto& manager = ModuleObject<SoundManager>(scene, 30);
    GameObject& object = manager.GetGameObject();
    manager.SetSoundSource(&object.AddComponent<engine::AudioSource>());
    auto& music = object.AddComponent<engine::AudioSource>();
    music.SetLoop(true);
    manager.SetMusicSource(&music);
    manager.SetMusicTransitionTime(musicTransitionSeconds);
    return manager;
}

VeltorCore::Module& AdsControllerObject(engine::Scene& scene) {
    return ModuleObject<AdsController>(scene, 40);
}

VeltorCore::Module& GameStateControllerObject(engine::Scene& scene) {
    return ModuleObject<GameStateController>(scene, 50);
}

} // namespace

void BuildBootScreen(engine::Scene& scene) {
    auto& init = scene.CreateRoot("Init").AddComponent<Init>();
    init.ModulesInstances = {
        &UtilityToolObject(scene),   &SceneLoaderObject(scene),         &DataStorageObject(scene),
        &ServerTimeObject(scene),    &LanguageControllerObject(scene),  &SoundManagerObject(scene),
        &AdsControllerObject(scene), &GameStateControllerObject(scene),
    };

    const engine::UiBuilder make(Look::Style);
    GameObject& canvas = CanvasRoot(make, scene);
    SquaredPaper(make, canvas);
    Picture(make, canvas);
    make.Label(canvas, "Title", StoredTitle(scene.GetWorld()),
               Placement::At({0.5f, 0.5f}, {0, 4 * cell - 8}, {400, 64}),
               {.Size = 48, .Bold = true, .Alignment = TextAnchor::MiddleCenter});
    // The version needs no words; the ink reads on the paper.
    make.Label(canvas, "Version", std::string(GameManager::Version),
               Placement::At({0.5f, 0}, {0, 40}, {400, 24}),
               {.Size = 16, .Alignment = TextAnchor::MiddleCenter, .Color = Look::Ink});

    auto& controller = canvas.AddComponent<InitializationSceneController>();
    controller.SetProgressBar(&ProgressBar(make, canvas));
    controller.SetDuration(progressStepSeconds);
    init.SetInitializationSceneController(&controller);

    // Last among the roots: it moves its object out of this screen as it wakes. It survives the change of
    // screen so that its wait for the services is not cut short.
    GameObject& cloud = scene.CreateRoot("CloudServices");
    cloud.AddComponent<CloudServicesInit>();
    cloud.AddComponent<DontDesntroyInit>();
}

void RegisterBootScreen(engine::World& world) {
    world.RegisterScreen("boot", BuildBootScreen);
}
