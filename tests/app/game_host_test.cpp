/*
 * Runs the whole game headless through GameHost and checks what a run leaves behind: its exit
 * code, the files it wrote, the log and the state of the scene. A test fills in AppOptions, mostly
 * with a data folder inside a TempFolder, builds a host from them and usually calls Run, which
 * plays a scripted session, takes the gallery's shots or runs a set number of frames. Where a test
 * needs input or exact frame counts, it drives host.App() directly. The options must be complete
 * before the host is built.
 */
#include "engine/base/log.h"
#include "engine/net/i_web_form.h"
#include "engine/net/outbox_file.h"
#include "engine/services/fifo_reader.h"
#include "engine/services/full_disk.h"
#include "engine/services/temp_folder.h"
#include "engine/services/whole_file.h"
#include "engine/ui/text.h"
#include "gallery/gallery.h"
#include "game_host.h"
#include "support/wait_until.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The data folder lies one level below the temp folder, so pictures and settings written beside it
// do not mix with the game's own files.
AppOptions HeadlessOptions(const TempFolder& data) {
    AppOptions options;
    options.Headless = true;
    options.DataFolder = data.Path() / "data";
    return options;
}

// A missing object and an object without a Text both give "<missing>", so a comparison fails with
// a readable value instead of following a null pointer.
std::string LabelAt(GameHost& host, std::string_view path) {
    auto* object = host.GetWorld().Find(path);
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : "<missing>";
}

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // A directory is listed in no particular order. Sorting puts the numbered pictures in the
    // order of their numbers, and names that start with a letter after them.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(GameHost, ScriptedSessionPlaysTheGameFromTheBootOnAStoreOfItsOwn) {
    TempFolder folder;
    AppOptions options = HeadlessOptions(folder);
    // Without a data folder in the options, the session makes its own store, found below as
    // session/data.
    options.DataFolder.reset();
    options.ScriptSessionFolder = folder.Path() / "session";
    GameHost host(options);
    EXPECT_EQ(host.Run(), 0);
    const auto files = FilesIn(folder.Path() / "session");
    EXPECT_EQ(files.front(), "01-boot.png");
    EXPECT_EQ(files.back(), "data");
    // "data" sorts after the digits, so the last picture is the last entry but one.
    EXPECT_EQ(files[files.size() - 2], "10-quit-question.png");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "session" / "data" / "preferences.json"));
    EXPECT_TRUE(host.GetWorld().Find("Page_8")) << "the back key on the main page asks whether to quit";
}

TEST(GameHost, ScriptedSessionPlaysTheGalleryAndWritesItsPictures) {
    TempFolder folder;
    AppOptions options = HeadlessOptions(folder);
    options.Gallery = true;
    options.ScriptSessionFolder = folder.Path() / "session";
    GameHost host(options);
    EXPECT_EQ(host.Run(), 0);
    const auto files = FilesIn(folder.Path() / "session");
    // Here the options name a data folder, so the session folder holds the eleven pictures and no
    // "data" beside them.
    ASSERT_EQ(files.size(), 11u);
    EXPECT_EQ(files.front(), "01-start.png");
    EXPECT_EQ(files.back(), "11-back-on-the-first-page.png");
    // What the taps did, as a player would see it.
    EXPECT_EQ(LabelAt(host, "Canvas/SafeArea/Page_0/TapCount"), "Tapped 3 times");
    EXPECT_NE(LabelAt(host, "Canvas/SafeArea/Page_0/SliderValue"), "Volume 50 %");
    EXPECT_EQ(LabelAt(host, "Canvas/SafeArea/Page_0/NameField/Text"), "Ann");
    EXPECT_EQ(LabelAt(host, "Canvas/SafeArea/Page_0/LanguageChoice/Label"), "Русский");
    // The script ends on the page it started from, as the name of its last picture says.
    EXPECT_EQ(host.GetWorld().FindObjectOfType<Gallery>()->CurrentPage(), 0);
    EXPECT_GT(host.App().FramesRun(), 200);
}

