/*
 * Turns a dictation into a short text of 32 different characters and back, refusing both ways
 * whatever lies outside the editor's limits. Encoding parses the instruction string into a
 * Picture, packs it bit by bit through BitWriter and appends check characters computed over the
 * result. Decoding strips separators, compares the check characters before it looks at the
 * version, and only then lets ReadPayload take the fields through BitReader. Both sides must keep
 * the same order and width of fields, since nothing in the stream marks where a field begins.
 */
#include "game/content/share_code.h"

#include "game/content/direction.h"

#include <array>
#include <cstdint>
#include <vector>

// The code is a stream of bits cut into 5-bit characters, then five check characters:
//   version 5 | has name 1 | has author 1 | information = start + 2 1 | start column 5 | start row 5 |
//   [first and second information digit 6 + 6] | moves - 1 9 | per move: direction - 1 3, run length |
//   [name bytes - 1 7, bytes 8 each] | [author the same] | zeros up to a whole character.
// A run of 1..4 cells takes 0 + 2 bits, 5..8 takes 10 + 2 bits, 9..24 takes 11 + 4 bits: most runs are short.
namespace {

constexpr int SymbolBits = 5;
constexpr size_t CheckSymbols = 5;
// A prime above the number of characters a code can have, so one wrong character shows where it is: the
// plain sum moves by its error, the sum weighted by place by the error times its place.
constexpr uint32_t CheckModulus = 2039;
// Places 1..2038 all have different non-zero remainders, so the weighted sum can tell one place
// from another.
constexpr size_t LongestPayload = CheckModulus - 1;
// A start at column 5, row 8 with information 7 and 10 is the default: one flag bit stands for it
// and the twelve bits of the two digits are left out.
constexpr int InformationMargin = 2;

class BitWriter {
  public:
    // Writes the low `bits` bits, highest first, and opens a new symbol at each multiple of five.
    // Put(5, 3) on an empty writer gives 10100, that is 20. Higher bits of the value are dropped
    // silently, so callers must pass values that fit.
    void Put(uint32_t value, int bits) {
        for (int k = bits - 1; k >= 0; --k, ++length) {
            if (length % SymbolBits == 0) symbols.push_back(0);
            if (((value >> k) & 1U) != 0)
                symbols.back() |= static_cast<uint8_t>(1U << (SymbolBits - 1 - length % SymbolBits));
        }
    }
    // The bits in 5-bit characters, the last one filled with zeros.
    const std::vector<uint8_t>& Symbols() const { return symbols; }

  private:
    std::vector<uint8_t> symbols;
    size_t length = 0;
};

class BitReader {
  public:
    // Keeps a reference: the vector must outlive the reader and not be changed while it is read.
    explicit BitReader(const std::vector<uint8_t>& symbols) : symbols(symbols) {}
    // Reads past the end as a failure, never as bits that are not there.
    std::optional<uint32_t> Take(int bits) {
        // Tested before a bit is taken, so a failed read leaves the position as it was. A narrower
        // read could then still succeed, which is why callers must test each result.
        if (position + static_cast<size_t>(bits) > symbols.size() * SymbolBits) return std::nullopt;
        uint32_t value = 0;
        for (int k = 0; k < bits; ++k, ++position) {
            const uint8_t symbol = symbols[position / SymbolBits];
            value = value << 1 | ((symbol >> (SymbolBits - 1 - position % SymbolBits)) & 1U);
        }
        return value;
    }
    // Only the zeros that fill the last character may follow the content.
    bool OnlyPaddingLeft() {
        // With 23 bits read from five characters, two are left and must be zero. Five or more left
        // would be a whole extra character, which BitWriter does not produce.
        const size_t left = symbols.size() * SymbolBits - position;
        if (left >= SymbolBits) return false;
        const auto padding = Take(static_cast<int>(left));
        return padding && *padding == 0;
    }

