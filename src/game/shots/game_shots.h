#pragma once

#include "engine/scene/world.h"
#include "game/shots/layout_check.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the shots need from the program that draws the world: running frames and saving the last one.
struct ShotCamera {
    std::function<void(int frames)> RunFrames;
    std::function<bool(const std::filesystem::path& file)> Save;
};

// Writes "<folder>/<device>-<language>-NN-<name>.png" for every page and overlay in every language (or in
// those of `onlyLanguages`, by code, when it names any), each from a fresh start of the game screen with a
// store of its own (the player's preferences are never touched), and checks the layout of each picture.
// Returns the problems found, a file that could not be written among them.
std::vector<LayoutProblem> WriteGameShots(engine::World& world, const ShotCamera& camera,
                                          const std::filesystem::path& folder, std::string_view device,
                                          const std::vector<std::string>& onlyLanguages = {});

// Whether the game asks for the phone to be turned upright: then nothing below can be tapped, and the
// shots a player reaches by tapping are not taken.
bool AsksToTurnThePhone(const engine::World& world);
