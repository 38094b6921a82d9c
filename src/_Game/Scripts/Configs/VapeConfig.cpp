/*
 * Checks that every vape template in the list carries its controller.
 */
#include "_Game/Scripts/Configs/VapeConfig.h"

#include "_Game/Scripts/Gameplay/VapeController.h"

void VapeConfig::CheckNeeds() const {
    RequireToys<VapeController>(ListItem, &VapeConfigData::VapeObj, "VapeObj");
}
