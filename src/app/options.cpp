/*
 * Turns the command line into an AppOptions and writes the help text, both from the same tables of
 * options. ParseOptions picks one table by the first argument, finds each option's entry there and
 * lets the entry's Apply check the value and store it. Whatever is refused, at any depth, leaves
 * as an OptionError whose text is ready to show to the player. Rules that span several options,
 * such as exactly one source for a worksheet, are checked only after the last argument has been
 * read.
 */
#include "options.h"

#include "engine/platform/device_profile.h"
#include "game/content/languages.h"
#include "game/content/share_code.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <functional>
#include <variant>
#include <vector>

namespace {

// One row of an option table, used both to parse the option and to print its line of help.
struct OptionEntry {
    // Written with its dashes, as FindEntry compares it whole with what was typed.
    std::string_view Name;
    // Empty for a switch.
    std::string_view Value;
    std::string_view Help;
    // Stores the value in the options, or throws OptionError to refuse it. A switch is handed an
    // empty view.
    std::function<void(AppOptions&, std::string_view)> Apply;
};

// The whole text has to be the number: '60' passes, while '60s' stops from_chars before the end
// and is refused. So are 0, negative numbers, an empty text and a number too large for int.
int ParseFrames(std::string_view text) {
    int frames = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
    if (error != std::errc() || end != text.data() + text.size() || frames < 1)
        throw OptionError(
            fmt::format("option '--frames' needs a whole number of frames above 0, not '{}'", text));
    return frames;
}

// The window may be no smaller than the game's minimum and no larger than any screen.
std::pair<int, int> ParseWindowSize(std::string_view text) {
    // Builds the error without throwing it, so that each 'throw fail()' shows where the function
    // ends.
    const auto fail = [&] {
        return OptionError(fmt::format("option '--window' needs a size such as 800x600, not '{}'", text));
    };
    // The first 'x' splits the text, so '800x600x2' gives '800' and '600x2', and the second part
    // is refused for what is left after 600.
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) throw fail();
    int width = 0, height = 0;
    // A side has to be a whole number from 1 to 16384 with nothing after it. An empty part, as in
    // 'x600', is an error of from_chars.
    const auto parse = [](std::string_view part, int& value) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc() && end == part.data() + part.size() && value > 0 && value <= 16384;
    };
    if (!parse(text.substr(0, cross), width) || !parse(text.substr(cross + 1), height)) throw fail();
    return {width, height};
}

std::string LanguageCodes() {
    std::string codes;
    for (const Language& language : languages)
        codes += (codes.empty() ? "" : ",") + std::string(language.Code);
    return codes;
}

// "en,ru": language codes, each one of the game's.
void ChooseShotLanguages(AppOptions& options, std::string_view list) {
    // A repeated --languages replaces the earlier list instead of adding to it.
    options.ShotLanguages.clear();
    // The bound is inclusive so that an empty code at the end is looked at too. With 'en,' the
    // second round starts at 3, the size of the list, and looks up an empty code; with 'en,ru' the
    // start moves from 0 to 3 to 6 and the loop ends.
    for (size_t start = 0; start <= list.size();) {
        // After the last comma find gives npos, which min turns into the end of the list.
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view code = list.substr(start, comma - start);
        if (std::none_of(languages.begin(), languages.end(),
                         [code](const Language& language) { return language.Code == code; }))
            throw OptionError(
                fmt::format("unknown language '{}' in --languages (the codes: {})", code, LanguageCodes()));
        options.ShotLanguages.emplace_back(code);
        start = comma + 1;
    }
}

// Gives the end of a sentence that WholeShareCode begins with "the code given to '--open'", so
// each text has to start with a verb.
std::string ShareCodeProblem(const ShareCodeError& error) {
    using Kind = ShareCodeError::Kind;
    switch (error.What) {
    case Kind::Empty:
        return "is empty";
    case Kind::TooLong:
        return "is longer than any share code";
    case Kind::BadCharacter:
        return fmt::format("has character {} that no share code has", error.Position);
    case Kind::Mistyped:
        return fmt::format("has a wrong character: check character {}", error.Position);
    case Kind::Damaged:
        return "is damaged or incomplete";
    case Kind::NewerVersion:
        return "was made by a newer version of the game";
    case Kind::NotADrawing:
        // Leaves the switch for the general text below, which also serves a value outside the
        // listed kinds, so the function returns a text in every case.
        break;
    }
    return "holds no picture the game can draw";
}

