/*
 * Checks small helpers for maps, lists, dates, layer masks and type descriptions against values
 * worked out by hand. The describe macros register the sample types with Boost.Describe, and the
 * tests at the end query those types both as template arguments and through TypeOf. The shuffle
 * test seeds the random generator first, so that its counts can be repeated.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Framework/Scripts/Extensions/DateTimeExtension.h"
#include "Framework/Scripts/Extensions/DictionaryExtension.h"
#include "Framework/Scripts/Extensions/IListExtension.h"
#include "Framework/Scripts/Extensions/LayerMaskExtension.h"
#include "Framework/Scripts/Extensions/TypeExtensions.h"

namespace SystemTools {
struct Record {
    int number;
};
BOOST_DESCRIBE_STRUCT(Record, (), (number))
}  // namespace SystemTools

// Its one field is inherited, and its name begins like the namespace of its base. The tests expect
// it to be storable although SystemTools::Record is not.
struct SystemOfUnits : SystemTools::Record {};
BOOST_DESCRIBE_STRUCT(SystemOfUnits, (SystemTools::Record), ())

namespace Framework {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ThrowsMessage;

TEST(DictionaryExtension, FindsKeysByValueInOrder) {
    using namespace DictionaryExtension;
    const std::map<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 1}};
    EXPECT_THAT(GetKeysByValue(map, 1), ElementsAre("a", "c"));
    std::string key;
    EXPECT_TRUE(TryGetKeyByValue(map, 1, key));
    EXPECT_EQ(key, "a");
    // key still holds "a" from the successful search, so the next line proves that a failed one
    // clears it.
    EXPECT_FALSE(TryGetKeyByValue(map, 3, key));
    EXPECT_EQ(key, "");
    EXPECT_FALSE(IsNullOrEmpty(&map));
    EXPECT_TRUE(IsNullOrEmpty<decltype(map)>(nullptr));
}

TEST(IListExtension, RemovesEveryItemOnceAndThenRefuses) {
    using namespace IListExtension;
    std::vector list{1, 2, 3};
    EXPECT_THROW(Swap(list, 0, 3), IndexError);
    EXPECT_THROW(Swap(list, -1, 0), IndexError);
    EXPECT_THAT(list, testing::Contains(RandomItem(list)));
    // A braced list is evaluated left to right, and the set sorts the results. Three distinct
    // values show that no item came twice, and the list is left empty for the checks below.
    EXPECT_THAT((std::set{RemoveRandom(list), RemoveRandom(list), RemoveRandom(list)}), ElementsAre(1, 2, 3));
    EXPECT_TRUE(IsNullOrEmpty(&list));
    EXPECT_THAT([&] { RandomItem(list); }, ThrowsMessage<IndexError>("Cannot select a random item from an empty list"));
    EXPECT_THAT([&] { RemoveRandom(list); },
                ThrowsMessage<IndexError>("Cannot remove a random item from an empty list"));
}

TEST(IListExtension, ShufflesIntoEveryOrderEquallyOften) {
    Random::Seed(1);
    std::map<std::string, int> counts;
    for (int round = 0; round < 12000; ++round) {
        std::string letters = "abc";
        IListExtension::Shuffle(letters);
        ++counts[letters];
    }
    EXPECT_EQ(counts.size(), 6u);
    // Six orders share 12000 rounds, so each is due 2000 times. The standard deviation is about
    // 41, which puts the tolerance of 140 at more than three of them.
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 2000, 140) << order;
}

TEST(DateTimeExtension, ReplacesTheTimeOfDayOnly) {
    using DateTimeExtension::ChangeTime;
    const std::chrono::local_days day{1960y / 3 / 10};
    const DateTime evening{day + 18h + 45min, DateTime::Kind::Local};
    // The numbers are hours, minutes, seconds and milliseconds: 1 s and 999 ms make the 1999 ms
    // expected.
    EXPECT_EQ(ChangeTime(evening, 7, 30, 1, 999), (DateTime{day + 7h + 30min + 1999ms, DateTime::Kind::Local}));
    EXPECT_THROW(ChangeTime(evening, 24, 0), ArgumentError);
    EXPECT_THROW(ChangeTime(evening, 0, -1), ArgumentError);
    EXPECT_THROW(ChangeTime(evening, 0, 0, 60), ArgumentError);
    EXPECT_THROW(ChangeTime(evening, 0, 0, 0, 1000), ArgumentError);
}

TEST(LayerMaskExtension, CombinesAndNamesLayers) {
    using namespace LayerMaskExtension;
    const LayerMask mask = AddToMask(LayerMask::Of(3), {"UI", "Default", "No such layer"});
    // UI is 5 and Default is 0. The name without a layer shows up as 31, and neither 31 nor 3 has
    // a name for MaskToString to print.
    EXPECT_THAT(MaskToNumbers(mask), ElementsAre(0, 3, 5, 31));
    EXPECT_EQ(MaskToString(mask), "Default, UI");
    EXPECT_EQ(MaskToString(mask, "|"), "Default|UI");
    EXPECT_THAT(MaskToNumbers(RemoveFromMask(mask, {"UI"})), ElementsAre(0, 3, 31));
    EXPECT_TRUE(Contains(Inverse(mask), 4));
    EXPECT_FALSE(Contains(Inverse(mask), 31));
    // Layer numbers wrap at 32: 35 becomes 3, and 1 << 3 is 8.
    EXPECT_EQ(GetRaycastValue({35}), 8);
}

BOOST_DEFINE_ENUM_CLASS(Side, Left, Right)

struct Blank {};
BOOST_DESCRIBE_STRUCT(Blank, (), ())

struct AbstractAsset : Asset {
    virtual void Use() = 0;
};
BOOST_DESCRIBE_STRUCT(AbstractAsset, (Asset), ())

template <class T>
class Box : public Asset {
public:
    T content;

private:
    int _size = 0;

    BOOST_DESCRIBE_CLASS(Box, (Asset), (content), (), (_size))
};

struct SideBox : Box<std::vector<Side>> {};
BOOST_DESCRIBE_STRUCT(SideBox, (Box<std::vector<Side>>), ())

template <class... Types>
std::vector<bool> Serializable() {
    return {TypeExtensions::IsEngineSerializable<Types>()...};
}

TEST(TypeExtensions, TellsWhatDesignersCanStore) {
    EXPECT_THAT((Serializable<int, char16_t, std::string, Side, Vec3, Mat4, LayerMask, Asset, SystemOfUnits>()),
                testing::Each(true));
    EXPECT_THAT((Serializable<AbstractAsset, Blank, SystemTools::Record, std::map<int, int>>()), testing::Each(false));
    EXPECT_FALSE(TypeExtensions::IsEngineSerializable(TypeOf<std::vector<int>>()));
}

TEST(TypeExtensions, FollowsBasesAndTemplates) {
    using namespace TypeExtensions;
    EXPECT_TRUE(InheritsFrom(TypeOf<SideBox>(), TypeOf<Asset>()));
    EXPECT_FALSE(InheritsFrom(TypeOf<Asset>(), TypeOf<SideBox>()));
    // The base of SideBox is a Box of another type, unrelated to this one; the generic definition
    // on the next line matches whatever the argument is.
    EXPECT_FALSE(InheritsFrom(TypeOf<SideBox>(), TypeOf<Box<int>>()));
    EXPECT_TRUE(InheritsFrom(TypeOf<SideBox>(), GenericDefinition::Of<Box>()));
    EXPECT_FALSE(IsSubclassOfRawGeneric(TypeOf<SideBox>(), GenericDefinition::Of<Handle>()));
    // SideBox declares no field of its own, so both come from its base, the private one included.
    EXPECT_THAT(GetSerializedFields(TypeOf<SideBox>()),
                ElementsAre(testing::Field(&FieldInfo::name, "content"), testing::Field(&FieldInfo::name, "_size")));
}

}  // namespace
}  // namespace Framework
