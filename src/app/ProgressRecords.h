#pragma once
#include <string>
#include <vector>

#include "platform/system/Settings.h"

namespace tt {

// The persisted progress: one best star count per activity ("numstars0" .. "numstars4") and
// the rating flag ("hasRated"). Every activity updates its record through UpdateStarRecord so
// that they all follow the same rule.
class ProgressRecords {
public:
    static constexpr int kActivityCount = 5;
    static constexpr int kMaxStarsPerActivity = 5;

    static std::string StarKey(int activityIndex);
    // Every star record holds 0..5; a stored value outside is damage, clamped when read.
    static std::vector<Settings::Range> StoredRanges();
    static int StoredStars(int activityIndex);

    // Writes and saves the new count when it is at least the stored one; returns whether it
    // wrote. A record therefore never goes down; an equal count is written again.
    static bool UpdateStarRecord(const std::string& key, int numStars);
    static bool UpdateStarRecord(int activityIndex, int numStars);

    // Sum of the first `panelCount` records. Each record counts as 0..5 whatever the file
    // holds, so a damaged or edited value can neither overflow the sum nor show "-3/25".
    static int StarTotal(int panelCount = kActivityCount);
    static int StarMaximum(int panelCount = kActivityCount) { return kMaxStarsPerActivity * panelCount; }
    static std::string StarTotalText(int total, int maximum);
    static bool ShowsMoreButton(int total) { return total > 6; }
    static bool IsLocked(int total, int unlockThreshold) { return total < unlockThreshold; }

    // Sets "hasRated" to 1 and saves, once; returns whether it wrote.
    static bool MarkRated();
    static bool HasRated();
};

}  // namespace tt
