#pragma once

#include "engine/scene/component.h"

#include <cstddef>
#include <optional>

// Shows on the object's text how many sent pictures still wait for the web form, those of earlier runs
// included; the count is the form's own, so it falls while the settings page is open as pictures go out.
class WaitingPictures final : public engine::Cloneable<WaitingPictures> {
  public:
    void Update() override;

  private:
    std::optional<size_t> shown;
};
