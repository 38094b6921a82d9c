#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Resources.h"

/// Numbers the scenes, from 0.
struct SceneList : Asset {
    std::vector<std::string> names;

    /// The name of the scene with that number in "data/Scenes.json"; empty when there is none.
    static std::string NameAt(int index) {
        const auto& listed = Resources::Current().Load<SceneList>("Scenes").names;
        return index >= 0 && index < std::ssize(listed) ? listed[index] : std::string();
    }
};
BOOST_DESCRIBE_STRUCT(SceneList, (Asset), (names))
