#pragma once

#include "game/services/worksheet_outlet.h"

#include <filesystem>
#include <functional>
#include <optional>

// The documents folder of the desktop: XDG_DOCUMENTS_DIR of `$XDG_CONFIG_HOME/user-dirs.dirs` (or
// `~/.config/user-dirs.dirs`) when that folder is there, else the home folder; none without a home.
std::optional<std::filesystem::path> DocumentsFolder();

// Worksheets as new files in a folder, each then handed to `open` (the desktop's viewer). A file of the same
// name is never replaced: the next free "NAME (2).pdf", "NAME (3).pdf"... is taken instead.
class DocumentsOutlet final : public IWorksheetOutlet {
  public:
    DocumentsOutlet(std::filesystem::path folder, std::function<void(const std::filesystem::path&)> open)
        : folder(std::move(folder)), open(std::move(open)) {}

    WorksheetDelivery Deliver(std::span<const std::byte> pdf, std::string_view name) override;

    // `name` fit for a file: no folder separators or control characters, no leading dot, at most 80 bytes
    // cut at a character's boundary; "Dictation" when nothing is left.
    static std::string FileNameOf(std::string_view name);

  private:
    std::filesystem::path folder;
    std::function<void(const std::filesystem::path&)> open;
};
