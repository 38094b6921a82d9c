/*
 * Runs tweens frame by frame: RunFrame hands the frame's seconds to Advance, which waits out the
 * delay, asks _begin once for the function that writes the property, and calls that with the eased
 * share. Tweens marked over stay in the list until the frame's loop has ended.
 */
#include "Engine/Tweens/Tween.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // The delay is time still owed: after 0.5, frames of 0.2 give -0.3, -0.1 and 0.1, and the
    // tween begins with 0.1 already run.
    _elapsed = -seconds;
    return *this;
}

Tween& Tween::OnComplete(const Object* owner, Action action) {
    _onComplete = WhileAlive(owner, std::move(action));
    return *this;
}

void Tween::Advance(float seconds) {
    _elapsed += seconds;
    if (_elapsed < 0) return;
    if (!_apply) _apply = _begin();
    const bool finished = _elapsed >= _seconds - Time::kTolerance;
    _apply(Eased(_ease, finished ? 1 : static_cast<float>(_elapsed / _seconds)));
    // _over is set before the callback runs. If _apply itself led to a Kill of the target, the
    // exchange returns true and the completion is skipped.
    if (finished && !std::exchange(_over, true) && _onComplete) _onComplete();
}

Tween& TweenRunner::Add(const Object& target, float seconds, Tween::Begin begin) {
    return *_tweens.emplace_back(std::make_unique<Tween>(target, seconds, std::move(begin)));
}

void TweenRunner::Kill(const Object& target) {
    for (const auto& tween : _tweens) tween->_over |= tween->_target.Get() == &target;
}

void TweenRunner::RunFrame() {
    const float seconds = Time::Delta();
    // NOLINTNEXTLINE(modernize-loop-convert): a tween's callback may start others, which wait for the next frame.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        // Stays valid when a callback adds tweens, as growing the vector moves the pointers and
        // not the tweens.
        Tween& tween = *_tweens[i];
        try {
            if (!tween.IsOver()) tween.Advance(seconds);
        } catch (const std::exception& exception) {
            // Ends this tween alone; the others still advance in this frame.
            tween._over = true;
            Log::Exception(exception, {tween._target.Get(), "tween"});
        }
    }
    std::erase_if(_tweens, std::mem_fn(&Tween::IsOver));
}