  private:
    const std::vector<uint8_t>& symbols;
    size_t position = 0;
};

struct Checks {
    uint32_t Sum = 0;
    uint32_t Weighted = 0;
};

Checks ChecksOf(const std::vector<uint8_t>& payload) {
    Checks checks;
    for (size_t k = 0; k < payload.size(); ++k) {
        checks.Sum = (checks.Sum + payload[k]) % CheckModulus;
        // The weight starts at 1, as an error at weight 0 would not move this sum. Content 3, 5
        // gives Sum 8 and Weighted 3 * 1 + 5 * 2 = 13.
        checks.Weighted = static_cast<uint32_t>((checks.Weighted + (k + 1) * payload[k]) % CheckModulus);
    }
    return checks;
}

// The low ten bits of each sum in characters of their own, their top bits together in the last one, so a
// wrong check character never reads as a wrong character of the content.
std::array<uint8_t, CheckSymbols> CheckSymbolsOf(const Checks& checks) {
    // Each sum is below 2039 and fits eleven bits. A Sum of 1100 gives 2 and 12, and its eleventh
    // bit becomes 16 in the last character, whose three lowest bits stay zero.
    return {static_cast<uint8_t>(checks.Sum >> 5 & 31U), static_cast<uint8_t>(checks.Sum & 31U),
            static_cast<uint8_t>(checks.Weighted >> 5 & 31U), static_cast<uint8_t>(checks.Weighted & 31U),
            static_cast<uint8_t>((checks.Sum >> 10 & 1U) << 4 | (checks.Weighted >> 10 & 1U) << 3)};
}

// The value must not be a multiple of the modulus, which has no inverse; WrongCharacter tests for
// a zero error first. Squaring walks the eleven bits of the exponent 2037, and each product stays
// below 2039 * 2039, well inside 32 bits.
uint32_t Inverse(uint32_t value) {
    // Fermat: value^(p-2) mod p.
    uint32_t result = 1, base = value % CheckModulus;
    for (uint32_t exponent = CheckModulus - 2; exponent != 0; exponent >>= 1) {
        if ((exponent & 1U) != 0) result = result * base % CheckModulus;
        base = base * base % CheckModulus;
    }
    return result;
}

// Small letters are raised before the look-alikes are tested, so 'o' and 'l' are read as well. 'U'
// has no look-alike here and gives none.
std::optional<int> SymbolValue(char ch) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    if (ch == 'O') return 0;
    if (ch == 'I' || ch == 'L') return 1;
    const size_t at = ShareCodeAlphabet.find(ch);
    if (at == std::string_view::npos) return std::nullopt;
    return static_cast<int>(at);
}

bool IsSeparator(char ch) {
    return ch == ' ' || ch == '-' || ch == '\t' || ch == '\r' || ch == '\n';
}

// One base-36 digit, capitals only: '7' is 7 and 'K' is 20. This is wider than the grid or a run
// allows, so IsDrawable narrows it afterwards.
std::optional<int> CountDigitValue(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'Z') return ch - 'A' + 10;
    return std::nullopt;
}

// Holds for 0..35 only; 36 would give the character after 'Z'.
char CountDigit(int value) {
    return static_cast<char>(value < 10 ? '0' + value : 'A' + value - 10);
}

// Text a label can show as it is: well-formed UTF-8 without control characters or the angle brackets of
// rich-text tags, at most the editor's length.
bool IsShowableName(std::string_view text) {
    // The limit of 128 bytes is also the most PutText can store, as its seven bits hold the length
    // minus one.
    if (text.size() > ShareCodeLimits::LongestNameBytes) return false;
    size_t characters = 0;
    for (size_t k = 0; k < text.size(); ++characters) {
        const auto lead = static_cast<uint8_t>(text[k]);
        size_t length = 0;
        uint32_t point = 0;
        if (lead < 0x80) {
            length = 1, point = lead;
        } else if ((lead & 0xE0U) == 0xC0) {
            length = 2, point = lead & 0x1FU;
        } else if ((lead & 0xF0U) == 0xE0) {
            length = 3, point = lead & 0x0FU;
        } else if ((lead & 0xF8U) == 0xF0) {
            length = 4, point = lead & 0x07U;
        } else {
            return false;
        }
        // Tested before the following bytes are read, so a character cut off by the end of the
        // text is refused and not read past it.
        if (k + length > text.size()) return false;
        for (size_t j = 1; j < length; ++j) {
            const auto next = static_cast<uint8_t>(text[k + j]);
            if ((next & 0xC0U) != 0x80) return false;
            point = point << 6 | (next & 0x3FU);
        }
        // The smallest point each length may carry. Without it the bytes C0 BC would pass as a
        // second spelling of '<', whose point 0x3C belongs in one byte.
        constexpr std::array<uint32_t, 5> smallest{0, 0, 0x80, 0x800, 0x10000};
        if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        if (point < 0x20 || (point >= 0x7F && point < 0xA0) || point == '<' || point == '>') return false;
        k += length;
    }
    return characters <= ShareCodeLimits::LongestNameCharacters;
}

