#pragma once

#include "engine/platform/device_profile.h"
#include "game_host.h"

#include <filesystem>
#include <stdlib.h>
#include <string>
#include <system_error>

// What the benchmarks that run the real game share: a data folder of their own, the phone size they
// measure at, and a headless boot.
namespace bench {

// A fresh data folder, so every boot is a first launch and the player's files stay out.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dictation-bench-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return path; }

  private:
    std::filesystem::path path;
};

// A 1080 x 1920 portrait phone with nothing cut out: the size the drawing figures are quoted at.
inline const engine::DeviceProfile& FullHdPhone() {
    static const engine::DeviceProfile phone{.Name = "phone-1080",
                                             .Description = "1080 x 1920 portrait, nothing cut out",
                                             .PixelWidth = 1080,
                                             .PixelHeight = 1920,
                                             .SafeArea = {0, 0, 1080, 1920},
                                             .RefreshRate = 60,
                                             .Dpi = 420,
                                             .FillsDisplay = true};
    return phone;
}

inline AppOptions HeadlessBoot(const ScratchFolder& data, const engine::DeviceProfile& device) {
    AppOptions options;
    options.Headless = true;
    options.DataFolder = data.Path();
    options.CustomDevice = &device;
    return options;
}

inline bool GameIsOpen(GameHost& host) {
    const engine::Scene* active = host.GetWorld().ActiveScene();
    return active && active->Name() == "game";
}

} // namespace bench
