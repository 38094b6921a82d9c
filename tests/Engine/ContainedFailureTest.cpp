/*
 * Checks that an exception thrown in game code is caught and logged once, with the place it came
 * from. Each case plants a call to Aim behind a different entry point, such as a frame handler, a
 * routine, a tween or a button, and the shared loop then runs the game and compares the log.
 */
#include "Engine/Routines/MainThreadQueue.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Button.h"
#include "Support/EngineTest.h"

using testing::ElementsAre;

/// Aims through a sight that it never got, so that whatever calls Aim fails.
class Breacher : public Component {
public:
    /// Runs in the next frame only.
    Action onFrame;

    void Aim() const { _sight->SetLocalPosition({}); }

    // Fails only after the wait, so the exception arises when the routine is resumed, not when it
    // is started.
    Routine Reload() {
        co_await NextFrame();
        Aim();
    }

private:
    void OnFrame() override {
        // The field is emptied before the call, so an action that throws is not run again in the
        // next frame and is logged once.
        if (onFrame) std::exchange(onFrame, nullptr)();
    }

    Handle<Transform> _sight;
};

namespace {

class ContainedFailureTest : public EngineTest {
protected:
    /// Test/Game/Breacher.
    Breacher& SpawnBreacher() { return CreateObject("Breacher", &CreateObject("Game")).Add<Breacher>(); }
};

TEST_F(ContainedFailureTest, TheLogNamesTheObjectTheClassAndTheHandlerOrRoutine) {
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[this] {
             Breacher& breacher = SpawnBreacher();
             breacher.onFrame = [&breacher] { breacher.Aim(); };
         },
         "Test/Game/Breacher Breacher.OnFrame"},
        {[this] {
             Breacher& breacher = SpawnBreacher();
             breacher.StartRoutine(breacher.Reload());
         },
         "Test/Game/Breacher Breacher.Reload"},
        {[this] {
             // The expected name is WaitThen, the routine that does the waiting, not CallAfter.
             Breacher& breacher = SpawnBreacher();
             breacher.CallAfter(Seconds(0.1), [&breacher] { breacher.Aim(); });
         },
         "Test/Game/Breacher Breacher.WaitThen"},
        {[this] {
             // The object named is the one given to OnComplete, while the class is that of the
             // tweened Transform.
             Breacher& breacher = SpawnBreacher();
             Tweens::LocalX(breacher.GetTransform(), 1, 0.1f).OnComplete(&breacher, [&breacher] { breacher.Aim(); });
         },
         "Test/Game/Breacher Transform.tween"},
        {[this] {
             // A posted action carries no component, so the log names the queue's own object
             // instead of the Breacher.
             CreateObject("Queue").Add<MainThreadQueue>();
             Breacher& breacher = SpawnBreacher();
             MainThreadQueue::Post([&breacher] { breacher.Aim(); });
         },
         "Survivors/Queue MainThreadQueue.Post"},
        {[this] {
             SceneObject& fire = SpawnWidget(R"({"rect": {"size": 200}, "Image": {}, "Button": {}})");
             fire.SetName("Fire");
             const Breacher& breacher = SpawnBreacher();
             // Two objects are involved here, and the log names both: the listener first, then the
             // button that called it.
             fire.Get<Button>()->Clicked.Add(&breacher, &Breacher::Aim);
             Tap(CenterOf(fire));
         },
         "Test/Game/Breacher Breacher, on Test/Subject/Fire Button.OnClick"},
    };
    for (const auto& [fail, where] : cases) {
        SCOPED_TRACE(where);
        Relaunch();
        fail();
        // Long enough for the 0.1 second wait and tween to end, with time left in which a repeated
        // failure would show up as a second entry.
        RunSeconds(0.5);
        EXPECT_THAT(log.TakeExceptions(), ElementsAre(where + ": Handle<Transform> is empty"));
    }
}

}  // namespace
