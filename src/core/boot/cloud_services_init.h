#pragma once

#include "engine/platform/cloud_services.h"
#include "engine/routine/frame_routine.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>

// Starts the cloud services when its screen starts. Nothing waits for them, and a failed start is dropped
// without a word: the game plays the same without them.
class CloudServicesInit final : public engine::Cloneable<CloudServicesInit> {
  public:
    std::string Environment = "production";

    void Start() override;

  private:
    static engine::FrameRoutine WaitForServices(std::shared_ptr<const engine::CloudServicesTask> task);
};
