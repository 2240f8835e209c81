#pragma once

namespace tt {

// The C library's allocator, tuned for a game whose big blocks are pixel buffers: they come from
// and go back to the system at once, and every thread shares one arena, so textures made on the
// raster worker and freed on the main thread leave no idle heap behind. Call before any thread
// starts; does nothing where the allocator has no such settings.
class HeapTuning {
public:
    static void Apply();
    // Blocks at least this big are mapped on their own and returned when freed.
    static constexpr int kOwnMappingBytes = 128 * 1024;
};

}  // namespace tt
