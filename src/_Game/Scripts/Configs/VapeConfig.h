/*
 * Defines the designers' list of vapes, which extends the common Id and unlock flag with a
 * template, two orthographic sizes and a local height.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "_Game/Scripts/Configs/GameConfig.h"

struct VapeConfigData : ConfigData {
    std::string Name;
    Handle<Sprite> Icon;
    // Must name a template with a VapeController, or CheckNeeds throws DataError.
    Handle<SceneObject> VapeObj;
    float OrthorgraphicSize = 0;
    float ZoomOrthorSize = 0;
    float ylocalPos = 0;
};
BOOST_DESCRIBE_STRUCT(VapeConfigData, (ConfigData), (Name, Icon, VapeObj, OrthorgraphicSize, ZoomOrthorSize, ylocalPos))

class VapeConfig : public GameConfig {
public:
    std::vector<VapeConfigData> ListItem;

    /// Each vape's template carries a VapeController.
    void CheckNeeds() const override;

private:
    BOOST_DESCRIBE_CLASS(VapeConfig, (GameConfig), (ListItem), (), ())
};
