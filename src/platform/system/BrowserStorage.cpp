#include "platform/system/BrowserStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace tt {

void BrowserStorage::Persist() {
#ifdef __EMSCRIPTEN__
    // The page's own script (host/web/pre.js) queues the copy, one at a time.
    EM_ASM(if (Module.ttPersist) Module.ttPersist(););
#endif
}

}  // namespace tt
