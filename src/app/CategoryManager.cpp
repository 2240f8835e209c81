/*
 * Hands out the one process-wide object, built on first use, and checks each category id against
 * the table before looking up its name.
 */
#include "app/CategoryManager.h"

#include "platform/core/Log.h"

namespace tt {

CategoryManager& CategoryManager::Instance() {
    static CategoryManager instance;
    return instance;
}

std::string CategoryManager::GetCategoryName(int catID) const {
    if (catID < 0 || catID >= static_cast<int>(categoryNames.size())) {
        Log::Warning("no category name for category id " + std::to_string(catID));
        return {};
    }
    return categoryNames[catID];
}

}  // namespace tt
