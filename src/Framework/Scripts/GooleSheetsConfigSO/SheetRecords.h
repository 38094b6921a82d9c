#pragma once

#include <string>
#include <vector>

#include "Engine/Types/Describe.h"

namespace Framework {

struct KeyValuePair {
    std::string Key;
    std::string Value;
};

BOOST_DESCRIBE_STRUCT(KeyValuePair, (), (Key, Value))

/// A dictionary of texts in a form that can be stored, in the dictionary's own order.
struct DictionaryWrapper {
    std::vector<KeyValuePair> Items;

    DictionaryWrapper() = default;

    template <class Map>
    requires requires { typename Map::mapped_type; }
    explicit DictionaryWrapper(const Map& dictionary) {
        for (const auto& [key, value] : dictionary) Items.push_back({key, value});
    }
};

BOOST_DESCRIBE_STRUCT(DictionaryWrapper, (), (Items))

/// A list as a record.
template <class T>
struct Wrapper {
    std::vector<T> Items;

    BOOST_DESCRIBE_CLASS(Wrapper, (), (Items), (), ())
};

}  // namespace Framework
