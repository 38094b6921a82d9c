/*
 * Forwards reading to a map held by reference, so later changes to that map show through at once.
 * Look-ups, iteration and copying use the map's own order and its own iterators, which stay valid
 * only as long as the map's rules allow.
 */
#pragma once

#include <algorithm>
#include <map>
#include <span>

#include "Engine/Core/Errors.h"
#include "Framework/Scripts/Extensions/IDictionary.h"
#include "Framework/Scripts/Extensions/IListExtension.h"

/// A live view of a map that someone else owns and that must outlive it. The changing operations are reachable only
/// through IDictionary, where each throws NotSupportedError.
template <class TKey, class TValue, class Map = std::map<TKey, TValue>>
class ReadOnlyDictionary : public IDictionary<TKey, TValue, Map> {
public:
    using Interface = IDictionary<TKey, TValue, Map>;
    using typename Interface::Iterator;
    using typename Interface::KeyView;
    using typename Interface::Pair;
    using typename Interface::ValueView;

    explicit ReadOnlyDictionary(const Map& dictionary) : _dictionary(dictionary) {}
    // A temporary would otherwise bind to the constructor above and leave the reference dangling
    // once the statement ends.
    ReadOnlyDictionary(const Map&&) = delete;

    // Uses `at`, which throws for a missing key. The map's own operator[] would insert one and
    // cannot be called on a const map.
    const TValue& operator[](const TKey& key) const override { return _dictionary.at(key); }
    KeyView Keys() const override { return KeyView(_dictionary); }
    ValueView Values() const override { return ValueView(_dictionary); }
    bool ContainsKey(const TKey& key) const override { return _dictionary.contains(key); }
    int Count() const override { return static_cast<int>(_dictionary.size()); }
    bool IsReadOnly() const override { return true; }
    Iterator begin() const override { return _dictionary.begin(); }
    Iterator end() const override { return _dictionary.end(); }

    bool TryGetValue(const TKey& key, TValue& value) const override {
        const auto found = _dictionary.find(key);
        // The value is overwritten in either case, so a caller cannot keep a fallback in it across
        // a failed look-up.
        value = found == end() ? TValue() : found->second;
        return found != end();
    }

    bool Contains(const Pair& pair) const override {
        const auto found = _dictionary.find(pair.first);
        // The end test must come first, because the end iterator has no pair to read.
        return found != end() && found->second == pair.second;
    }

    void CopyTo(std::span<Pair> array, int arrayIndex) const override {
        // An index equal to the array's size is accepted here, so an empty dictionary can be
        // copied to the very end.
        const auto start = Framework::IListExtension::PositionAt(array, arrayIndex);
        // Checked before anything is written: with 3 pairs, an array of 5 and index 3, only 2
        // places remain, so it throws and the array is untouched.
        if (array.end() - start < Count()) throw ArgumentError("The array is too small for the dictionary's pairs.");
        std::copy(begin(), end(), start);
    }

private:
    static NotSupportedError ReadOnlyException() { return NotSupportedError("This dictionary is read-only"); }

    // Access is checked against the static type of the call, so these private overrides still run
    // when called through the interface.
    void Set(const TKey&, const TValue&) override { throw ReadOnlyException(); }
    void Add(const TKey&, const TValue&) override { throw ReadOnlyException(); }
    void Add(const Pair&) override { throw ReadOnlyException(); }
    bool Remove(const TKey&) override { throw ReadOnlyException(); }
    bool Remove(const Pair&) override { throw ReadOnlyException(); }
    void Clear() override { throw ReadOnlyException(); }

    // Being a reference, it cannot be pointed at another map later, which also rules out assigning
    // one view to another.
    const Map& _dictionary;
};

// The key and value types do not appear in the constructor's parameter, so they cannot be deduced
// from it. This guide takes them from the map and also keeps the map's exact type, such as one
// with its own comparer.
template <class Map>
ReadOnlyDictionary(const Map&) -> ReadOnlyDictionary<typename Map::key_type, typename Map::mapped_type, Map>;
