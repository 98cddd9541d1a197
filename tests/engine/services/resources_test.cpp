/*
 * Checks how a resource name turns into bytes, from a folder of .txt files and from an in-memory
 * store behind the same interface. The fixture plants real files inside and around the served
 * folder, so a name that is wrongly let through would find something to return. Each test then
 * compares the loaded bytes, or a nullopt result together with the log lines captured during the
 * call.
 */
#include "engine/base/log.h"
#include "engine/services/file_contents.h"
#include "engine/services/folder_resources.h"
#include "engine/services/memory_resources.h"
#include "engine/services/temp_folder.h"

#include <gtest/gtest.h>

using engine::FolderResources;
using engine::LogCapture;
using engine::LogLevel;
using engine::MemoryResources;
using namespace std::string_literals;

namespace {

class ResourcesTest : public ::testing::Test {
  protected:
    // resources/ is the folder served; everything around it must stay out of reach.
    TempFolder root;
    // Built from root, so it must stay declared after it: members are initialised in declaration
    // order.
    std::filesystem::path folder = root.Path() / "resources";

    void SetUp() override {
        std::filesystem::create_directories(folder / "sub");
        WriteBytes(root.Path() / "secret.txt", "outside");
        // Has no .txt ending on purpose: a name of "secret" plus a NUL would open this file if the
        // path were cut at the NUL before the extension.
        WriteBytes(folder / "secret", "no extension");
        WriteBytes(folder / "sub" / "inner.txt", "nested");
    }

    // Names that would reach a file if they were joined to the folder as they are.
    std::vector<std::string> RefusedNames() const {
        return {"../secret", "..",        "sub/inner", "sub\\inner", (root.Path() / "secret").string(),
                "C:secret",  "secret\0"s, ""};
    }
};

TEST_F(ResourcesTest, FolderResourcesGiveTheBytesAsShipped) {
    // The s suffix keeps the bytes after the embedded NUL; a plain literal would stop at "row".
    const std::string bytes = "Title\r\nrow\0\xff\r\n"s;
    WriteBytes(folder / "00.txt", bytes);
    // Replacing the extension instead of appending one would turn "v1.2" into "v1.txt" and miss
    // this file.
    WriteBytes(folder / "v1.2.txt", "dotted");
    const FolderResources resources(folder);

    EXPECT_EQ(resources.Load("00"), bytes);
    EXPECT_EQ(resources.Load("v1.2"), "dotted");
    EXPECT_EQ(resources.Load("Missing"), std::nullopt);
}

TEST_F(ResourcesTest, NamesThatLeaveTheFolderAreRefusedWithALogLine) {
    const FolderResources folderResources(folder);
    MemoryResources memoryResources;
    // Storing a value under each refused name proves that Load refuses it, rather than merely not
    // finding it.
    for (const auto& name : RefusedNames()) memoryResources.Set(name, "outside");

    for (const engine::IResources* resources :
         std::initializer_list<const engine::IResources*>{&folderResources, &memoryResources}) {
        for (const auto& name : RefusedNames()) {
            SCOPED_TRACE(testing::PrintToString(name));
            LogCapture log;
            EXPECT_EQ(resources->Load(name), std::nullopt);
            EXPECT_EQ(log.Count(LogLevel::Error), 1u);
            EXPECT_TRUE(log.Contains("Refused the resource name"));
        }
    }
}

TEST_F(ResourcesTest, AResourceThatCannotBeReadIsLogged) {
    // A folder under the resource's file name exists but has no bytes to read, which sets this
    // case apart from a missing resource.
    std::filesystem::create_directories(folder / "Broken.txt");
    LogCapture log;

    EXPECT_EQ(FolderResources(folder).Load("Broken"), std::nullopt);

    EXPECT_TRUE(log.Contains("Could not read the resource")) << testing::PrintToString(log.Texts());
}

TEST(MemoryResources, GivesWhatWasSet) {
    MemoryResources resources;
    resources.Set("Dictations", "a\r\nb");
    resources.Set("Dictations", "c\r\nd");

    EXPECT_EQ(resources.Load("Dictations"), "c\r\nd");
    EXPECT_EQ(resources.Load("01"), std::nullopt);
}

} // namespace
