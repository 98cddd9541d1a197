#include "engine/services/temp_folder.h"
#include "game/content/share_code.h"
#include "game/game_manager.h"
#include "game_host.h"
#include "support/command_output.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

constexpr std::string_view webApp = "https://play.example.org/dictation/";

// The program started with a friend's code, as `dictation --open CODE` starts it, the language chosen and
// the notice accepted, then the board's share control: its QR code on the screen, read by a standard reader.
TEST(ShareShot, TheQrCodeOnTheScreenReadsAsTheLinkToThePicture) {
    if (std::system("command -v zbarimg >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    TempFolder folder;
    const std::string code =
        EncodeShareCode({"22003432343295C791", "Корона", "Sofia, 2nd grade"}).value_or("");
    ASSERT_FALSE(code.empty());
    const auto settings = folder.Path() / "settings.json";
    std::ofstream(settings) << R"({"webAppAddress": ")" << webApp << R"(", "ads": {"isCanShowAds": false}})";
    AppOptions options;
    options.Headless = true;
    options.DataFolder = folder.Path() / "data";
    options.SettingsFile = settings;
    options.OpenCode = GroupedForReading(code);
    GameHost host(options);
    GameManager* game = nullptr;
    for (int frame = 0; frame < 2000 && !game; ++frame) {
        host.App().Run(1);
        game = host.GetWorld().FindObjectOfType<GameManager>();
    }
    ASSERT_NE(game, nullptr);
    host.App().Run(2);
    game->ChangeLocalizationFirst("01");
    game->ContinueFromPrivacyPolicy();
    host.App().Run(30);
    game->ShowShare();
    host.App().Run(30);
    const auto shot = folder.Path() / "share.png";
    ASSERT_TRUE(host.App().SaveScreenshot(shot));
    EXPECT_EQ(CommandOutput("zbarimg --raw -q " + shot.string() + " 2>/dev/null"),
              std::string(webApp) + "#d=" + code + "\n");
}

} // namespace
