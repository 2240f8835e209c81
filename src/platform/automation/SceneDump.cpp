/*
 * Writes the running scene as one JSON object for scripts to read. Json puts the general fields
 * first, then walks each root and hands every object to WriteObject. The spoken line comes from a
 * function the host sets, which Speech calls afresh each time.
 */
#include "platform/automation/SceneDump.h"

#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"
#include "platform/core/JsonWriter.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"

namespace tt {
namespace {
// Parents come before their children in one flat array; the nesting shows only in each path.
void WriteTree(JsonWriter& out, const GameObject* go) {
    SceneDump::WriteObject(out, go);
    for (GameObject* c : go->Children()) WriteTree(out, c);
}

void Vec(JsonWriter& out, const char* key, Vec3 v) {
    out.Key(key).BeginArray().Value(v.x).Value(v.y).Value(v.z).EndArray();
}

std::function<std::string()>& SpeechSource() {
    static std::function<std::string()> source;
    return source;
}
}  // namespace

void SceneDump::WriteObject(JsonWriter& out, const GameObject* go) {
    out.BeginObject();
    out.Field("path", go->Path());
    out.Field("name", go->name);
    if (!go->tag.empty()) out.Field("tag", go->tag);
    out.Field("active", go->activeInHierarchy());
    out.Field("activeSelf", go->activeSelf());
    bool ui = go->GetComponent<RectTransform>() != nullptr;
    if (ui) out.Field("ui", true);
    Vec(out, "position", go->position());
    out.Field("rotation", static_cast<double>(go->rotation()));
    Vec(out, "scale", go->localScale());
    // Only the first bounds found are written, as min x, min y, max x, max y; an object without
    // bounds has no such field.
    for (auto& c : go->Components()) {
        if (!c) continue;
        if (auto b = c->Bounds()) {
            out.Key("bounds").BeginArray().Value(b->min.x).Value(b->min.y).Value(b->max.x).Value(b->max.y).EndArray();
            break;
        }
    }
    out.Key("components").BeginArray();
    for (auto& c : go->Components())
        if (c) out.Value(c->TypeName());
    out.EndArray();
    // Called while the object is still open, so a component can add its own fields beside the
    // common ones.
    for (auto& c : go->Components())
        if (c) c->Describe(out);
    out.EndObject();
}

void SceneDump::SetSpeechSource(std::function<std::string()> source) { SpeechSource() = std::move(source); }

std::string SceneDump::Speech() { return SpeechSource() ? SpeechSource()() : std::string(); }

std::string SceneDump::Json(bool includeScene) {
    JsonWriter out;
    out.BeginObject();
    out.Field("ok", true);
    if (includeScene) out.Field("scene", SceneManager::activeSceneName());
    out.Field("time", GameTime::time());
    out.Field("speech", Speech());
    out.Key("objects").BeginArray();
    for (GameObject* root : World::Current().Roots())
        if (!root->IsTemplate()) WriteTree(out, root);
    out.EndArray();
    out.EndObject();
    return out.str();
}

}  // namespace tt
