/*
 * Checks the gun templates, numbers the guns, and copies those that are free from the start into
 * the player's save.
 */
#include "_Game/Scripts/Configs/GunConfig.h"

#include "_Game/Scripts/Data/DataManager.h"
#include "_Game/Scripts/Data/MiniGameData.h"
#include "_Game/Scripts/Gameplay/GunController.h"

void GunConfig::CheckNeeds() const {
    RequireToys<GunController>(ListItem, &GunConfigData::GunObj, "GunObj");
}

void GunConfig::CreateDataList() {
    GameConfig::CreateDataList();
    // Needs a running DataManager that holds a MiniGameData block, as the result is dereferenced
    // at once.
    MiniGameData& save = *DataManager::Instance()->GetData<MiniGameData>();
    for (const GunConfigData& gun : ListItem) {
        if (gun.IsUnlock) save.GetModeGameSaveData(::MODEGAME::GUN)->UnlockItem(gun.Id);
    }
    // One save after the loop covers all the unlocks.
    save.SaveData();
}

void GunConfig::AddIndex() {
    // Three guns get 0, 1 and 2. Unlocks are recorded by Id, so reordering the list and numbering
    // again gives them to other guns.
    int index = 0;
    for (GunConfigData& gun : ListItem) gun.Id = index++;
}
