/*
 * Connects the game code to the authored scene: tagged objects and their components are looked up
 * once and kept as references for the other sections. CachedSprites::Load starts it by running
 * FindObjects and then copying the controller's sprite names. The small helpers turn a failed
 * lookup into a MissingSceneObject that names what was sought, so a broken scene stops the
 * start-up instead of leaving an empty reference.
 */
#include "game/sections/go.h"

#include "game/scene_names.h"

#include <fmt/format.h>

namespace {

engine::GameObject& Tagged(engine::World& world, std::string_view tag) {
    // The search sees active objects, so an object that is already hidden counts as missing here.
    engine::GameObject* found = world.FindWithTag(tag);
    if (!found) throw MissingSceneObject(fmt::format("no active object tagged \"{}\"", tag));
    return *found;
}

// The component on the object itself.
template <class T>
T& Own(const engine::GameObject& object, std::string_view kind) {
    // Children are not searched, so the component has to sit on the tagged object itself; Within
    // is the variant that also looks below it.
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
    // Both names go into the message because child names repeat across parents, as with the entry
    // slots of the list.
    if (!found) throw MissingSceneObject(fmt::format("\"{}\" has no child \"{}\"", parent.Name(), name));
    return *found;
}

void GameManager::GameUI::GO::CachedSprites::Load(GameUI& ui) {
    GO& go = ui.Get<GO>();
    // The objects come first: if one is missing, the exception leaves the sprites unfilled.
    go.FindObjects();
    const GameManager& source = ui.Manager();
    // The values are matched to the fields of CachedSprites by position, so a sprite added or
    // moved there has to be added or moved here in the same place.
    go.Sprites = {source.star,  source.back,       source.menu,          source.box,         source.round,
                  source.time,  source.boxChecked, source.roundChecked,  source.timeChecked, source.undo,
                  source.point, source.boxEmpty,   source.openInBrowser, source.arrow};
}

// Every object has to be active on entry. Those that start hidden are switched off only after
// their own lookup, so a second run would throw while one of them is still hidden.
void GameManager::GameUI::GO::FindObjects() {
    engine::World& world = ui.World();
    UILine = Tagged(world, SceneTag::UILine);
    UILineCreator = Within<engine::UILineRenderer>(Tagged(world, SceneTag::UILineCreator), "polyline");
    linesPlaceholder = Tagged(world, SceneTag::LinesPlaceholder);
    puzzleModeButtons = Tagged(world, SceneTag::PuzzleModeButtons);
    instructionPanel = Tagged(world, SceneTag::InstructionsPanel);
    dictationsList = Tagged(world, SceneTag::DictationsList);
    dictationLine = Tagged(world, SceneTag::DictationLine);
    colorPanel = Tagged(world, SceneTag::ColorPanel);
    localizationIndex = Tagged(world, SceneTag::LocalizationIndex);
    infoBlock = Tagged(world, SceneTag::InfoBlock);
    headLine = Own<engine::Text>(Tagged(world, SceneTag::HeadLine), "label");
    headLineButton = Own<engine::Image>(Tagged(world, SceneTag::HeadLineButton), "image");
    textBlock = Within<engine::Text>(Tagged(world, SceneTag::TextBlock), "label");
    puzzlePanel = Tagged(world, SceneTag::PuzzlePanel);
    startPoint = Tagged(world, SceneTag::StartPoint);
    Point = Tagged(world, SceneTag::Point);
    undoDone = Tagged(world, SceneTag::UndoDone);
    creationText = Own<engine::Text>(Tagged(world, SceneTag::CreationInfo), "label");
    doneButton = Tagged(world, SceneTag::DoneButton);
    pageCount = Own<engine::Text>(Tagged(world, SceneTag::PageCount), "label");
    menuSound = Own<engine::AudioSource>(Tagged(world, SceneTag::GameManager), "audio source");
    checkRemove =
        Own<engine::Button>(Child(Tagged(world, SceneTag::CheckRemove), SceneName::Button), "button");
    instructionLine = Tagged(world, SceneTag::InstructionLine);
    instructionLineTemplate = Tagged(world, SceneTag::InstructionLineTemplate);
    instructionLine->SetActive(false);
    // Searches below the object stored in UILine above, so that lookup has to stay ahead of this
    // one. The slider and the puzzle label depend on puzzlePanel in the same way.
    UILinePreview = Within<engine::UILineRenderer>(*UILine, "polyline");
    puzzleSlider = Within<engine::Slider>(Child(*puzzlePanel, SceneName::Time), "slider");
    puzzleString = Within<engine::Text>(Child(*puzzlePanel, SceneName::String), "label");
    countText = Within<engine::Text>(Tagged(world, SceneTag::Count), "label");
    // The reference is to the label, which may sit below the tagged object; it is the label's own
    // object that is hidden.
    countText->GetGameObject().SetActive(false);
    resetButton = Tagged(world, SceneTag::Reset);
    resetButton->SetActive(false);
    privacyPolicyButton = Tagged(world, SceneTag::PrivacyPolicy);
    privacyPolicyButton->SetActive(false);
    colorVideo = Tagged(world, SceneTag::ColorVideo);
    checkSound = Own<engine::Image>(Child(Tagged(world, SceneTag::CheckSound), SceneName::Image), "image");
    checkFix = Own<engine::Image>(Child(Tagged(world, SceneTag::CheckFix), SceneName::Image), "image");
}
