/*
 * Prints the active dictation or the player's drawing as a worksheet, by one of two routes chosen
 * from the services the program registered. Both entry points build a WorksheetEntry and pass it
 * to Print, which waits for the grown-ups' gate. A registered printer gets a share code, and
 * Update polls for its outcome; otherwise a PDF is made here and delivered at once. Either route
 * ends in ShowNotice, which needs the notice that Load found.
 */
#include "game/sections/printing.h"

#include "engine/base/log.h"
#include "engine/localization/localization_service.h"
#include "engine/services/i_print_document.h"
#include "engine/services/i_qr_encoder.h"
#include "engine/services/settings.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/content/languages.h"
#include "game/content/share_code.h"
#include "game/content/text_table_reader.h"
#include "game/scene_names.h"
#include "game/sections/dictation_creation.h"
#include "game/sections/dictations.h"
#include "game/sections/game_state.h"
#include "game/sections/go.h"
#include "game/sections/localization.h"
#include "game/services/worksheet_outlet.h"
#include "game/services/worksheet_printer.h"
#include "game/text_index.h"
#include "game/worksheet/worksheet_picture.h"

#include <fmt/format.h>

// The notice is looked up while it is still active and hidden only afterwards.
void GameManager::GameUI::Printing::Load() {
    notice = ui.World().FindWithTag(SceneTag::PrintNotice);
    if (!notice)
        throw MissingSceneObject(fmt::format("no active object tagged \"{}\"", SceneTag::PrintNotice));
    notice->SetActive(false);
}

// The services are looked up on every call, so the answer can change while the program runs.
bool GameManager::GameUI::Printing::CanPrint() const {
    return ui.World().GetSystem<IWorksheetPrinter>() ||
           (ui.World().GetSystem<engine::IPrintDocumentFactory>() &&
            ui.World().GetSystem<IWorksheetOutlet>());
}

void GameManager::GameUI::Printing::ShowControls(engine::GameObject& button, bool shown) const {
    button.SetActive(shown && CanPrint());
    if (auto* label = button.GetComponentInChildren<engine::Text>(true))
        label->SetText(ui.Get<Localization>().LaterText(WorksheetText::Print));
}

void GameManager::GameUI::Printing::PrintBoard() {
    const Dictations& dictations = ui.Get<Dictations>();
    const int ID = ui.Get<GameState>().activeDictation;
    Print({dictations.GetInstructions(ID), dictations.GetName(ID), dictations.GetAuthor(ID)});
}

// Takes the name and author as they stand in the send dialog's inputs at the moment of the call; a
// drawing without optimized instructions goes on as an empty string.
void GameManager::GameUI::Printing::PrintDrawing() {
    DictationCreation& creation = ui.Get<DictationCreation>();
    Print({DrawingInstructions(creation.optimizedInstruction.value_or("")),
           creation.SendDialogInput(SceneName::DictationNameInput).GetText(),
           creation.SendDialogInput(SceneName::AuthorNameInput).GetText()});
}

void GameManager::GameUI::Printing::Print(WorksheetEntry entry) {
    if (!CanPrint()) return;
    // The callback may run after Print has returned, so it owns the entry instead of referring to
    // it.
    ui.ThroughGrownUpsGate([this, entry = std::move(entry)] {
        // The program's services may have gone while the gate was shown.
        if (!CanPrint()) return;
        const auto* localization = ui.World().GetSystem<engine::LocalizationService>();
        const WorksheetFormat format{WorksheetPaperOf(localization ? localization->SystemRegion() : "")};
        // The program's own printer takes precedence, even where a PDF could be made too. Past
        // this point CanPrint guarantees both the document factory and the outlet, which are used
        // below without a check.
        if (auto* printer = ui.World().GetSystem<IWorksheetPrinter>()) {
            PrintElsewhere(*printer, entry, format);
            return;
        }
        const std::string index = ui.GetLocalizationIndex();
        const Language* language = FindLanguage(index);
        // A text table that cannot be loaded is read as an empty one, and an unknown language
        // index falls back to the second known language, so the worksheet is still attempted.
        const TextTable table = ReadTextTable(ui.Resources().Load(index).value_or(""), index);
        const WorksheetRequest request{{entry},
                                       WorksheetTextsOf(table, language ? *language : languages[1]),
                                       format,
                                       ui.Settings().WebAppAddress};
        const auto pdf = MakeWorksheet(request, *ui.World().GetSystem<engine::IPrintDocumentFactory>(),
                                       ui.World().GetSystem<engine::IQrEncoder>());
        const Localization& texts = ui.Get<Localization>();
        const std::string title =
            entry.Name.empty() ? request.Texts.Title : request.Texts.Title + " - " + entry.Name;
        // An empty PDF means making it failed, and it is not handed to the outlet.
        const WorksheetDelivery delivery =
            pdf.empty() ? WorksheetDelivery{} : ui.World().GetSystem<IWorksheetOutlet>()->Deliver(pdf, title);
        // A delivery that names no place is announced as a download; one that does has the place
        // filled into the text.
        if (!delivery.Delivered)
            ShowNotice(texts.LaterText(WorksheetText::NotSaved));
        else if (delivery.Where.empty())
            ShowNotice(texts.LaterText(WorksheetText::Downloaded));
        else
            ShowNotice(WorksheetTexts::Filled(texts.LaterText(WorksheetText::Saved), delivery.Where));
    });
}

void GameManager::GameUI::Printing::PrintElsewhere(IWorksheetPrinter& printer, const WorksheetEntry& entry,
                                                   WorksheetFormat format) {
    const auto code = EncodeShareCodeKeepingThePicture({entry.Instructions, entry.Name, entry.Author});
    // Without a code nothing is sent and waitingForOutcome stays as it was, so the failure is
    // announced here, not by Update.
    if (!code) {
        engine::Log::Warning("[Print] the picture has no share code to print from");
        ShowNotice(ui.Get<Localization>().LaterText(WorksheetText::NotSaved));
        return;
    }
    printer.Print({*code, ui.GetLocalizationIndex(), format, ui.Settings().WebAppAddress});
    waitingForOutcome = true;
}

void GameManager::GameUI::Printing::Update() {
    if (!waitingForOutcome) return;
    auto* printer = ui.World().GetSystem<IWorksheetPrinter>();
    // There are three answers: no value means the printer is still busy and the wait goes on,
    // while true or false ends it. A printer that has gone counts as false, or the wait would
    // never end.
    const std::optional<bool> outcome = printer ? printer->TakeOutcome() : std::optional<bool>(false);
    if (!outcome) return;
    // Cleared before the notice is shown, so each outcome is announced once.
    waitingForOutcome = false;
    ShowNotice(
        ui.Get<Localization>().LaterText(*outcome ? WorksheetText::Downloaded : WorksheetText::NotSaved));
}

// Both texts are written on every call, so the card follows a change of language, and they are in
// place before it appears.
void GameManager::GameUI::Printing::ShowNotice(const std::string& text) {
    engine::GameObject& card = GO::Child(GO::Child(*notice, SceneName::DialogPanel), SceneName::DialogCard);
    GO::Child(card, "Text").GetComponent<engine::Text>()->SetText(text);
    GO::Child(card, SceneName::Ok)
        .GetComponentInChildren<engine::Text>(true)
        ->SetText(ui.Get<Localization>().LaterText(ScreenText::PraiseContinue));
    notice->SetActive(true);
    ui.ForgetPresses();
}

// Leaves waitingForOutcome alone: a print still under way can open the notice again.
void GameManager::GameUI::Printing::CloseNotice() {
    notice->SetActive(false);
}
