#pragma once

#include <algorithm>
#include <vector>

/// Reverse look-ups in any standard map.
namespace Framework::DictionaryExtension {

/// In the dictionary's own order.
template <class Map>
std::vector<typename Map::key_type> GetKeysByValue(const Map& dictionary, const typename Map::mapped_type& value) {
    std::vector<typename Map::key_type> keys;
    for (const auto& [key, stored] : dictionary) {
        if (stored == value) keys.push_back(key);
    }
    return keys;
}

/// Sets `key` to the first key that holds the value, or to the default key when none does.
template <class Map>
bool TryGetKeyByValue(const Map& dictionary, const typename Map::mapped_type& value, typename Map::key_type& key) {
    const auto found = std::ranges::find(dictionary, value, &Map::value_type::second);
    key = found == dictionary.end() ? typename Map::key_type() : found->first;
    return found != dictionary.end();
}

template <class Map>
bool IsNullOrEmpty(const Map* dictionary) {
    return !dictionary || dictionary->empty();
}

}  // namespace Framework::DictionaryExtension
