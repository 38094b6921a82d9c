#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/AudioManager/Scripts/ESound.h"
#include "_Game/Scripts/Configs/GameConfig.h"

struct GunConfigData : ConfigData {
    std::string Name;  ///< Also the key of the gun's remaining bullets.
    Handle<Sprite> Icon;
    Handle<SceneObject> GunObj;
    float OrthographicSize = 0;
    int NumberBullet = 0;
    ESound SoundKey = ESound::None;
};
BOOST_DESCRIBE_STRUCT(GunConfigData, (ConfigData), (Name, Icon, GunObj, OrthographicSize, NumberBullet, SoundKey))

class GunConfig : public GameConfig {
public:
    std::vector<GunConfigData> ListItem;

    /// Each gun's template carries a GunController.
    void CheckNeeds() const override;
    /// Writes the free guns into the player's unlocks.
    void CreateDataList() override;
    /// A designer's tool: numbers the guns in list order.
    void AddIndex();

private:
    BOOST_DESCRIBE_CLASS(GunConfig, (GameConfig), (ListItem), (), ())
};
