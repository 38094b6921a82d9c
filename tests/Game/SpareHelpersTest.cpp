// Helpers of the game's folders that nothing in the game calls yet.

#include "Engine/Core/Errors.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Support/EngineTest.h"
#include "_Game/Scripts/Observes/Common.h"
#include "_Game/Scripts/Pool/PoolPolling.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A sprite is in use while it can be seen.
class SpritePool final : public PoolPolling<SpriteRenderer> {
public:
    explicit SpritePool(Handle<SpriteRenderer> original) : PoolPolling(std::move(original)) {}
    using PoolPolling::Get;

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
    SpriteRenderer& third = pool.Get();
    EXPECT_NE(&second, &first);
    EXPECT_NE(&third, &first);
    EXPECT_EQ(pool.looks, 0);

    RunFrames();
    SpriteRenderer& again = pool.Get();
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.Owner().IsActiveInHierarchy());
    EXPECT_EQ(pool.looks, 3);
    pool.Get();
    EXPECT_EQ(pool.looks, 3);
}

TEST_F(SpareHelpersTest, CommonLogsWarnsWhenFalseAndAsserts) {
    SceneObject& context = Spawn("{}");
    Common::Log("{0} of {1}", 2, 3);
    Common::Log("{braces} kept");
    Common::Warning(true, "not written");
    Common::Warning(false, context, "{0} left", 4);
    EXPECT_THAT(log.lines, ElementsAre("2 of 3", "{braces} kept", "4 left (" + context.Path() + ")"));
    EXPECT_NO_THROW(Common::Assert(true, "{0}", 1));
    EXPECT_THAT([] { Common::Assert(false, "{0} is wrong", "this"); },
                testing::ThrowsMessage<OperationError>(HasSubstr("this is wrong")));
}

}  // namespace
