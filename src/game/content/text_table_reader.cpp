/*
 * Splits a language's text resource into its three lists in one forward pass, moving to the next
 * list at each section end. On damage it returns the table as filled so far, so later sections may
 * be empty.
 */
#include "game/content/text_table_reader.h"

#include "engine/base/log.h"
#include "game/content/line_end.h"

#include <array>
#include <fmt/format.h>

TextTable ReadTextTable(std::string_view text, std::string_view resourceName) {
    TextTable table;
    const std::array<std::vector<std::string>*, 3> sections{&table.Names, &table.ScreenTexts,
                                                            &table.ColorWords};
    // LineEndReader keeps just a view of this name, so the string has to outlive lineEnds; a
    // temporary passed in directly would leave the view dangling.
    const std::string what = fmt::format("text table \"{}\"", resourceName);
    LineEndReader lineEnds(what);
    size_t position = 0;
    for (size_t section = 0; section < sections.size(); ++section) {
        while (true) {
            if (position >= text.size()) {
                engine::Log::Warning("[Localization] text table \"{}\" ends inside section {}", resourceName,
                                     section + 1);
                return table;
            }
            if (text[position] == TextTable::SectionEnd) break;
            const size_t semicolon = text.find(TextTable::EntryEnd, position);
            if (semicolon == std::string_view::npos) {
                engine::Log::Warning(
                    "[Localization] text table \"{}\" has an entry without its ';' in section {}",
                    resourceName, section + 1);
                return table;
            }
            sections[section]->emplace_back(text.substr(position, semicolon - position));
            position = lineEnds.Skip(text, semicolon + 1);
        }
        // Steps over the section's closing character and its line end, so the next section starts
        // at its first entry.
        position = lineEnds.Skip(text, position + 1);
    }
    return table;
}
