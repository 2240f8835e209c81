#include "platform/host/HeapTuning.h"

#include <cstdlib>  // defines __GLIBC__ where it applies
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tt {

void HeapTuning::Apply() {
#if defined(__GLIBC__)
    // A fixed threshold also stops glibc raising it after each big free, which is what kept
    // freed textures in the heap.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace tt
