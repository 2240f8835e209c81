#pragma once

namespace tt {

class GameObject;
class GrownUpsGate;

// Builds the grown-ups' gate over a screen's canvas; build it last, so it draws over
// everything, panels included. It hides itself when the scene wakes. Usage:
//   GrownUpsGate* gate = GrownUpsGatePanel::Build(canvas);
//   gate->Ask(Action::Bind(owner, "OpenStorePage", &Owner::OpenStorePage));
class GrownUpsGatePanel {
public:
    static constexpr const char* kName = "GrownUpsGate";
    static constexpr const char* kHoldName = "GateHoldButton";
    static constexpr const char* kCloseName = "GateCloseButton";

    static GrownUpsGate* Build(GameObject* canvas);

private:
    static void BuildHoldStep(GameObject* window, GrownUpsGate* gate);
    static void BuildQuestionStep(GameObject* window, GrownUpsGate* gate);
};

}  // namespace tt
