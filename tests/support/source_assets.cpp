#include "engine/services/assets_folder.h"

namespace {

// Test and benchmark programs read the source tree's assets, as the program in the build tree does.
struct SourceAssets {
    SourceAssets() { engine::UseAssetsFolder(DICTATION_SOURCE_ASSETS); }
} const sourceAssets;

} // namespace
