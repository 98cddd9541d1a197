#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// What became of a printed worksheet: where it is for the player to find, or why it is not.
struct WorksheetDelivery {
    bool Delivered = false;
    // The file on the desktop; empty for a download, which the browser shows itself.
    std::string Where;
};

// Where a printed worksheet goes: on the desktop a new file in the documents folder, opened in the desktop's
// viewer; in the browser a download. A program registers one with the world where it can print.
class IWorksheetOutlet {
  public:
    virtual ~IWorksheetOutlet() = default;
    // `name` is the file's name without ".pdf", as the player would read it ("Graphic Dictation - Crown").
    virtual WorksheetDelivery Deliver(std::span<const std::byte> pdf, std::string_view name) = 0;
};
