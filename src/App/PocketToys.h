#pragma once

#include <filesystem>

#include "Engine/Runtime/Runtime.h"
#include "Sdk/Local/LocalServices.h"
#include "Sdk/Local/StringTables.h"
#include "_Game/Scripts/Data/SavedSwitches.h"

/// The whole game on a host's ports: the engine, the outside services and the game's own classes.
class PocketToys {
public:
    static constexpr const char* kName = "Pocket Toys";

    /// The folders that the build installs the game's files in.
    static AssetFolders InstalledAssets();

    /// Throws IoError when the data folder cannot be had, and DataError for a faulty asset.
    PocketToys(const Ports& ports, const std::filesystem::path& dataFolder,
               const AssetFolders& assets = InstalledAssets());
    /// The scenes go first, while the services that they use are still there.
    ~PocketToys() { _runtime.Quit(); }

    /// Loads the first scene. Throws FatalError, as a frame of the runtime does when the game cannot go on.
    void Launch();

    Runtime& GetRuntime() { return _runtime; }
    LocalServices& Services() { return _services; }

private:
    Runtime _runtime;
    LocalServices _services;
    StringTables _strings;
    SavedSwitches _switches;
};

/// Lets files name every component and asset class above the engine.
void RegisterAllTypes();
