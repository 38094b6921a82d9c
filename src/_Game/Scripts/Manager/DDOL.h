#pragma once

#include "Engine/Scene/Component.h"

/// Keeps its object across scene loads.
class DDOL : public Component {
private:
    void OnCreate() override { Owner().KeepAcrossScenes(); }

    BOOST_DESCRIBE_CLASS(DDOL, (Component), (), (), ())
};
