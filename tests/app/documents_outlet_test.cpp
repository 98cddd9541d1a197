/*
 * Checks how a finished worksheet becomes a file in the documents folder. DocumentsOutlet::Deliver
 * takes the bytes and a title, writes a PDF under a name not yet taken, hands its path to the
 * opener callback and returns whether and where it was delivered. The tests replace the opener
 * with a lambda that records the call, so no viewer starts. FileNameOf and DocumentsFolder, which
 * settle the name and the folder, are checked by themselves.
 */
#include "documents_outlet.h"
#include "engine/services/file_contents.h"
#include "engine/services/temp_folder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// The span only refers to the caller's text and must not outlive it; the tests pass string
// literals.
std::span<const std::byte> BytesOf(std::string_view text) {
    return std::as_bytes(std::span(text.data(), text.size()));
}

// Sets an environment variable for one test and puts back what was there.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const std::string& value) : name(name) {
        // The old value is copied before setenv, which may invalidate the pointer from getenv. An
        // empty optional means the variable was unset, which the destructor restores differently
        // from an empty value.
        if (const char* old = std::getenv(name)) before = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (before)
            setenv(name, before->c_str(), 1);
        else
            unsetenv(name);
    }
    // A copy would restore the variable a second time, perhaps while the first is still in use.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    // The pointer is kept, not the characters, so the name must outlive this object, as a literal
    // does.
    const char* name;
    std::optional<std::string> before;
};

TEST(DocumentsOutlet, APrintNeverReplacesAFileOfTheSameNameAndOpensTheNewOne) {
    TempFolder folder;
    // The plain name is already taken, so the two deliveries below get the numbers (2) and (3).
    WriteBytes(folder.Path() / "Graphic Dictation - Crown.pdf", "the teacher's own file");
    std::vector<std::filesystem::path> opened;
    DocumentsOutlet outlet(folder.Path(), [&](const std::filesystem::path& file) { opened.push_back(file); });
    const WorksheetDelivery first = outlet.Deliver(BytesOf("%PDF one"), "Graphic Dictation - Crown");
    const WorksheetDelivery second = outlet.Deliver(BytesOf("%PDF two"), "Graphic Dictation - Crown");
    ASSERT_TRUE(first.Delivered);
    ASSERT_TRUE(second.Delivered);
    EXPECT_EQ(first.Where, (folder.Path() / "Graphic Dictation - Crown (2).pdf").string());
    EXPECT_EQ(second.Where, (folder.Path() / "Graphic Dictation - Crown (3).pdf").string());
    EXPECT_EQ(ReadBytes(folder.Path() / "Graphic Dictation - Crown.pdf"), "the teacher's own file");
    EXPECT_EQ(ReadBytes(first.Where), "%PDF one");
    EXPECT_EQ(ReadBytes(second.Where), "%PDF two");
    EXPECT_EQ(opened, (std::vector<std::filesystem::path>{first.Where, second.Where}));
}

TEST(DocumentsOutlet, AFolderThatCannotBeWrittenIsReportedAndNothingIsOpened) {
    TempFolder folder;
    WriteBytes(folder.Path() / "file", "");
    bool opened = false;
    // The parent of the target is a regular file, so the folder cannot be created whatever rights
    // the user running the test has.
    DocumentsOutlet outlet(folder.Path() / "file" / "below",
                           [&](const std::filesystem::path&) { opened = true; });
    EXPECT_FALSE(outlet.Deliver(BytesOf("%PDF"), "Crown").Delivered);
    EXPECT_FALSE(opened);
}

TEST(DocumentsOutlet, APicturesNameBecomesAFileNameThatStaysInTheFolder) {
    struct Case {
        std::string name;
        std::string file;
    };
    std::string ninety;
    // Each letter takes two bytes in UTF-8, so 45 of them make 90 bytes. The limit is 80 bytes and
    // a cut never splits a letter: 40 letters fit exactly, but after the one-byte "x" only 39 do,
    // which gives 1 + 78 = 79 bytes.
    for (int k = 0; k < 45; ++k) ninety += "Ж";
    for (const auto& [name, file] : std::vector<Case>{
             {"Graphic Dictation - Crown", "Graphic Dictation - Crown"},
             {"../../etc/passwd", "etcpasswd"},
             {"a/b\\c", "abc"},
             {".hidden", "hidden"},
             {"tab\there\nline", "tabhereline"},
             {"", "Dictation"},
             {" / ", "Dictation"},
             {ninety, ninety.substr(0, 80)},
             {"x" + ninety, "x" + ninety.substr(0, 78)},
         })
        EXPECT_EQ(DocumentsOutlet::FileNameOf(name), file) << name;
}

TEST(DocumentsOutlet, TheDocumentsFolderIsTheDesktopsOwnOrElseTheHomeFolder) {
    TempFolder home;
    // Both variables point into the temp folder, so the tester's own desktop settings play no part
    // in the result.
    ScopedVariable homeVariable("HOME", home.Path().string());
    ScopedVariable config("XDG_CONFIG_HOME", (home.Path() / "config").string());
    EXPECT_EQ(DocumentsFolder(), home.Path()) << "no user-dirs.dirs";
    std::filesystem::create_directories(home.Path() / "config");
    WriteBytes(home.Path() / "config" / "user-dirs.dirs",
               "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
               "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    // The entry names $HOME/Dokumente, which does not exist yet; the same entry takes effect once
    // the folder is created below.
    EXPECT_EQ(DocumentsFolder(), home.Path()) << "the folder named is not there";
    std::filesystem::create_directories(home.Path() / "Dokumente");
    EXPECT_EQ(DocumentsFolder(), home.Path() / "Dokumente");
    WriteBytes(home.Path() / "config" / "user-dirs.dirs",
               "XDG_DOCUMENTS_DIR=\"" + home.Path().string() + "\"\n");
    EXPECT_EQ(DocumentsFolder(), home.Path());
}

} // namespace
