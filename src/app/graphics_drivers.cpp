/*
 * Walks the shared objects loaded in the process, collects those with "/dri/" in their path and
 * then pins each one by reopening it.
 */
#include "graphics_drivers.h"

#include <dlfcn.h>
#include <link.h>
#include <string>
#include <vector>

void KeepGraphicsDriversLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const std::string path = info->dlpi_name ? info->dlpi_name : "";
            if (path.find("/dri/") != std::string::npos)
                static_cast<std::vector<std::string>*>(found)->push_back(path);
            // Zero lets dl_iterate_phdr go on to the next object; any other value would end the
            // walk.
            return 0;
        },
        &drivers);
    // Opening a loaded library again with RTLD_NODELETE only marks it to stay.
    for (const std::string& path : drivers) dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
