#pragma once

#include "engine/audio/audio_source.h"
#include "engine/base/object.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_line_renderer.h"
#include "game/game_ui.h"

#include <array>
#include <stdexcept>
#include <string>

// An authored object the game screen needs is not in the scene (or not active when it is looked up).
class MissingSceneObject : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The registry of the screen's objects, filled once at start-up; afterwards the sections reach the scene
// through it and search only among direct children by name.
class GameManager::GameUI::GO {
  public:
    // The sprites of the screen, copied from the controller's authored fields.
    struct CachedSprites {
        std::string star, back, menu, box, round, time, boxChecked, roundChecked, timeChecked, undo, point,
            boxEmpty, openInBrowser;
        std::array<std::string, 8> arrow;

        // Fills the registry, then the sprites.
        static void Load(GameUI& ui);
    };

    explicit GO(GameUI& ui) : ui(ui) {}

    engine::ObjectRef<engine::GameObject> UILine;
    engine::ObjectRef<engine::UILineRenderer> UILineCreator;
    engine::ObjectRef<engine::GameObject> linesPlaceholder;
    engine::ObjectRef<engine::GameObject> puzzleModeButtons;
    engine::ObjectRef<engine::GameObject> instructionPanel;
    engine::ObjectRef<engine::GameObject> dictationsList;
    engine::ObjectRef<engine::GameObject> dictationLine;
    engine::ObjectRef<engine::GameObject> colorPanel;
    engine::ObjectRef<engine::GameObject> localizationIndex;
    engine::ObjectRef<engine::GameObject> infoBlock;
    engine::ObjectRef<engine::Text> headLine;
    engine::ObjectRef<engine::Image> headLineButton;
    engine::ObjectRef<engine::Text> textBlock;
    engine::ObjectRef<engine::GameObject> puzzlePanel;
    engine::ObjectRef<engine::GameObject> startPoint;
    engine::ObjectRef<engine::GameObject> Point;
    engine::ObjectRef<engine::GameObject> undoDone;
    engine::ObjectRef<engine::Text> creationText;
    engine::ObjectRef<engine::GameObject> doneButton;
    engine::ObjectRef<engine::Text> pageCount;
    engine::ObjectRef<engine::AudioSource> menuSound;
    engine::ObjectRef<engine::Button> checkRemove;
    engine::ObjectRef<engine::GameObject> instructionLine;
    engine::ObjectRef<engine::GameObject> instructionLineTemplate;
    engine::ObjectRef<engine::UILineRenderer> UILinePreview;
    engine::ObjectRef<engine::Slider> puzzleSlider;
    engine::ObjectRef<engine::Text> puzzleString;
    engine::ObjectRef<engine::Text> countText;
    engine::ObjectRef<engine::GameObject> resetButton;
    engine::ObjectRef<engine::GameObject> privacyPolicyButton;
    engine::ObjectRef<engine::GameObject> colorVideo;
    engine::ObjectRef<engine::Image> checkSound;
    engine::ObjectRef<engine::Image> checkFix;

    CachedSprites Sprites;

    // The direct child of that name; a missing one is an error of the screen.
    static engine::GameObject& Child(const engine::GameObject& parent, std::string_view name);

  private:
    void FindObjects();

    GameUI& ui;
};
