/*
 * Checks the sentences a phrase table and PhraseBuilder produce for a drawing dictated cell by
 * cell. Expected wording is written out by hand for seven languages and compared with what each
 * loaded table yields for counts, directions and the opening sentence. Separate tests take the
 * layers below and above that: PluralOf on bare numbers, Speak on an encoded instruction string,
 * and ReadPhraseTable on text with one entry damaged. A builder is made from a table that has
 * already been checked for a value, because both LoadPhraseTable and ReadPhraseTable report
 * failure through an empty result.
 */
#include "game/content/languages.h"
#include "game/speech/phrase_builder.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The counts that show a language's plural and agreement: one, the few forms, the teens that break the
// Slavic rule, and the twenties that follow it again.
constexpr std::array<int, 10> counts{1, 2, 3, 4, 5, 11, 12, 21, 22, 25};

// One language's expected wording. The arrays are matched by position, not by key, so their order
// is part of the data.
struct LanguageCase {
    const char* code;
    // Entry k is the phrase for counts[k]; adding or reordering a count means changing this array
    // in each language too. For example entry 7 belongs to 21, which is singular again in Russian:
    // "двадцать одну клетку".
    std::array<const char*, 10> counted;
    // Directions '1'..'8' after a move of two cells.
    std::array<const char*, 8> movesOfTwo;
    // Five cells from the left, one from the top.
    const char* start;
};

// The phrases are in the form that fits inside the sentences, hence "одну клетку" rather than
// "одна клетка". Phrases of movesOfTwo end with a full stop, while the bare counts have none.
const std::vector<LanguageCase> languageCases{
    {"en",
     {"one cell", "two cells", "three cells", "four cells", "five cells", "eleven cells", "twelve cells",
      "twenty-one cells", "twenty-two cells", "twenty-five cells"},
     {"two cells up.", "two cells diagonally up and to the right.", "two cells to the right.",
      "two cells diagonally down and to the right.", "two cells down.",
      "two cells diagonally down and to the left.", "two cells to the left.",
      "two cells diagonally up and to the left."},
     "Put a dot five cells from the left and one cell from the top."},
    {"ru",
     {"одну клетку", "две клетки", "три клетки", "четыре клетки", "пять клеток", "одиннадцать клеток",
      "двенадцать клеток", "двадцать одну клетку", "двадцать две клетки", "двадцать пять клеток"},
     {"две клетки вверх.", "две клетки по диагонали вправо вверх.", "две клетки вправо.",
      "две клетки по диагонали вправо вниз.", "две клетки вниз.", "две клетки по диагонали влево вниз.",
      "две клетки влево.", "две клетки по диагонали влево вверх."},
     "Поставь точку, отступив пять клеток слева и одну клетку сверху."},
    {"uk",
     {"одну клітинку", "дві клітинки", "три клітинки", "чотири клітинки", "п'ять клітинок",
      "одинадцять клітинок", "дванадцять клітинок", "двадцять одну клітинку", "двадцять дві клітинки",
      "двадцять п'ять клітинок"},
     {"дві клітинки вгору.", "дві клітинки по діагоналі вправо вгору.", "дві клітинки вправо.",
      "дві клітинки по діагоналі вправо вниз.", "дві клітинки вниз.", "дві клітинки по діагоналі вліво вниз.",
      "дві клітинки вліво.", "дві клітинки по діагоналі вліво вгору."},
     "Постав крапку, відступивши п'ять клітинок зліва та одну клітинку зверху."},
    {"de",
     {"ein Kästchen", "zwei Kästchen", "drei Kästchen", "vier Kästchen", "fünf Kästchen", "elf Kästchen",
      "zwölf Kästchen", "einundzwanzig Kästchen", "zweiundzwanzig Kästchen", "fünfundzwanzig Kästchen"},
     {"zwei Kästchen nach oben.", "zwei Kästchen schräg nach rechts oben.", "zwei Kästchen nach rechts.",
      "zwei Kästchen schräg nach rechts unten.", "zwei Kästchen nach unten.",
      "zwei Kästchen schräg nach links unten.", "zwei Kästchen nach links.",
      "zwei Kästchen schräg nach links oben."},
     "Setze einen Punkt fünf Kästchen von links und ein Kästchen von oben."},
    {"fr",
     {"un carreau", "deux carreaux", "trois carreaux", "quatre carreaux", "cinq carreaux", "onze carreaux",
      "douze carreaux", "vingt et un carreaux", "vingt-deux carreaux", "vingt-cinq carreaux"},
     {"deux carreaux vers le haut.", "deux carreaux en diagonale vers le haut à droite.",
      "deux carreaux vers la droite.", "deux carreaux en diagonale vers le bas à droite.",
      "deux carreaux vers le bas.", "deux carreaux en diagonale vers le bas à gauche.",
      "deux carreaux vers la gauche.", "deux carreaux en diagonale vers le haut à gauche."},
     "Place un point à cinq carreaux du bord gauche et à un carreau du bord haut."},
    {"es",
     {"un cuadrito", "dos cuadritos", "tres cuadritos", "cuatro cuadritos", "cinco cuadritos",
      "once cuadritos", "doce cuadritos", "veintiún cuadritos", "veintidós cuadritos",
      "veinticinco cuadritos"},
     {"dos cuadritos hacia arriba.", "dos cuadritos en diagonal hacia arriba a la derecha.",
      "dos cuadritos a la derecha.", "dos cuadritos en diagonal hacia abajo a la derecha.",
      "dos cuadritos hacia abajo.", "dos cuadritos en diagonal hacia abajo a la izquierda.",
      "dos cuadritos a la izquierda.", "dos cuadritos en diagonal hacia arriba a la izquierda."},
     "Pon un punto a cinco cuadritos de la izquierda y a un cuadrito de arriba."},
    {"pt",
     {"um quadradinho", "dois quadradinhos", "três quadradinhos", "quatro quadradinhos", "cinco quadradinhos",
      "onze quadradinhos", "doze quadradinhos", "vinte e um quadradinhos", "vinte e dois quadradinhos",
      "vinte e cinco quadradinhos"},
     {"dois quadradinhos para cima.", "dois quadradinhos na diagonal para cima e para a direita.",
      "dois quadradinhos para a direita.", "dois quadradinhos na diagonal para baixo e para a direita.",
      "dois quadradinhos para baixo.", "dois quadradinhos na diagonal para baixo e para a esquerda.",
      "dois quadradinhos para a esquerda.", "dois quadradinhos na diagonal para cima e para a esquerda."},
     "Marque um ponto a cinco quadradinhos da esquerda e a um quadradinho de cima."},
};

