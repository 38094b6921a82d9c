#pragma once

#include "Engine/Scene/RectTransform.h"
#include "Engine/Tweens/Ease.h"

/// Moving, turning and sizing over game time.
namespace FrameWorkUtility {

/// Tweens to the pose that `target` has now. Tweens that are running on `tf` go on.
void DoTransform(Transform& tf, const Transform& target, float duration, float delay = 0, Action OnCompleted = {});
void DoLocalTransform(Transform& tf, const Transform& target, float duration, float delay = 0, Action OnCompleted = {});

/// Stops the target's tweens where they stand, then swells it briefly. A missing target is ignored.
void DOPunchScaleEff(const Handle<Transform>& target, float punch = 0.17f, Ease ease = Ease::Linear);

/// Makes the width `max * percent`: at once, or with a positive duration by a routine on `runner`.
void DOProgress(RectTransform& rtf, float max, float percent, const Handle<Component>& runner = {}, float duration = 0);
Routine I_Progress(Handle<RectTransform> rtf, Vec2 start, Vec2 end, float duration);

/// One frame's turn toward the target.
void SmoothLookAt(Transform& tf, const Transform& target, float damping);
/// Faces the target, even a moving one, by the end of the duration. The damping plays no part.
void SmoothLookAtInSeconds(Component& self, Transform& tf, Transform& target, float damping, float duration,
                           Action OnCompleted = {});
Routine I_SmoothLookAtInSeconds(Handle<Transform> tf, Handle<Transform> target, float damping, float duration,
                                Action OnCompleted);

}  // namespace FrameWorkUtility