struct Move {
    int Direction; // 0..7
    int Run;
};

// The parsed form between the instruction string and the bits. It can hold numbers off the grid
// while it is being filled, so PictureOf and ReadPayload both put it through IsDrawable before it
// is used.
struct Picture {
    int Column = 0, Row = 0;
    int FirstInformation = 0, SecondInformation = 0;
    std::vector<Move> Moves;
};

// A closed figure of 1..500 runs of 1..20 cells that never leaves the grid.
bool IsDrawable(const Picture& picture) {
    const auto onGrid = [](int value) { return value >= 0 && value < ShareCodeLimits::GridCells; };
    if (picture.Moves.empty() || picture.Moves.size() > ShareCodeLimits::MostMoves) return false;
    if (!onGrid(picture.Column) || !onGrid(picture.Row)) return false;
    int column = picture.Column, row = picture.Row;
    for (const Move& move : picture.Moves) {
        if (move.Run < 1 || move.Run > ShareCodeLimits::LongestRun) return false;
        // The index needs no test here: DirectionIndex and a read of three bits both give 0..7.
        const engine::Vector2 step = directionSteps[static_cast<size_t>(move.Direction)];
        // Rows count downwards from the top, the steps upwards.
        column += static_cast<int>(step.x) * move.Run;
        row -= static_cast<int>(step.y) * move.Run;
        // Testing the end of each run is enough, because a straight line between two cells of the
        // square grid stays inside it.
        if (!onGrid(column) || !onGrid(row)) return false;
    }
    return column == picture.Column && row == picture.Row;
}

// "77553337" reads as information 7 and 7, start column 5 and row 5, then 3 cells right and 3
// cells left, which closes the figure. An odd length is refused because moves come in pairs, and a
// header without moves fails in IsDrawable.
std::optional<Picture> PictureOf(std::string_view instructions) {
    if (instructions.size() < 4 || instructions.size() % 2 != 0) return std::nullopt;
    const auto first = CountDigitValue(instructions[0]), second = CountDigitValue(instructions[1]);
    const auto column = CountDigitValue(instructions[2]), row = CountDigitValue(instructions[3]);
    if (!first || !second || !column || !row) return std::nullopt;
    Picture picture{*column, *row, *first, *second, {}};
    for (size_t k = 4; k < instructions.size(); k += 2) {
        const auto run = CountDigitValue(instructions[k]);
        const auto direction = DirectionIndex(instructions[k + 1]);
        if (!run || !direction) return std::nullopt;
        picture.Moves.push_back({static_cast<int>(*direction), *run});
    }
    if (!IsDrawable(picture)) return std::nullopt;
    return picture;
}

// Writes the layout PictureOf reads: run before direction, while the bit stream has the direction
// first.
std::string InstructionsOf(const Picture& picture) {
    std::string text{CountDigit(picture.FirstInformation), CountDigit(picture.SecondInformation),
                     CountDigit(picture.Column), CountDigit(picture.Row)};
    for (const Move& move : picture.Moves) {
        text += CountDigit(move.Run);
        text += static_cast<char>('1' + move.Direction);
    }
    return text;
}

// There is one flag for both digits, so when only one of them differs both are written out.
bool InformationIsDefault(const Picture& picture) {
    return picture.FirstInformation == picture.Column + InformationMargin &&
           picture.SecondInformation == picture.Row + InformationMargin;
}

// A run of 3 becomes 0 10, 7 becomes 10 10 and 20 becomes 11 1011. The run must be at least 1, or
// the subtraction would wrap; PictureOf has refused smaller ones by then.
void PutRun(BitWriter& writer, int run) {
    if (run <= 4) {
        writer.Put(0, 1), writer.Put(static_cast<uint32_t>(run - 1), 2);
    } else if (run <= 8) {
        writer.Put(2, 2), writer.Put(static_cast<uint32_t>(run - 5), 2);
    } else {
        writer.Put(3, 2), writer.Put(static_cast<uint32_t>(run - 9), 4);
    }
}

