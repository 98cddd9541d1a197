#pragma once

#include "engine/services/i_resources.h"

#include <filesystem>

namespace engine {

// Resources read from "<folder>/NAME.txt" in binary mode: line ends and every other byte stay as shipped.
class FolderResources : public IResources {
  public:
    static std::filesystem::path DefaultFolder();

    explicit FolderResources(std::filesystem::path folder = DefaultFolder());

    std::optional<std::string> Load(std::string_view name) const override;

  private:
    std::filesystem::path folder;
};

} // namespace engine
