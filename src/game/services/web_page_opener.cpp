#include "game/services/web_page_opener.h"

#include "engine/base/log.h"
#include "game/services/app_shell.h"

#include <fmt/format.h>

namespace {

bool IsWebAddress(std::string_view address) {
    return address.starts_with("https://") || address.starts_with("http://");
}

} // namespace

void WebPageOpener::Open(IAppShell* shell, std::string_view address, std::string_view what) {
    if (address.empty()) {
        ReportOnce(what, fmt::format("[Game] no {} address is set, so it cannot be opened", what));
        return;
    }
    // The address comes from a settings file that anyone can edit: only a web page goes to the browser.
    if (!IsWebAddress(address)) {
        ReportOnce(what, fmt::format("[Game] the {} address \"{}\" is not a web address", what, address));
        return;
    }
    if (!shell) {
        ReportOnce(what, fmt::format("[Game] cannot open {}: no browser", address));
        return;
    }
    shell->OpenUrl(address);
}

void WebPageOpener::ReportOnce(std::string_view what, const std::string& message) {
    if (reported.emplace(what).second) engine::Log::Warning(message);
}
