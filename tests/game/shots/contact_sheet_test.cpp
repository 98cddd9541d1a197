#include "engine/ui/ui_line_renderer.h"
#include "game/content/languages.h"
#include "game/shots/contact_sheet.h"
#include "support/game_screen_harness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The shipped catalogue on the desktop window: two columns of three pictures a page.
TEST(ContactSheet, PutsEveryPictureOnAPageNumberedAndNamedAsThePreviewDrawsIt) {
    GameScreenHarness game;
    game.UseShippedResources();
    game.Launch();
    const std::vector<CataloguePicture> pictures = CataloguePictures(game.Game());
    ASSERT_GE(pictures.size(), 60u);
    EXPECT_EQ(pictures[0].Name, "Корона") << "named in the language the game shows";
    EXPECT_EQ(pictures[0].Points.size(), 8u) << "the crown's start and its seven moves";

    std::vector<std::string> written;
    const ShotCamera camera{[&game](int frames) { game.StepFrames(frames); },
                            [&written](const std::filesystem::path& file) {
                                written.push_back(file.filename().string());
                                return true;
                            }};
    const auto problems = WriteContactSheets(game.World(), camera, "sheets", "01");

    EXPECT_TRUE(problems.empty());
    constexpr size_t perPage = 6;
    // Division rounded up: 60 pictures give (60 + 5) / 6 = 10 pages, and 61 give 66 / 6 = 11.
    ASSERT_EQ(written.size(), (pictures.size() + perPage - 1) / perPage);
    EXPECT_EQ(written.front(), "contact-sheet-01-1.png");
    EXPECT_EQ(written.back(), "contact-sheet-01-" + std::to_string(written.size()) + ".png");
    // The last page is on the screen now: it holds the last pictures, each with its number and name.
    const size_t last = pictures.size() - 1;
    EXPECT_EQ(game.Label("Name " + std::to_string(last)), std::to_string(last) + ". Giraffe");
    const auto* line =
        game.Get("Picture " + std::to_string(last) + "/Line").GetComponent<engine::UILineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Points().size(), pictures[last].Points.size());
    // Steps back to the final picture of the previous page. With 62 pictures, last is 61 and 61 %
    // 6 is 1, so this looks for picture 59, which closed the page of 54 to 59.
    EXPECT_EQ(game.Find("Picture " + std::to_string(last - (last % perPage) - 1)), nullptr)
        << "a picture of the page before";
}

} // namespace
