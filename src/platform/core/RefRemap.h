#pragma once
#include <unordered_map>

#include "platform/core/ObjectId.h"

namespace tt {

// While a hierarchy is being copied, handles copied along with its components are pointed at
// the copy's counterparts. The table is active only for the duration of that copy.
class RefRemap {
public:
    explicit RefRemap(const std::unordered_map<ObjectId, ObjectId>* table);
    ~RefRemap();
    RefRemap(const RefRemap&) = delete;
    RefRemap& operator=(const RefRemap&) = delete;

    static ObjectId Map(ObjectId id) {
        if (!s_table || id.IsNone()) return id;
        auto it = s_table->find(id);
        return it == s_table->end() ? id : it->second;
    }

private:
    static inline const std::unordered_map<ObjectId, ObjectId>* s_table = nullptr;
    const std::unordered_map<ObjectId, ObjectId>* previous_;
};

}  // namespace tt
