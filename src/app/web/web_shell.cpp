#include "web/web_shell.h"

#include "engine/base/log.h"
#include "engine/web/browser_back_button.h"

#include <emscripten.h>
#include <string>

namespace {

// The address is a string argument, never part of a script: the browser's URL parser decides whether it
// is a web page, and only http(s) pages open, in a new tab that cannot reach back into the game's.
EM_JS(int, page_open_web_page, (const char* address), {
    let url;
    try {
        url = new URL(UTF8ToString(address));
    } catch (error) {
        return 0;
    }
    if (url.protocol != "https:" && url.protocol != "http:") return 0;
    window.open(url.href, "_blank", "noopener,noreferrer");
    return 1;
});

} // namespace

void WebShell::OpenUrl(std::string_view address) {
    const std::string url(address);
    if (!page_open_web_page(url.c_str())) {
        engine::Log::Warning("[Browser] not a web address: {}", url);
        return;
    }
    engine::Log::Info("[Browser] {}", url);
}

void WebShell::Quit() {
    engine::Log::Info("[App] leaving the game for the page before it");
    engine::web::BrowserBackButton::LeaveGame();
}
