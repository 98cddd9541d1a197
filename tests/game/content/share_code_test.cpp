/*
 * Checks that share codes carry dictations there and back unchanged, and that damaged or unfit
 * input is refused with the right error. Dictations come from the shipped catalogue, from a seeded
 * generator and from hand-written strings, and pass through EncodeShareCode and then
 * DecodeShareCode. For contents the encoder would not write, Sealed adds valid check characters,
 * so that the decoder gets past them and has to judge the contents. An instruction string is two
 * information characters, the start column and row, then pairs of a count and a direction.
 */
#include "engine/services/folder_resources.h"
#include "game/content/catalogue_reader.h"
#include "game/content/direction.h"
#include "game/content/share_code.h"
#include "game/content/text_table_reader.h"
#include "game/sections/dictation_creation.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

using Kind = ShareCodeError::Kind;
using Creation = GameManager::GameUI::DictationCreation;

// A missing resource is recorded as a failure and read as empty text, so callers must cope with an
// empty result.
std::string Shipped(std::string_view name) {
    const auto text = engine::FolderResources().Load(name);
    if (!text) ADD_FAILURE() << "the shipped resource " << name << " is missing";
    return text.value_or("");
}

// A result that did decode fails the test and yields a default error, so a loop over many codes
// can carry on.
ShareCodeError ErrorOf(const ShareCodeResult& result) {
    if (const auto* error = std::get_if<ShareCodeError>(&result)) return *error;
    ADD_FAILURE() << "the text was read as a dictation";
    return {};
}

// A failed encoding gives an empty code after the failure is recorded; the instructions in the
// message tell which dictation it was.
std::string CodeOf(const SharedDictation& dictation) {
    const auto code = EncodeShareCode(dictation);
    EXPECT_TRUE(code) << dictation.Instructions;
    return code.value_or("");
}

// The check characters worked out here from the format's rule, so a test can seal a payload the encoder
// would never write.
std::string Sealed(std::string_view payload) {
    // Remainders stay below 2039 and so fit in 11 bits each. Changing one symbol by d shifts the
    // plain sum by d and the weighted sum by its place times d, so the two together can tell where
    // the change is.
    constexpr unsigned modulus = 2039;
    unsigned sum = 0, weighted = 0;
    for (size_t k = 0; k < payload.size(); ++k) {
        // Each payload character must be in the alphabet, since a failed search would put a
        // meaningless value into both sums.
        const auto value = static_cast<unsigned>(ShareCodeAlphabet.find(payload[k]));
        sum = (sum + value) % modulus;
        // Places count from 1; with 0 the first symbol would have no weight. Symbol values 1 and 4
        // give sum 5 and weighted 1 * 1 + 2 * 4 = 9, while 4 and 1 give the same sum but weighted
        // 6.
        weighted = static_cast<unsigned>((weighted + (k + 1) * value) % modulus);
    }
    std::string code(payload);
    // Four symbols carry the low ten bits of both sums, five bits each, and the fifth holds the
    // two top bits in its bits 4 and 3. Sums 5 and 9 give the symbol values 0, 5, 0, 9, 0.
    for (unsigned symbol : {sum >> 5 & 31U, sum & 31U, weighted >> 5 & 31U, weighted & 31U,
                            (sum >> 10 & 1U) << 4 | (weighted >> 10 & 1U) << 3})
        code += ShareCodeAlphabet[symbol];
    return code;
}

