#pragma once

#include "Engine/Scene/Transform.h"
#include "Framework/SimplePooler/PoolerBase.h"

namespace Framework {

class Item : public Component {
    BOOST_DESCRIBE_CLASS(Item, (Component), (), (), ())
};

/// Shows how a pooler is written. It hands its items out at the world's origin.
class ItemSpawner : public PoolerBase<Item> {
protected:
    void OnFirstFrame() override {
        InitPool(_itemPrefab, 10, 20, false);
        Release(Get());
    }

    void GetSetup(Item& obj) override {
        PoolerBase::GetSetup(obj);
        obj.GetTransform().SetPosition({});
    }

private:
    Handle<Item> _itemPrefab;

    BOOST_DESCRIBE_CLASS(ItemSpawner, (PoolerBase<Item>), (), (), (_itemPrefab))
};

}  // namespace Framework
