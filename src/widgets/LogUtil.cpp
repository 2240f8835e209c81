/*
 * Joins the numbers with commas and logs them as a single line; an empty array logs just the
 * prefix.
 */
#include "widgets/LogUtil.h"

#include <string>

#include "platform/core/Log.h"

namespace tt {

void LogUtil::LogArray(const std::vector<int>& intarray) {
    std::string line = "Array : ";
    for (size_t i = 0; i < intarray.size(); ++i) {
        if (i > 0) line += ',';
        line += std::to_string(intarray[i]);
    }
    Log::Line(line);
}

}  // namespace tt
