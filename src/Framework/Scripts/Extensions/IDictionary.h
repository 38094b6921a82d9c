#pragma once

#include <map>
#include <ranges>
#include <span>
#include <utility>

/// A dictionary whose pairs are kept in a standard map of the type `Map`.
template <class TKey, class TValue, class Map = std::map<TKey, TValue>>
class IDictionary {
public:
    using Pair = std::pair<TKey, TValue>;
    using Iterator = typename Map::const_iterator;
    using KeyView = std::ranges::keys_view<std::ranges::ref_view<const Map>>;
    using ValueView = std::ranges::values_view<std::ranges::ref_view<const Map>>;

    virtual ~IDictionary() = default;

    /// Throws std::out_of_range when the key is missing.
    virtual const TValue& operator[](const TKey& key) const = 0;
    virtual void Set(const TKey& key, const TValue& value) = 0;
    virtual KeyView Keys() const = 0;
    virtual ValueView Values() const = 0;
    virtual bool ContainsKey(const TKey& key) const = 0;
    virtual void Add(const TKey& key, const TValue& value) = 0;
    virtual bool Remove(const TKey& key) = 0;
    /// Sets `value` to the default value when the key is missing.
    virtual bool TryGetValue(const TKey& key, TValue& value) const = 0;

    virtual int Count() const = 0;
    virtual bool IsReadOnly() const = 0;
    virtual void Add(const Pair& pair) = 0;
    virtual void Clear() = 0;
    /// Whether the key is there with that value.
    virtual bool Contains(const Pair& pair) const = 0;
    /// Throws IndexError when the index is outside the array, and ArgumentError when the pairs do not fit after it.
    virtual void CopyTo(std::span<Pair> array, int arrayIndex) const = 0;
    virtual bool Remove(const Pair& pair) = 0;

    virtual Iterator begin() const = 0;
    virtual Iterator end() const = 0;
};
