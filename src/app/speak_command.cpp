#include "speak_command.h"

#include "engine/base/log.h"
#include "engine/espeak/espeak_synthesizer.h"
#include "engine/services/folder_resources.h"
#include "engine/speech/wave_file.h"
#include "game/content/catalogue_reader.h"
#include "game/speech/dictation_recording.h"

#include <exception>
#include <iostream>

int RunSpeakCommand(const SpeakOptions& options) {
    const auto catalogueText = engine::FolderResources().Load("Dictations");
    const std::vector<CatalogueRecord> catalogue =
        catalogueText ? ReadCatalogue(*catalogueText) : std::vector<CatalogueRecord>{};
    if (options.Id < 0 || static_cast<size_t>(options.Id) >= catalogue.size()) {
        engine::Log::Error("[Speak] there is no dictation {}: the catalogue holds 0 to {}", options.Id,
                           static_cast<int>(catalogue.size()) - 1);
        return 1;
    }
    const auto table = LoadPhraseTable(options.Language);
    if (!table) return 1;
    engine::EspeakSynthesizer synthesizer;
    const std::string& instructions = catalogue[static_cast<size_t>(options.Id)].Instructions;
    const auto sound =
        RecordDictation(instructions, PhraseBuilder(*table), options.Pace, synthesizer, options.Language);
    if (!sound) {
        engine::Log::Error("[Speak] dictation {} could not be said in \"{}\"", options.Id, options.Language);
        return 1;
    }
    try {
        engine::WriteWaveFile(options.Out, *sound);
    } catch (const std::exception& error) {
        engine::Log::Error("[Speak] could not write {}: {}", options.Out.string(), error.what());
        return 1;
    }
    std::cout << "Wrote " << options.Out.string() << ": dictation " << options.Id << " in "
              << options.Language << ", " << (instructions.size() - 4) / 2 << " moves, "
              << static_cast<int>(sound->Seconds()) << " s\n";
    return 0;
}
