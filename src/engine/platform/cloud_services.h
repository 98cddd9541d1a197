#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

class World;

// What the cloud services are started with.
struct CloudServicesOptions {
    std::string EnvironmentName = "production";
};

// A start of the cloud services that did not succeed, such as one with an environment name they refuse.
class CloudServicesError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class CloudServicesState { Uninitialized, Initializing, Initialized };

// One start of the cloud services; it completes on the main thread, on a frame after the one that began it.
class CloudServicesTask {
  public:
    bool IsCompleted() const { return completed; }
    // Throws CloudServicesError when the start failed, and std::logic_error while it is still running.
    void GetResult() const;

  private:
    friend class CloudServices;

    bool completed = false;
    std::optional<std::string> failure;
};

// The game's online services. This build has no service behind them: a start checks its options and
// completes on the next frame, and nothing is sent anywhere. They tell the game nothing either way.
class CloudServices {
  public:
    CloudServices() = delete;

    // Starts the services in `world`; the task completes when the world runs its next frame.
    static std::shared_ptr<const CloudServicesTask> InitializeAsync(World& world,
                                                                    CloudServicesOptions options);

    static CloudServicesState State();
    // The environment of the last start that succeeded; empty before one has.
    static const std::string& EnvironmentName();

    // Back to never started, so that each test starts clean.
    static void ResetForTests();

  private:
    // Why the services refuse `name`, or nothing when they take it.
    static std::optional<std::string> CheckEnvironmentName(const std::string& name);
    static void Complete(CloudServicesTask& task, const std::string& environmentName);
};

} // namespace engine
