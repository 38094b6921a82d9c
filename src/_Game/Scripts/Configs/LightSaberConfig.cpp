/*
 * Checks that every saber template in the list carries its controller.
 */
#include "_Game/Scripts/Configs/LightSaberConfig.h"

#include "_Game/Scripts/Gameplay/SaberController.h"

void LightSaberConfig::CheckNeeds() const {
    RequireToys<SaberController>(ListItem, &LightSaberConfigData::SaberObj, "SaberObj");
}
