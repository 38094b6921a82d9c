#pragma once

#include <functional>
#include <string>

#include "Engine/Types/Json.h"
#include "Engine/Types/TypeInfo.h"

/// Fills described values from JSON. Fields that the JSON lacks keep what they hold. A wrong value throws DataError,
/// which names the field.
struct ValueReader {
    enum class UnknownFields { Refuse, Ignore };

    UnknownFields unknownFields = UnknownFields::Refuse;
    /// Fills a handle or an event from its JSON. Without it those fields are refused.
    std::function<void(Value value, const Json& json)> link;

    void Read(Value value, const Json& json) const;
};

/// Fields in the order they are described, and enumerations as numbers. A handle or an event throws NotSupportedError.
Json WriteValue(Value value);