TEST(GameHost, ShotsWriteOnePicturePerGalleryPage) {
    TempFolder folder;
    AppOptions options = HeadlessOptions(folder);
    options.Gallery = true;
    options.ShotsFolder = folder.Path() / "shots";
    GameHost host(options);
    EXPECT_EQ(host.Run(), 0);
    // The comparison covers the whole folder, so an extra file fails it too. The store is not here
    // because the options place it elsewhere.
    EXPECT_EQ(FilesIn(folder.Path() / "shots"),
              (std::vector<std::string>{"gallery-1-controls.png", "gallery-2-text.png",
                                        "gallery-3-drawing.png", "gallery-4-list.png"}));
}

TEST(GameHost, FramesThenScreenshotOfTheDevicesPixels) {
    TempFolder folder;
    AppOptions options = HeadlessOptions(folder);
    options.Frames = 5;
    options.Device = "iphone-island";
    options.Screenshot = folder.Path() / "shot.png";
    GameHost host(options);
    EXPECT_EQ(host.Run(), 0);
    EXPECT_EQ(host.App().FramesRun(), 5);
    // The screen has the width of the chosen device in pixels, although no window is opened.
    EXPECT_EQ(host.App().GetScreen().Width(), 1179);
    EXPECT_TRUE(std::filesystem::file_size(folder.Path() / "shot.png") > 0);
}

// "--screenshot /dev/stdout | ..." and a FIFO get the picture as a stream; neither is swapped for a file.
TEST(GameHost, AScreenshotIntoAFifoOrADeviceIsWrittenIntoIt) {
    TempFolder folder;
    AppOptions options = HeadlessOptions(folder);
    options.Frames = 1;
    const auto fifo = folder.Path() / "pipe.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto toNull = folder.Path() / "null.png";
    // The link gives the device a .png name inside the temp folder.
    std::filesystem::create_symlink("/dev/null", toNull);
    options.Screenshot = fifo;
    GameHost host(options);
    {
        // The reader has to be there before the run writes its picture, since opening a FIFO for
        // writing normally blocks until someone reads.
        FifoReader reader(fifo);
        EXPECT_EQ(host.Run(), 0);
        // These eight bytes open every PNG file, so the stream began with the picture and not with
        // other output.
        EXPECT_TRUE(reader.Received().starts_with("\x89PNG\r\n\x1a\n")) << reader.Received().size();
    }
    // symlink_status looks at the path itself: a picture saved to a temp file and renamed over it
    // would leave a regular file here.
    EXPECT_EQ(std::filesystem::symlink_status(fifo).type(), std::filesystem::file_type::fifo);
    EXPECT_TRUE(host.App().SaveScreenshot(toNull));
    // status follows the link, so this still sees the device only if the link was written through
    // and not replaced.
    EXPECT_EQ(std::filesystem::status(toNull).type(), std::filesystem::file_type::character);
}

TEST(GameHost, BackKeyOnTheGallerysFirstPageEndsTheRun) {
    TempFolder folder;
    AppOptions options = HeadlessOptions(folder);
    options.Gallery = true;
    GameHost host(options);
    host.App().Run(2);
    host.GetWorld().GetInput().PressKey(engine::Key::Back);
    host.App().Run(10);
    EXPECT_TRUE(host.App().QuitRequested());
    // Two frames pass before the key, the third handles it and requests the quit, and the
    // remaining nine of the ten asked for are not run.
    EXPECT_EQ(host.App().FramesRun(), 3);
}

TEST(GameHost, ScreenshotThatCannotBeWrittenFailsTheRun) {
    TempFolder folder;
    AppOptions options = HeadlessOptions(folder);
    options.Frames = 1;
    // The folder "missing" is never created, so the picture has nowhere to go and the run must
    // return 1.
    options.Screenshot = folder.Path() / "missing" / "shot.png";
    engine::LogCapture log;
    GameHost host(options);
    EXPECT_EQ(host.Run(), 1);
    EXPECT_TRUE(log.Contains("[Screenshot] cannot write"));
}

