/*
 * Keeps star counts and the rating flag in Settings and saves straight after each write. StarKey
 * forms the key for reading, writing and the declared ranges alike, so they cannot drift apart.
 */
#include "app/ProgressRecords.h"

#include <algorithm>

#include "platform/automation/Invariants.h"
#include "platform/system/Settings.h"

namespace tt {
namespace {
const char* const kRatedKey = "hasRated";

// Checks the raw stored values, since the clamping in StarTotal would hide damage. A 7 stored for
// activity 2 is reported as "numstars2 = 7".
const Invariants::Rule kRecordsInRange{"", "star records hold 0 to 5", [] {
    std::string wrong;
    for (int i = 0; i < ProgressRecords::kActivityCount; ++i) {
        const int stars = ProgressRecords::StoredStars(i);
        if (stars < 0 || stars > ProgressRecords::kMaxStarsPerActivity)
            wrong += (wrong.empty() ? "" : ", ") + ProgressRecords::StarKey(i) + " = " + std::to_string(stars);
    }
    return wrong;
}};
}  // namespace

std::string ProgressRecords::StarKey(int activityIndex) { return "numstars" + std::to_string(activityIndex); }

std::vector<Settings::Range> ProgressRecords::StoredRanges() {
    std::vector<Settings::Range> ranges;
    for (int i = 0; i < kActivityCount; ++i) ranges.push_back({StarKey(i), 0, kMaxStarsPerActivity});
    return ranges;
}

int ProgressRecords::StoredStars(int activityIndex) { return Settings::GetInt(StarKey(activityIndex), 0); }

// With 3 stored, 2 is refused while 3 and 4 are written. A missing key reads as 0, so a first
// result of 0 is written too. The count is stored as given; keeping it within 0 to 5 is the
// caller's part.
bool ProgressRecords::UpdateStarRecord(const std::string& key, int numStars) {
    if (numStars < Settings::GetInt(key, 0)) return false;
    Settings::SetInt(key, numStars);
    Settings::Save();
    return true;
}

bool ProgressRecords::UpdateStarRecord(int activityIndex, int numStars) {
    return UpdateStarRecord(StarKey(activityIndex), numStars);
}

int ProgressRecords::StarTotal(int panelCount) {
    int total = 0;
    // Clamps each record, not the sum: -3 and 5 give 5, where clamping afterwards would give 2.
    for (int i = 0; i < panelCount; ++i) total += std::clamp(StoredStars(i), 0, kMaxStarsPerActivity);
    return total;
}

std::string ProgressRecords::StarTotalText(int total, int maximum) {
    return std::to_string(total) + "/" + std::to_string(maximum);
}

bool ProgressRecords::MarkRated() {
    if (HasRated()) return false;
    Settings::SetInt(kRatedKey, 1);
    Settings::Save();
    return true;
}

bool ProgressRecords::HasRated() { return Settings::GetInt(kRatedKey, 0) != 0; }

}  // namespace tt
