#include "desktop_shell.h"

#include "engine/base/log.h"

#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>

extern char** environ;

void DesktopShell::OpenUrl(std::string_view address) {
    const std::string url(address);
    // The address goes to the opener as one argument, never through a shell, and only as a web page.
    if (!(url.starts_with("https://") || url.starts_with("http://")) ||
        url.find_first_of(" \t\r\n") != std::string::npos) {
        engine::Log::Warning("[Browser] not a web address: {}", engine::ClippedForLog(url));
        return;
    }
    if (Launch(url)) engine::Log::Info("[Browser] {}", url);
}

void DesktopShell::OpenFile(const std::filesystem::path& file) {
    // An absolute path never reads as one of the opener's options.
    const std::string path = std::filesystem::absolute(file).string();
    if (Launch(path)) engine::Log::Info("[Opener] {}", path);
}

bool DesktopShell::Launch(const std::string& argument) const {
    std::string program = opener;
    std::string given = argument;
    char* arguments[] = {program.data(), given.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        engine::Log::Warning("[Opener] cannot start {} for {}", program, engine::ClippedForLog(argument));
        return false;
    }
    // The opener may wait for the browser or the viewer; a thread of its own reaps it, so no zombie is left
    // and the frame loop never waits.
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}
