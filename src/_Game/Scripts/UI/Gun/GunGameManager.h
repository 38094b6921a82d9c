#pragma once

#include "Engine/Scene/Component.h"
#include "_Game/Scripts/Configs/GunConfig.h"

/// A component with no behaviour of its own. Guns are made by their gallery cards.
class GunGameManager : public Component {
public:
    void CreateGun(const GunConfigData&) {}

private:
    BOOST_DESCRIBE_CLASS(GunGameManager, (Component), (), (), ())
};
