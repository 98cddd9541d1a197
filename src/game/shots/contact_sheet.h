#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "game/shots/game_shots.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// One catalogue picture as the preview page draws it, to be looked at beside all the others.
struct CataloguePicture {
    int Number = 0;
    std::string Name;
    // In the preview's own units: 16 a cell, y up.
    std::vector<engine::Vector2> Points;
};

// Every picture of the catalogue, drawn by the running game's own preview and named in its language.
std::vector<CataloguePicture> CataloguePictures(GameManager& game);

// Writes "<folder>/contact-sheet-<language>-N.png": every catalogue picture on squared paper, numbered
// and named, as many to a page as the safe area holds. Returns what went wrong: a game screen that did
// not start, a file that could not be written.
std::vector<LayoutProblem> WriteContactSheets(engine::World& world, const ShotCamera& camera,
                                              const std::filesystem::path& folder, std::string_view language);
