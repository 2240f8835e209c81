/*
 * Hands a product's fonts, sounds and setting ranges to the platform's shared classes.
 */
#include "platform/host/ProductInfo.h"

namespace tt {

void ProductInfo::Apply() const {
    if (!fonts.regular.empty()) TextRenderer::SetFontFiles(fonts);
    if (sounds) SoundBank::SetCatalog(sounds());
    Settings::SetRanges(settingRanges);
}

}  // namespace tt
