/*
 * Lists the pictures for the home screen as designer data, each with an unlock flag, a full
 * sprite, a thumbnail and a gender.
 */
#pragma once

#include <vector>

#include "Engine/Assets/Sprite.h"
#include "Engine/Core/Handle.h"
#include "_Game/Scripts/Configs/GameConfig.h"

BOOST_DEFINE_ENUM_CLASS(Gender, Man, Woman)

/// A picture for the home screen.
struct BackgroundData {
    int Id = 0;
    bool IsUnlock = false;
    Handle<Sprite> BgSprite;
    Handle<Sprite> ThumnailSprite;
    ::Gender Gender = ::Gender::Man;
};
BOOST_DESCRIBE_STRUCT(BackgroundData, (), (Id, IsUnlock, BgSprite, ThumnailSprite, Gender))

class BackGroundConfig : public GameConfig {
public:
    // DataManager::ItemsOf reads a member of exactly this name from any configuration it is given.
    std::vector<BackgroundData> ListItem;

private:
    BOOST_DESCRIBE_CLASS(BackGroundConfig, (GameConfig), (ListItem), (), ())
};
