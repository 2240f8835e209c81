/*
 * Each instance saves the table it replaces, so nested scopes unwind in order.
 */
#include "platform/core/RefRemap.h"

namespace tt {

RefRemap::RefRemap(const std::unordered_map<ObjectId, ObjectId>* table) : previous_(s_table) { s_table = table; }
RefRemap::~RefRemap() { s_table = previous_; }

}  // namespace tt
