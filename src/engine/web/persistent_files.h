#pragma once

namespace engine::web {

// The page keeps the data folder in the browser's IndexedDB. Called after each finished save: it copies the
// changes there, one copy at a time, so a tab closed afterwards loses nothing.
void PersistFiles();

} // namespace engine::web
