#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

// An operation bound by name to a component: what buttons, tween ends and animation events
// call. The name ("ReleaseTheArrow", "OnGoButtonPressed(2)") shows in dumps. The target is a
// weak handle, so a bound operation of a destroyed component does nothing, and copies of a
// hierarchy call their own components.
class Action {
public:
    Action() = default;

    template <class T>
    static Action Bind(T* target, std::string name, void (T::*method)()) {
        Action a;
        a.target_ = Ref<Component>(static_cast<Component*>(target));
        a.name_ = std::move(name);
        a.call_ = [method](Component* c) { (static_cast<T*>(c)->*method)(); };
        return a;
    }
    template <class T, class Arg, class Value>
    static Action Bind(T* target, std::string name, void (T::*method)(Arg), Value arg) {
        Action a;
        a.target_ = Ref<Component>(static_cast<Component*>(target));
        a.name_ = std::move(name);
        a.call_ = [method, arg](Component* c) { (static_cast<T*>(c)->*method)(arg); };
        return a;
    }
    // A bound call on any component, for calls that need more than one fixed argument.
    static Action Call(Component* target, std::string name, std::function<void(Component*)> fn) {
        Action a;
        a.target_ = Ref<Component>(target);
        a.name_ = std::move(name);
        a.call_ = std::move(fn);
        return a;
    }
    // Not tied to a component (tests, tools).
    static Action Free(std::string name, std::function<void()> fn) {
        Action a;
        a.name_ = std::move(name);
        a.free_ = std::move(fn);
        return a;
    }

    void Invoke() const {
        if (free_) {
            free_();
            return;
        }
        if (Component* c = target_.get()) call_(c);
    }
    bool IsSet() const { return free_ || call_; }
    const std::string& Name() const { return name_; }
    Component* Target() const { return target_.get(); }

private:
    Ref<Component> target_;
    std::string name_;
    std::function<void(Component*)> call_;
    std::function<void()> free_;
};

}  // namespace tt
