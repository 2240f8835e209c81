#pragma once
#include <functional>
#include <string>

namespace tt {

class GameObject;
class JsonWriter;

// The scene tree as JSON for automation: the line the voice is saying, and every live object
// with its path, name, tag, activity, world transform, bounds and components (with bound
// operation names).
class SceneDump {
public:
    static std::string Json(bool includeScene = true);
    static void WriteObject(JsonWriter& out, const GameObject* go);

    // The line being spoken, for `dump` and `expect speech`. The host wires the voice in:
    // automation reads the screen and does not link the audio room. Empty until then.
    static void SetSpeechSource(std::function<std::string()> source);
    static std::string Speech();
};

}  // namespace tt
