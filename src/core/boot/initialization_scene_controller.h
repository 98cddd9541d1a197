#pragma once

#include "engine/base/object.h"
#include "engine/routine/frame_routine.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/slider.h"

// The boot screen's progress bar, and the hand-over to the game screen once the bar is full.
class InitializationSceneController final : public engine::Cloneable<InitializationSceneController> {
  public:
    InitializationSceneController() = default;
    // A copy moves a bar of its own, so it does not take over the original's animation.
    InitializationSceneController(const InitializationSceneController& other);

    // Authored with the boot screen: the bar, and the seconds each progress step takes to play.
    void SetProgressBar(engine::Slider* slider) { progressBar = slider; }
    void SetDuration(float seconds) { duration = seconds; }
    engine::Slider* ProgressBar() const { return progressBar.Get(); }
    float Duration() const { return duration; }

    // The bar runs from 0 to 100.
    void Start() override;
    // Moves the bar from where it stands to `percent` at an even pace over the step's duration.
    void UpdateProgressBar(float percent);
    // Starts watching the bar; once it is full the game screen replaces this one.
    void OnInitialize();
    // Where the bar's current step ends.
    float TargetPercent() const { return targetPercent; }

    void OnCloned(const engine::CloneMap& map) override;

  private:
    // The bar counts as full this close to its maximum.
    static constexpr float fullTolerance = 0.05f;
    static constexpr double recheckSeconds = 0.25;

    static engine::FrameRoutine OpenMainMenu(engine::ObjectRef<engine::Slider> progressBar);
    static engine::Slider& Bar(const engine::ObjectRef<engine::Slider>& progressBar);

    engine::ObjectRef<engine::Slider> progressBar;
    float duration = 0;
    engine::TweenHandle tween;
    float targetPercent = 0;
};
