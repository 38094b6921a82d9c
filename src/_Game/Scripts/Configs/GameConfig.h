#pragma once

#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/References.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"

BOOST_DEFINE_ENUM_CLASS(MODEGAME, BACKGROUND, GUN, LIGHTSABER, VAPE)

/// The designers' list of the items of one mode.
class GameConfig : public Asset {
public:
    ::MODEGAME MODEGAME = ::MODEGAME::BACKGROUND;

    virtual void CreateDataList() { Log::Error("Mode game" + EnumName(MODEGAME)); }

protected:
    /// Throws DataError unless the template that each item names in that field carries the toy.
    template <class Toy, class Item>
    static void RequireToys(const std::vector<Item>& items, Handle<SceneObject> Item::*field, std::string_view name) {
        for (std::size_t index = 0; index < items.size(); ++index)
            RequireComponent<Toy>(*(items[index].*field), fmt::format("the template ListItem[{}].{}", index, name));
    }

private:
    BOOST_DESCRIBE_CLASS(GameConfig, (Asset), (MODEGAME), (), ())
};

struct ConfigData {
    int Id = 0;
    bool IsUnlock = false;  ///< Free from the start.
};
BOOST_DESCRIBE_STRUCT(ConfigData, (), (Id, IsUnlock))
