/*
 * Maps pool types to templates through a list, which PoolManager consults when it spawns by type.
 */
#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Transform.h"

// The numbers are explicit, so a new type can be put in without shifting the others. It also has
// to be added to the description below.
enum class PoolType {
    Piece = 0,
    Block = 50,
    MoneyBlock = 51,
    GoldCollect = 100,
    FireWork = 101,
    CutWoodFx = 102,
    SortWoodFx = 103,
};
BOOST_DESCRIBE_ENUM(PoolType, Piece, Block, MoneyBlock, GoldCollect, FireWork, CutWoodFx, SortWoodFx)

struct PoolData {
    PoolType poolType = PoolType::Piece;
    Handle<Transform> prefab;
};
BOOST_DESCRIBE_STRUCT(PoolData, (), (poolType, prefab))

/// The template of each pool type.
class PoolAsset : public Asset {
public:
    std::vector<PoolData> poolDataList;

    /// A type without a template is logged.
    Handle<Transform> GetPoolElement(PoolType poolType) const {
        // The first match wins, so a later entry for the same type is ignored.
        for (const PoolData& data : poolDataList) {
            if (data.poolType == poolType) return data.prefab;
        }
        Log::Error("Missing Prefab of " + EnumName(poolType) + "!!!");
        return nullptr;
    }

private:
    BOOST_DESCRIBE_CLASS(PoolAsset, (Asset), (poolDataList), (), ())
};