// Mirrors PutRun. The longest form reaches 15 + 9 = 24, so runs of 21..24 can come out of here and
// are left for IsDrawable to refuse.
std::optional<int> TakeRun(BitReader& reader) {
    const auto longer = reader.Take(1);
    if (!longer) return std::nullopt;
    if (*longer == 0) {
        const auto low = reader.Take(2);
        return low ? std::optional<int>(static_cast<int>(*low) + 1) : std::nullopt;
    }
    const auto longest = reader.Take(1);
    if (!longest) return std::nullopt;
    const auto low = reader.Take(*longest == 0 ? 2 : 4);
    if (!low) return std::nullopt;
    return static_cast<int>(*low) + (*longest == 0 ? 5 : 9);
}

// Needs 1 to 128 bytes. "Cat" stores the length 2 and takes 7 + 24 = 31 bits. An empty text would
// wrap the length, so it is marked by a cleared flag and not written.
void PutText(BitWriter& writer, std::string_view text) {
    writer.Put(static_cast<uint32_t>(text.size() - 1), 7);
    for (char ch : text) writer.Put(static_cast<uint8_t>(ch), 8);
}

std::optional<std::string> TakeText(BitReader& reader) {
    const auto length = reader.Take(7);
    if (!length) return std::nullopt;
    std::string text;
    // `<=` because the stored length is one less than the real one.
    for (uint32_t k = 0; k <= *length; ++k) {
        const auto byte = reader.Take(8);
        if (!byte) return std::nullopt;
        text += static_cast<char>(*byte);
    }
    if (!IsShowableName(text)) return std::nullopt;
    return text;
}

std::optional<SharedDictation> ReadPayload(const std::vector<uint8_t>& payload) {
    BitReader reader(payload);
    // Declarators are initialised from left to right, so these reads follow the order of the
    // stream. Reordering them would change what each one gets.
    const auto hasName = reader.Take(1), hasAuthor = reader.Take(1), defaultInformation = reader.Take(1);
    const auto column = reader.Take(5), row = reader.Take(5);
    if (!hasName || !hasAuthor || !defaultInformation || !column || !row) return std::nullopt;
    Picture picture{static_cast<int>(*column), static_cast<int>(*row), 0, 0, {}};
    if (*defaultInformation != 0) {
        picture.FirstInformation = picture.Column + InformationMargin;
        picture.SecondInformation = picture.Row + InformationMargin;
    } else {
        const auto first = reader.Take(6), second = reader.Take(6);
        // Six bits reach 63, but the instruction string has one base-36 digit for each, which ends
        // at 35.
        if (!first || !second || *first > 35 || *second > 35) return std::nullopt;
        picture.FirstInformation = static_cast<int>(*first);
        picture.SecondInformation = static_cast<int>(*second);
    }
    const auto moves = reader.Take(9);
    // Stored as one less, so 499 means 500 moves; nine bits could claim up to 512.
    if (!moves || *moves + 1 > ShareCodeLimits::MostMoves) return std::nullopt;
    for (uint32_t k = 0; k <= *moves; ++k) {
        const auto direction = reader.Take(3);
        const auto run = direction ? TakeRun(reader) : std::nullopt;
        if (!run) return std::nullopt;
        picture.Moves.push_back({static_cast<int>(*direction), *run});
    }
    if (!IsDrawable(picture)) return std::nullopt;
    // A default information that does not fit one digit would not have been written as default.
    if (InformationIsDefault(picture) != (*defaultInformation != 0)) return std::nullopt;
    // Comes after IsDrawable, which makes sure that the start and the runs fit one digit each.
    SharedDictation dictation{InstructionsOf(picture), {}, {}};
    if (*hasName != 0) {
        auto name = TakeText(reader);
        if (!name) return std::nullopt;
        dictation.Name = std::move(*name);
    }
    if (*hasAuthor != 0) {
        auto author = TakeText(reader);
        if (!author) return std::nullopt;
        dictation.Author = std::move(*author);
    }
    if (!reader.OnlyPaddingLeft()) return std::nullopt;
    return dictation;
}

// The code's characters after "#d=" in a link, or the whole text.
std::string_view CodePart(std::string_view text) {
    // "page#d=14MM&x=1" gives "14MM". Without an ampersand find returns npos and substr takes
    // everything to the end.
    constexpr std::string_view marker = "#d=";
    const size_t at = text.find(marker);
    if (at == std::string_view::npos) return text;
    text.remove_prefix(at + marker.size());
    return text.substr(0, text.find('&'));
}

