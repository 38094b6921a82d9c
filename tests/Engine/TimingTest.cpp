/*
 * Checks waits, routines, delayed calls, tweens and the main thread's queue by running a known
 * number of frames or seconds and looking at what has happened by then. The fixture gives each
 * test a fresh object with its transform and a counter, which CountFrames or a completion handler
 * raises.
 */
#include <thread>

#include "Engine/Routines/MainThreadQueue.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweens/Tweens.h"
#include "Support/EngineTest.h"

using testing::ElementsAre;

namespace {

// The action runs before the count goes up, so one that throws leaves the count as it was, and one
// that ends its own routine is still counted. The counter is held by pointer and must outlive the
// routine.
Routine CountFrames(int* frames, Action eachFrame) {
    for (;;) {
        co_await NextFrame();
        if (eachFrame) eachFrame();
        ++*frames;
    }
}

class TimingTest : public EngineTest {
protected:
    Handle<SceneObject> object = &CreateObject("Subject");
    // Initialised from the handle above, so the two must keep this order. It does not empty like
    // the handle when the object is destroyed, so after that only the handle may be asked.
    Transform& transform = object->GetTransform();
    int count = 0;
};

TEST_F(TimingTest, EachWaitEndsInItsFrame) {
    // Frames last 1/60 s and time runs at half speed, so 0.5 s of game time takes 60 frames and
    // 0.5 s of real time takes 30. The relaunch before each case starts the frame count anew.
    const std::pair<Wait, int> cases[] = {{NextFrame(), 1},
                                          {Seconds(0), 1},
                                          {Seconds(0.5), 60},
                                          {RealSeconds(0.5), 30},
                                          {EndOfFrame(), 1},
                                          {NextPhysicsStep(), 3},
                                          {Until([] { return true; }), 1}};
    for (const auto& [wait, frames] : cases) {
        Relaunch();
        Time::SetScale(0.5f);
        std::int64_t endedIn = -1;
        CreateObject("Waiter").GetTransform().StartRoutine(WaitThen(wait, [&] { endedIn = Time::Frame(); }));
        RunFrames(70);
        EXPECT_EQ(endedIn, frames);
    }
}

TEST_F(TimingTest, AStallOrAPauseCountsInFullOnlyAsRealTime) {
    // The stall of 5 s adds just 0.1 s to game time and the paused 60 s add none, while real time
    // takes both: 65.
    runtime->Step(5);
    runtime->SetPaused(true);
    runtime->Step(60);
    EXPECT_NEAR(Time::Now(), 0.1, 1e-6);
    EXPECT_EQ(Time::RealNow(), 65);
}

TEST_F(TimingTest, DeactivatingEndsRoutinesButNotDelayedCallsOrTweens) {
    bool called = false;
    transform.StartRoutine(CountFrames(&count, nullptr));
    transform.CallAfter(Seconds(0.1), [&] { called = true; });
    Tweens::LocalX(transform, 4, 0.1f);
    object->SetActive(false);
    RunSeconds(0.2);
    // Waking the object must not revive its routine, hence the two further frames with the count
    // still at 0.
    object->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(called);
    EXPECT_EQ(transform.LocalPosition().x, 4);
}

TEST_F(TimingTest, ARoutineThatStopsItselfOrDestroysItsObjectRunsToItsNextWait) {
    int stopped = 0;
    transform.StartRoutine(CountFrames(&stopped, [this] { transform.StopAllRoutines(); }));
    transform.StartTask(CountFrames(&count, [this] { object->Destroy(); }));
    transform.CallAfter(Seconds(0.1), [] { ADD_FAILURE(); });
    RunSeconds(0.2);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(count, 1);
}

TEST_F(TimingTest, AFailingRoutineIsLoggedAndACancelledOneEndsSilently) {
    std::stop_source cancellation;
    transform.CallAfter(Seconds(9).CancelledBy(cancellation.get_token()), [] { ADD_FAILURE(); });
    transform.StartRoutine(CountFrames(&count, [] { throw OperationError("broken"); }));
    cancellation.request_stop();
    RunSeconds(10);
    EXPECT_THAT(log.TakeExceptions(), ElementsAre("Test/Subject Transform.CountFrames: broken"));
}

TEST_F(TimingTest, ATweenStartsFromTheValueAtTheEndOfItsDelayAndEasesOut) {
    // The move starts from the 2 set during the delay, not from 0. After 1 s it is halfway in time
    // but, easing out, three quarters of the way: 2 + 0.75 * 8 = 8.
    Tweens::LocalX(transform, 10, 1).SetDelay(0.5f).OnComplete(&transform, [this] { ++count; });
    transform.SetLocalPosition({2, 0, 0});
    RunSeconds(1);
    EXPECT_NEAR(transform.LocalPosition().x, 8, 1e-3);
    RunSeconds(0.5);
    EXPECT_EQ(transform.LocalPosition().x, 10);
    EXPECT_EQ(count, 1);
}

TEST_F(TimingTest, KillingSkipsOnlyThatTargetsTweensAndTheLaterTweenWins) {
    Transform& other = CreateObject("Other").GetTransform();
    Tweens::LocalX(transform, 1, 0.1f).OnComplete(&transform, [] { ADD_FAILURE(); });
    Tweens::LocalX(other, 1, 0.1f);
    Tweens::LocalX(other, 2, 0.1f);
    Tweens::Kill(transform);
    RunSeconds(0.2);
    EXPECT_EQ(transform.LocalPosition().x, 0);
    EXPECT_EQ(other.LocalPosition().x, 2);
}

TEST_F(TimingTest, ATweenThatDestroysItsTargetEndsTheOthersSilently) {
    Tweens::LocalX(transform, 1, 0.1f).OnComplete(&transform, [this] { object->Destroy(); });
    Tweens::Scale(transform, Vec3(2), 1).OnComplete(&transform, [] { ADD_FAILURE(); });
    RunSeconds(2);
    EXPECT_FALSE(object);
}

TEST_F(TimingTest, APathPassesThroughItsPoints) {
    // Both halves of the path are mirror images and so equally long, which puts the middle point
    // at half the time under linear easing.
    Tweens::LocalPath(transform, {{1, 1, 0}, {2, 0, 0}}, 1, 10).SetEase(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_LT(glm::distance(transform.LocalPosition(), Vec3(1, 1, 0)), 1e-3);
    RunSeconds(0.5);
    EXPECT_EQ(transform.LocalPosition(), Vec3(2, 0, 0));
}

TEST_F(TimingTest, TheQueueRunsOtherThreadsActionsOnTheMainThread) {
    EXPECT_THROW(MainThreadQueue::Post([] {}), OperationError);
    object->Add<MainThreadQueue>();
    std::thread::id ranOn;
    // The thread has ended before the frame runs, so the action must wait in the queue. If it
    // never ran, ranOn would keep its default value, which matches no thread.
    std::thread([&] { MainThreadQueue::Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    RunFrames();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
