#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Log.h"

BOOST_DEFINE_ENUM_CLASS(MODEGAME, BACKGROUND, GUN, LIGHTSABER, VAPE)

/// The designers' list of the items of one mode.
class GameConfig : public Asset {
public:
    ::MODEGAME MODEGAME = ::MODEGAME::BACKGROUND;

    virtual void CreateDataList() { Log::Error("Mode game" + EnumName(MODEGAME)); }

private:
    BOOST_DESCRIBE_CLASS(GameConfig, (Asset), (MODEGAME), (), ())
};

struct ConfigData {
    int Id = 0;
    bool IsUnlock = false;  ///< Free from the start.
};
BOOST_DESCRIBE_STRUCT(ConfigData, (), (Id, IsUnlock))
