#pragma once

#include <filesystem>

class GameHost;

// A PNG of every page of the gallery, each once its tweens have settled.
class PageShots {
  public:
    explicit PageShots(GameHost& host) : host(host) {}

    // Writes "<folder>/gallery-N-title.png" for each page; false when a file cannot be written.
    bool WriteAll(const std::filesystem::path& folder);

  private:
    GameHost& host;
};
