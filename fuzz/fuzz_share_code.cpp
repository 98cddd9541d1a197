// A share code from a friend: any text is read as a picture within the editor's limits or refused, and a
// picture read writes back to a code that reads as the same picture.
#include "fuzz_check.h"
#include "game/content/share_code.h"

#include <cstdint>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    const ShareCodeResult result = DecodeShareCode(TextOf(data, size));
    if (const auto* error = std::get_if<ShareCodeError>(&result)) {
        Require(error->Position <= size, "a named place lies within the text");
        return 0;
    }
    const auto& dictation = std::get<SharedDictation>(result);
    Require(dictation.Instructions.size() <= 4 + 2 * ShareCodeLimits::MostMoves,
            "at most the editor's moves");
    Require(dictation.Name.size() <= ShareCodeLimits::LongestNameBytes, "a name the editor could take");
    Require(dictation.Author.size() <= ShareCodeLimits::LongestNameBytes, "an author the editor could take");
    const auto code = EncodeShareCode(dictation);
    Require(code.has_value(), "a picture read can be shared again");
    const ShareCodeResult again = DecodeShareCode(*code);
    Require(std::holds_alternative<SharedDictation>(again) && std::get<SharedDictation>(again) == dictation,
            "the code written reads as the same picture");
    return 0;
}
