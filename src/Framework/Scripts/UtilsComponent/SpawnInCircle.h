#pragma once

#include <cmath>
#include <vector>

#include "Engine/Scene/Transform.h"

/// Lays objects out evenly on a horizontal circle around the world's origin, each at the height that it has.
class SpawnInCircle : public Component {
    /// For scenes to bind to an event.
    void Spawn() {
        for (std::size_t i = 0; i < tfList.size(); ++i) {
            const float angle = static_cast<float>(i) * glm::two_pi<float>() / static_cast<float>(tfList.size());
            tfList[i]->SetPosition({std::cos(angle) * radius, tfList[i]->Position().y, std::sin(angle) * radius});
        }
    }

    float radius = 1;
    std::vector<Handle<Transform>> tfList;

    BOOST_DESCRIBE_CLASS(SpawnInCircle, (Component), (), (), (radius, tfList, Spawn))
};
