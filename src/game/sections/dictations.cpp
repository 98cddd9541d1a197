/*
 * Fills the dictation list from the catalogue resource, then gives the entries their completion
 * states from the preferences or, at the first launch, stores a zero for each. An entry's index
 * links it to its name and author in Localization and to its digit in the stored state string.
 * SetState changes memory alone, and GetAllStates supplies the text to store, while RemoveStates
 * writes its zeros itself.
 */
#include "game/sections/dictations.h"

#include "engine/base/log.h"
#include "game/content/catalogue_reader.h"
#include "game/content/state_reader.h"
#include "game/sections/go.h"
#include "game/sections/localization.h"

namespace {

constexpr std::string_view catalogueResource = "Dictations";

} // namespace

GameManager::GameUI::Dictations::DictationInfo::DictationInfo(const GameUI& ui, int _ID,
                                                              std::string _instructions)
    : name(ui.Get<Localization>().Name(_ID)), author(ui.Get<Localization>().Author(_ID)),
      instructions(std::move(_instructions)) {}

void GameManager::GameUI::Dictations::Load() {
    const std::optional<std::string> text = ui.Resources().Load(catalogueResource);
    if (!text) engine::Log::Error("[Dictations] the resource \"{}\" is missing", catalogueResource);
    Localization& localization = ui.Get<Localization>();
    int i = 0;
    for (CatalogueRecord& record : ReadCatalogue(text.value_or("."))) {
        // Must precede the new entry, whose constructor reads the author back from Localization by
        // index i. Both lists are expected to start empty, as i counts from 0 while the records
        // are appended.
        localization.dictationAuthor.push_back(std::move(record.Author));
        dictation.emplace_back(ui, i, std::move(record.Instructions));
        ++i;
    }
    dictationsCount = i;
    StatesLoad();
}

void GameManager::GameUI::Dictations::LoadNames() {
    const Localization& localization = ui.Get<Localization>();
    if (localization.dictationName.size() < dictation.size())
        engine::Log::Warning(
            "[Dictations] text table \"{}\" names {} of {} dictations; the others stay unnamed",
            localization.countryIndex, localization.dictationName.size(), dictation.size());
    for (int ID = 0; ID < dictationsCount; ++ID) dictation[ID].name = localization.Name(ID);
}

std::string GameManager::GameUI::Dictations::GetParameters(int ID) const {
    return GetInstructions(ID).substr(0, 2);
}

std::string GameManager::GameUI::Dictations::GetAllStates() const {
    std::string states;
    states.reserve(dictation.size());
    // States 0 to 3 take one character each, which keeps position k of the string for entry k.
    for (const DictationInfo& entry : dictation) states += std::to_string(entry.state);
    return states;
}

void GameManager::GameUI::Dictations::StatesLoad() {
    engine::IPreferenceStore& prefs = ui.Prefs();
    if (prefs.GetInt("FirstLaunch") != 0) {
        const std::vector<int> states = ReadStates(prefs.GetString("State"), dictation.size());
        for (size_t k = 0; k < dictation.size(); ++k) dictation[k].state = states[k];
    } else {
        prefs.SetString("State", std::string(dictation.size(), '0'));
        prefs.SetInt("FirstLaunch", 1);
        prefs.SetInt("NoCompleted", 1);
        ui.Get<GO>().checkRemove->SetInteractable(false);
    }
    // Removing the marks is offered only while some completion is on record, that is, once the
    // flag is no longer 1.
    ui.Get<GO>().checkRemove->SetInteractable(prefs.GetInt("NoCompleted") != 1);
}

void GameManager::GameUI::Dictations::RemoveStates() {
    for (DictationInfo& entry : dictation) entry.state = 0;
    ui.Prefs().SetString("State", std::string(dictation.size(), '0'));
}

int GameManager::GameUI::Dictations::CompletedState(int state, int mode) {
    // The bitwise or keeps the other mode's bit: state 2 with mode 1 gives 3, and repeating a mode
    // changes nothing.
    if (mode == 1) return state | 1;
    if (mode == 2) return state | 2;
    return state;
}