// Where one wrong character lies: in the content when the sums moved as one character's error moves them,
// else among the check characters when exactly one differs from what the content gives.
std::optional<size_t> WrongCharacter(const std::vector<uint8_t>& payload,
                                     const std::array<uint8_t, CheckSymbols>& stored) {
    // Joins the sums again as CheckSymbolsOf split them: 2, 12 and a last character of 16 give 64
    // + 12 + 1024 = 1100.
    const uint32_t storedSum =
        static_cast<uint32_t>(stored[0]) << 5 | stored[1] | (stored[4] >> 4 & 1U) << 10;
    const uint32_t storedWeighted =
        static_cast<uint32_t>(stored[2]) << 5 | stored[3] | (stored[4] >> 3 & 1U) << 10;
    const Checks found = ChecksOf(payload);
    // Eleven bits reach 2047 while a real sum ends at 2038, so a larger one means the check
    // characters themselves are wrong.
    if (storedSum < CheckModulus && storedWeighted < CheckModulus) {
        // The modulus is added first to keep the unsigned subtraction from wrapping.
        const uint32_t error = (found.Sum + CheckModulus - storedSum) % CheckModulus;
        const uint32_t weightedError = (found.Weighted + CheckModulus - storedWeighted) % CheckModulus;
        // One character is off by at most 31. Too large a character gives an error of 1..31, too
        // small a one gives 2008..2038.
        const bool small = error != 0 && (error <= 31 || error >= CheckModulus - 31);
        if (small) {
            // Typing 9 for 5 at place 3 moves the plain sum by 4 and the weighted one by 12; 12
            // divided by 4 modulo 2039 is 3.
            const size_t place = weightedError * Inverse(error) % CheckModulus;
            if (place >= 1 && place <= payload.size()) {
                const int typed = payload[place - 1];
                // An error of 2037 stands for -2, so the meant value is the typed one plus 2. A
                // result outside 0..31 is no character, and the place is dropped.
                const int meant = error <= 31 ? typed - static_cast<int>(error)
                                              : typed + static_cast<int>(CheckModulus - error);
                if (meant >= 0 && meant < 32) return place;
            }
        }
    }
    // If the content is right, its own check characters differ from the stored ones just where the
    // slip is. Two or more differences leave no single place to name. At least one exists, since
    // DecodeShareCode comes here only on a mismatch.
    const auto expected = CheckSymbolsOf(found);
    std::optional<size_t> differing;
    for (size_t k = 0; k < CheckSymbols; ++k) {
        if (expected[k] == stored[k]) continue;
        if (differing) return std::nullopt;
        // Positions run on from the content: after 40 characters the first check character is
        // number 41.
        differing = payload.size() + k + 1;
    }
    return differing;
}

} // namespace

std::optional<std::string> EncodeShareCode(const SharedDictation& dictation) {
    const auto picture = PictureOf(dictation.Instructions);
    if (!picture) return std::nullopt;
    // A refused text fails the whole code here; EncodeShareCodeKeepingThePicture is the one that
    // tries again without it.
    for (const std::string& text : {dictation.Name, dictation.Author})
        if (!text.empty() && !IsShowableName(text)) return std::nullopt;
    BitWriter writer;
    // Fills exactly one character, which lets DecodeShareCode read the version from symbols[0]
    // without a BitReader.
    writer.Put(ShareCodeVersion, SymbolBits);
    const bool defaultInformation = InformationIsDefault(*picture);
    writer.Put(dictation.Name.empty() ? 0 : 1, 1);
    writer.Put(dictation.Author.empty() ? 0 : 1, 1);
    writer.Put(defaultInformation ? 1 : 0, 1);
    writer.Put(static_cast<uint32_t>(picture->Column), 5);
    writer.Put(static_cast<uint32_t>(picture->Row), 5);
    if (!defaultInformation) {
        writer.Put(static_cast<uint32_t>(picture->FirstInformation), 6);
        writer.Put(static_cast<uint32_t>(picture->SecondInformation), 6);
    }
    // One less than the count, so that 500 moves fit nine bits; PictureOf has ruled out an empty
    // list.
    writer.Put(static_cast<uint32_t>(picture->Moves.size() - 1), 9);
    for (const Move& move : picture->Moves) {
        writer.Put(static_cast<uint32_t>(move.Direction), 3);
        PutRun(writer, move.Run);
    }
    if (!dictation.Name.empty()) PutText(writer, dictation.Name);
    if (!dictation.Author.empty()) PutText(writer, dictation.Author);
    // "77553337" without name and author gives the characters 14MM0AB4. Their sums are 70 and 318,
    // which add 269Y0, so the code is 14MM0AB4269Y0.
    const std::vector<uint8_t> payload = writer.Symbols();
    std::string code;
    for (uint8_t symbol : payload) code += ShareCodeAlphabet[symbol];
    for (uint8_t symbol : CheckSymbolsOf(ChecksOf(payload))) code += ShareCodeAlphabet[symbol];
    return code;
}

