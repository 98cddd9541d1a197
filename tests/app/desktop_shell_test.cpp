#include "desktop_shell.h"
#include "engine/services/file_contents.h"
#include "engine/services/temp_folder.h"

#include <chrono>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

// An opener that behaves like a browser kept in the foreground: it notes the address it was given and
// stays until the test opens its gate.
std::filesystem::path ForegroundOpener(const TempFolder& folder) {
    const auto script = folder.Path() / "opener";
    // It also ends when its folder goes, so a failing run leaves no process behind.
    WriteBytes(script,
               "#!/bin/sh\nhere=$(dirname \"$0\")\n"
               "printf '%s' \"$1\" > \"$here/address.tmp\" && mv \"$here/address.tmp\" \"$here/address\"\n"
               "while [ -d \"$here\" ] && [ ! -e \"$here/gate\" ]; do sleep 0.02; done\n"
               "[ -d \"$here\" ] && touch \"$here/done\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}

bool AppearsWithin(const std::filesystem::path& file, std::chrono::seconds limit) {
    for (auto waited = 0ms; waited < limit; waited += 20ms) {
        if (std::filesystem::exists(file)) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

TEST(DesktopShell, OpeningAPageNeverWaitsForTheBrowser) {
    TempFolder folder;
    DesktopShell shell([] {}, ForegroundOpener(folder).string());
    std::promise<void> returned;
    std::thread open([&] {
        shell.OpenUrl("https://example.com/privacy");
        returned.set_value();
    });
    const bool returnedWhileTheBrowserStays =
        returned.get_future().wait_for(10s) == std::future_status::ready;
    // The gate lets a waiting opener go, so a failing run still ends.
    WriteBytes(folder.Path() / "gate", "");
    open.join();

    EXPECT_TRUE(returnedWhileTheBrowserStays);
    ASSERT_TRUE(AppearsWithin(folder.Path() / "address", 10s));
    EXPECT_EQ(ReadBytes(folder.Path() / "address"), "https://example.com/privacy");
    EXPECT_TRUE(AppearsWithin(folder.Path() / "done", 10s)) << "the opener let go at the gate";
}

} // namespace

namespace {

// A worksheet's path reaches the viewer whole as its one argument: spaces, quotes and a shell's `$(...)`
// are only characters of the name.
TEST(DesktopShell, AFileOpensWithItsPathAsOneArgumentAndNoShell) {
    TempFolder folder;
    DesktopShell shell([] {}, ForegroundOpener(folder).string());
    WriteBytes(folder.Path() / "gate", "");
    const auto file = folder.Path() / "Graphic Dictation - it's $(touch pwned) \"Crown\".pdf";
    shell.OpenFile(file);
    ASSERT_TRUE(AppearsWithin(folder.Path() / "address", 10s));
    EXPECT_EQ(ReadBytes(folder.Path() / "address"), file.string());
    EXPECT_TRUE(AppearsWithin(folder.Path() / "done", 10s));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "pwned"));
}

} // namespace
