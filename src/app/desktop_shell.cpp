#include "desktop_shell.h"

#include "engine/services/log.h"

#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

void DesktopShell::OpenUrl(std::string_view address) {
    const std::string url(address);
    // The address goes to the opener as one argument, never through a shell, and only as a web page.
    if (!(url.starts_with("https://") || url.starts_with("http://")) ||
        url.find_first_of(" \t\r\n") != std::string::npos) {
        engine::Log::Warning("[Browser] not a web address: {}", url);
        return;
    }
    std::string opener = "xdg-open";
    char* arguments[] = {opener.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        engine::Log::Warning("[Browser] cannot start {} for {}", opener, url);
        return;
    }
    engine::Log::Info("[Browser] {}", url);
    // xdg-open hands the page to the browser and returns at once; reap it so no zombie is left.
    int status = 0;
    waitpid(child, &status, 0);
}
