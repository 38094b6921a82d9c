#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Event.h"
#include "Engine/Tweens/Ease.h"

/// A change over game time. It first moves in the frame in which it is made, and ends silently if its target dies.
/// A reference to it is good only for setting it up.
class Tween {
public:
    /// Writes the property for an eased share of the way.
    using Apply = std::function<void(float share)>;
    /// Runs when the delay is over, so that the tween starts from the value of that moment.
    using Begin = std::function<Apply()>;

    Tween(const Object& target, float seconds, Begin begin)
        : _target(&target), _seconds(seconds), _begin(std::move(begin)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// The action is skipped if the tween is killed or the owner has been destroyed.
    Tween& OnComplete(const Object* owner, Action action);

private:
    friend class TweenRunner;

    bool IsOver() const { return _over || !_target; }
    void Advance(float seconds);

    Handle<const Object> _target;
    float _seconds;
    Begin _begin;
    Apply _apply;
    Action _onComplete;
    Ease _ease = Ease::OutQuad;
    double _elapsed = 0;  ///< Negative during the delay.
    bool _over = false;
};

/// Advances every tween, in the order they were made, so that of two on one property the later writes last.
class TweenRunner : public Ambient<TweenRunner> {
public:
    Tween& Add(const Object& target, float seconds, Tween::Begin begin);
    /// Ends the target's tweens where they stand, without their completions.
    void Kill(const Object& target);
    void RunFrame();

private:
    std::vector<std::unique_ptr<Tween>> _tweens;
};