// Runs each language through the same four builder calls; the trace names the language code when a
// check fails.
TEST(SpokenPhrases, EveryLanguageSaysCountsDirectionsAndTheStartInItsOwnGrammar) {
    // Compares sizes, so a language added to the game without a case here stops the test before
    // the loop instead of going unnoticed.
    ASSERT_EQ(languageCases.size(), languages.size()) << "every language of the game has a case";
    for (const LanguageCase& language : languageCases) {
        SCOPED_TRACE(language.code);
        const auto table = LoadPhraseTable(language.code);
        // Has to be fatal: the next line dereferences the optional.
        ASSERT_TRUE(table.has_value());
        const PhraseBuilder builder(*table);
        for (size_t k = 0; k < counts.size(); ++k) EXPECT_EQ(builder.Count(counts[k]), language.counted[k]);
        // Directions run clockwise from '1' for up, and d - '1' turns the character into an array
        // index: '3' gives index 2, "two cells to the right."
        for (char d = '1'; d <= '8'; ++d) EXPECT_EQ(builder.Move(2, d), language.movesOfTwo[d - '1']) << d;
        // Five and one in a single sentence make the builder choose two plural forms at once:
        // "пять клеток" and "одну клетку" in Russian.
        EXPECT_EQ(builder.Start(5, 1), language.start);
        // The closing sentence is checked for being present, not for its wording; the English one
        // is compared in the dictation test below.
        EXPECT_FALSE(builder.End().empty());
    }
}

// Walks the game's own list of languages rather than the cases above. The checks are not fatal, so
// one run names each language whose table fails to load.
TEST(SpokenPhrases, EveryLanguageOfTheGameHasATable) {
    for (const Language& language : languages)
        EXPECT_TRUE(LoadPhraseTable(language.Code).has_value()) << language.Code;
}

