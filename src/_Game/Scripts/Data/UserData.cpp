/*
 * Holds the player's settings in one record and writes that whole record through the data manager
 * after a change. The music and sound setters also pass the new state to the audio manager, so
 * that what is heard follows what is saved. Other code reaches the block through Current(), which
 * asks the data manager for it on each call.
 */
#include "_Game/Scripts/Data/UserData.h"

#include <algorithm>

#include "Framework/AudioManager/Scripts/AudioManager.h"
#include "_Game/Scripts/Data/DataManager.h"

UserData& UserData::Current() {
    return *DataManager::Instance()->GetData<UserData>();
}

void UserData::NewData() {
    const DateTime now = DateTime::LocalNow();
    // Replaces the whole record. Members not named here take the struct's defaults: background 0
    // and an empty unlock list.
    _userSaveDataSave = {.StartTime = now,
                         .StartTimeString = now.ToText(),
                         .CurrentIdLanguage = -1,
                         .IsVibrationOn = true,
                         .IsMusicOn = true,
                         .IsSoundOn = true,
                         .IsShowIntro = true};
}

void UserData::SaveData() {
    DataManager::Instance()->SaveData(GetName(), _userSaveDataSave);
}

void UserData::LoadData() {
    _userSaveDataSave = DataManager::Instance()->LoadData<UserSaveData>(GetName()).value_or(UserSaveData());
}

void UserData::SetMusic(bool isOn) {
    _userSaveDataSave.IsMusicOn = isOn;
    // The audio manager takes a mute flag, the opposite of the stored switch.
    Framework::AudioManager::Instance()->SetIsMuteMusic(!isOn);
    SaveData();
}

void UserData::SetSound(bool isOn) {
    _userSaveDataSave.IsSoundOn = isOn;
    Framework::AudioManager::Instance()->SetIsMuteSound(!isOn);
    SaveData();
}

void UserData::SetVibration(bool isOn) {
    _userSaveDataSave.IsVibrationOn = isOn;
    SaveData();
}

bool UserData::CheckBackgrounUnlock(int id) const {
    return std::ranges::count(_userSaveDataSave.ListIdBackgroundUnlock, id) > 0;
}

void UserData::UnlockBackground(int id) {
    // Keeps each id in the list once, and saves the write.
    if (CheckBackgrounUnlock(id)) return;
    _userSaveDataSave.ListIdBackgroundUnlock.push_back(id);
    SaveData();
}

void UserData::SelectBackGround(int id) {
    // The exchange stores the new id and returns the old one, so choosing 3 while 3 is current
    // writes nothing.
    if (std::exchange(_userSaveDataSave.CurrentIdBackGround, id) != id) SaveData();
}

void UserData::SetLanguageID(int id) {
    _userSaveDataSave.CurrentIdLanguage = id;
    SaveData();
}

void UserData::DeactiveIntro() {
    _userSaveDataSave.IsShowIntro = false;
    SaveData();
}
