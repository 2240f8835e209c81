/*
 * Fills in the ProductInfo that describes the app to the engine, from title and first scene to
 * fonts and sounds.
 */
#include "app/TallyTownProduct.h"

#include "app/ProgressRecords.h"
#include "content/sounds/SoundCatalog.h"

namespace tt {

ProductInfo TallyTownProduct() {
    ProductInfo p;
    p.title = "Tally Town";
    p.command = "tallytown";
    p.saveFolder = "TallyTown";
    p.firstScene = "menuscreen";
    // Andika is drawn for beginning readers; older Debian names come next, DejaVu last.
    const std::string andika = "/usr/share/fonts/truetype/andika/";
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
    p.fonts.regular = {andika + "Andika-Regular.ttf", andika + "AndikaNewBasic-R.ttf", andika + "Andika-R.ttf",
                       dejavu + "DejaVuSans.ttf"};
    // Andika-R stands in both lists, so where it is the face used, bold text looks regular.
    p.fonts.bold = {andika + "Andika-Bold.ttf", andika + "AndikaNewBasic-B.ttf", andika + "Andika-R.ttf",
                    dejavu + "DejaVuSans-Bold.ttf"};
    p.sounds = SoundCatalog;
    // Taken from ProgressRecords, so keys and limits are defined in one place.
    p.settingRanges = ProgressRecords::StoredRanges();
    return p;
}

}  // namespace tt
