#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/core/ObjectId.h"
#include "platform/math/Rect.h"

namespace tt {

class GameObject;
class JsonWriter;

// Declares the class name and the field-wise copy used by templates and copies.
#define TT_COMPONENT(Type)                                                                     \
public:                                                                                        \
    const char* TypeName() const override { return #Type; }                                    \
    std::unique_ptr<::tt::Component> Clone() const override { return std::make_unique<Type>(*this); }

// A behaviour attached to one scene object. Lifecycle: Awake (created, once, when the object
// is first active in a loaded scene) -> Start (before its first Update) -> Update each frame
// while active and enabled -> contact callbacks -> OnDestroy.
class Component {
public:
    virtual ~Component() = default;
    virtual const char* TypeName() const = 0;
    virtual std::unique_ptr<Component> Clone() const = 0;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(GameObject* other) {}
    virtual void OnTriggerExit2D(GameObject* other) {}
    virtual void OnCollisionEnter2D(GameObject* other) {}

    // World-space (or, for UI, design-space) bounds, where the component has a visible extent.
    virtual std::optional<Rect> Bounds() const { return std::nullopt; }
    // The component's text, if it shows one (labels); used by `expect text`.
    virtual std::optional<std::string> ShownText() const { return std::nullopt; }
    // Extra fields for the automation dump ("sprite", "interactable", body state...).
    virtual void Describe(JsonWriter& out) const {}

    GameObject* gameObject() const;
    ObjectId ObjectIdOf() const { return owner_; }
    int Index() const { return index_; }

    bool enabled = true;
    bool IsActiveAndEnabled() const;

protected:
    Component() = default;
    Component(const Component& o) : enabled(o.enabled) {}
    Component& operator=(const Component&) = delete;

private:
    friend class GameObject;
    friend class World;
    ObjectId owner_;
    int index_ = -1;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyRequested_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered without a matching OnDisable
};

}  // namespace tt
