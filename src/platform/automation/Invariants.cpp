/*
 * Keeps a table of named checks on the game's state and runs those that apply to a scene,
 * gathering a message for each that fails. Constructing a Rule adds its check, so a static Rule
 * needs no further call. Results come in the order of the table.
 */
#include "platform/automation/Invariants.h"

#include <algorithm>

#include "platform/core/SceneManager.h"

namespace tt {
namespace {
struct Entry {
    std::string scene, name;
    Invariants::Check check;
};
// A function's static: rules register from other files' statics, in any order.
std::vector<Entry>& Table() {
    static std::vector<Entry> table;
    return table;
}

const Invariants::Rule kKnownScene{"", "the scene is a known one", [] {
    const std::string& scene = SceneManager::activeSceneName();
    return SceneManager::IsRegistered(scene) ? std::string() : "the scene is \"" + scene + "\"";
}};
}  // namespace

Invariants::Rule::Rule(std::string scene, std::string name, Check check) {
    Add(std::move(scene), std::move(name), std::move(check));
}

void Invariants::Add(std::string scene, std::string name, Check check) {
    // The name alone is the key: adding a rule under a used name replaces the old one, even if
    // that belonged to another scene.
    Remove(name);
    Table().push_back({std::move(scene), std::move(name), std::move(check)});
}

void Invariants::Remove(const std::string& name) {
    std::erase_if(Table(), [&](const Entry& e) { return e.name == name; });
}

std::vector<std::string> Invariants::Broken(const std::string& scene) {
    std::vector<std::string> out;
    for (const Entry& e : Table())
        if (e.scene.empty() || e.scene == scene)
            if (std::string what = e.check(); !what.empty()) out.push_back(e.name + ": " + what);
    return out;
}

std::vector<std::string> Invariants::Names(const std::string& scene) {
    std::vector<std::string> out;
    for (const Entry& e : Table())
        if (e.scene.empty() || e.scene == scene) out.push_back(e.name);
    return out;
}

}  // namespace tt
