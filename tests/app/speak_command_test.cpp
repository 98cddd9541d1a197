#include "engine/services/folder_resources.h"
#include "game/content/catalogue_reader.h"
#include "game/content/share_code.h"
#include "speak_command.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A teacher given a friend's code hears the same dictation as from its number in the catalogue.
TEST(SpeakCommand, ASharedCodeIsReadAsTheCatalogueDictationItHolds) {
    const auto catalogue = ReadCatalogue(engine::FolderResources().Load("Dictations").value_or(""));
    ASSERT_FALSE(catalogue.empty());
    const auto code = EncodeShareCode({catalogue[0].Instructions, "Crown", "Sofia"});
    ASSERT_TRUE(code.has_value());
    const std::filesystem::path folder = testing::TempDir();
    SpeakOptions byId{
        .Id = 0, .Code = "", .Language = "en", .Pace = ReadingPace::Fast, .Out = folder / "by-id.wav"};
    SpeakOptions byCode = byId;
    byCode.Id = -1;
    byCode.Code = *code;
    byCode.Out = folder / "by-code.wav";
    ASSERT_EQ(RunSpeakCommand(byId), 0);
    ASSERT_EQ(RunSpeakCommand(byCode), 0);
    // The same sentences and pauses: the lengths agree to a few samples of the synthesiser's own.
    const double byIdBytes = static_cast<double>(Bytes(byId.Out).size());
    const double byCodeBytes = static_cast<double>(Bytes(byCode.Out).size());
    EXPECT_GT(byIdBytes, 44 + 22050 * 2 * 10.0) << "at least ten seconds of sound";
    EXPECT_NEAR(byCodeBytes, byIdBytes, byIdBytes * 0.01);
}

} // namespace
