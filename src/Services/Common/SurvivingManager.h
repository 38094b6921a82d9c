#pragma once

#include "Engine/Scene/Component.h"

/// The base of a service that exists once and survives scene loads. A second copy destroys its whole object.
template <class T>
class SurvivingManager : public Component {
public:
    static inline Handle<T> instance;

protected:
    /// The creation handler of the copy that is kept.
    virtual void OnKept() {}

private:
    void OnCreate() final {
        if (instance) return Withdraw();
        instance = static_cast<T*>(this);
        Owner().KeepAcrossScenes();
        OnKept();
    }

    // Destruction waits for the end of the frame, and nothing on the copy may start meanwhile.
    void Withdraw() {
        Owner().SetActive(false);
        Owner().Destroy();
    }

    BOOST_DESCRIBE_CLASS(SurvivingManager, (Component), (), (), ())
};
