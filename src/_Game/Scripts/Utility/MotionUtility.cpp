/*
 * Poses and scale punches go to the tween system, while timed width changes and look-ats are
 * routines that OverDuration steps with a share of the time. World and local pose tweens run
 * through one body and differ only in the accessor table passed to it. Both look-at forms end in
 * TurnToward, which turns from the current rotation by a given share.
 */
#include "_Game/Scripts/Utility/MotionUtility.h"

#include <algorithm>

#include "Engine/Core/Space.h"
#include "Engine/Core/Time.h"
#include "Engine/Tweens/Tweens.h"
#include "_Game/Scripts/Utility/TimingUtility.h"

namespace FrameWorkUtility {
namespace {

constexpr float kPunchSeconds = 0.15f;

// All four pointers must belong to one space, since TweenPose reads the goal and writes the result
// through the same table.
struct PoseAccess {
    Vec3 (Transform::*position)() const;
    void (Transform::*setPosition)(Vec3);
    Quat (Transform::*rotation)() const;
    void (Transform::*setRotation)(Quat);
};

constexpr PoseAccess kWorld{&Transform::Position, &Transform::SetPosition, &Transform::Rotation,
                            &Transform::SetRotation};
constexpr PoseAccess kLocal{&Transform::LocalPosition, &Transform::SetLocalPosition, &Transform::LocalRotation,
                            &Transform::SetLocalRotation};

void TweenPose(const PoseAccess& pose, Transform& tf, const Transform& target, float duration, float delay,
               Action completed) {
    Tweens::Property(tf, pose.position, pose.setPosition, (target.*pose.position)(), duration).SetDelay(delay);
    Tween& turn =
        Tweens::Property(tf, pose.rotation, pose.setRotation, (target.*pose.rotation)(), duration).SetDelay(delay);
    // Both tweens have the same duration and delay, so the callback hangs on one of them and runs
    // once, not twice.
    if (completed) turn.OnComplete(&tf, std::move(completed));
}

/// A punch this short has time for one swing, out in a third of it and back in the rest, and for no rebound.
float PunchStrength(float time, Ease ease) {
    // With a linear ease, 0.2 gives 0.6, 1/3 gives the peak of 1, and 2/3 gives 1 - 0.5 = 0.5 on
    // the way back.
    return time < 1.f / 3 ? Eased(ease, time * 3) : 1 - Eased(ease, (time * 3 - 1) / 2);
}

void TurnToward(Transform& tf, const Transform& target, float share) {
    const Quat look = RotationFacing(target.Position() - tf.Position());
    tf.SetRotation(glm::slerp(tf.Rotation(), look, std::clamp(share, 0.f, 1.f)));
}

}  // namespace

void DoTransform(Transform& tf, const Transform& target, float duration, float delay, Action OnCompleted) {
    TweenPose(kWorld, tf, target, duration, delay, std::move(OnCompleted));
}

void DoLocalTransform(Transform& tf, const Transform& target, float duration, float delay, Action OnCompleted) {
    TweenPose(kLocal, tf, target, duration, delay, std::move(OnCompleted));
}

void DOPunchScaleEff(const Handle<Transform>& target, float punch, Ease ease) {
    if (!target) return;
    Tweens::Kill(*target);
    const auto begin = [=]() -> Tween::Apply {
        // The punch is added to each axis, not multiplied: a scale of 2 with 0.17 peaks at 2.17.
        return [=, start = target->LocalScale()](float time) {
            target->SetLocalScale(start + punch * PunchStrength(time, ease));
        };
    };
    // Linear, because PunchStrength already eases each leg by itself.
    TweenRunner::Current().Add(*target, kPunchSeconds, begin).SetEase(Ease::Linear);
}

void DOProgress(RectTransform& rtf, float max, float percent, const Handle<Component>& runner, float duration) {
    const Vec2 end(max * percent, rtf.SizeDelta().y);
    // Written this way, NaN also counts as no duration. The runner is not touched on this path, so
    // it may be empty.
    if (!(duration > 0)) return rtf.SetSizeDelta(end);
    runner->StartWhileEnabled(I_Progress(&rtf, rtf.SizeDelta(), end, duration));
}

Routine I_Progress(Handle<RectTransform> rtf, Vec2 start, Vec2 end, float duration) {
    return OverDuration(duration, [=](float share) { rtf->SetSizeDelta(glm::mix(start, end, share)); });
}

void SmoothLookAt(Transform& tf, const Transform& target, float damping) {
    // A share of the angle that is left: a frame of 0.02 seconds with damping 5 covers a tenth of
    // it, so the turn slows as it closes.
    TurnToward(tf, target, Time::Delta() * damping);
}

void SmoothLookAtInSeconds(Component& self, Transform& tf, Transform& target, float damping, float duration,
                           Action OnCompleted) {
    self.StartWhileEnabled(I_SmoothLookAtInSeconds(&tf, &target, damping, duration, std::move(OnCompleted)));
}

Routine I_SmoothLookAtInSeconds(Handle<Transform> tf, Handle<Transform> target, float, float duration,
                                Action OnCompleted) {
    // The target's position is read anew in every step, so the last one, with a share of 1, faces
    // wherever it has moved.
    const auto turn = [=](float share) { TurnToward(*tf, *target, share); };
    return OverDuration(duration, turn, std::move(OnCompleted));
}

}  // namespace FrameWorkUtility
