/*
 * Keeps the unlocked items of each mode and the bullets left in each gun. Both NewData and
 * LoadData pass their record through Adopt, which fills in missing toy modes before the record
 * replaces the current one. Changes are made in memory first, and SaveData then hands the whole
 * record to the data manager under GetName().
 */
#include "_Game/Scripts/Data/MiniGameData.h"

#include <algorithm>

#include "_Game/Scripts/Data/DataManager.h"

bool ModeGameSaveData::IsItemUnlock(int id) const {
    return std::ranges::count(ItemUnlockList, id) > 0;
}

bool ModeGameSaveData::UnlockItem(int id) {
    if (IsItemUnlock(id)) return false;
    ItemUnlockList.push_back(id);
    return true;
}

void ModeGameSaveData::CreateData() const {
    for (const Handle<GameConfig>& config : DataManager::Instance()->GameConfigsList) {
        // The first configuration of this mode ends the search. If none matches, nothing is
        // written.
        if (config->MODEGAME == MODEGAME) return config->CreateDataList();
    }
}

// The pointer leads into ListData, so it must not be kept across a load or an added entry.
ModeGameSaveData* ModeGameData::GetData(MODEGAME MODE) {
    const auto found = std::ranges::find(ListData, MODE, &ModeGameSaveData::MODEGAME);
    return found == ListData.end() ? nullptr : &*found;
}

int ModeGameData::GetRemainBulletOfGun(const std::string& name) const {
    const auto found = ListRemainBulletOfGun.find(name);
    // -1 keeps "never recorded" apart from 0, an empty magazine.
    return found == ListRemainBulletOfGun.end() ? -1 : found->second;
}

void MiniGameData::NewData() {
    Adopt({});
    SaveData();
}

void MiniGameData::SaveData() {
    DataManager::Instance()->SaveData(GetName(), _modeGameData);
}

void MiniGameData::LoadData() {
    Adopt(DataManager::Instance()->LoadData<ModeGameData>(GetName()).value_or(ModeGameData()));
}

void MiniGameData::Adopt(ModeGameData record) {
    for (const MODEGAME mode : {MODEGAME::GUN, MODEGAME::VAPE, MODEGAME::LIGHTSABER}) {
        // A record that holds only GUN gains empty VAPE and LIGHTSABER entries; entries that exist
        // keep their items.
        if (!record.GetData(mode)) record.ListData.emplace_back(mode);
    }
    _modeGameData = std::move(record);
}

ModeGameSaveData* MiniGameData::EntryOrComplain(MODEGAME mode) {
    ModeGameSaveData* entry = GetModeGameSaveData(mode);
    if (!entry) Log::Error("mode game is null " + EnumName(mode));
    return entry;
}

bool MiniGameData::CheckItemUnlock(MODEGAME mode, int id) {
    const ModeGameSaveData* entry = EntryOrComplain(mode);
    return entry && entry->IsItemUnlock(id);
}

void MiniGameData::UnlockItem(MODEGAME mode, int id) {
    ModeGameSaveData* entry = EntryOrComplain(mode);
    // An item that was unlocked already causes no write.
    if (entry && entry->UnlockItem(id)) SaveData();
}

void MiniGameData::UpdateRemainBulletOfGun(const std::string& name, int number) {
    _modeGameData.UpdateRemainGun(name, number);
    SaveData();
}

void MiniGameData::CreateData() const {
    for (const ModeGameSaveData& entry : _modeGameData.ListData) entry.CreateData();
}
