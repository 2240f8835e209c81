#pragma once

namespace tt {

// The browser build keeps its files in memory and copies the settings folder to the browser's
// own storage (IndexedDB); elsewhere files are already on disk and this does nothing.
class BrowserStorage {
public:
    // Starts copying what was saved to the browser's storage; returns at once.
    static void Persist();
};

}  // namespace tt
