#include "engine/web/page_address.h"

#include <emscripten.h>
#include <vector>

namespace {

// The fragment is handed over as text into a buffer of ours, never run.
EM_JS(int, page_fragment, (char* buffer, int size), {
    let fragment = window.location.hash || "";
    try {
        fragment = decodeURIComponent(fragment);
    } catch (error) {
    }
    if (size > 0) stringToUTF8(fragment, buffer, size);
    return lengthBytesUTF8(fragment);
});

EM_JS(void, page_watch_fragment, (), {
    window.addEventListener(
        "hashchange", function() { window.dictationFragmentChanged = true; });
});

EM_JS(int, page_fragment_changed, (), {
    const changed = Boolean(window.dictationFragmentChanged);
    window.dictationFragmentChanged = false;
    return changed ? 1 : 0;
});

// Far more than any share code's link; a longer fragment is not one.
constexpr int longestFragment = 8192;

} // namespace

namespace engine::web {

std::string PageFragment() {
    const int length = page_fragment(nullptr, 0);
    if (length <= 0 || length > longestFragment) return {};
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    page_fragment(buffer.data(), static_cast<int>(buffer.size()));
    return std::string(buffer.data(), static_cast<size_t>(length));
}

void WatchPageFragment() {
    page_watch_fragment();
}

std::optional<std::string> TakeChangedFragment() {
    if (page_fragment_changed() == 0) return std::nullopt;
    return PageFragment();
}

} // namespace engine::web