// A share code given to `option`, refused in one line when it is not whole.
std::string WholeShareCode(std::string_view option, std::string_view text) {
    // Decoding serves only as a check here: the picture is dropped, and the text is kept as it was
    // typed.
    const ShareCodeResult read = DecodeShareCode(text);
    if (const auto* error = std::get_if<ShareCodeError>(&read))
        throw OptionError(fmt::format("the code given to '{}' {}", option, ShareCodeProblem(*error)));
    return std::string(text);
}

void ChooseCodeToOpen(AppOptions& options, std::string_view text) {
    options.OpenCode = WholeShareCode("--open", text);
}

// The name 'help' is a request for the list and leaves the chosen device as it was. Any other name
// has to be a known profile, so a mistyped one stops the program here and does not quietly become
// the desktop in GameHost::AppSetup.
void ChooseDevice(AppOptions& options, std::string_view name) {
    if (name == "help") {
        options.ListDevices = true;
        return;
    }
    if (!engine::DeviceProfile::Find(name))
        throw OptionError(fmt::format("unknown device '{}' (--device help lists them)", name));
    options.Device = name;
}

const std::vector<OptionEntry>& Entries() {
    // Built at the first call and kept until the program ends, so the entry pointers from
    // FindEntry stay valid. The help lists the options in this order.
    static const std::vector<OptionEntry> entries{
        {"--headless", "", "no window: SDL's offscreen driver and the software renderer",
         [](AppOptions& options, std::string_view) { options.Headless = true; }},
        {"--frames", "N", "run N frames, then exit (headless runs 60 unless told)",
         [](AppOptions& options, std::string_view value) { options.Frames = ParseFrames(value); }},
        {"--screenshot", "FILE", "after the frames, write the picture to FILE as PNG",
         [](AppOptions& options, std::string_view value) { options.Screenshot = value; }},
        {"--shots", "DIR", "write a PNG of every page to DIR, then exit",
         [](AppOptions& options, std::string_view value) { options.ShotsFolder = value; }},
        {"--script-session", "DIR", "play a short scripted session, writing PNGs to DIR, then exit",
         [](AppOptions& options, std::string_view value) { options.ScriptSessionFolder = value; }},
        {"--device", "NAME", "simulate a device's screen (--device help lists them)", ChooseDevice},
        {"--window", "WxH", "open the window at this size in pixels (the device keeps its safe area)",
         [](AppOptions& options, std::string_view value) { options.WindowSize = ParseWindowSize(value); }},
        {"--data-dir", "DIR", "keep the player's files in DIR",
         [](AppOptions& options, std::string_view value) { options.DataFolder = value; }},
        {"--settings", "FILE", "read the deployment settings from FILE",
         [](AppOptions& options, std::string_view value) { options.SettingsFile = value; }},
        {"--gallery", "", "open the widget gallery instead of the game",
         [](AppOptions& options, std::string_view) { options.Gallery = true; }},
        {"--contact-sheet", "", "with --shots: every catalogue picture, numbered and named, on a few pages",
         [](AppOptions& options, std::string_view) { options.ContactSheet = true; }},
        {"--languages", "LIST", "with --shots: only these languages' pages (codes, e.g. en,ru)",
         ChooseShotLanguages},
        {"--open", "CODE", "open the board of a shared picture's code (or its link)", ChooseCodeToOpen},
        {"--help", "", "show this help",
         [](AppOptions& options, std::string_view) { options.ShowHelp = true; }},
        {"--version", "", "show the version",
         [](AppOptions& options, std::string_view) { options.ShowVersion = true; }},
    };
    return entries;
}

// Shared by --lang of both commands. The code has to match exactly, capitals included.
std::string LanguageCode(std::string_view code) {
    if (std::none_of(languages.begin(), languages.end(),
                     [code](const Language& language) { return language.Code == code; }))
        throw OptionError(
            fmt::format("unknown language '{}' for --lang (the codes: {})", code, LanguageCodes()));
    return std::string(code);
}

// Unlike a number of frames, 0 is valid here. Negative numbers are refused because ParseOptions
// reads an Id below 0 as not given. Whether the catalogue has a dictation of this number is not
// checked here.
int DictationId(std::string_view text) {
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size() || id < 0)
        throw OptionError(
            fmt::format("option '--id' needs the number of a dictation, 0 or above, not '{}'", text));
    return id;
}

