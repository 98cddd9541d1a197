/*
 * Animates the progress bar and opens the game screen when the animation, not just the loading,
 * has finished. UpdateProgressBar replaces the running tween with one towards the new percentage,
 * while OnInitialize starts a routine that polls the value shown. The two meet only in the slider,
 * so either may be called first.
 */
#include "core/boot/initialization_scene_controller.h"

#include "core/boot/scene_loader.h"
#include "engine/scene/world.h"

#include <cmath>
#include <stdexcept>

InitializationSceneController::InitializationSceneController(const InitializationSceneController& other)
    : Cloneable(other), progressBar(other.progressBar), duration(other.duration) {}

void InitializationSceneController::Start() {
    engine::Slider& bar = Bar(progressBar);
    bar.SetMaxValue(100);
    bar.SetValue(0);
}

void InitializationSceneController::UpdateProgressBar(float percent) {
    engine::TweenManager& tweens = GetWorld().Tweens();
    // Only one tween may write the bar. The new one starts from the value shown: stopped at 20 on
    // the way to 33, the bar then goes from 20 to 66.
    tweens.Kill(tween);
    const engine::ObjectRef<engine::Slider> bar(Bar(progressBar));
    targetPercent = percent;
    tween = tweens
                .To([bar] { return bar ? bar->Value() : 0.0f; },
                    [bar](float value) {
                        if (bar) bar->SetValue(value);
                    },
                    percent, duration)
                .SetEase(engine::Ease::Linear)
                .SetTarget(*bar)
                .Handle();
}

void InitializationSceneController::OnInitialize() {
    GetWorld().StartRoutine(*this, OpenMainMenu(progressBar));
}

void InitializationSceneController::OnCloned(const engine::CloneMap& map) {
    progressBar = map.Remap(progressBar);
}

engine::FrameRoutine
InitializationSceneController::OpenMainMenu(engine::ObjectRef<engine::Slider> progressBar) {
    // Real time, so a paused game still leaves the boot screen.
    while (std::abs(Bar(progressBar).MaxValue() - Bar(progressBar).Value()) > fullTolerance)
        co_await engine::WaitRealSeconds{recheckSeconds};
    SceneLoader::Instance().OpenScene("game", engine::LoadSceneMode::Single);
}

engine::Slider& InitializationSceneController::Bar(const engine::ObjectRef<engine::Slider>& progressBar) {
    // The polling routine comes through here too, so a bar destroyed during the wait throws
    // instead of being dereferenced.
    if (!progressBar) throw std::logic_error("InitializationSceneController has no progress bar");
    return *progressBar;
}
