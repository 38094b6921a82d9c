/*
 * Moves the save blocks between memory and one of two stores, chosen by SaveType: Base64 text in
 * the preferences, or one XORed file per block. Writing goes through Store, reading through
 * HasData and Fetch, and each branches on the mode. Initiate prepares the blocks at start-up, and
 * OnPause stores them again. The set _damagedKeys ties these paths together: SetAside adds a key,
 * HasData then denies it, and a Store that succeeds removes it.
 */
#include "_Game/Scripts/Data/DataManager.h"

#include "Engine/Ports/Device.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Framework/Scripts/Helper/PathUtils.h"
#include "_Game/Scripts/Data/Base64.h"
#include "_Game/Scripts/Data/MiniGameData.h"
#include "_Game/Scripts/Data/UserData.h"

namespace fs = std::filesystem;

namespace {

/// As large as the preferences, which hold the blocks in the other mode.
constexpr std::size_t kLargestBlock = 8 << 20;

bool Exists(const fs::path& path) {
    // This overload reports a filesystem error through the code instead of throwing it.
    std::error_code ignored;
    return fs::exists(path, ignored);
}

/// Play goes on when the disk refuses.
template <class Step>
void LogFailureOf(Step step) {
    // Filesystem errors derive from std::runtime_error and end here. Exceptions of other families
    // pass through to the caller.
    try {
        step();
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
    }
}

}  // namespace

bool GameData::HasData() const {
    return DataManager::Instance()->HasData(GetName());
}

void DataManager::Initiate() {
    MonoSingleton::Initiate();
    LogFailureOf([this] { CreateFolder(); });
    for (const Handle<GameData>& block : GameDatasList) {
        block->LoadData();
        // Asked only after LoadData, which may have found the block damaged. HasData is then
        // false, and the block starts with a fresh record instead of an update.
        if (!block->HasData()) {
            block->NewData();
        } else if (block->HasUpdateData()) {
            block->UpdateData();
            Log::Error(block->GetName() + " has Update!!");
        }
        block->Initiate();
    }
}

void DataManager::OnPause(bool paused) {
    // Stores on the way into a pause only; coming back changes nothing on the disk.
    if (paused) SaveAllData();
}

bool DataManager::HasData(const std::string& key) const {
    // Checked before the store, because a damaged block that could not be moved would still be
    // found there.
    if (_damagedKeys.contains(key)) return false;
    return SaveType == ESaveType::File ? Exists(_savePath() / key) : Preferences::Current().HasKey(key);
}

void DataManager::SaveAllData() {
    for (const Handle<GameData>& block : GameDatasList) block->SaveData();
}

void DataManager::LoadAllData() {
    for (const Handle<GameData>& block : GameDatasList) block->LoadData();
}

// Replaces the records inside the blocks, whereas DeleteSave removes what is stored and leaves the
// blocks in memory alone.
void DataManager::DeleteAllData() {
    for (const Handle<GameData>& block : GameDatasList) block->NewData();
}

void DataManager::DeleteSave() {
    if (SaveType == ESaveType::PlayerPrefs) return Preferences::Current().DeleteAll();
    if (!Exists(_savePath())) return;
    LogFailureOf([] {
        Log::Info("Folder exists. Deleting the folder...");
        fs::remove_all(_savePath());
        Log::Info("Folder deleted.");
    });
}

void DataManager::Store(const std::string& key, const std::string& json) {
    LogFailureOf([&] {
        // Repeated on every save, since DeleteSave may have removed the folder in the meantime.
        CreateFolder();
        SaveType == ESaveType::File ? SaveDataToFile(key, json) : SaveDataToPlayerPrefs(key, Base64::Encode(json));
        // Reached only when the write did not throw, so a failed save leaves a damaged key marked.
        _damagedKeys.erase(key);
    });
}

std::string DataManager::Fetch(const std::string& key) const {
    return SaveType == ESaveType::File ? LoadDataFromFile(key) : LoadDataFromPlayerPrefs(key);
}

void DataManager::SetAside(const std::string& key, std::string_view reason) {
    // Marked before the move, so the key already counts as absent if moving it fails.
    _damagedKeys.insert(key);
    if (SaveType == ESaveType::File) return Files::SetAside(_savePath() / key, reason);
    Preferences::Current().SetAside(key, reason);
}

void DataManager::CreateFolder() const {
    if (SaveType != ESaveType::File || Exists(_savePath())) return;
    fs::create_directories(_savePath());
    Log::Info("save path : " + _savePath().string());
}

void DataManager::SaveDataToPlayerPrefs(const std::string& key, std::string data) {
    Preferences::Current().SetString(key, std::move(data));
    Preferences::Current().Save();
}

void DataManager::SaveDataToFile(const std::string& key, std::string data) {
    // Changes this function's own copy, so the caller's JSON stays readable.
    SimpleEncrypt(data);
    Files::WriteAtomically(_savePath() / key, data);
}

std::string DataManager::LoadDataFromPlayerPrefs(const std::string& key) {
    return Base64::Decode(Preferences::Current().GetString(key));
}

std::string DataManager::LoadDataFromFile(const std::string& key) {
    std::string data = Files::Read(_savePath() / key, kLargestBlock);
    SimpleEncrypt(data);
    return data;
}

void DataManager::SimpleEncrypt(std::string& data) {
    const std::string stream = Device::Current().UniqueId();
    // An empty identifier leaves the bytes as they are, and would otherwise mean a division by
    // zero in the modulo below.
    if (stream.empty()) return;
    // The identifier repeats along the data: with one of 3 characters, the byte at index 4 uses
    // character 1. Reading needs the same identifier that was used for writing.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] ^= stream[i % stream.size()];
}

std::vector<fs::path> DataManager::SavedFiles() {
    const fs::path folder = Framework::PathUtils::kSaveFolderName;
    // Each file is named after its block's class, and these names have to match the keys under
    // which the blocks are stored.
    return {folder / TypeName(typeid(UserData)), folder / TypeName(typeid(MiniGameData))};
}

fs::path DataManager::_savePath() {
    return Framework::PathUtils::GetSaveFolderPath(false);
}