// This and the other setters of the speak table use options.Speak without a test: ParseOptions
// fills it before it applies the first entry. The worksheet setters rely on options.Worksheet in
// the same way.
void ChooseSpeakLanguage(AppOptions& options, std::string_view code) {
    options.Speak->Language = LanguageCode(code);
}

void ChooseSpeakId(AppOptions& options, std::string_view text) {
    options.Speak->Id = DictationId(text);
}

void ChooseSpeakPace(AppOptions& options, std::string_view name) {
    const auto pace = ReadingPaceNamed(name);
    if (!pace) throw OptionError(fmt::format("option '--pace' is slow, normal or fast, not '{}'", name));
    options.Speak->Pace = *pace;
}

// The options of "dictation speak".
const std::vector<OptionEntry>& SpeakEntries() {
    static const std::vector<OptionEntry> entries{
        {"--id", "N", "the dictation's number in the catalogue, from 0", ChooseSpeakId},
        {"--code", "CODE", "or a shared picture's code (or its link)",
         [](AppOptions& options, std::string_view value) {
             options.Speak->Code = WholeShareCode("--code", value);
         }},
        {"--lang", "CODE", "the language it is read in (en, ru, de, fr, es, pt, uk)", ChooseSpeakLanguage},
        {"--pace", "PACE", "slow, normal (the default) or fast: the time left to draw each move",
         ChooseSpeakPace},
        {"--out", "FILE", "the WAV file to write",
         [](AppOptions& options, std::string_view value) { options.Speak->Out = value; }},
    };
    return entries;
}

void ChooseWorksheetPaper(AppOptions& options, std::string_view name) {
    const auto paper = WorksheetPaperNamed(name);
    if (!paper) throw OptionError(fmt::format("option '--paper' is a4 or letter, not '{}'", name));
    options.Worksheet->Format.Paper = *paper;
}

void ChooseWorksheetCell(AppOptions& options, std::string_view text) {
    const int small = WorksheetFormat::SmallCellMm, large = WorksheetFormat::LargeCellMm;
    // The comparison is between texts, not numbers, so a size written as '010' or '10mm' is
    // refused.
    if (text != std::to_string(small) && text != std::to_string(large))
        throw OptionError(
            fmt::format("option '--cell' is {} or {} (millimetres), not '{}'", small, large, text));
    // Only the two accepted texts get this far, so what is not the small size is the large one.
    options.Worksheet->Format.CellMm = text == std::to_string(small) ? small : large;
}

// The options of "dictation worksheet".
const std::vector<OptionEntry>& WorksheetEntries() {
    static const std::vector<OptionEntry> entries{
        {"--id", "N", "the dictation's number in the catalogue, from 0",
         [](AppOptions& options, std::string_view value) { options.Worksheet->Id = DictationId(value); }},
        {"--all", "", "or every dictation of the catalogue, in its order",
         [](AppOptions& options, std::string_view) { options.Worksheet->All = true; }},
        {"--code", "CODE", "or a shared picture's code (or its link)",
         [](AppOptions& options, std::string_view value) {
             options.Worksheet->Code = WholeShareCode("--code", value);
         }},
        {"--lang", "CODE", "the language of the cards (en, ru, de, fr, es, pt, uk)",
         [](AppOptions& options, std::string_view value) {
             options.Worksheet->Language = LanguageCode(value);
         }},
        {"--paper", "PAPER", "a4 (the default) or letter", ChooseWorksheetPaper},
        {"--cell", "MM", "the squares: 5 or 10 (the default) millimetres", ChooseWorksheetCell},
        {"--out", "FILE", "the PDF file to write",
         [](AppOptions& options, std::string_view value) { options.Worksheet->Out = value; }},
    };
    return entries;
}

// Names match whole, with no abbreviations; nullptr means that this table has no such option, even
// if another one has.
const OptionEntry* FindEntry(const std::vector<OptionEntry>& entries, std::string_view name) {
    for (const auto& entry : entries)
        if (entry.Name == name) return &entry;
    return nullptr;
}

} // namespace

