#pragma once

#include "engine/audio/audio_system.h"
#include "engine/localization/localization_service.h"
#include "engine/qrencode/qrencode_encoder.h"
#include "engine/scene/world.h"
#include "engine/sdl/sdl_app.h"
#include "engine/sdl/sdl_clipboard.h"
#include "engine/services/data_folder.h"
#include "engine/services/data_folder_lock.h"
#include "engine/services/file_preference_store.h"
#include "engine/services/folder_resources.h"
#include "engine/services/settings.h"
#include "engine/services/std_random.h"
#include "engine/speech/i_speech.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"
#include "game/services/code_to_open.h"
#include "options.h"

#include <memory>

#ifdef __EMSCRIPTEN__
#include "engine/web/browser_web_form_outbox.h"
#include "web/page_worksheet_printer.h"
#include "web/web_shell.h"
using PlatformShell = WebShell;
using PlatformWebForm = engine::web::BrowserWebFormOutbox;
#else
#include "desktop_shell.h"
#include "documents_outlet.h"
#include "engine/cairo/cairo_pdf_document.h"
#include "engine/curl/curl_library.h"
#include "engine/net/web_form_outbox.h"
using PlatformShell = DesktopShell;
using PlatformWebForm = engine::WebFormOutbox;
#endif

// Everything one run of the program needs, wired together: the world, the SDL window (or offscreen
// surface), UI, events, sound and the services, with the boot screen (or the widget gallery) open. Headless
// runs (and the shots and the scripted session, which are always headless) step a manual clock by one frame
// each loop.
class GameHost {
  public:
    // Throws DataFolderInUse when another copy of the game holds the data folder; nothing has been read or
    // written then, and no window opened.
    explicit GameHost(const AppOptions& options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Plays what the options asked for; the program's exit code, 1 when it failed or any file write did.
    int Run();

    engine::World& GetWorld() { return world; }
    engine::SdlApp& App() { return app; }
    const AppOptions& Options() const { return options; }

    static bool RunsHeadless(const AppOptions& options);

  private:
    static engine::SdlAppSetup AppSetup(const AppOptions& options);
    static std::optional<std::filesystem::path> DataFolderFor(const AppOptions& options);
    static std::optional<engine::DataFolderLock> TakeDataFolder(const engine::DataFolder& folder);
    static std::optional<uint32_t> RandomSeedFor(const AppOptions& options);
    void RegisterServices();
    void OpenFirstScreen();
    bool RunAsAsked();
    // The game's pages and overlays in both languages (or the gallery's pages) with the layout check.
    bool WriteShots(const std::filesystem::path& folder);

    AppOptions options;
    engine::DataFolder dataFolder;
    // Taken before anything else starts and let go after everything that writes into the folder has gone.
    std::optional<engine::DataFolderLock> folderLock;
#ifndef __EMSCRIPTEN__
    // Before the services, so libcurl, set up by the first request, is torn down after the last one.
    engine::CurlLibrary curl;
#endif
    engine::World world;
    engine::SdlApp app;
    engine::UiSystem ui;
    engine::EventSystem events;
    engine::AudioSystem audio;
    engine::Settings settings;
    engine::FolderResources resources;
    engine::StdRandom random;
    std::unique_ptr<engine::FilePreferenceStore> preferences;
    std::unique_ptr<engine::LocalizationService> localization;
    std::unique_ptr<PlatformWebForm> webForm;
    // espeak-ng on the desktop, the browser's speech synthesis in a page.
    std::unique_ptr<engine::ISpeech> speech;
    // While posts wait, the send dialog and the settings page show how they fare.
    int postsDue = 0;
    PlatformShell shell;
    CodeToOpen codeToOpen;
    engine::SdlClipboard clipboard;
    engine::QrencodeEncoder qrEncoder;
#ifdef __EMSCRIPTEN__
    PageWorksheetPrinter worksheetPrinter;
#else
    std::unique_ptr<engine::CairoPdfDocumentFactory> printDocuments;
    std::unique_ptr<DocumentsOutlet> worksheets;
#endif
    // Last, so every service leaves the world before any of them goes.
    std::vector<engine::SystemRegistration> registrations;
};
