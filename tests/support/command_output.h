#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string>

// What a shell command prints on its standard output; empty when it cannot be started.
inline std::string CommandOutput(const std::string& command) {
    std::string output;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return output;
    std::array<char, 512> chunk{};
    while (fgets(chunk.data(), chunk.size(), pipe.get())) output += chunk.data();
    return output;
}
