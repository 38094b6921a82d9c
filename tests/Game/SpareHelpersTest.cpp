// Helpers of the game's folders that nothing in the game calls yet.

#include "Engine/Core/Errors.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/UI/CanvasGroup.h"
#include "Framework/Scripts/GooleSheetsConfigSO/SheetService.h"
#include "Game/GameTest.h"
#include "Support/EngineTest.h"
#include "_Game/GameTypes.h"
#include "_Game/Scripts/Observes/Common.h"
#include "_Game/Scripts/Pool/PoolPolling.h"
#include "_Game/Scripts/UI/Core/Tabs.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A sprite is in use while it can be seen.
class SpritePool final : public PoolPolling<SpriteRenderer> {
public:
    explicit SpritePool(Handle<SpriteRenderer> original) : PoolPolling(std::move(original)) {}
    using PoolPolling::Get;

    // Counts the calls of IsActive, which is how the test sees when the pool searches and when it
    // does not.
    int looks = 0;

private:
    bool IsActive(SpriteRenderer& sprite) override {
        ++looks;
        return sprite.GetColor().a > 0;
    }
};

using SpareHelpersTest = EngineTest;

TEST_F(SpareHelpersTest, APollingPoolLooksForUnusedInstancesOnceAFrame) {
    SpritePool pool(Spawn(R"({"SpriteRenderer": {}})").Get<SpriteRenderer>());
    SpriteRenderer& first = pool.Get();
    first.SetColor({1, 1, 1, 0});
    SpriteRenderer& second = pool.Get();
    // The first instance is already invisible, yet both calls give another one: the pool has not
    // looked at all in this frame, so the count stays 0.
    SpriteRenderer& third = pool.Get();
    EXPECT_NE(&second, &first);
    EXPECT_NE(&third, &first);
    EXPECT_EQ(pool.looks, 0);

    RunFrames();
    SpriteRenderer& again = pool.Get();
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.Owner().IsActiveInHierarchy());
    // Three instances, each asked once. The second Get of the same frame asks none of them again.
    EXPECT_EQ(pool.looks, 3);
    pool.Get();
    EXPECT_EQ(pool.looks, 3);
}

TEST_F(SpareHelpersTest, CommonLogsWarnsWhenFalseAndAsserts) {
    SceneObject& context = Spawn("{}");
    Common::Log("{0} of {1}", 2, 3);
    // Without arguments the text is not treated as a format, so its braces stay as they are.
    Common::Log("{braces} kept");
    Common::Warning(true, "not written");
    Common::Warning(false, context, "{0} left", 4);
    // The warning whose condition is true leaves no line, and the one with a context ends with
    // that object's path in brackets.
    EXPECT_THAT(log.lines, ElementsAre("2 of 3", "{braces} kept", "4 left (" + context.Path() + ")"));
    EXPECT_NO_THROW(Common::Assert(true, "{0}", 1));
    EXPECT_THAT([] { Common::Assert(false, "{0} is wrong", "this"); },
                testing::ThrowsMessage<OperationError>(HasSubstr("this is wrong")));
}

/// A toggle, off, above two pages in the same place, each with a button. The toggle's page is the first, which shows;
/// the second, in front of it, is hidden.
class TabsTest : public EngineTest {
protected:
    // The middle of the screen is at (540, 960). The toggle lies 600 above it, which gives 1560,
    // and the pages 300 below it, which gives 660.
    static inline const Vec2 kToggle{540, 1560};
    static inline const Vec2 kPage{540, 660};

