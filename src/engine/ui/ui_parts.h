#pragma once

#include <unordered_map>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class RectMask;
class RectTransform;
class Selectable;
class Shadow;

// The UI components of one object. Whether each is enabled or destroyed is asked when it is used.
struct UiParts {
    const RectTransform* transform = nullptr;
    const CanvasGroup* group = nullptr;
    const RectMask* mask = nullptr;
    const Selectable* control = nullptr;
    std::vector<Graphic*> graphics;
    std::vector<const Shadow*> shadows;
};

// Finds each object's UI components once instead of searching its components every frame. Every UI
// component counts itself in and out, so the cache is dropped whenever one is made or freed anywhere and
// no stale pointer is ever read.
class UiPartsCache {
  public:
    const UiParts& Of(const GameObject& object);

    static void ComponentsChanged() { ++version; }

  private:
    std::unordered_map<const GameObject*, UiParts> parts;
    unsigned long seenVersion = 0;
    static inline unsigned long version = 1;
};

// A member of every UI component: making or freeing one drops every object's cached parts.
class UiPartToken {
  public:
    UiPartToken() { UiPartsCache::ComponentsChanged(); }
    UiPartToken(const UiPartToken&) : UiPartToken() {}
    UiPartToken& operator=(const UiPartToken&) = delete;
    ~UiPartToken() { UiPartsCache::ComponentsChanged(); }
};

} // namespace engine
