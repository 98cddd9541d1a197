/*
 * Checks how a command line becomes an AppOptions and how a wrong one is refused. Lines that
 * should be accepted go through Parse, and the tests then compare the fields of the result. Lines
 * that should be refused go through ErrorOf, which turns the thrown OptionError into its text so
 * that a table can compare messages word for word. The speak and worksheet commands fill optional
 * parts of the same AppOptions, so their tests also look at which part stays empty. The tests
 * share no state, and each one builds its own argument lists.
 */
#include "options.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The list holds what follows the program's name, so an empty list is a start without arguments.
// An OptionError is not caught here: it leaves the test body and fails the test.
AppOptions Parse(std::vector<std::string_view> arguments) {
    return ParseOptions(arguments);
}

// Gives the message of the OptionError that the arguments cause. Any other exception passes
// through and fails the test that called.
std::string ErrorOf(std::vector<std::string_view> arguments) {
    try {
        ParseOptions(arguments);
    } catch (const OptionError& error) {
        return error.what();
    }
    // Reached when the arguments were accepted. No message in the table reads like this, so a line
    // that should be refused but is not shows up as a plain text difference.
    return "no error";
}

} // namespace

// Fixes the defaults: without arguments there is no frame limit, the device is "desktop" and none
// of the three information flags is set.
TEST(Options, NoArgumentsPlayInAWindowOnTheDesktop) {
    const AppOptions options = Parse({});
    EXPECT_FALSE(options.Headless);
    EXPECT_FALSE(options.Frames.has_value());
    EXPECT_EQ(options.Device, "desktop");
    EXPECT_FALSE(options.ShowHelp || options.ShowVersion || options.ListDevices);
}

TEST(Options, EveryOptionIsReadInBothSpellings) {
    // The first list gives each value as the next argument, the second joins it to the option with
    // '='. Both run through the same expectations, so an option that reads only one spelling fails
    // in one of the two rounds. --headless takes no value and looks the same in both. --open also
    // differs in content: a bare code first, then a link carrying that code after "#d=".
    for (const auto& arguments : std::vector<std::vector<std::string_view>>{
             {"--headless", "--frames", "12", "--screenshot", "a.png", "--shots", "shots", "--script-session",
              "session", "--device", "pixel-notch", "--data-dir", "/tmp/d", "--settings", "s.json",
              "--languages", "en,ru", "--open", "14001K8MT59GV6604MD48"},
             {"--headless", "--frames=12", "--screenshot=a.png", "--shots=shots", "--script-session=session",
              "--device=pixel-notch", "--data-dir=/tmp/d", "--settings=s.json", "--languages=en,ru",
              "--open=https://example.org/#d=14001K8MT59GV6604MD48"}}) {
        const AppOptions options = Parse(arguments);
        EXPECT_TRUE(options.Headless);
        EXPECT_EQ(options.Frames, 12);
        EXPECT_EQ(options.Screenshot, std::filesystem::path("a.png"));
        EXPECT_EQ(options.ShotsFolder, std::filesystem::path("shots"));
        EXPECT_EQ(options.ScriptSessionFolder, std::filesystem::path("session"));
        EXPECT_EQ(options.Device, "pixel-notch");
        EXPECT_EQ(options.DataFolder, std::filesystem::path("/tmp/d"));
        EXPECT_EQ(options.SettingsFile, std::filesystem::path("s.json"));
        // The comma list is split and keeps the order in which it was typed.
        EXPECT_EQ(options.ShotLanguages, (std::vector<std::string>{"en", "ru"}));
        // Only tells that a code was stored, for the bare code and for the link alike. The stored
        // text itself is not compared.
        EXPECT_TRUE(options.OpenCode);
    }
}

TEST(Options, InformationOptions) {
    EXPECT_TRUE(Parse({"--help"}).ShowHelp);
    EXPECT_TRUE(Parse({"--version"}).ShowVersion);
    // "help" in place of a device name asks for the list. It is not kept as a name, so Device
    // still holds its default.
    const AppOptions devices = Parse({"--device", "help"});
    EXPECT_TRUE(devices.ListDevices);
    EXPECT_EQ(devices.Device, "desktop");
}

