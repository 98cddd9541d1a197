#pragma once

#include <filesystem>

// Makes the folder the PNGs go to; false (logged) when it cannot be made.
bool EnsureOutputFolder(const std::filesystem::path& folder);