// Tests the choice of form without any words. The Slavic rule looks at the last two digits before
// the last one: 111 ends in 11 and is Many although its last digit is 1, while 34 ends in 4
// outside the teens and is Few. Under the other rule 21 is Many, since just the number 1 itself is
// singular.
TEST(SpokenPhrases, PluralFormsFollowTheLanguagesRule) {
    struct Case {
        PluralRule rule;
        int count;
        PluralForm form;
    };
    for (auto [rule, count, form] : std::vector<Case>{{PluralRule::Slavic, 1, PluralForm::One},
                                                      {PluralRule::Slavic, 4, PluralForm::Few},
                                                      {PluralRule::Slavic, 11, PluralForm::Many},
                                                      {PluralRule::Slavic, 14, PluralForm::Many},
                                                      {PluralRule::Slavic, 21, PluralForm::One},
                                                      {PluralRule::Slavic, 34, PluralForm::Few},
                                                      {PluralRule::Slavic, 0, PluralForm::Many},
                                                      {PluralRule::Slavic, 111, PluralForm::Many},
                                                      {PluralRule::One, 1, PluralForm::One},
                                                      {PluralRule::One, 21, PluralForm::Many},
                                                      {PluralRule::One, 0, PluralForm::Many}})
        EXPECT_EQ(PluralOf(rule, count), form) << static_cast<int>(rule) << " " << count;
}

// The string is read as four leading characters followed by pairs of length and direction. Lengths
// above nine are letters, so in "C3" the C is 12 and the 3 is right. The third and fourth
// characters, "00" here, leave no trace in the expected sentences.
TEST(SpokenPhrases, ADictationIsSaidAsItsStartThenOneSentencePerMove) {
    const auto table = LoadPhraseTable("en");
    ASSERT_TRUE(table.has_value());
    // Start 5 from the left and 3 from the top; then 12 right, 1 up-left, and a move with no direction.
    const SpokenDictation spoken = PhraseBuilder(*table).Speak("5300C31890");
    EXPECT_EQ(spoken.Start, "Put a dot five cells from the left and three cells from the top.");
    // Direction 0 in the last pair, "90", leaves the bare count: "nine cells" has neither a
    // direction nor the full stop that comes with one.
    EXPECT_EQ(spoken.Moves,
              (std::vector<std::string>{"twelve cells to the right.",
                                        "one cell diagonally up and to the left.", "nine cells"}));
    EXPECT_EQ(spoken.End, "That is the whole picture.");
}

// Starts from a small table that is accepted and breaks one entry at a time, so a refusal can be
// put down to that entry.
TEST(SpokenPhrases, AnIncompleteTableIsRefused) {
    const std::string whole = "plural = one\ncell.one = cell\ncell.few = cells\ncell.many = cells\n"
                              "numbers = zero|one\nstart = at {left} and {top}\nmove = {count} {direction}\n"
                              "direction.up = up\ndirection.up-right = ur\ndirection.right = r\n"
                              "direction.down-right = dr\ndirection.down = d\ndirection.down-left = dl\n"
                              "direction.left = l\ndirection.up-left = ul\nend = done\n";
    // Without this check the refusals below would prove nothing, as a table that was bad from the
    // start would be refused as well.
    ASSERT_TRUE(ReadPhraseTable(whole, "whole").has_value());
    // Each case replaces the first occurrence of `from` in the good table with `to`; an empty `to`
    // removes the entry.
    struct Case {
        const char* what;
        std::string from;
        std::string to;
    };
    // The empty "cell.few" is refused although the table's rule is "one", under which the counts
    // tested above come out as One or Many: the three cell words are required whatever the rule.
    for (const auto& [what, from, to] : std::vector<Case>{
             {"a direction missing", "direction.left = l\n", ""},
             {"a start without its top", "start = at {left} and {top}", "start = at {left}"},
             {"a move without its count", "move = {count} {direction}", "move = {direction}"},
             {"an unknown plural rule", "plural = one", "plural = dual"},
             {"an empty cell word", "cell.few = cells", "cell.few ="},
         }) {
        std::string damaged = whole;
        // `from` has to occur in the table word for word. If it did not, find would return npos
        // and replace would throw std::out_of_range, so edit the table and the cases together.
        damaged.replace(damaged.find(from), from.size(), to);
        EXPECT_FALSE(ReadPhraseTable(damaged, "damaged").has_value()) << what;
    }
}

} // namespace
