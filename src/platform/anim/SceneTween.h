#pragma once
#include <string>

#include "platform/core/Action.h"
#include "platform/core/Component.h"
#include "platform/core/Transient.h"
#include "platform/anim/Tween.h"

namespace tt {

// A tween defined with the scene on an object and addressed by id ("movein", "scalein",
// "YOYO"). It can be restarted from its beginning (delay included), played backwards or
// rewound, for one object or for every object carrying the id.
class SceneTween : public Component {
    TT_COMPONENT(SceneTween)
public:
    std::string id;
    TweenKind kind = TweenKind::Scale;
    Vec3 from;
    bool useFrom = false;  // otherwise the value at the first play is the start
    Vec3 to;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    LoopMode loop = LoopMode::None;
    int loopCount = -1;
    bool playOnStart = false;
    Action onComplete;           // end of a forward play
    Action onBackwardsComplete;  // end of a backwards play

    void Start() override;
    void OnDestroy() override;
    void Describe(JsonWriter& out) const override;

    void Play();           // forward from the current value, after the delay
    void Restart();        // jump to the start, then play forward after the delay
    void PlayBackwards();  // from the current value back to the start
    void Rewind();         // jump to the start and stop
    void Stop();
    bool IsPlaying() const;

    // By object and id, or for every live object carrying the id. Return how many matched.
    static int Restart(GameObject* target, const std::string& id);
    static int RestartAll(const std::string& id);
    static int PlayBackwards(GameObject* target, const std::string& id);
    static int PlayBackwardsAll(const std::string& id);
    static int Rewind(GameObject* target, const std::string& id);
    static int RewindAll(const std::string& id);
    static SceneTween* Find(GameObject* target, const std::string& id);

    // Builder shorthand.
    static SceneTween* Add(GameObject* target, std::string id, TweenKind kind, Vec3 to, float duration);

private:
    Vec3 StartValue();
    void Launch(Vec3 fromValue, Vec3 toValue, float withDelay, bool forwards);
    template <class Fn>
    static int ForEach(GameObject* target, const std::string& id, Fn fn);
    Transient<uint64_t> running_;
    bool haveStart_ = false;
    Vec3 start_;
};

}  // namespace tt
