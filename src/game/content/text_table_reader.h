#pragma once

#include <string>
#include <string_view>
#include <vector>

// The three sections of a language's text resource.
struct TextTable {
    static constexpr char SectionEnd = '$';
    static constexpr char EntryEnd = ';';

    std::vector<std::string> Names;
    std::vector<std::string> ScreenTexts;
    std::vector<std::string> ColorWords;
};

// Reads a text resource: in each section entries of text ';' and two line-end characters, the section
// closed by '$' and its line end. A damaged resource keeps what was read before the damage, with a log
// line naming the resource, and is never read past its end.
TextTable ReadTextTable(std::string_view text, std::string_view resourceName);
