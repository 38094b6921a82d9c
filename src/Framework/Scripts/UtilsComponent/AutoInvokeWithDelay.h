#pragma once

#include "Framework/Scripts/Extensions/MonoBehaviorExtension.h"

namespace Framework {

/// Raises OnInvoke a while after each time it is enabled.
class AutoInvokeWithDelay : public Component {
public:
    Event<> OnInvoke;

    void DestroySelf() { Owner().Destroy(); }

private:
    void OnEnable() override {
        const auto invoke =
            _useRealtime ? MonoBehaviorExtension::InvokeDelayRealtime : MonoBehaviorExtension::InvokeDelay;
        invoke(*this, _delay, [this] { OnInvoke.Raise(); });
    }

    float _delay = 0;
    bool _useRealtime = false;

    BOOST_DESCRIBE_CLASS(AutoInvokeWithDelay, (Component), (OnInvoke, DestroySelf), (), (_delay, _useRealtime))
};

}  // namespace Framework
