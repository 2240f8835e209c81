#pragma once
#include "platform/host/ProductInfo.h"

namespace tt {

// Tally Town as the engine sees it: name, save folder, first scene, faces and sounds.
ProductInfo TallyTownProduct();

}  // namespace tt
