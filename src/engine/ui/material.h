#pragma once

#include "engine/math/color.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A shared look for graphics: named colour properties, "_Color" the one that tints. Graphics hold it by
// shared_ptr, so changing one material recolours every graphic that uses it.
class Material {
  public:
    static constexpr std::string_view MainColor = "_Color";

    explicit Material(std::string name = "Material", Color color = {});
    static std::shared_ptr<Material> Create(std::string name, Color color = {});

    const std::string& Name() const { return name; }

    // A property never set reads as white, which tints nothing.
    Color GetColor(std::string_view property = MainColor) const;
    void SetColor(std::string_view property, Color value);
    void SetColor(Color value) { SetColor(MainColor, value); }
    bool HasProperty(std::string_view property) const;

  private:
    std::string name;
    std::map<std::string, Color, std::less<>> colors;
};

} // namespace engine
