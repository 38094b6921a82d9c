/*
 * Checks who is told what when an observable value or list changes, and what is stored afterwards.
 * The table of list changes turns each notification into text, the state after the change, a slash
 * and the items concerned, so one string shows both the content and the number of notifications.
 * Lists wrap a shared vector, which a test can also change from outside.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "Framework/Scripts/Observer/ObservableList.h"
#include "Framework/Scripts/Observer/ObservableValue.h"

namespace Framework {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using Letters = ObservableList<char>;

Letters::List Storage(std::string_view letters) {
    return std::make_shared<std::vector<char>>(letters.begin(), letters.end());
}

std::string Text(const Letters::View& letters) {
    return {letters->begin(), letters->end()};
}

TEST(ObservableValue, NotifiesOfChangesAndOfForcedWrites) {
    ObservableValue<std::optional<int>> value(5);
    std::vector<std::optional<int>> heard;
    const Handler<std::optional<int>> listener = [&](std::optional<int> now) { heard.push_back(now); };
    value.OnValueChanged.Add(listener);
    value.SetValue(5);
    value.SetValue(6);
    value.ForceSet(6);
    value.SetWithoutNotify(std::nullopt);
    // An empty value is reported even though it is already stored, unlike the repeated 5 above.
    // Remove then comes before 7, which is stored but not heard.
    value.SetValue(std::nullopt);
    value.OnValueChanged.Remove(listener);
    value.SetValue(7);
    EXPECT_THAT(heard, ElementsAre(6, 6, std::nullopt));
    EXPECT_EQ(value.Value(), 7);
}

TEST(ObservableValue, LosesNoSubscriptionMadeOnAnotherThread) {
    ObservableValue<int> value;
    int calls = 0;
    const auto subscribe = [&] {
        for (int i = 0; i < 200; ++i) value.OnValueChanged.Add([&](int) { ++calls; });
    };
    {
        // The thread is joined at the end of this block, so both loops have finished before
        // SetValue calls the 400 handlers.
        const std::jthread other(subscribe);
        subscribe();
    }
    value.SetValue(1);
    EXPECT_EQ(calls, 400);
}

TEST(ObservableList, ReportsTheStateAndTheItemsConcerned) {
    // An empty expectation means no notification, while nothing after the slash means one without
    // items. Clear called twice gives "/abcd" and then "/", joined to "/abcd/". Removing an absent
    // letter still reports it.
    const std::pair<std::function<void(Letters&)>, std::string> cases[] = {
        {[](Letters& list) { list.Set(1, 'x'); }, "axcd/x"},
        {[](Letters& list) { list.Set(1, 'b'); }, ""},
        {[](Letters& list) { list.Add('x'); }, "abcdx/x"},
        {[](Letters& list) { list.AddRange("xy"s); }, "abcdxy/xy"},
        {[](Letters& list) { list.AddRange(""s); }, "abcd/"},
        {[](Letters& list) { list.AddRange(*list.ReadOnlyList()); }, "abcdabcd/abcdabcd"},
        {[](Letters& list) { list.Insert(0, 'x'); }, "xabcd/x"},
        {[](Letters& list) { list.InsertRange(1, "xy"s); }, "axybcd/xy"},
        {[](Letters& list) { list.Remmove('b'); }, "acd/b"},
        {[](Letters& list) { list.Remmove('x'); }, "abcd/x"},
        {[](Letters& list) { list.RemoveAt(3); }, "abc/d"},
        {[](Letters& list) { list.RemoveRange(1, 2); }, "ad/bc"},
        {[](Letters& list) { list.RemoveRange(4, 0); }, "abcd/"},
        {[](Letters& list) { list.RemoveAll([](char letter) { return letter != 'b'; }); }, "b/acd"},
        {[](Letters& list) { list.RemoveAll([](char) { return false; }); }, "abcd/"},
        {[](Letters& list) { list.Clear(), list.Clear(); }, "/abcd/"},
        {[](Letters& list) { list.ForceSetList(Storage("x")); }, "x/abcd"},
        {[](Letters& list) { list.SetListWithoutNotify(Storage("x")), list.Add('y'); }, "xy/y"},
    };
    for (const auto& [change, expected] : cases) {
        Letters list(Storage("abcd"));
        std::string heard;
        list.OnListChanged.Add([&](Letters::View now, Letters::List items) { heard += Text(now) + "/" + Text(items); });
        change(list);
        EXPECT_EQ(heard, expected);
    }
}

TEST(ObservableList, AWrongIndexChangesAndRaisesNothing) {
    Letters list(Storage("ab"));
    list.OnListChanged.Add([](Letters::View, Letters::List) { ADD_FAILURE(); });
    EXPECT_THROW(list.Set(2, 'x'), IndexError);
    // Two items allow insertion at 0, 1 and 2, so 3 is the first position refused.
    EXPECT_THROW(list.Insert(3, 'x'), IndexError);
    EXPECT_THROW(list.InsertRange(-1, "x"s), IndexError);
    EXPECT_THROW(list.RemoveAt(2), IndexError);
    EXPECT_THROW(list.RemoveRange(1, 2), IndexError);
    EXPECT_THROW(list.RemoveRange(1, -1), IndexError);
    EXPECT_EQ(Text(list.ReadOnlyList()), "ab");
}

TEST(ObservableList, SharesItsStorageAndHandsTheOldOneBack) {
    const Letters::List storage = Storage("a");
    Letters list(storage);
    std::vector<Letters::List> reported;
    list.OnListChanged.Add([&](Letters::View, Letters::List items) { reported.push_back(items); });
    storage->push_back('b');
    EXPECT_EQ(list.IndexOf('b'), 1);
    list.ForceSetList(Storage("x"));
    // Shared pointers compare by address, so the list must hand back the very vector it was given.
    EXPECT_THAT(reported, ElementsAre(storage));
}

TEST(ObservableList, RemoveAllTakesTheFirstEqualItemAndReportsTheMatchingOne) {
    struct Coin {
        int value;
        int year;
        bool operator==(const Coin& other) const { return value == other.value; }
    };
    ObservableList<Coin> coins;
    coins.AddRange(std::vector<Coin>{{1, 1990}, {1, 2020}});
    int reportedYear = 0;
    coins.OnListChanged.Add([&](auto, auto removed) { reportedYear = removed->at(0).year; });
    coins.RemoveAll([](const Coin& coin) { return coin.year == 2020; });
    // Coins of equal value are equal whatever their year. The predicate matches the 2020 coin, but
    // the removal takes the first coin equal to it, the one of 1990. The listener still receives
    // the matching one, so both checks see 2020.
    EXPECT_EQ(coins[0].year, 2020);
    EXPECT_EQ(reportedYear, 2020);
}

TEST(ObservableList, AChangeEndsTheWalk) {
    const Letters::List storage = Storage("ab");
    Letters list(storage);
    std::string seen;
    list.ForEach([&](char letter) { seen += letter; });
    // Set keeps the length and changes one item, yet the walk stops after the first letter. The
    // next walk is cut short by a change made on the vector itself, not through the list. With the
    // full first walk this gives "ab", "a" and "a".
    EXPECT_THROW(list.ForEach([&](char letter) { seen += letter, list.Set(1, 'x'); }), OperationError);
    EXPECT_THROW(list.ForEach([&](char letter) { seen += letter, storage->clear(); }), OperationError);
    EXPECT_EQ(seen, "abaa");
}

}  // namespace
}  // namespace Framework
