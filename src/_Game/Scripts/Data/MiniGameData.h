#pragma once

#include <map>
#include <string>
#include <vector>

#include "_Game/Scripts/Configs/GameConfig.h"
#include "_Game/Scripts/Data/GameData.h"

/// The items that the player has unlocked in one mode.
struct ModeGameSaveData {
    std::vector<int> ItemUnlockList;
    ::MODEGAME MODEGAME;

    explicit ModeGameSaveData(::MODEGAME mode = ::MODEGAME::BACKGROUND) : MODEGAME(mode) {}

    bool IsItemUnlock(int id) const;
    /// False when it was unlocked already.
    bool UnlockItem(int id);
    /// Has the mode's configuration write its free items.
    void CreateData() const;
};
BOOST_DESCRIBE_STRUCT(ModeGameSaveData, (), (ItemUnlockList, MODEGAME))

struct ModeGameData {
    std::vector<ModeGameSaveData> ListData;
    std::map<std::string, int> ListRemainBulletOfGun;  ///< Not stored, so every launch starts with full magazines.

    /// Null when the mode has no entry.
    ModeGameSaveData* GetData(MODEGAME MODE);
    void UpdateRemainGun(const std::string& name, int number) { ListRemainBulletOfGun[name] = number; }
    /// -1 when none are recorded.
    int GetRemainBulletOfGun(const std::string& name) const;
};
BOOST_DESCRIBE_STRUCT(ModeGameData, (), (ListData))

/// The toys that the player has unlocked, and the bullets left in each gun. Each toy mode always has an entry.
class MiniGameData : public GameData {
public:
    ModeGameData& GetModeGameData() { return _modeGameData; }

    void NewData() override;
    void SaveData() override;
    void LoadData() override;

    ModeGameSaveData* GetModeGameSaveData(MODEGAME MODE) { return _modeGameData.GetData(MODE); }
    /// A mode without an entry is logged, and has nothing unlocked or to unlock.
    bool CheckItemUnlock(MODEGAME mode, int id);
    void UnlockItem(MODEGAME mode, int id);

    int GetRemainBulletOfGun(const std::string& name) const { return _modeGameData.GetRemainBulletOfGun(name); }
    void UpdateRemainBulletOfGun(const std::string& name, int number);

    void CreateData() const;

private:
    void Adopt(ModeGameData record);
    ModeGameSaveData* EntryOrComplain(MODEGAME mode);

    ModeGameData _modeGameData;

    BOOST_DESCRIBE_CLASS(MiniGameData, (GameData), (), (), (_modeGameData))
};
