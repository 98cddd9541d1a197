/*
 * Stores named colours in a map with a transparent comparator, so lookups take a string_view and a
 * string is built only when a property is first added.
 */
#include "engine/ui/material.h"

namespace engine {

Material::Material(std::string name, Color color) : name(std::move(name)) {
    SetColor(color);
}

std::shared_ptr<Material> Material::Create(std::string name, Color color) {
    return std::make_shared<Material>(std::move(name), color);
}

Color Material::GetColor(std::string_view property) const {
    const auto found = colors.find(property);
    // Reading a missing property does not add it, so HasProperty still returns false afterwards.
    return found == colors.end() ? Color{} : found->second;
}

void Material::SetColor(std::string_view property, Color value) {
    const auto found = colors.find(property);
    if (found == colors.end())
        colors.emplace(std::string(property), value);
    else
        found->second = value;
}

bool Material::HasProperty(std::string_view property) const {
    return colors.contains(property);
}

} // namespace engine
