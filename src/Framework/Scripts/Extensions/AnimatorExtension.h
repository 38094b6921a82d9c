/*
 * Answers questions about the parameters and clips that an animator's controller lists. Both forms
 * of the clip test search the same list, one by name through TryGetAnimation and the other by
 * handle.
 */
#pragma once

#include <algorithm>
#include <string_view>

#include "Engine/Graphics/Animator.h"
#include "Framework/Scripts/Extensions/StringExtension.h"

/// Clips are named in any letter case. Asking an animator without a controller for clips throws NullReferenceError.
namespace Framework::AnimatorExtension {

inline bool HasParameterOfType(const Animator& animator, OptionalText paramName, AnimationParameter::Kind paramType) {
    // The order matters: the name is tested for presence before it is read, and the controller
    // before its parameters are. A missing one of either gives false.
    if (!paramName || paramName->empty() || !animator.Controller()) return false;
    // Name and kind must match on the same parameter. Unlike clip names, the name is compared with
    // its letter case.
    return std::ranges::any_of(animator.Controller()->parameters, [&](const AnimationParameter& parameter) {
        return parameter.name == *paramName && parameter.kind == paramType;
    });
}

/// Empties `animationClip` when there is no such clip.
inline bool TryGetAnimation(const Animator& animator, std::string_view animationName,
                            Handle<AnimationClip>& animationClip) {
    using StringExtension::ToLowerInvariant;
    animationClip = nullptr;
    const auto& clips = animator.Controller()->clips;
    // Both sides are lowered, so "Run" finds "RUN". Among names that differ only in case, the
    // first in the list wins.
    const auto found = std::ranges::find(clips, ToLowerInvariant(animationName),
                                         [](const auto& clip) { return ToLowerInvariant(clip->name); });
    if (found != clips.end()) animationClip = *found;
    return found != clips.end();
}

inline bool ContainsAnimation(const Animator& animator, std::string_view animationName) {
    Handle<AnimationClip> ignored;
    return TryGetAnimation(animator, animationName, ignored);
}

// Compares the handles, so another clip with the same name does not count.
inline bool ContainsAnimation(const Animator& animator, const Handle<AnimationClip>& animationClip) {
    return std::ranges::count(animator.Controller()->clips, animationClip) > 0;
}

}  // namespace Framework::AnimatorExtension
