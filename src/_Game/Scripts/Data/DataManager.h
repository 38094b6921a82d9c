#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Engine/Types/RecordJson.h"
#include "_Game/Scripts/Configs/GameConfig.h"
#include "_Game/Scripts/Data/GameData.h"
#include "_Game/Scripts/Utility/MonoSingleton.h"

BOOST_DEFINE_ENUM_CLASS(ESaveType, PlayerPrefs, File)

/// Holds the item lists and the save blocks. It loads the blocks at start-up, and stores them on pause and at quit.
class DataManager : public MonoSingleton<DataManager> {
public:
    ESaveType SaveType = ESaveType::PlayerPrefs;
    std::vector<Handle<GameConfig>> GameConfigsList;
    std::vector<Handle<GameData>> GameDatasList;

    /// The files of the blocks in file mode, from the data folder.
    static std::vector<std::filesystem::path> SavedFiles();

    /// Each finds the first of exactly that class, or nothing.
    template <class T>
    Handle<T> GetConfig() const {
        return FindExactly<T>(GameConfigsList, "Missing ScriptableObject: ");
    }
    template <class T>
    Handle<T> GetData() const {
        return FindExactly<T>(GameDatasList, "Missing GameData: ");
    }

    /// The items of a configuration. A missing one is logged and has none.
    template <class Config>
    auto GetItems() const {
        return ItemsOf(GetConfig<Config>());
    }
    /// The same for a configuration fetched earlier.
    template <class Config>
    static auto ItemsOf(const Handle<Config>& config) {
        if (!config) Log::Error("There is no item list " + TypeName(typeid(Config)));
        return config ? config->ListItem : decltype(config->ListItem)();
    }

    /// The record is on the disk when this returns. A failure is logged and leaves the earlier save whole.
    template <class T>
    void SaveData(const std::string& key, const T& userSaveData) {
        Store(key, RecordJson::Write(userSaveData));
    }

    /// Empty when nothing is stored. A block that cannot be decoded is set aside, and counts as nothing stored.
    template <class T>
    std::optional<T> LoadData(const std::string& key) {
        try {
            if (HasData(key)) return RecordJson::Read<T>(Fetch(key));
        } catch (const std::runtime_error& error) {
            SetAside(key, error.what());
        }
        return std::nullopt;
    }

    bool HasData(const std::string& key) const;

    void SaveAllData();
    void LoadAllData();
    /// Gives every block a fresh record.
    void DeleteAllData();
    /// Removes the save folder, or in preferences mode every preference.
    void DeleteSave();

protected:
    void Initiate() override;

private:
    template <class T, class Base>
    static Handle<T> FindExactly(const std::vector<Handle<Base>>& list, const char* complaint) {
        for (const Handle<Base>& entry : list) {
            Base* object = entry.Get();
            if (!object) {
                Log::Error(complaint + TypeName(typeid(T)));
                break;
            }
            if (typeid(*object) == typeid(T)) return static_cast<T*>(object);
        }
        return nullptr;
    }

    void OnPause(bool paused) override;
    /// It stays registered, because a toy stores its state as it is destroyed.
    void OnQuit() override { SaveAllData(); }

    void Store(const std::string& key, const std::string& json);
    std::string Fetch(const std::string& key) const;
    void SetAside(const std::string& key, std::string_view reason);

    void CreateFolder() const;
    static void SaveDataToPlayerPrefs(const std::string& key, std::string data);
    static void SaveDataToFile(const std::string& key, std::string data);
    static std::string LoadDataFromPlayerPrefs(const std::string& key);
    static std::string LoadDataFromFile(const std::string& key);
    /// XORs the bytes with the device's identifier, so a second call undoes it.
    static void SimpleEncrypt(std::string& data);
    static std::filesystem::path _savePath();

    /// Blocks that were found damaged and have not been written since. One that could not be moved is still there.
    std::set<std::string> _damagedKeys;

    BOOST_DESCRIBE_CLASS(DataManager, (MonoSingleton<DataManager>), (SaveType, GameConfigsList, GameDatasList), (), ())
};
