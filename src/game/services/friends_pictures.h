#pragma once

#include "game/content/share_code.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The pictures opened from friends' codes ("FromFriends.json" in the data folder), the newest first, each
// with its completion marks (the catalogue's state codes 0..3) kept by its code, never by a place. Read once
// when the game screen starts and written whole after each change; a damaged file is kept beside itself as
// a copy and the list starts empty; one that can be neither read nor copied is left alone.
class FriendsPictures {
  public:
    static constexpr std::string_view FileName = "FromFriends.json";
    // A class passing codes around for a year stays well within it; the oldest leaves for a new one.
    static constexpr size_t MostPictures = 100;

    struct Picture {
        // The code as the game writes it: the picture's identity.
        std::string Code;
        SharedDictation Dictation;
        int State = 0;

        bool operator==(const Picture&) const = default;
    };

    // No file: the list lives in memory only (a test, or a game without a data folder).
    explicit FriendsPictures(std::optional<std::filesystem::path> file = std::nullopt);

    void Load();
    const std::vector<Picture>& Pictures() const { return pictures; }
    const Picture* Find(std::string_view code) const;
    // Keeps the picture (first in the list when it is new) and returns its code; the same picture opened
    // again keeps its place and its marks.
    std::string Keep(const SharedDictation& dictation);
    void SetState(std::string_view code, int state);
    void Remove(std::string_view code);
    void ClearStates();

    // The file's text and back; Parse throws std::runtime_error for a file that holds no list, and leaves
    // out (with a log line) an entry that is not a whole code with a state.
    static std::vector<Picture> Parse(std::string_view text);
    static std::string Text(const std::vector<Picture>& pictures);

  private:
    void Store();

    std::optional<std::filesystem::path> file;
    bool writable = true;
    std::vector<Picture> pictures;
};