// A closed picture the editor could have drawn: single steps that stay on the grid, then the way back.
SharedDictation RandomDrawing(std::mt19937& random) {
    const auto uniform = [&random](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    const int column = uniform(0, 20), row = uniform(0, 20);
    std::string steps;
    int x = column, y = row;
    const int length = uniform(1, 240);
    // A step off the grid is dropped and drawn again, so the length counts accepted steps. Every
    // cell has neighbours on the grid, so a fitting step can always turn up.
    while (static_cast<int>(steps.size()) < length) {
        const int direction = uniform(0, 7);
        const engine::Vector2 step = directionSteps[static_cast<size_t>(direction)];
        // Rows count downwards while direction steps have y upwards, hence the minus for the row.
        const int nextX = x + static_cast<int>(step.x), nextY = y - static_cast<int>(step.y);
        if (nextX < 0 || nextX > 20 || nextY < 0 || nextY > 20) continue;
        x = nextX, y = nextY;
        steps += static_cast<char>('1' + direction);
    }
    std::string way(steps.rbegin(), steps.rend());
    // The way back takes the steps in reverse order, each turned by half a circle: '1' becomes '5'
    // and '7' becomes '3'. This closes the drawing without leaving the grid, as it passes the same
    // points again.
    for (char& step : way) step = static_cast<char>('1' + (step - '1' + 4) % 8);
    steps += way;
    // At most 480 single steps, so never more runs than the editor allows.
    const std::string moves = Creation::Optimize(steps);
    // Values from 10 on become letters, so 20 is 'K' and 35 is 'Z'.
    const auto digit = [](int value) {
        return static_cast<char>(value < 10 ? '0' + value : 'A' + value - 10);
    };
    // About half the drawings have information equal to the start plus 2 and the rest have free
    // values, so both relations to the start are tried.
    const bool plainInformation = uniform(0, 1) == 0;
    std::string header{digit(plainInformation ? column + 2 : uniform(0, 35)),
                       digit(plainInformation ? row + 2 : uniform(0, 35)), digit(column), digit(row)};
    // Empty, multi-byte and 32-character names; 33 characters is refused further down, so the last
    // one sits right at the limit.
    static const std::vector<std::string> names{"", "Cat", "Кот на крыше", "Ça va 🐱",
                                                "A very long name of 32 letters!!"};
    return {header + moves, names[static_cast<size_t>(uniform(0, 4))],
            names[static_cast<size_t>(uniform(0, 4))]};
}

TEST(ShareCode, EveryCatalogueDictationComesBackWholeWithAndWithoutItsNameAndAuthor) {
    const auto catalogue = ReadCatalogue(Shipped("Dictations"));
    const auto names = ReadTextTable(Shipped("01"), "01").Names;
    // Names are matched to records by place, so a shorter table would be read past its end.
    ASSERT_GE(names.size(), catalogue.size());
    std::vector<size_t> bare, named;
    for (size_t k = 0; k < catalogue.size(); ++k) {
        for (const SharedDictation& dictation :
             {SharedDictation{catalogue[k].Instructions, {}, {}},
              SharedDictation{catalogue[k].Instructions, names[k], catalogue[k].Author}}) {
            const std::string code = CodeOf(dictation);
            const ShareCodeResult decoded = DecodeShareCode(code);
            ASSERT_TRUE(std::holds_alternative<SharedDictation>(decoded)) << k << " " << code;
            EXPECT_EQ(std::get<SharedDictation>(decoded), dictation) << k;
            (dictation.Name.empty() ? bare : named).push_back(code.size());
        }
    }
    std::ranges::sort(bare), std::ranges::sort(named);
    std::cout << "catalogue codes, moves only: " << bare.front() << " / " << bare[bare.size() / 2] << " / "
              << bare.back() << "; with English name and author: " << named.front() << " / "
              << named[named.size() / 2] << " / " << named.back()
              << " characters (shortest / median / longest)\n";
}

TEST(ShareCode, RandomDrawingsComeBackWhole) {
    // The seed is fixed, so a failing drawing comes up again on the next run.
    std::mt19937 random(20270104);
    for (int round = 0; round < 400; ++round) {
        const SharedDictation dictation = RandomDrawing(random);
        const std::string code = CodeOf(dictation);
        const ShareCodeResult decoded = DecodeShareCode(code);
        ASSERT_TRUE(std::holds_alternative<SharedDictation>(decoded)) << dictation.Instructions;
        EXPECT_EQ(std::get<SharedDictation>(decoded), dictation);
        // Encoding the decoded dictation must give the same text again, so one drawing has one
        // code.
        EXPECT_EQ(EncodeShareCode(std::get<SharedDictation>(decoded)), code);
    }
}

TEST(ShareCode, EveryChangedCharacterIsCaughtAtItsPlace) {
    const auto catalogue = ReadCatalogue(Shipped("Dictations"));
    // The first and last records are used below and exist only in a catalogue that is not empty.
    ASSERT_FALSE(catalogue.empty());
    std::mt19937 random(7);
    for (const SharedDictation& dictation :
         {SharedDictation{catalogue.front().Instructions, {}, {}},
          SharedDictation{catalogue.back().Instructions, "Ёлка", catalogue.back().Author},
          RandomDrawing(random)}) {
        const std::string code = CodeOf(dictation);
        for (size_t place = 0; place < code.size(); ++place) {
            // Puts each other symbol of the alphabet at each place. The error must name the place
            // counted from 1, so a change to the first character reports 1.
            for (char other : ShareCodeAlphabet) {
                if (other == code[place]) continue;
                std::string changed = code;
                changed[place] = other;
                EXPECT_EQ(ErrorOf(DecodeShareCode(changed)), (ShareCodeError{Kind::Mistyped, place + 1}))
                    << code << " with " << other << " at " << place + 1;
            }
            // These are not symbols of the code. "é" takes two bytes in UTF-8 but replaces one
            // character, so the place reported must still be where it begins.
            for (std::string other : {"U", "!", "é", "#"}) {
                std::string changed = code;
                changed.replace(place, 1, other);
                EXPECT_EQ(ErrorOf(DecodeShareCode(changed)), (ShareCodeError{Kind::BadCharacter, place + 1}))
                    << code << " with " << other << " at " << place + 1;
            }
        }
    }
}

TEST(ShareCode, ReadsTheCodeAsPlayersPassItOn) {
    // From the top left corner: 3 cells down-right, 3 up-right, the same again to column 12, then
    // 9 down, 12 left and 9 up, back to the start.
    const SharedDictation dictation{"22003432343295C791", "Crown", "Sofia"};
    const std::string code = CodeOf(dictation);
    std::string lower = code, looksAlike = code;
    std::ranges::transform(lower, lower.begin(), [](char ch) { return static_cast<char>(std::tolower(ch)); });
    std::ranges::replace(looksAlike, '0', 'O');
    std::ranges::replace(looksAlike, '1', 'l');
    // Lower case, O for 0, l for 1, grouping, surrounding blanks, a link with or without a further
    // parameter, and a break by hyphen and newline must all lead to the same dictation.
    for (const std::string& text :
         {code, lower, looksAlike, GroupedForReading(code), "  " + code + "\r\n",
          "https://example.org/play/#d=" + code, "https://example.org/#d=" + code + "&x=1",
          code.substr(0, 7) + "-\n" + code.substr(7)}) {
        const ShareCodeResult decoded = DecodeShareCode(text);
        ASSERT_TRUE(std::holds_alternative<SharedDictation>(decoded)) << text;
        EXPECT_EQ(std::get<SharedDictation>(decoded), dictation) << text;
    }
}

TEST(ShareCode, RefusesWhatIsNotAWholeCode) {
    // Without name or author, so the variations below cut into the version, the drawing or the
    // check characters.
    const std::string code = CodeOf({"22003432343295C791", {}, {}});
    struct Case {
        std::string text;
        ShareCodeError error;
    };
    // The last five characters are the check, so size() - 6 keeps what lies between the version
    // character and the check. Cuts without a new seal are reported as damaged; those sealed again
    // get past the check and fail on the version or the drawing. Place 0 means that no single
    // character is to blame.
    const std::vector<Case> cases{
        {"", {Kind::Empty, 0}},
        {" - \n", {Kind::Empty, 0}},
        {std::string(ShareCodeLimits::LongestText + 1, '0'), {Kind::TooLong, 0}},
        {std::string(2100, '0'), {Kind::TooLong, 0}},
        {"7Q3", {Kind::Damaged, 0}},
        {code.substr(1), {Kind::Damaged, 0}},
        {code.substr(0, code.size() - 2), {Kind::Damaged, 0}},
        {code + code, {Kind::Damaged, 0}},
        {Sealed("2" + code.substr(1, code.size() - 6)), {Kind::NewerVersion, 0}},
        {Sealed("0" + code.substr(1, code.size() - 6)), {Kind::NotADrawing, 0}},
        // Version 1; no name or author, information = start + 2, column 0, row 0; one move, one cell up:
        // off the grid from the top row.
        {Sealed("1400000"), {Kind::NotADrawing, 0}},
        // A whole picture followed by a character more than it needs.
        {Sealed(code.substr(0, code.size() - 5) + "0"), {Kind::NotADrawing, 0}},
        // The content ends before its moves do.
        {Sealed(code.substr(0, 6)), {Kind::NotADrawing, 0}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(ErrorOf(DecodeShareCode(test.text)), test.error) << test.text.substr(0, 40);
}

TEST(ShareCode, WritesNoCodeForAPictureOutsideTheEditorsLimits) {
    std::string manyMoves = "2200";
    for (int k = 0; k < 251; ++k) manyMoves += "1315";
    // Count characters go on from 9 with A = 10, so L is 21, one more than the grid's last column,
    // 20. The text cases share the drawing 22001317, one cell right and one back, so what is wrong
    // with them is the name or author.
    const std::vector<SharedDictation> outside{
        {"2200", {}, {}},                       // no move
        {"220031", {}, {}},                     // not closed
        {"22001115", {}, {}},                   // leaves the grid at the top
        {"2200L3L7", {}, {}},                   // a run of 21 cells
        {"22L01317", {}, {}},                   // starts beyond the last column
        {"22001319", {}, {}},                   // no direction 9
        {"2200131", {}, {}},                    // half a move
        {manyMoves, {}, {}},                    // 502 moves
        {"22001317", std::string(33, 'a'), {}}, // a name longer than the editor takes
        {"22001317", {}, "\x01"},               // a control character
        {"22001317", "<size=90>Cat", {}},       // a rich-text tag
        {"22001317", "\xC3", {}},               // half a character
        {"22001317", "\xC0\xAF", {}},           // an overlong form
    };
    for (const SharedDictation& dictation : outside)
        EXPECT_FALSE(EncodeShareCode(dictation)) << dictation.Instructions << " " << dictation.Name;
}

} // namespace
