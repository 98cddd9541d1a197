/*
 * Turns a speak request into one WAV file, with exit code 1 for each step that gives no result.
 * The dictation is settled first, from a share code or the catalogue, then the phrase table of the
 * language, and both go with the pace and the synthesizer into one recording. The output path is
 * written only once the whole sound exists, so an earlier failure leaves it alone.
 */
#include "speak_command.h"

#include "engine/base/log.h"
#include "engine/espeak/espeak_synthesizer.h"
#include "engine/services/folder_resources.h"
#include "engine/speech/wave_file.h"
#include "game/content/catalogue_reader.h"
#include "game/content/share_code.h"
#include "game/speech/dictation_recording.h"

#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <variant>

namespace {

// The instruction string asked for: the catalogue's dictation by its number, or a shared one by its code
// (checked whole when the options were read); none, logged, when the catalogue has no such number.
std::optional<std::string> InstructionsOf(const SpeakOptions& options) {
    // A code wins over a number: when both are set, Id is not looked at and the catalogue is not
    // loaded.
    if (!options.Code.empty()) {
        const ShareCodeResult read = DecodeShareCode(options.Code);
        if (const auto* shared = std::get_if<SharedDictation>(&read)) return shared->Instructions;
        engine::Log::Error("[Speak] the code is not a whole share code");
        return std::nullopt;
    }
    const auto catalogueText = engine::FolderResources().Load("Dictations");
    const std::vector<CatalogueRecord> catalogue =
        catalogueText ? ReadCatalogue(*catalogueText) : std::vector<CatalogueRecord>{};
    // A catalogue that could not be loaded is an empty one here, so it refuses every number. With
    // 50 records 49 is the last one taken; 50 and the default -1 are refused.
    if (options.Id < 0 || static_cast<size_t>(options.Id) >= catalogue.size()) {
        engine::Log::Error("[Speak] there is no dictation {}: the catalogue holds 0 to {}", options.Id,
                           static_cast<int>(catalogue.size()) - 1);
        return std::nullopt;
    }
    return catalogue[static_cast<size_t>(options.Id)].Instructions;
}

} // namespace

int RunSpeakCommand(const SpeakOptions& options) {
    const std::optional<std::string> asked = InstructionsOf(options);
    if (!asked) return 1;
    const auto table = LoadPhraseTable(options.Language);
    if (!table) return 1;
    engine::EspeakSynthesizer synthesizer;
    const std::string& instructions = *asked;
    const std::string which =
        options.Code.empty() ? "dictation " + std::to_string(options.Id) : "the shared dictation";
    const auto sound =
        RecordDictation(instructions, PhraseBuilder(*table), options.Pace, synthesizer, options.Language);
    if (!sound) {
        engine::Log::Error("[Speak] {} could not be said in \"{}\"", which, options.Language);
        return 1;
    }
    try {
        engine::WriteWaveFile(options.Out, *sound);
    } catch (const std::exception& error) {
        engine::Log::Error("[Speak] could not write {}: {}", options.Out.string(), error.what());
        return 1;
    }
    // Four characters of the string do not count as moves and the rest count in pairs, so 24
    // characters print as 10 moves. The seconds are cut, not rounded: 75.9 prints as 75.
    std::cout << "Wrote " << options.Out.string() << ": " << which << " in " << options.Language << ", "
              << (instructions.size() - 4) / 2 << " moves, " << static_cast<int>(sound->Seconds()) << " s\n";
    return 0;
}
