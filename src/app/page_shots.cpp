/*
 * Steps through the gallery's pages, lets each settle and saves it as a PNG. It relies on the host
 * having opened the gallery, and gives up with a logged error if none is found.
 */
#include "page_shots.h"

#include "engine/base/log.h"
#include "gallery/gallery.h"
#include "game_host.h"
#include "output_folder.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace {

// Long enough for the page's first frame and any press animation to finish.
constexpr int settleFrames = 30;

// Makes a title fit for a file name byte by byte: "Text & Lists" becomes "text---lists". The
// unsigned char parameter matters because isalnum is undefined for negative values.
std::string FileTitle(std::string title) {
    std::transform(title.begin(), title.end(), title.begin(), [](unsigned char c) {
        return std::isalnum(c) ? static_cast<char>(std::tolower(c)) : '-';
    });
    return title;
}

} // namespace

bool PageShots::WriteAll(const std::filesystem::path& folder) {
    if (!EnsureOutputFolder(folder)) return false;
    engine::SdlApp& app = host.App();
    app.Run(1);
    auto* gallery = host.GetWorld().FindObjectOfType<Gallery>();
    if (!gallery) {
        engine::Log::Error("[Shots] the gallery screen is not open");
        return false;
    }
    // One failed picture does not stop the rest; it only turns the final result to false.
    bool written = true;
    for (int page = 0; page < gallery->PageCount(); ++page) {
        gallery->ShowPage(page);
        app.Run(settleFrames);
        const auto file =
            folder / fmt::format("gallery-{}-{}.png", page + 1, FileTitle(gallery->Pages[page].Title));
        if (app.SaveScreenshot(file))
            engine::Log::Info("[Shots] {}", file.string());
        else
            written = false;
    }
    return written;
}
