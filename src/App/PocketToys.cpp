#include "App/PocketToys.h"

#include "Framework/FrameworkComponents.h"
#include "Framework/Scripts/GooleSheetsConfigSO/SheetService.h"
#include "Host/AssetFolders.h"
#include "Services/ServiceTypes.h"
#include "_Game/GameTypes.h"
#include "_Game/Scripts/Loading/SceneNames.h"

PocketToys::PocketToys(const Ports& ports, const std::filesystem::path& dataFolder)
    : _runtime(ports, {kName, "org.example.pockettoys", dataFolder, {SourceAssetFolder(), BakedAssetFolder()}}),
      _strings(SourceAssetFolder() / "strings") {
    RegisterAllTypes();
    Framework::SheetService::Configure({.addressPrefix = _services.Settings().GetText(
                                            "sheets.addressPrefix", Framework::SheetService::kDefaultAddressPrefix)});
}

void PocketToys::Launch() {
    SceneLoader::LoadNow(EnumName(SceneNames::Loading));
}

void RegisterAllTypes() {
    RegisterFrameworkComponents();
    RegisterServiceTypes();
    RegisterGameTypes();
}
