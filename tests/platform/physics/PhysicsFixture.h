/*
 * Gives physics tests a world whose objects record the contacts they hear. Box and Ball build on
 * Body, which attaches a ContactLog, so trigger and collision callbacks append text lines to one
 * static list. That list outlives a single test, as do the layer names, so SetUp clears both.
 * Tests step the engine and then compare Log or Heard with the expected lines.
 */
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace tt::test {

// Writes every contact its object hears as "Self:enter|exit|hit:Other" into one shared log.
class ContactLog : public Component {
    TT_COMPONENT(ContactLog)
public:
    std::function<void(GameObject* other)> onContact;  // runs after logging

    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    void OnTriggerEnter2D(GameObject* other) override { Note("enter", other); }
    void OnTriggerExit2D(GameObject* other) override { Note("exit", other); }
    void OnCollisionEnter2D(GameObject* other) override { Note("hit", other); }

private:
    // Reads other->name, so other must not be null. The line is stored before onContact runs, so a
    // callback that inspects Lines() already finds its own contact there.
    void Note(const char* what, GameObject* other) {
        Lines().push_back(gameObject()->name + ":" + what + ":" + other->name);
        if (onContact) onContact(other);
    }
};

class PhysicsFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PhysicsLayers::Reset();
        ContactLog::Lines().clear();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        PhysicsLayers::Reset();
    }

    // Passing nullopt as type leaves the object without a Rigidbody2D. Box defaults to that, while
    // Ball defaults to a Dynamic body, so a ball meant to stay put needs an explicit nullopt.
    GameObject* Body(const std::string& name, Vec2 at, std::optional<RigidbodyType2D> type) {
        GameObject* go = world().Create(name);
        go->SetPosition(at);
        go->AddComponent<ContactLog>();
        if (type) go->AddComponent<Rigidbody2D>()->bodyType = *type;
        return go;
    }
    GameObject* Box(const std::string& name, Vec2 at, Vec2 size, std::optional<RigidbodyType2D> type = {},
                    bool trigger = false) {
        GameObject* go = Body(name, at, type);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->size = size;
        box->isTrigger = trigger;
        return go;
    }
    GameObject* Ball(const std::string& name, Vec2 at, float radius,
                     std::optional<RigidbodyType2D> type = RigidbodyType2D::Dynamic) {
        GameObject* go = Body(name, at, type);
        go->AddComponent<CircleCollider2D>()->radius = radius;
        return go;
    }
    static std::vector<std::string>& Log() { return ContactLog::Lines(); }
    // What one object heard, in order, without its own name: {"enter:Zone", ...}.
    static std::vector<std::string> Heard(const std::string& name) {
        std::vector<std::string> out;
        // For "Mover", the line "Mover:enter:Zone" yields "enter:Zone". The colon in the prefix
        // keeps "Mover" from also matching "Mover2:enter:Zone".
        for (const std::string& line : Log())
            if (line.rfind(name + ":", 0) == 0) out.push_back(line.substr(name.size() + 1));
        return out;
    }
    PhysicsWorld& physics() { return *engine->GetSystem<PhysicsWorld>(); }
};

}  // namespace tt::test
