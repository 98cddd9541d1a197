#pragma once

#include "engine/services/i_resources.h"

#include <functional>
#include <map>

namespace engine {

// The resources of tests: names set by hand, refused names refused as on disk.
class MemoryResources : public IResources {
  public:
    void Set(std::string_view name, std::string bytes);

    std::optional<std::string> Load(std::string_view name) const override;

  private:
    std::map<std::string, std::string, std::less<>> resources;
};

} // namespace engine
