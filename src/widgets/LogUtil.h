#pragma once
#include <vector>

namespace tt {

// Developer helper: writes an int array to the diagnostic log as "Array : 1,2,3".
class LogUtil {
public:
    static void LogArray(const std::vector<int>& intarray);
};

}  // namespace tt
