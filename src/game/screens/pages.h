#pragma once

#include "engine/scene/game_object.h"
#include "game/page_codes.h"
#include "game/scene_names.h"
#include "game/screens/page_builder.h"
#include "game/text_index.h"

// The parts of the game screen, one function per page or group of pages. `pages` is the area below the
// header inside the safe area; `overlays` covers the whole screen above it.
void BuildHeader(const PageBuilder& make, engine::GameObject& column);
void BuildMainPage(const PageBuilder& make, engine::GameObject& pages);
void BuildListPage(const PageBuilder& make, engine::GameObject& pages);
void BuildBoardPage(const PageBuilder& make, engine::GameObject& pages);
// The row of the board: three move cells and the highlight; row "0" and the template share it.
engine::GameObject& BuildInstructionRow(const PageBuilder& make, engine::GameObject& parent,
                                        std::string_view name);
void BuildHowToPlayPage(const PageBuilder& make, engine::GameObject& pages);
void BuildColorsPage(const PageBuilder& make, engine::GameObject& pages);
// The swatch that the colour panel is filled with at start-up.
engine::GameObject& BuildSwatchTemplate(const PageBuilder& make, engine::GameObject& parent);
void BuildSettingsPage(const PageBuilder& make, engine::GameObject& pages);
void BuildPreviewPage(const PageBuilder& make, engine::GameObject& pages);
void BuildEditorPage(const PageBuilder& make, engine::GameObject& pages);
void BuildAboutPage(const PageBuilder& make, engine::GameObject& pages);
void BuildPrivacyPage(const PageBuilder& make, engine::GameObject& pages);
void BuildOverlays(const PageBuilder& make, engine::GameObject& fullScreen);
// An overlay page: a dimmed backdrop over the whole screen that takes every tap, and a card of the given
// height in the middle of the safe area, clear of the banner ("Panel/Image"); returns the card.
engine::GameObject& Dialog(const PageBuilder& make, engine::GameObject& fullScreen, std::string_view name,
                           float height);
// The dialogs of sharing, over the other overlays.
void BuildSharingDialogs(const PageBuilder& make, engine::GameObject& fullScreen);
// Where a printed worksheet went, under the grown-ups' gate that comes before it.
void BuildPrintNotice(const PageBuilder& make, engine::GameObject& fullScreen);
void BuildFirstLaunch(const PageBuilder& make, engine::GameObject& fullScreen);
void BuildPraise(const PageBuilder& make, engine::GameObject& fullScreen);
void BuildGrownUpsGate(const PageBuilder& make, engine::GameObject& fullScreen);
