/*
 * Switches page roots on and off and rewrites the title and counter to match; buttons, back key
 * and start-up share ShowPage.
 */
#include "gallery/gallery.h"

#include "engine/scene/world.h"

#include <algorithm>
#include <fmt/format.h>

void Gallery::ShowPage(int index) {
    if (Pages.empty()) return;
    // With four pages, Next on the last asks for 4 and gets 3, so the ends never wrap.
    current = std::clamp(index, 0, PageCount() - 1);
    for (int page = 0; page < PageCount(); ++page)
        if (auto* root = Pages[page].Root.Get()) root->SetActive(page == current);
    if (auto* title = TitleLabel.Get()) title->SetText(Pages[current].Title);
    if (auto* label = PageLabel.Get()) label->SetText(fmt::format("{} / {}", current + 1, PageCount()));
}

void Gallery::Update() {
    if (!GetWorld().GetInput().KeyWentDown(engine::Key::Back)) return;
    if (current > 0)
        Previous();
    else if (OnLeave)
        OnLeave();
}

void Gallery::OnCloned(const engine::CloneMap& map) {
    // Remapping makes a clone drive its own copied pages.
    for (auto& page : Pages) page.Root = map.Remap(page.Root);
    TitleLabel = map.Remap(TitleLabel);
    PageLabel = map.Remap(PageLabel);
}
