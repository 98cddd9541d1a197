#include "engine/web/persistent_files.h"

#include <emscripten.h>

namespace {

// The page's own script (web/page/pre.js) mounts the data folder and serialises the copies.
EM_JS(void, page_persist_files, (), {
    if (Module.persistFiles) Module.persistFiles();
});

} // namespace

namespace engine::web {

void PersistFiles() {
    page_persist_files();
}

} // namespace engine::web