std::optional<std::string> EncodeShareCodeKeepingThePicture(const SharedDictation& dictation) {
    if (auto code = EncodeShareCode(dictation)) return code;
    // Both texts are left out, even when only one of them was refused.
    return EncodeShareCode({dictation.Instructions, {}, {}});
}

ShareCodeResult DecodeShareCode(std::string_view text) {
    // Measures the whole text, with any link around the code and the separators in it.
    if (text.size() > ShareCodeLimits::LongestText) return ShareCodeError{ShareCodeError::Kind::TooLong, 0};
    std::vector<uint8_t> symbols;
    for (char ch : CodePart(text)) {
        if (IsSeparator(ch)) continue;
        const auto value = SymbolValue(ch);
        // The count of characters accepted so far plus one, so in "14-M?" the question mark is at
        // position 4.
        if (!value) return ShareCodeError{ShareCodeError::Kind::BadCharacter, symbols.size() + 1};
        symbols.push_back(static_cast<uint8_t>(*value));
    }
    if (symbols.empty()) return ShareCodeError{ShareCodeError::Kind::Empty, 0};
    // Five characters or fewer are check characters at most and leave no content.
    if (symbols.size() <= CheckSymbols) return ShareCodeError{ShareCodeError::Kind::Damaged, 0};
    if (symbols.size() - CheckSymbols > LongestPayload)
        return ShareCodeError{ShareCodeError::Kind::TooLong, 0};

    std::array<uint8_t, CheckSymbols> stored{};
    std::copy(symbols.end() - CheckSymbols, symbols.end(), stored.begin());
    // Shortened only after the check characters are copied out. The version character stays for
    // now, because the encoder's sums include it.
    symbols.resize(symbols.size() - CheckSymbols);
    if (CheckSymbolsOf(ChecksOf(symbols)) != stored) {
        // The place is reported and not used to mend the code, as several wrong characters can
        // move the sums just as one would.
        if (const auto place = WrongCharacter(symbols, stored))
            return ShareCodeError{ShareCodeError::Kind::Mistyped, *place};
        return ShareCodeError{ShareCodeError::Kind::Damaged, 0};
    }
    // Compared after the check, so a mistyped first character is not taken for a newer version.
    if (symbols[0] > ShareCodeVersion) return ShareCodeError{ShareCodeError::Kind::NewerVersion, 0};
    if (symbols[0] != ShareCodeVersion) return ShareCodeError{ShareCodeError::Kind::NotADrawing, 0};
    symbols.erase(symbols.begin());
    // The version character is read; what follows starts at a character of its own.
    auto dictation = ReadPayload(symbols);
    if (!dictation) return ShareCodeError{ShareCodeError::Kind::NotADrawing, 0};
    return *std::move(dictation);
}

std::string GroupedForReading(std::string_view code) {
    std::string grouped;
    for (size_t k = 0; k < code.size(); ++k) {
        // Gives "14MM 0AB4 269Y 0", with no space in front or at the end; DecodeShareCode skips
        // the spaces again.
        if (k != 0 && k % 4 == 0) grouped += ' ';
        grouped += code[k];
    }
    return grouped;
}

std::string ShareLinkOf(std::string_view address, std::string_view code) {
    if (address.empty()) return std::string(code);
    // Without a '#' find returns npos and the whole address is kept.
    return std::string(address.substr(0, address.find('#'))) + "#d=" + std::string(code);
}
