#pragma once
#include <string>

#include "platform/system/Options.h"

namespace tt {

// Which SDL renderer a window gets, decided before any OpenGL library is loaded: on a
// machine without a GPU, making an accelerated renderer first would load the CPU OpenGL
// (tens of megabytes and a pool of threads) only to throw it away.
class RendererChoice {
public:
    struct Decision {
        bool software = false;
        std::string why;  // for the log
    };
    static Decision Decide(Options::RendererChoice asked);
    // Linux: a DRM render node exists. Elsewhere a GPU is assumed.
    static bool HasGpuRenderNode();
};

}  // namespace tt
