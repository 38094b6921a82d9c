/*
 * Defines the designers' list of light sabers, each adding a name, an icon, a template and a
 * camera size to the common Id and unlock flag.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "_Game/Scripts/Configs/GameConfig.h"

struct LightSaberConfigData : ConfigData {
    std::string Name;
    Handle<Sprite> Icon;
    // Must name a template with a SaberController, or CheckNeeds throws DataError.
    Handle<SceneObject> SaberObj;
    float OrthorgraphicSize = 0;
};
BOOST_DESCRIBE_STRUCT(LightSaberConfigData, (ConfigData), (Name, Icon, SaberObj, OrthorgraphicSize))

class LightSaberConfig : public GameConfig {
public:
    std::vector<LightSaberConfigData> ListItem;

    /// Each saber's template carries a SaberController.
    void CheckNeeds() const override;

private:
    BOOST_DESCRIBE_CLASS(LightSaberConfig, (GameConfig), (ListItem), (), ())
};
