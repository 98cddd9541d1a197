/*
 * Runs each start as a frame hook that removes itself once done. InitializeAsync counts the start
 * in a status shared by the whole process and returns an unfinished task. On a later frame the
 * hook calls Complete, which settles both the task and the status. Nothing here locks, so calls
 * belong on the thread that runs the frames.
 */
#include "engine/platform/cloud_services.h"

#include "engine/scene/world.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {

namespace {

constexpr size_t maximumEnvironmentNameLength = 30;

struct ServicesStatus {
    CloudServicesState state = CloudServicesState::Uninitialized;
    std::string environmentName;
    // Starts still running; the state reads Initializing while there is one.
    int pendingStarts = 0;
};

ServicesStatus& Status() {
    static ServicesStatus status;
    return status;
}

} // namespace

void CloudServicesTask::GetResult() const {
    if (!completed) throw std::logic_error("The cloud services have not finished starting");
    if (failure) throw CloudServicesError(*failure);
}

std::shared_ptr<const CloudServicesTask> CloudServices::InitializeAsync(World& world,
                                                                        CloudServicesOptions options) {
    auto task = std::make_shared<CloudServicesTask>();
    ServicesStatus& status = Status();
    ++status.pendingStarts;
    // A start made after one has succeeded leaves the state at Initialized while it runs.
    if (status.state == CloudServicesState::Uninitialized) status.state = CloudServicesState::Initializing;

    // The frame count tells the next frame apart from the rest of this one, whichever phase started it.
    const long startFrame = world.Time().FrameCount();
    // The hook needs its own id to remove itself, but the id exists only once AddFrameHook
    // returns, so both share this cell.
    auto hookId = std::make_shared<int>(0);
    *hookId = world.AddFrameHook(
        FramePhase::Input, [&world, task, hookId, startFrame, name = std::move(options.EnvironmentName)] {
            // With startFrame 7, a call still in frame 7 is passed over and one in frame 8
            // completes the task.
            if (world.Time().FrameCount() <= startFrame) return;
            world.RemoveFrameHook(*hookId);
            Complete(*task, name);
        });
    return task;
}

CloudServicesState CloudServices::State() {
    return Status().state;
}

const std::string& CloudServices::EnvironmentName() {
    return Status().environmentName;
}

void CloudServices::ResetForTests() {
    Status() = {};
}

std::optional<std::string> CloudServices::CheckEnvironmentName(const std::string& name) {
    const bool allowed = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
    if (!name.empty() && name.size() <= maximumEnvironmentNameLength && allowed) return std::nullopt;
    return fmt::format(
        "The environment name \"{}\" is not valid: it takes 1 to {} lower-case letters, digits, "
        "'-' or '_'",
        name, maximumEnvironmentNameLength);
}

void CloudServices::Complete(CloudServicesTask& task, const std::string& environmentName) {
    ServicesStatus& status = Status();
    task.failure = CheckEnvironmentName(environmentName);
    task.completed = true;
    if (!task.failure) {
        status.state = CloudServicesState::Initialized;
        status.environmentName = environmentName;
    }
    // ResetForTests can zero the count while a start is pending, so its hook must not take it
    // below zero.
    status.pendingStarts = std::max(status.pendingStarts - 1, 0);
    // Reached when the last pending start failed and none succeeded; after an earlier success, the
    // state and name stay.
    if (status.state == CloudServicesState::Initializing && status.pendingStarts == 0)
        status.state = CloudServicesState::Uninitialized;
}

} // namespace engine
