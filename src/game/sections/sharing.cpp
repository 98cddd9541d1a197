#include "game/sections/sharing.h"

#include "engine/base/log.h"
#include "engine/services/data_folder.h"
#include "engine/services/settings.h"
#include "game/sections/dictations.h"
#include "game/sections/game_state.h"

#include <variant>

void GameManager::GameUI::Sharing::Load() {
    engine::DataFolder* folder = ui.World().GetSystem<engine::DataFolder>();
    if (!folder) engine::Log::Warning("[From friends] no data folder is registered; the list is not kept");
    friends =
        FriendsPictures(folder ? std::optional(folder->Ensure() / FriendsPictures::FileName) : std::nullopt);
    friends.Load();
}

std::optional<ShareCodeError> GameManager::GameUI::Sharing::OpenCode(std::string_view text) {
    const ShareCodeResult read = DecodeShareCode(text);
    if (const auto* error = std::get_if<ShareCodeError>(&read)) {
        engine::Log::Info("[From friends] not a code: fault {} at {}", static_cast<int>(error->What),
                          error->Position);
        return *error;
    }
    const std::string code = friends.Keep(std::get<SharedDictation>(read));
    OpenFriend(code, true);
    return std::nullopt;
}

void GameManager::GameUI::Sharing::OpenFriend(std::string_view code, bool SandBox) {
    const FriendsPictures::Picture* picture = friends.Find(code);
    if (!picture) return;
    sharedCode = picture->Code;
    ui.Get<Dictations>().shared.emplace(picture->Dictation.Name, picture->Dictation.Author,
                                        picture->Dictation.Instructions);
    ui.Get<Dictations>().shared->state = picture->State;
    ui.Get<GameState>().Open(Dictations::SharedID, SandBox);
}

void GameManager::GameUI::Sharing::KeepMarks(int state) {
    friends.SetState(sharedCode, state);
}

void GameManager::GameUI::Sharing::ClearMarks() {
    friends.ClearStates();
    if (auto& shared = ui.Get<Dictations>().shared) shared->state = 0;
}

std::string GameManager::GameUI::Sharing::ActiveCode() const {
    const int ID = ui.Get<GameState>().activeDictation;
    if (ID == Dictations::SharedID) return sharedCode;
    const Dictations& dictations = ui.Get<Dictations>();
    const std::string& moves = dictations.GetInstructions(ID);
    // A name the code cannot carry leaves the picture still shareable without it.
    if (auto code = EncodeShareCode({moves, dictations.GetName(ID), dictations.GetAuthor(ID)})) return *code;
    return EncodeShareCode({moves, {}, {}}).value_or("");
}

std::string GameManager::GameUI::Sharing::LinkOf(std::string_view code) const {
    std::string_view address = ui.Settings().WebAppAddress;
    if (address.empty()) return std::string(code);
    // The code takes the address's fragment.
    address = address.substr(0, address.find('#'));
    return std::string(address) + "#d=" + std::string(code);
}
