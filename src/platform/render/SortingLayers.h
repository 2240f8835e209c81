#pragma once
#include <string>
#include <vector>

namespace tt {

// Named sorting layers in drawing order (first is drawn first, at the back).
class SortingLayers {
public:
    static const std::vector<std::string>& Names();
    static int IndexOf(const std::string& name);  // unknown names sort as "Default"
};

}  // namespace tt
