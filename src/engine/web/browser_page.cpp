#include "engine/web/browser_page.h"

#include <emscripten.h>

namespace {

// The page keeps an element padded by env(safe-area-inset-*) (see web/page/index.html); its computed padding
// is the safe area's inset on each side.
EM_JS(float, page_safe_area_inset, (int side), {
    const probe = document.getElementById("safe-area");
    if (!probe) return 0;
    const names = [ "padding-top", "padding-right", "padding-bottom", "padding-left" ];
    return parseFloat(getComputedStyle(probe).getPropertyValue(names[side])) || 0;
});

EM_JS(int, page_width, (), { return window.innerWidth; });
EM_JS(int, page_height, (), { return window.innerHeight; });

} // namespace

namespace engine::web {

int PageWidth() {
    return page_width();
}

int PageHeight() {
    return page_height();
}

SafeAreaInsets PageSafeAreaInsets() {
    return {page_safe_area_inset(0), page_safe_area_inset(1), page_safe_area_inset(2),
            page_safe_area_inset(3)};
}

} // namespace engine::web
