#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <random>
#include <ranges>
#include <utility>
#include <vector>

/// At most a given number of another sequence's elements, in an order that is drawn anew for every pass.
template <std::ranges::view Source>
class ShuffledSequence {
public:
    using Element = std::ranges::range_value_t<Source>;

private:
    struct Entry {
        std::pair<std::uint64_t, std::uint64_t> identifier;
        Element element;
    };
    using Order = std::vector<Entry>;

public:
    /// Keeps the order of its own pass alive.
    class Iterator {
    public:
        using value_type = Element;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Order order) : _order(std::make_shared<const Order>(std::move(order))) {}

        const Element& operator*() const { return (*_order)[_index].element; }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        void operator++(int) { ++_index; }
        bool operator==(std::default_sentinel_t) const { return _index == _order->size(); }

    private:
        std::shared_ptr<const Order> _order;
        std::size_t _index = 0;
    };

    ShuffledSequence(Source source, std::size_t limit) : _source(std::move(source)), _limit(limit) {}

    Iterator begin() const {
        Order order = WithIdentifiers();
        std::ranges::stable_sort(order, {}, &Entry::identifier);
        if (order.size() > _limit) order.erase(order.begin() + _limit, order.end());
        return Iterator(std::move(order));
    }

    std::default_sentinel_t end() const { return {}; }

private:
    Order WithIdentifiers() const {
        thread_local std::mt19937_64 generator{std::random_device()()};
        Order order;
        for (auto&& element : _source) order.push_back({{generator(), generator()}, element});
        return order;
    }

    // Some views, such as a filter, cannot be walked while they are constant.
    mutable Source _source;
    std::size_t _limit;
};
