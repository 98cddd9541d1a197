#include "engine/services/file_contents.h"
#include "options.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>

// Every option the program's help lists is explained in the manual page as well.
TEST(ManualPage, ExplainsEveryOptionOfTheHelp) {
    std::string page = ReadBytes(DICTATION_MANUAL_PAGE);
    ASSERT_FALSE(page.empty()) << DICTATION_MANUAL_PAGE;
    // roff writes a hyphen that must stay one as "\-".
    for (size_t at = page.find("\\-"); at != std::string::npos; at = page.find("\\-", at)) page.erase(at, 1);

    const std::string help = UsageText();
    const std::regex option(R"(--[a-z][a-z-]*)");
    std::set<std::string> listed;
    for (auto match = std::sregex_iterator(help.begin(), help.end(), option); match != std::sregex_iterator();
         ++match)
        listed.insert(match->str());
    EXPECT_GT(listed.size(), 15u) << help;
    for (const std::string& name : listed)
        EXPECT_TRUE(std::regex_search(page, std::regex("\\.B[IR]? " + name + "\\b")))
            << name << " is not in the manual page";
    EXPECT_NE(page.find(".B dictation speak"), std::string::npos);
}