// Arguments are applied from left to right, so a later value of the same option replaces an
// earlier one, and the first mistake ends the parsing with an OptionError. No arguments at all
// give the default options, which start the game.
AppOptions ParseOptions(std::span<const std::string_view> arguments) {
    AppOptions options;
    // A command counts only as the first argument. In 'dictation --headless speak' the word is an
    // unexpected argument.
    const std::string_view command = arguments.empty() ? std::string_view() : arguments[0];
    const bool speak = command == "speak", worksheet = command == "worksheet";
    // The tables are not combined: after 'speak' or 'worksheet' the game's own options, --help
    // among them, are unknown.
    const std::vector<OptionEntry>& entries = speak       ? SpeakEntries()
                                              : worksheet ? WorksheetEntries()
                                                          : Entries();
    // Has to come before the loop, whose setters write into this object; its presence is also what
    // tells main to run the command.
    if (speak) options.Speak.emplace();
    if (worksheet) options.Worksheet.emplace();
    for (size_t index = speak || worksheet ? 1 : 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        if (!argument.starts_with("--")) throw OptionError(fmt::format("unexpected argument '{}'", argument));
        // Only the first '=' splits, so a value may contain more of them. '--frames=60' splits at
        // 8 into '--frames' and '60'; without an '=' substr takes npos as its length and the name
        // is the whole argument.
        const size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const OptionEntry* entry = FindEntry(entries, name);
        if (!entry) throw OptionError(fmt::format("unknown option '{}'", name));
        if (entry->Value.empty()) {
            // Even '--headless=' with nothing after the sign is refused.
            if (equals != std::string_view::npos)
                throw OptionError(fmt::format("option '{}' takes no value", name));
            entry->Apply(options, {});
            continue;
        }
        // The value comes after '=' or is the next argument, which is then skipped by the loop. A
        // next argument that starts with two dashes is taken for an option, so such a value has to
        // be written with '='. A single dash is no bar: '--id -5' reaches DictationId, which
        // refuses it.
        std::string_view value;
        if (equals != std::string_view::npos)
            value = argument.substr(equals + 1);
        else if (index + 1 < arguments.size() && !arguments[index + 1].starts_with("--"))
            value = arguments[++index];
        // Catches both a missing value and an empty one, as in '--out='.
        if (value.empty())
            throw OptionError(fmt::format("option '{}' needs a value ({})", name, entry->Value));
        entry->Apply(options, value);
    }
    // The comparison is true when both sources are given and when neither is. With an Id of 3 and
    // no code it reads false == true, so the command goes on; with a code as well it reads false
    // == false and is refused.
    if (speak && ((options.Speak->Id < 0) == options.Speak->Code.empty() || options.Speak->Language.empty() ||
                  options.Speak->Out.empty()))
        throw OptionError("'speak' needs --id or --code, --lang and --out");
    if (worksheet) {
        const WorksheetOptions& asked = *options.Worksheet;
        // Counts the sources that were given, since three of them cannot be told apart by one
        // comparison: '--id 3 --all' makes 2 and is refused, as is 0.
        const int sources = (asked.Id >= 0 ? 1 : 0) + (asked.All ? 1 : 0) + (asked.Code.empty() ? 0 : 1);
        if (sources != 1 || asked.Language.empty() || asked.Out.empty())
            throw OptionError("'worksheet' needs one of --id, --all or --code, and --lang and --out");
    }
    return options;
}

std::string UsageText() {
    std::string text = "usage: dictation [OPTIONS]\n\n";
    for (const auto& entry : Entries()) {
        // Name and value are joined first so that the padding covers both: '--frames N' has 10
        // characters and gets 12 spaces to fill the column of 22.
        const std::string left =
            entry.Value.empty() ? std::string(entry.Name) : fmt::format("{} {}", entry.Name, entry.Value);
        text += fmt::format("  {:<22} {}\n", left, entry.Help);
    }
    text += "\nusage: dictation speak --id N|--code CODE --lang CODE [--pace PACE] --out FILE.wav\n"
            "  writes a dictation read aloud, with the time to draw each move, as one WAV file\n\n";
    for (const auto& entry : SpeakEntries())
        text += fmt::format("  {:<22} {}\n", fmt::format("{} {}", entry.Name, entry.Value), entry.Help);
    text +=
        "\nusage: dictation worksheet --id N|--all|--code CODE --lang CODE [--paper a4|letter] [--cell 5|10]"
        " --out FILE.pdf\n"
        "  writes each picture as a child's card and an adult's card, ready to print\n\n";
    // The switch --all has no value and leaves a space after its name here, which the padding of
    // the column absorbs.
    for (const auto& entry : WorksheetEntries())
        text += fmt::format("  {:<22} {}\n", fmt::format("{} {}", entry.Name, entry.Value), entry.Help);
    return text;
}
