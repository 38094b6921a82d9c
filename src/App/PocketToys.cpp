#include "App/PocketToys.h"

#include "Framework/FrameworkComponents.h"
#include "Framework/Scripts/GooleSheetsConfigSO/SheetService.h"
#include "Host/AssetFolders.h"
#include "Services/ServiceTypes.h"
#include "_Game/GameTypes.h"
#include "_Game/Scripts/Loading/SceneNames.h"

AssetFolders PocketToys::InstalledAssets() {
    return {SourceAssetFolder(), BakedAssetFolder()};
}

PocketToys::PocketToys(const Ports& ports, const std::filesystem::path& dataFolder, const AssetFolders& assets)
    : _runtime(ports, {kName, "org.example.pockettoys", dataFolder, assets}), _strings(assets.source / "strings") {
    RegisterAllTypes();
    Framework::SheetService::Configure({.addressPrefix = _services.Settings().GetText(
                                            "sheets.addressPrefix", Framework::SheetService::kDefaultAddressPrefix)});
}

void PocketToys::Launch() {
    try {
        SceneLoader::LoadNow(EnumName(SceneNames::Loading));
    } catch (const std::runtime_error& error) {
        _runtime.Stop(error.what());
        throw FatalError(error.what());
    }
}

void RegisterAllTypes() {
    RegisterFrameworkComponents();
    RegisterServiceTypes();
    RegisterGameTypes();
}