    TabsTest() {
        RegisterGameTypes();
        SceneObject& tabs =
            SpawnWidget(R"({"rect": {"anchor": "fill"}, "TabToggle": {"togTab": "Toggle", "tab": "First"},
            "children": {
                "Toggle": {"rect": {"position": [0, 600], "size": 200}, "Image": {}, "Toggle": {}},
                "First": {"rect": {"position": [0, -300], "size": 400}, "CanvasGroup": {}, "TabBase": {"groupTab": "."},
                    "children": {"Button": {"rect": {"anchor": "fill"}, "Image": {}, "Button": {}}}},
                "Second": {"rect": {"position": [0, -300], "size": 400}, "CanvasGroup": {}, "TabBase": {"groupTab": "."},
                    "children": {"Button": {"rect": {"anchor": "fill"}, "Image": {}, "Button": {}}}}}})");
        toggle = tabs.Get<TabToggle>();
        for (const char* name : {"First", "Second"}) {
            SceneObject& page = *tabs.FindChild(name);
            pages.push_back(page.Get<TabBase>());
            // The handler copies name, a pointer to a string literal, so it stays valid after the
            // loop.
            page.FindChild("Button")->Get<Button>()->Clicked.Add([this, name] { taps += std::string(name) + " "; });
        }
        // The toggle is given only the first page, so the second is hidden by hand. It lies in
        // front, and would otherwise take the taps.
        pages[1]->OnHideTab();
        toggle->OnInit();
    }

    float Alpha(int page) const { return pages[page]->Owner().Get<CanvasGroup>()->Alpha(); }

    /// Taps the place of the pages, and tells which page's button took it.
    std::string TapPage() {
        // Cleared first, so an empty result means that this tap reached neither button.
        taps.clear();
        Tap(kPage);
        return taps;
    }

    Handle<TabToggle> toggle;
    std::vector<Handle<TabBase>> pages;
    std::string taps;
};

TEST_F(TabsTest, TappingTheToggleShowsAndHidesItsPageWhichThenLetsTapsThrough) {
    EXPECT_EQ(TapPage(), "First ") << "the hidden second page, in front, lets the tap through";
    Tap(kToggle);
    EXPECT_EQ(Alpha(0), 1);
    EXPECT_EQ(TapPage(), "First ");
    Tap(kToggle);
    EXPECT_EQ(Alpha(0), 0);
    EXPECT_EQ(TapPage(), "") << "neither page is shown";
}

TEST_F(TabsTest, SetToggleFiresTheChangeOnlyWhenTheStateChanges) {
    toggle->SetToggle(false);
    EXPECT_EQ(Alpha(0), 1) << "already off";
    toggle->SetToggle(true);
    EXPECT_EQ(Alpha(0), 1);
    // The page is hidden without the toggle's part in it. A second SetToggle(true) changes no
    // state and so leaves it hidden, until the toggle goes off and on again.
    pages[0]->OnHideTab();
    toggle->SetToggle(true);
    EXPECT_EQ(Alpha(0), 0) << "already on";
    toggle->SetToggle(false);
    toggle->SetToggle(true);
    EXPECT_EQ(TapPage(), "First ");
}

TEST_F(TabsTest, AnotherPageSetOnTheToggleIsTheOneItShowsAndHides) {
    // The first page goes on showing from the start, but the second lies in front, so the next tap
    // tells whether the toggle showed it.
    toggle->SetTab(pages[1]);
    toggle->SetToggle(true);
    EXPECT_EQ(TapPage(), "Second ");
    toggle->SetToggle(false);
    // Alpha 0 is a hidden page and 1 a shown one.
    EXPECT_EQ(Alpha(1), 0);
    EXPECT_EQ(Alpha(0), 1) << "the first page is no longer the toggle's";
}

using SheetToolTest = GameTest;

TEST_F(SheetToolTest, ReachesTheSpreadsheetServiceUnlessTheServiceSettingsPointElsewhere) {
    using Framework::SheetService::ExportAddress;
    Launch();
    EXPECT_EQ(ExportAddress("s", "1"), "https://docs.google.com/spreadsheets/d/s/export?gid=1&format=tsv");
    // The setting replaces only the prefix; the sheet, the gid and the format follow it as before.
    Launch(R"({"sheets": {"addressPrefix": "http://127.0.0.1:8080/d/"}})");
    EXPECT_EQ(ExportAddress("s", "1"), "http://127.0.0.1:8080/d/s/export?gid=1&format=tsv");
}

}  // namespace
