#pragma once
#include <string>

namespace tt {

class ActivitySelectScript;
class GameObject;
class MenuSectionPanelScript;
class RectTransform;

// "activityselectscreen": five activity cards that slide left and right, the star total,
// locks, the arrows, Play, back and the "more" button.
class ActivitySelectScene {
public:
    static void Build();

private:
    struct Places {
        RectTransform* left;
        RectTransform* center;
        RectTransform* right;
        RectTransform* farLeft;
        RectTransform* farRight;
    };
    static Places BuildPlaces(GameObject* canvas);
    static MenuSectionPanelScript* BuildPanel(GameObject* canvas, int index, const std::string& thumb,
                                              const Places& places);
    static void BuildLock(GameObject* panel, MenuSectionPanelScript* script, const std::string& prefix);
    static void BuildTopBar(GameObject* canvas, ActivitySelectScript* carousel);
    static void BuildControls(GameObject* canvas, ActivitySelectScript* carousel);
};

}  // namespace tt
