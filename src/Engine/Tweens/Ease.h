#pragma once

enum class Ease { Linear, OutQuad, InBack, OutBack };

/// The eased share for a share of the time from 0 to 1.
constexpr float Eased(Ease ease, float time) {
    constexpr float kOvershoot = 1.70158f;
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::OutQuad: return time * (2 - time);
        case Ease::InBack: return time * time * ((kOvershoot + 1) * time - kOvershoot);
        case Ease::OutBack: return 1 - Eased(Ease::InBack, 1 - time);
    }
    return time;
}
