#pragma once

#include "Engine/Scene/Component.h"

namespace Framework {

/// Makes its object survive scene changes.
class DontDestroyOnLoad : public Component {
    void OnCreate() override { Owner().KeepAcrossScenes(); }

    BOOST_DESCRIBE_CLASS(DontDestroyOnLoad, (Component), (), (), ())
};

}  // namespace Framework
