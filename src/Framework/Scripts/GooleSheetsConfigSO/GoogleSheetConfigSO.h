#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Event.h"
#include "Framework/Scripts/GooleSheetsConfigSO/GoogleSheetHelper.h"
#include "Framework/Scripts/GooleSheetsConfigSO/SheetService.h"
#include "Sdk/DeviceBridge.h"

namespace Framework::Attributes {

/// An asset whose records are kept in one tab of an online spreadsheet. A sync that fails throws, and leaves the
/// records as they were.
template <class T>
class GoogleSheetConfigSO : public Asset {
public:
    /// Shows the tab in the browser.
    void OpenSheet() const { DeviceBridge::Current().OpenAddress(SheetService::EditAddress(_sheetId, _gridId)); }

    /// Syncs without touching the cache files.
    void SyncRuntime(const Action& callback = {}) {
        SyncThrough({}, {});
        if (callback) callback();
    }

protected:
    void Sync() { SyncThrough(_tsvCachePath, _jsonCachePath); }

    virtual void OnSynced(std::vector<T> googleSheetData) { _datas = std::move(googleSheetData); }

    std::string _sheetId;
    std::string _gridId;
    std::string _tsvCachePath;
    std::string _jsonCachePath;
    std::vector<T> _datas;

private:
    void SyncThrough(const std::string& tsvCachePath, const std::string& jsonCachePath) {
        const auto store = [this](std::vector<T> records) { OnSynced(std::move(records)); };
        GoogleSheetHelper::GetConfig<T>(_sheetId, _gridId, store, tsvCachePath, jsonCachePath);
    }

    BOOST_DESCRIBE_CLASS(GoogleSheetConfigSO, (Asset), (), (_sheetId, _gridId, _tsvCachePath, _jsonCachePath, _datas),
                         ())
};

}  // namespace Framework::Attributes
