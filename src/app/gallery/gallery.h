#pragma once

#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

#include <functional>
#include <string>
#include <vector>

// The widget gallery's pages, one shown at a time: the Back and Next buttons and the back key move
// between them, and the back key on the first page leaves.
class Gallery final : public engine::Cloneable<Gallery> {
  public:
    struct Page {
        std::string Title;
        engine::ObjectRef<engine::GameObject> Root;
    };

    std::vector<Page> Pages;
    engine::ObjectRef<engine::Text> TitleLabel;
    engine::ObjectRef<engine::Text> PageLabel;
    // Told when the back key is pressed on the first page.
    std::function<void()> OnLeave;

    int PageCount() const { return static_cast<int>(Pages.size()); }
    int CurrentPage() const { return current; }
    // Out-of-range pages are clamped.
    void ShowPage(int index);
    void Next() { ShowPage(current + 1); }
    void Previous() { ShowPage(current - 1); }

    void Start() override { ShowPage(current); }
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

  private:
    int current = 0;
};
