#pragma once

#include <string>
#include <vector>

#include "Engine/Core/DateTime.h"
#include "_Game/Scripts/Data/GameData.h"

/// The defaults here stand in for members that a stored record lacks; UserData::NewData has those of a new player.
struct UserSaveData {
    DateTime StartTime;  ///< Not stored.
    std::string StartTimeString;
    int CurrentIdBackGround = 0;
    int CurrentIdLanguage = 0;
    bool IsVibrationOn = false;
    bool IsMusicOn = false;
    bool IsSoundOn = false;
    bool IsShowIntro = false;
    std::vector<int> ListIdBackgroundUnlock;
};
BOOST_DESCRIBE_STRUCT(UserSaveData, (),
                      (StartTimeString, CurrentIdBackGround, CurrentIdLanguage, IsVibrationOn, IsMusicOn, IsSoundOn,
                       IsShowIntro, ListIdBackgroundUnlock))

/// The player's switches, language and home pictures. Every change is stored at once.
class UserData : public GameData {
public:
    /// The block of the running game.
    static UserData& Current();

    UserSaveData& UserSaveDataSave() { return _userSaveDataSave; }

    void NewData() override;
    void SaveData() override;
    void LoadData() override;

    bool HasMusic() const { return _userSaveDataSave.IsMusicOn; }
    bool HasSound() const { return _userSaveDataSave.IsSoundOn; }
    bool HasVibration() const { return _userSaveDataSave.IsVibrationOn; }
    void SetMusic(bool isOn);
    void SetSound(bool isOn);
    void SetVibration(bool isOn);

    bool CheckBackgrounUnlock(int id) const;
    void UnlockBackground(int id);
    int GetBackgroundId() const { return _userSaveDataSave.CurrentIdBackGround; }
    void SelectBackGround(int id);

    int GetLanguageID() const { return _userSaveDataSave.CurrentIdLanguage; }
    void SetLanguageID(int id);
    bool CheckShowIntro() const { return _userSaveDataSave.IsShowIntro; }
    void DeactiveIntro();

private:
    UserSaveData _userSaveDataSave;

    BOOST_DESCRIBE_CLASS(UserData, (GameData), (), (), (_userSaveDataSave))
};
