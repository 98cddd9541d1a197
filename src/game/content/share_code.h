#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// A dictation handed from one copy of the game to another as a short text: its instruction string (the
// two information characters, the start column and row, the moves) and, when known, its name and author.
struct SharedDictation {
    std::string Instructions;
    std::string Name;
    std::string Author;

    bool operator==(const SharedDictation&) const = default;
};

// What a code must keep to: the editor's grid and limits, so a code never opens a picture the game could
// not have drawn.
struct ShareCodeLimits {
    static constexpr int GridCells = 21; // columns 0..20, rows 0..20 counted from the top
    static constexpr int LongestRun = 20;
    static constexpr size_t MostMoves = 500;
    static constexpr size_t LongestNameCharacters = 32;
    static constexpr size_t LongestNameBytes = 4 * LongestNameCharacters;
    // Far above the longest code the encoder writes; longer text is refused before it is read.
    static constexpr size_t LongestText = 4096;
};

// Why a text is not a code. `Position` counts the code's characters from 1 (spaces and dashes between
// them are not counted); 0 when the fault has no one place.
struct ShareCodeError {
    enum class Kind {
        Empty,        // nothing but spaces
        TooLong,      // more text than any code
        BadCharacter, // a character outside the code's alphabet, at Position
        Mistyped,     // the check found one wrong character, at Position
        Damaged,      // the check fails and no single character explains it (missing or extra ones)
        NewerVersion, // a version this game does not read
        NotADrawing,  // whole and checked, yet not a picture within the editor's limits
    };
    Kind What = Kind::Damaged;
    size_t Position = 0;

    bool operator==(const ShareCodeError&) const = default;
};

using ShareCodeResult = std::variant<SharedDictation, ShareCodeError>;

// The code's 32 characters: digits and capitals without I, L, O and U, which read like 1, 1, 0 and V.
inline constexpr std::string_view ShareCodeAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
inline constexpr int ShareCodeVersion = 1;

// The code of a dictation, or none when it is outside the limits (too many moves, off the grid, not a
// closed figure, a name too long, not text or holding '<' or '>').
std::optional<std::string> EncodeShareCode(const SharedDictation& dictation);
// The code with the name and author, or without them where the code cannot carry them (a picture stays
// shareable without its name); none only for moves no code holds.
std::optional<std::string> EncodeShareCodeKeepingThePicture(const SharedDictation& dictation);

// Reads a typed, pasted or scanned code, or a link holding one after "#d="; case does not matter, O reads
// as 0 and I or L as 1, and spaces, dashes and line breaks between the characters are skipped.
ShareCodeResult DecodeShareCode(std::string_view text);

// The code in groups of four, for reading out and copying by hand.
std::string GroupedForReading(std::string_view code);

// The link that opens a code in the browser build at `address` (its own fragment replaced); the bare code
// when there is no address.
std::string ShareLinkOf(std::string_view address, std::string_view code);