// The messages are compared whole, so a change of wording in the parser has to be made here too.
TEST(Options, WrongCommandLinesSayWhatIsWrongInOneLine) {
    // One refused command line and the full text expected for it.
    struct Case {
        std::vector<std::string_view> arguments;
        std::string message;
    };
    // Some rows differ by one detail. "--frames=" has an empty value and counts as having none.
    // "--screenshot --headless" lacks a value, because a following option is not taken as one,
    // while "-3" is taken and then refused as a number. "en," ends in an empty language. The codes
    // vary 14001K8MT59GV6604MD48: with 7 for 6 as character 15 the message points at that place,
    // with U for V as character 13 it names a character no code has, and without the last 8 the
    // code is incomplete.
    for (const auto& [arguments, message] : std::vector<Case>{
             {{"--bogus"}, "unknown option '--bogus'"},
             {{"--bogus=1"}, "unknown option '--bogus'"},
             {{"-h"}, "unexpected argument '-h'"},
             {{"shots"}, "unexpected argument 'shots'"},
             {{"--frames"}, "option '--frames' needs a value (N)"},
             {{"--frames="}, "option '--frames' needs a value (N)"},
             {{"--screenshot", "--headless"}, "option '--screenshot' needs a value (FILE)"},
             {{"--frames", "ten"}, "option '--frames' needs a whole number of frames above 0, not 'ten'"},
             {{"--frames", "0"}, "option '--frames' needs a whole number of frames above 0, not '0'"},
             {{"--frames", "-3"}, "option '--frames' needs a whole number of frames above 0, not '-3'"},
             {{"--frames", "5x"}, "option '--frames' needs a whole number of frames above 0, not '5x'"},
             {{"--frames", "99999999999"},
              "option '--frames' needs a whole number of frames above 0, not '99999999999'"},
             {{"--device", "nokia"}, "unknown device 'nokia' (--device help lists them)"},
             {{"--headless=yes"}, "option '--headless' takes no value"},
             {{"--languages", "en,xx"},
              "unknown language 'xx' in --languages (the codes: ru,en,de,fr,es,pt,uk)"},
             {{"--languages", "en,"}, "unknown language '' in --languages (the codes: ru,en,de,fr,es,pt,uk)"},
             {{"speak", "--id", "3", "--lang", "en"}, "'speak' needs --id or --code, --lang and --out"},
             {{"speak", "--id", "3", "--code", "14001K8MT59GV6604MD48", "--lang", "en", "--out", "a.wav"},
              "'speak' needs --id or --code, --lang and --out"},
             {{"speak", "--code", "14001K8MT59GV6704MD48", "--lang", "en", "--out", "a.wav"},
              "the code given to '--code' has a wrong character: check character 15"},
             {{"speak", "--id", "-1", "--lang", "en", "--out", "a.wav"},
              "option '--id' needs the number of a dictation, 0 or above, not '-1'"},
             {{"speak", "--id", "1", "--lang", "xx", "--out", "a.wav"},
              "unknown language 'xx' for --lang (the codes: ru,en,de,fr,es,pt,uk)"},
             {{"speak", "--id", "1", "--lang", "en", "--pace", "brisk", "--out", "a.wav"},
              "option '--pace' is slow, normal or fast, not 'brisk'"},
             {{"speak", "--id", "1", "--lang", "en", "--out", "a.wav", "--headless"},
              "unknown option '--headless'"},
             {{"worksheet", "--lang", "en", "--out", "a.pdf"},
              "'worksheet' needs one of --id, --all or --code, and --lang and --out"},
             {{"worksheet", "--id", "2", "--all", "--lang", "en", "--out", "a.pdf"},
              "'worksheet' needs one of --id, --all or --code, and --lang and --out"},
             {{"worksheet", "--all", "--out", "a.pdf"},
              "'worksheet' needs one of --id, --all or --code, and --lang and --out"},
             {{"worksheet", "--all", "--lang", "en", "--paper", "a5", "--out", "a.pdf"},
              "option '--paper' is a4 or letter, not 'a5'"},
             {{"worksheet", "--all", "--lang", "en", "--cell", "7", "--out", "a.pdf"},
              "option '--cell' is 5 or 10 (millimetres), not '7'"},
             {{"worksheet", "--all", "--lang", "en", "--cell", "10mm", "--out", "a.pdf"},
              "option '--cell' is 5 or 10 (millimetres), not '10mm'"},
             {{"worksheet", "--all=yes", "--lang", "en", "--out", "a.pdf"}, "option '--all' takes no value"},
             {{"worksheet", "--code", "14001K8MT59GV6704MD48", "--lang", "en", "--out", "a.pdf"},
              "the code given to '--code' has a wrong character: check character 15"},
             {{"worksheet", "--id", "1", "--lang", "en", "--pace", "slow", "--out", "a.pdf"},
              "unknown option '--pace'"},
             {{"--open", "14001K8MT59GV6704MD48"},
              "the code given to '--open' has a wrong character: check character 15"},
             {{"--open", "14001K8MT59GU6604MD48"},
              "the code given to '--open' has character 13 that no share code has"},
             {{"--open", "14001K8MT59GV6604MD4"}, "the code given to '--open' is damaged or incomplete"},
         }) {
        // A command knows its own options only: speak refuses --headless and worksheet refuses
        // --pace, each as an unknown option.
        const std::string error = ErrorOf(arguments);
        // front() needs a list that is not empty, so a new row must hold at least one argument. It
        // labels the failure with the first argument only; several rows share "speak" or
        // "worksheet", and there the message tells them apart.
        EXPECT_EQ(error, message) << arguments.front();
        // Still runs when the comparison above has failed, so a reworded message that grew a
        // second line is reported for that as well.
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(Options, SpeakWritesADictationReadAloud) {
    // Mixes both spellings in one command line, "--lang=ru" beside "--id 12", to show that a
    // command's options accept either.
    const AppOptions options =
        Parse({"speak", "--id", "12", "--lang=ru", "--pace", "slow", "--out", "d.wav"});
    // Stops the test here when the command was not recognised, since the lines below dereference
    // the optional.
    ASSERT_TRUE(options.Speak.has_value());
    EXPECT_EQ(options.Speak->Id, 12);
    EXPECT_EQ(options.Speak->Language, "ru");
    EXPECT_EQ(options.Speak->Pace, ReadingPace::Slow);
    EXPECT_EQ(options.Speak->Out, std::filesystem::path("d.wav"));
    // Without --pace the reading is Normal. The number 0 is the lowest one accepted; the table of
    // wrong lines refuses -1.
    EXPECT_EQ(Parse({"speak", "--id", "0", "--lang", "en", "--out", "e.wav"}).Speak->Pace,
              ReadingPace::Normal);
    // A command line without the word speak leaves this part empty.
    EXPECT_FALSE(Parse({"--headless"}).Speak.has_value());
}

TEST(Options, WorksheetPrintsOnePictureEveryOneOrASharedOne) {
    // Asks for the paper and square size that are not the defaults, so the values read below can
    // only come from the arguments.
    const AppOptions one = Parse(
        {"worksheet", "--id", "7", "--lang", "uk", "--paper", "letter", "--cell=5", "--out", "key.pdf"});
    ASSERT_TRUE(one.Worksheet.has_value());
    EXPECT_EQ(one.Worksheet->Id, 7);
    EXPECT_EQ(one.Worksheet->Language, "uk");
    EXPECT_EQ(one.Worksheet->Format.Paper, WorksheetPaper::Letter);
    EXPECT_EQ(one.Worksheet->Format.CellMm, 5);
    EXPECT_EQ(one.Worksheet->Out, std::filesystem::path("key.pdf"));
    // --all stands in for --id, and the format is left out to show its defaults.
    const AppOptions all = Parse({"worksheet", "--all", "--lang", "en", "--out", "all.pdf"});
    EXPECT_TRUE(all.Worksheet->All);
    EXPECT_EQ(all.Worksheet->Format.Paper, WorksheetPaper::A4) << "A4 and 1 cm squares unless told";
    EXPECT_EQ(all.Worksheet->Format.CellMm, 10);
    // The code is kept as it was typed, not decoded into a picture at this point.
    EXPECT_EQ(Parse({"worksheet", "--code", "14001K8MT59GV6604MD48", "--lang", "ru", "--out", "c.pdf"})
                  .Worksheet->Code,
              "14001K8MT59GV6604MD48");
    // Of the two commands only the one that was named is filled in.
    EXPECT_FALSE(all.Speak.has_value());
}

// Looks for each entry as a piece of the usage text. Most entries include the placeholder of the
// value, so renaming "--frames N" in the help means changing it here too.
TEST(Options, HelpListsEveryOption) {
    const std::string usage = UsageText();
    for (std::string_view option : {"--headless",
                                    "--frames N",
                                    "--screenshot FILE",
                                    "--shots DIR",
                                    "--script-session DIR",
                                    "--device NAME",
                                    "--data-dir DIR",
                                    "--settings FILE",
                                    "--languages LIST",
                                    "--help",
                                    "--version",
                                    "dictation speak",
                                    "--id N",
                                    "--lang CODE",
                                    "--pace PACE",
                                    "--out FILE",
                                    "dictation worksheet",
                                    "--all",
                                    "--paper PAPER",
                                    "--cell MM"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}
