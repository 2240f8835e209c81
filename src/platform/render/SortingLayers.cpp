/*
 * Keeps the drawing order as one fixed list in which a name's position is its index: "Far" gives
 * 1, and an unknown or empty name gives 2, the place of "Default".
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>

namespace tt {

const std::vector<std::string>& SortingLayers::Names() {
    static const std::vector<std::string> names = {"Background", "Far", "Default", "Props",
                                                   "Characters", "Foreground", "Effects", "Overlay"};
    return names;
}

int SortingLayers::IndexOf(const std::string& name) {
    const auto& n = Names();
    auto it = std::find(n.begin(), n.end(), name);
    if (it != n.end()) return static_cast<int>(it - n.begin());
    return static_cast<int>(std::find(n.begin(), n.end(), "Default") - n.begin());
}

}  // namespace tt
