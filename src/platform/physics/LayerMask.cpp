/*
 * Builds layer masks from names looked up in PhysicsLayers.
 */
#include "platform/physics/LayerMask.h"

#include "platform/physics/PhysicsLayers.h"

namespace tt {

LayerMask LayerMask::GetMask(std::initializer_list<std::string> names) {
    LayerMask mask = Nothing();
    // An unknown name gives -1, which Layer turns into no bits; layers 0 and 3 give 1 | 8 = 9.
    for (const std::string& name : names) mask.value |= Layer(NameToLayer(name)).value;
    return mask;
}

int LayerMask::NameToLayer(const std::string& name) { return PhysicsLayers::NameToLayer(name); }

}  // namespace tt
