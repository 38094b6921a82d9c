/*
 * Puts the game together on a host's ports. The constructor sets up the runtime, registers the
 * classes above the engine and configures the sheet service from the settings; Launch then loads
 * the first scene. The registration has to come before Launch, since scene files name their
 * components by class.
 */
#include "App/PocketToys.h"

#include "Framework/FrameworkComponents.h"
#include "Framework/Scripts/GooleSheetsConfigSO/SheetService.h"
#include "Host/AssetFolders.h"
#include "Sdk/Local/LocalConsent.h"
#include "Sdk/Local/LocalNotifications.h"
#include "Services/ServiceTypes.h"
#include "_Game/GameTypes.h"
#include "_Game/Scripts/Data/DataManager.h"
#include "_Game/Scripts/Loading/SceneNames.h"

AssetFolders PocketToys::InstalledAssets() {
    return {SourceAssetFolder(), BakedAssetFolder()};
}

namespace {

/// What the game replaces whole in its data folder, besides the preferences.
std::vector<std::filesystem::path> SavedFiles() {
    std::vector<std::filesystem::path> files = DataManager::SavedFiles();
    files.insert(files.end(), {LocalNotifications::kFileName, LocalConsent::kFileName});
    return files;
}

}  // namespace

PocketToys::PocketToys(const Ports& ports, const std::filesystem::path& dataFolder, const AssetFolders& assets)
    : _runtime(ports, {kName, "org.example.pockettoys", dataFolder, assets, SavedFiles()}),
      _strings(assets.source / "strings") {
    RegisterAllTypes();
    Framework::SheetService::Configure({.addressPrefix = _services.Settings().GetText(
                                            "sheets.addressPrefix", Framework::SheetService::kDefaultAddressPrefix)});
}

void PocketToys::Launch() {
    try {
        SceneLoader::LoadNow(EnumName(SceneNames::Loading));
    } catch (const std::runtime_error& error) {
        // The runtime is stopped before the throw, and both carry the same text. An exception that
        // is no runtime_error passes through Launch unchanged, without this stop.
        _runtime.Stop(error.what());
        throw FatalError(error.what());
    }
}

void RegisterAllTypes() {
    RegisterFrameworkComponents();
    RegisterServiceTypes();
    RegisterGameTypes();
}
