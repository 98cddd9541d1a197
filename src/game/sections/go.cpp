#include "game/sections/go.h"

#include <fmt/format.h>

namespace {

engine::GameObject& Tagged(engine::World& world, std::string_view tag) {
    engine::GameObject* found = world.FindWithTag(tag);
    if (!found) throw MissingSceneObject(fmt::format("no active object tagged \"{}\"", tag));
    return *found;
}

// The component on the object itself.
template <class T>
T& Own(const engine::GameObject& object, std::string_view kind) {
    T* found = object.GetComponent<T>();
    if (!found) throw MissingSceneObject(fmt::format("\"{}\" carries no {}", object.Name(), kind));
    return *found;
}

// The first component of the kind on the object or below it.
template <class T>
T& Within(const engine::GameObject& object, std::string_view kind) {
    T* found = object.GetComponentInChildren<T>();
    if (!found) throw MissingSceneObject(fmt::format("no {} within \"{}\"", kind, object.Name()));
    return *found;
}

} // namespace

engine::GameObject& GameManager::GameUI::GO::Child(const engine::GameObject& parent, std::string_view name) {
    engine::GameObject* found = parent.FindChild(name);
    if (!found) throw MissingSceneObject(fmt::format("\"{}\" has no child \"{}\"", parent.Name(), name));
    return *found;
}

void GameManager::GameUI::GO::CachedSprites::Load(GameUI& ui) {
    GO& go = ui.Get<GO>();
    go.FindObjects();
    const GameManager& source = ui.Manager();
    go.Sprites = {source.star,  source.back,       source.menu,          source.box,         source.round,
                  source.time,  source.boxChecked, source.roundChecked,  source.timeChecked, source.undo,
                  source.point, source.boxEmpty,   source.openInBrowser, source.arrow};
}

void GameManager::GameUI::GO::FindObjects() {
    engine::World& world = ui.World();
    UILine = Tagged(world, "UILine");
    UILineCreator = Within<engine::UILineRenderer>(Tagged(world, "UILineCreator"), "polyline");
    linesPlaceholder = Tagged(world, "LinesPlaceholder");
    puzzleModeButtons = Tagged(world, "PuzzleModeButtons");
    instructionPanel = Tagged(world, "InstructionsPanel");
    dictationsList = Tagged(world, "DictationsList");
    dictationLine = Tagged(world, "DictationLine");
    colorPanel = Tagged(world, "ColorPanel");
    localizationIndex = Tagged(world, "LocalizationIndex");
    infoBlock = Tagged(world, "InfoBlock");
    headLine = Own<engine::Text>(Tagged(world, "HeadLine"), "label");
    headLineButton = Own<engine::Image>(Tagged(world, "HeadLineButton"), "image");
    textBlock = Within<engine::Text>(Tagged(world, "TextBlock"), "label");
    puzzlePanel = Tagged(world, "PuzzlePanel");
    startPoint = Tagged(world, "StartPoint");
    Point = Tagged(world, "Point");
    undoDone = Tagged(world, "UndoDone");
    creationText = Own<engine::Text>(Tagged(world, "CreationInfo"), "label");
    doneButton = Tagged(world, "DoneButton");
    pageCount = Own<engine::Text>(Tagged(world, "PageCount"), "label");
    menuSound = Own<engine::AudioSource>(Tagged(world, "GameManager"), "audio source");
    checkRemove = Own<engine::Button>(Child(Tagged(world, "CheckRemove"), "Button"), "button");
    instructionLine = Tagged(world, "InstructionLine");
    instructionLineTemplate = Tagged(world, "InstructionLineTemplate");
    instructionLine->SetActive(false);
    UILinePreview = Within<engine::UILineRenderer>(*UILine, "polyline");
    puzzleSlider = Within<engine::Slider>(Child(*puzzlePanel, "Time"), "slider");
    puzzleString = Within<engine::Text>(Child(*puzzlePanel, "String"), "label");
    countText = Within<engine::Text>(Tagged(world, "Count"), "label");
    countText->GetGameObject().SetActive(false);
    resetButton = Tagged(world, "Reset");
    resetButton->SetActive(false);
    privacyPolicyButton = Tagged(world, "PrivacyPolicy");
    privacyPolicyButton->SetActive(false);
    colorVideo = Tagged(world, "ColorVideo");
    checkSound = Own<engine::Image>(Child(Tagged(world, "CheckSound"), "Image"), "image");
    checkFix = Own<engine::Image>(Child(Tagged(world, "CheckFix"), "Image"), "image");
}
