/*
 * Tests a weighted random list and a read-only dictionary view. For the list, random numbers come
 * from a scripted source that hands out prepared answers and records the limit asked for, which
 * makes each draw repeatable and lets a test see how many draws were made. Further tests cover how
 * weights are corrected or refused and that a refused change leaves no trace. The dictionary tests
 * wrap an ordinary map and check that reading follows it while writing is refused.
 */
#include <climits>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <gmock/gmock.h>

#include "Framework/Scripts/Extensions/ReadOnlyDictionary.h"
#include "Framework/Scripts/Extensions/WeightedList.h"

namespace Framework {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::ThrowsMessage;

// The described names are what the list's text form prints. The first enumerator is also the value
// of Fruit(), which an empty list returns.
BOOST_DEFINE_ENUM_CLASS(Fruit, apple, pear, plum)
using enum Fruit;

// The limit is recorded but doesn't restrict the answer, so a test has to script values that fit.
// Drawing more often than scripted throws, because at() finds the queue empty.
struct ScriptedSource : RandomSource {
    std::deque<int> answers;
    std::vector<int> limits;

    int Below(int limit) override {
        limits.push_back(limit);
        const int answer = answers.at(0);
        answers.pop_front();
        return answer;
    }
};

/// The item that every possible pair of draws gives, column by column, where item i is the digit i.
std::string Columns(const std::vector<int>& weights) {
    WeightedList<char>::ListItems items;
    for (const int weight : weights) items.emplace_back('0' + items.size(), weight);
    const auto source = std::make_shared<ScriptedSource>();
    const WeightedList<char> list(items, source);
    std::string columns;
    for (int column = 0; column < list.Count(); ++column) {
        columns += '|';
        for (int height = 0; height < list.TotalWeight(); ++height) {
            // A draw takes a column and then a height, so both answers are renewed before each
            // call. Over all pairs, an item must appear its weight times the number of items.
            source->answers = {column, height};
            columns += list.Next();
        }
    }
    return columns;
}

// For weights 1, 1, 4, 2 the total is 8 and scaling by the count gives 4, 4, 16, 8. Entry 1 is
// filled up from 3, leaving 3 with 4; entry 3 is filled from 2, leaving 12; entry 0 also takes
// from 2, leaving 8. Taking the entries in another order would give the same odds but different
// columns.
TEST(WeightedList, BuildsTheAliasTablesLastEntryFirst) {
    EXPECT_EQ(Columns({1, 3}), "|0011|1111");
    EXPECT_EQ(Columns({2, 1, 1}), "|0000|1110|2220");
    EXPECT_EQ(Columns({1, 1, 4, 2}), "|00002222|11113333|22222222|33332222");
    // A weight of 0 given to the constructor is kept, and that item is never drawn: its column
    // belongs entirely to item 2.
    EXPECT_EQ(Columns({5, 0, 3}), "|00000000|22222222|20000000");
}

TEST(WeightedList, DrawsOnlyAsOftenAsItHasTo) {
    const auto source = std::make_shared<ScriptedSource>();
    source->answers = {1, 0, 0};
    WeightedList<Fruit> list(source);
    // An empty list returns the default value without asking the source, so none of the three
    // answers is used up.
    EXPECT_EQ(list.Next(), Fruit());
    list.Add({{pear, 4}, {plum, 4}});
    // With equal weights the column alone decides, so one draw is enough. Once plum weighs 5, a
    // second draw below the total of 9 is needed, which explains the limits 2, 2, 9.
    EXPECT_EQ(list.Next(), plum);
    list.SetWeight(plum, 5);
    EXPECT_EQ(list.Next(), pear);
    EXPECT_THAT(source->limits, ElementsAre(2, 2, 9));

    EXPECT_THROW(WeightedList<Fruit>({{pear, -3}, {plum, 1}}).Next(), ArgumentError);
}

TEST(WeightedList, KeepsItemsAndWeightsTogetherAndRaisesBadWeightsToOne) {
    WeightedList<Fruit> list;
    // Weights below 1 become 1 here, for pear as for the plum inserted next, so the total is 3 + 1
    // + 1 + 20 = 25. The same item may be listed twice.
    list.Add({{apple, 3}, {pear, -5}, {apple, 20}});
    list.Insert(1, plum, 0);
    EXPECT_EQ(list.ToString(),
              "WeightedList<Fruit>: TotalWeight:25, Min:1, Max:20, Count:4, {apple:3, plum:1, pear:1, apple:20}");
    // Only the first apple goes. Subtracting 10 then leaves 10 of the other one's 20 and raises
    // plum and pear from -9 back to 1, a total of 12.
    list.Remove(apple);
    list.SubtractWeightFromAll(10);
    EXPECT_THAT(list.Items(), ElementsAre(plum, pear, apple));
    EXPECT_EQ(list.GetWeightOf(apple), 10);
    EXPECT_EQ(list.TotalWeight(), 12);
    list.SetWeightOfAll(-2);
    EXPECT_EQ(list.TotalWeight(), 3);
    list.Clear();
    EXPECT_EQ(list.ToString(), "WeightedList<Fruit>: TotalWeight:0, Min:0, Max:0, Count:0, {}");
}

TEST(WeightedList, ARefusedCallChangesNothing) {
    WeightedList<Fruit> list({{apple, 3}, {pear, 20}});
    list.SetBadWeightErrorHandling(WeightErrorHandlingType::ThrowExceptionOnAdd);
    const std::string before = list.ToString();

    const auto badWeight = ThrowsMessage<ArgumentError>("Weight cannot be non-positive");
    EXPECT_THAT([&] { list.Add(plum, 0); }, badWeight);
    // The good first entry must not stay behind when the second is refused. The extra parentheses
    // around the lambda keep the commas inside its braces from splitting the macro's arguments.
    EXPECT_THAT(([&] { list.Add({{plum, 1}, {plum, 0}}); }), badWeight);
    EXPECT_THAT([&] { list.SetWeight(plum, 0); }, badWeight);
    EXPECT_THAT([&] { list.SetWeightOfAll(0); }, ThrowsMessage<ArgumentError>("Weight cannot be non-positive."));
    EXPECT_THAT([&] { list.SubtractWeightFromAll(3); },
                ThrowsMessage<ArgumentError>(
                    "Subtracting 3 from all items would set weight to non-positive for at least one element."));

    // The total is 23, so this weight would bring it to INT_MAX + 1. The next two calls would also
    // overflow: two items at INT_MAX each, and subtracting INT_MIN, which amounts to adding a
    // number that int can't hold.
    EXPECT_THROW(list.Add(plum, INT_MAX - 22), ArgumentError);
    EXPECT_THROW(list.SetWeightOfAll(INT_MAX), ArgumentError);
    EXPECT_THROW(list.SubtractWeightFromAll(INT_MIN), ArgumentError);

    EXPECT_THROW(list.Remove(plum), IndexError);
    EXPECT_THROW(list.Insert(3, plum, 1), IndexError);
    EXPECT_THROW(list.SetWeightAtIndex(2, 1), IndexError);
    EXPECT_THROW(list[-1], IndexError);
    EXPECT_EQ(list.ToString(), before);
}

TEST(WeightedList, StaysExactWhenTheTotalJustFits) {
    const auto source = std::make_shared<ScriptedSource>();
    const WeightedList<Fruit> list({{apple, INT_MAX - 1}, {pear, 1}}, source);
    // The total is exactly INT_MAX, yet scaling the larger weight by two items goes beyond int.
    // Column 0 is all apple; in column 1 pear owns the heights below 2, so 1 gives pear and 2
    // gives apple. The braces below evaluate from left to right, which keeps the answers in step.
    source->answers = {0, INT_MAX - 1, 1, 1, 1, 2};
    EXPECT_THAT((std::vector{list.Next(), list.Next(), list.Next()}), ElementsAre(apple, pear, apple));
}

TEST(WeightedList, AChangeEndsAWalkAndStands) {
    WeightedList<Fruit> list({{apple, 1}, {pear, 1}});
    std::vector<Fruit> seen;
    const auto walk = [&] {
        for (const Fruit fruit : list) {
            seen.push_back(fruit);
            // The list grows while the walk stands on its last item, so the error comes from the
            // attempt to step on, and plum stays in the list.
            if (fruit == pear) list.Add(plum, 1);
        }
    };
    EXPECT_THROW(walk(), OperationError);
    EXPECT_THAT(seen, ElementsAre(apple, pear));
    EXPECT_TRUE(list.Contains(plum));
}

TEST(ReadOnlyDictionary, ShowsTheOwnersChangesAtOnce) {
    std::map<std::string, int> map{{"a", 1}};
    const ReadOnlyDictionary view(map);
    // The view refers to the map instead of copying it, so a later insertion shows up. Unlike the
    // map's own operator, looking up a missing key throws and inserts nothing.
    map["b"] = 2;
    EXPECT_EQ(view["b"], 2);
    EXPECT_THROW(view["c"], std::out_of_range);
    EXPECT_TRUE(std::ranges::equal(view.Keys(), std::vector{"a", "b"}));
    EXPECT_TRUE(std::ranges::equal(view.Values(), std::vector{1, 2}));
    EXPECT_TRUE(view.Contains({"a", 1}));
    EXPECT_FALSE(view.Contains({"a", 2}));

    int value = 9;
    // A failed lookup resets the output to 0 instead of leaving the old 9.
    EXPECT_FALSE(view.TryGetValue("c", value));
    EXPECT_EQ(value, 0);

    std::vector<std::pair<std::string, int>> pairs(3);
    EXPECT_THROW(view.CopyTo(pairs, -1), IndexError);
    // Starting at 2 leaves one slot for two entries, and the call is refused before copying.
    // Starting at 1 fits and leaves the slot in front untouched.
    EXPECT_THROW(view.CopyTo(pairs, 2), ArgumentError);
    view.CopyTo(pairs, 1);
    EXPECT_THAT(pairs, ElementsAre(Pair("", 0), Pair("a", 1), Pair("b", 2)));
}

TEST(ReadOnlyDictionary, RefusesEveryChangeEvenOneWithoutEffect) {
    const std::unordered_map<int, int> map;
    ReadOnlyDictionary view(map);
    // The changing calls go through the interface, as they would in code that knows only a general
    // dictionary. The map is empty, so removing or clearing would have no effect, and yet these
    // calls are refused too.
    decltype(view)::Interface& dictionary = view;
    const auto refused = ThrowsMessage<NotSupportedError>("This dictionary is read-only");
    EXPECT_THAT([&] { dictionary.Set(1, 1); }, refused);
    EXPECT_THAT([&] { dictionary.Add(1, 1); }, refused);
    EXPECT_THAT([&] { dictionary.Add({1, 1}); }, refused);
    EXPECT_THAT([&] { dictionary.Remove(1); }, refused);
    EXPECT_THAT([&] { dictionary.Remove({1, 1}); }, refused);
    EXPECT_THAT([&] { dictionary.Clear(); }, refused);
}

}  // namespace
}  // namespace Framework