// The boot saves the player data; when that write fails the run goes on, and the exit code says so.
TEST(GameHost, AFailedSaveOnTheWayGivesAFailureExitCode) {
    TempFolder folder;
    AppOptions options = HeadlessOptions(folder);
    options.Frames = 300;
    engine::LogCapture log;
    GameHost host(options);
    int exitCode = 0;
    {
        // The host is built before the disk fills, so the failure falls within the run. The inner
        // scope ends it before the checks.
        const FullDisk disk(16);
        exitCode = host.Run();
    }
    EXPECT_EQ(exitCode, 1);
    EXPECT_TRUE(log.Contains("[Data Storage] Not saved"));
    // Two messages are expected: one from the save that failed and one that sums up the failed
    // writes of the run.
    EXPECT_TRUE(log.Contains("file writes failed during the run"));
}

TEST(GameHost, ARunWithoutFailedWritesEndsWithZero) {
    TempFolder folder;
    AppOptions options = HeadlessOptions(folder);
    // The same number of frames as in the failing run above, so both reach the save made during
    // the boot.
    options.Frames = 300;
    GameHost host(options);
    EXPECT_EQ(host.Run(), 0);
    // The saved file shows that the run did write, so the zero does not come from a run that had
    // nothing to save.
    EXPECT_TRUE(std::filesystem::is_regular_file(*options.DataFolder / "PlayerData.json"));
}

TEST(GameHost, PicturesGoIntoTheOutboxInTheDataFolderAndWaitWithoutAnAddress) {
    TempFolder folder;
    AppOptions options = HeadlessOptions(folder);
    options.SettingsFile = folder.Path() / "settings.json";
    // The temporary stream closes at the end of this statement, so the settings are complete on
    // disk before the host reads them.
    std::ofstream(*options.SettingsFile) << R"({"webFormAddress": ""})";
    const std::filesystem::path outbox = *options.DataFolder / "Outbox.json";
    {
        GameHost host(options);
        auto* form = host.GetWorld().GetSystem<engine::IWebForm>();
        ASSERT_TRUE(form);
        form->Post({{"entry.474520548", "1.4.0:Cat:Ann:41434547"}});
        // The file may appear some time after Post returns, so the test waits for it while the
        // host is still alive.
        ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(outbox); }));
    }
    // The outbox is read after the host is gone, which also shows that closing the game leaves the
    // waiting post in place.
    EXPECT_EQ(engine::ParseOutbox(*engine::ReadWholeFile(outbox)),
              (std::vector<engine::FormFields>{{{"entry.474520548", "1.4.0:Cat:Ann:41434547"}}}));
}

// Shots set up stores of their own for every picture; the player's data folder is never touched.
TEST(GameHost, ShotsPlayOnAStoreOfTheirOwn) {
    TempFolder folder;
    const char* before = std::getenv("XDG_DATA_HOME");
    // The value is copied because the setenv below may invalidate the pointer; afterwards the
    // pointer only tells whether the variable was set.
    const std::string kept = before ? before : "";
    ::setenv("XDG_DATA_HOME", (folder.Path() / "xdg").c_str(), 1);
    // HeadlessOptions is not used here because it names a data folder. With none named, a run that
    // fell back to the player's folder would leave traces under the redirected XDG_DATA_HOME.
    AppOptions options;
    options.Headless = true;
    options.Gallery = true;
    options.ShotsFolder = folder.Path() / "shots";
    {
        GameHost host(options);
        EXPECT_EQ(host.Run(), 0);
    }
    // The host is already destroyed at this point, so anything it writes while closing still goes
    // to the redirected folder.
    if (before)
        ::setenv("XDG_DATA_HOME", kept.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "xdg" / "dictation"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "shots" / "data"));
}
