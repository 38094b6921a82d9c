/*
 * Checks how scene objects live and die: the order of their handlers, handles, events, templates,
 * scene loading, transforms and pooled copies. LifeWitness writes a line to the log from its
 * handlers, and the order tests take those lines with TakeLines, which also empties the log.
 * Objects come from JSON or from CreateObject. Destruction is completed by running frames, so
 * where a check stands relative to RunFrames matters.
 */
#include "Engine/Routines/MainThreadQueue.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SpawnPool.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/Types/RegisterTypes.h"
#include "Engine/UI/Button.h"
#include "Support/EngineTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// Logs the handlers that the engine calls on it.
class LifeWitness : public Component {
public:
    OptionalHandle<SceneObject> other;
    std::vector<int> numbers;
    Action onFrame;

    void Ring() { Note("ring"); }

private:
    void Note(const std::string& what) { Log::Info(Owner().Name() + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnFirstFrame() override { Note("first"); }
    void OnQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFrame() override {
        if (onFrame) onFrame();
    }

    // Scene files can set or name what is listed here; onFrame is left out, as the tests assign it
    // in code.
    BOOST_DESCRIBE_CLASS(LifeWitness, (Component), (other, numbers, Ring), (), ())
};

namespace {

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        // The class has to be known before a scene names it, and the relaunch makes the engine
        // load from the assets folder that the tests fill later.
        RegisterTypes<LifeWitness>();
        Relaunch(assets.Path());
    }

    std::vector<std::string> TakeLines() { return std::exchange(log.lines, {}); }

    TemporaryFolder assets;
};

TEST_F(SceneTest, CreatesEverythingBeforeAnyFirstFrameAndQuitsNewestFirst) {
    SceneObject& root = Spawn(R"({"children": {"A": {"LifeWitness": {}},
        "Late": {"active": false, "LifeWitness": {}}, "B": {"LifeWitness": {}}}})");
    RunFrames(2);
    EXPECT_THAT(TakeLines(), ElementsAre("A create", "B create", "A first", "B first"));

    // No frame runs between the activation and the quit, so Late is created but gets no first
    // frame. Quitting is told in tree order, while destruction reverses the order of creation: A,
    // B, Late becomes Late, B, A.
    root.FindChild("Late")->SetActive(true);
    runtime->Quit();
    EXPECT_THAT(TakeLines(),
                ElementsAre("Late create", "A quit", "Late quit", "B quit", "Late destroy", "B destroy", "A destroy"));
    EXPECT_THROW(CreateObject("Too late"), OperationError);
}

TEST_F(SceneTest, HandlesEmptyAtTheEndOfTheFrameOfDestruction) {
    const Handle<SceneObject> parent = &Spawn(R"({"children": {"Child": {"LifeWitness": {}}}})");
    const Handle<LifeWitness> child = parent->FindChild("Child")->Get<LifeWitness>();
    parent->Destroy();
    parent->Destroy();
    // Destruction is completed at the end of the frame, so the handle is still full here, and
    // asking for it twice must do no harm.
    EXPECT_TRUE(child);
    RunFrames();
    EXPECT_FALSE(child);
    EXPECT_THAT([&] { child->Ring(); }, ThrowsMessage<NullReferenceError>("Handle<LifeWitness> is empty"));
}

TEST_F(SceneTest, AFailingHandlerIsLoggedAndTheFrameGoesOn) {
    int frames = 0;
    CreateObject("Bad").Add<LifeWitness>().onFrame = [] { throw OperationError("broken"); };
    CreateObject("Good").Add<LifeWitness>().onFrame = [&] { ++frames; };
    RunFrames();
    EXPECT_EQ(frames, 1);
    EXPECT_THAT(log.TakeExceptions(), ElementsAre("Test/Bad LifeWitness.OnFrame: broken"));
}

TEST_F(SceneTest, EventsCallASnapshotAndSkipDestroyedOwners) {
    LifeWitness& first = CreateObject("First").Add<LifeWitness>();
    LifeWitness& second = CreateObject("Second").Add<LifeWitness>();
    RunFrames();
    TakeLines();
    Event<> event;
    event.Add(&first, [&] {
        // Both Ring listeners still run in this Raise, as it walks the listeners it had at the
        // start and First is not yet gone. The next Raise calls nobody: one listener was removed
        // and the others lost their owner.
        first.Owner().Destroy();
        event.Remove(&second, &LifeWitness::Ring);
    });
    event.Add(&first, &LifeWitness::Ring);
    event.Add(&second, &LifeWitness::Ring);
    event.Raise();
    RunFrames();
    event.Raise();
    EXPECT_THAT(TakeLines(), ElementsAre("First ring", "Second ring", "First destroy"));
    EXPECT_TRUE(event.IsEmpty());
}

TEST_F(SceneTest, CopiesOfNestedTemplatesKeepOverridesAndPointAtTheirOwnParts) {
    assets.Write("templates/Base.json", R"({"LifeWitness": {"other": "Knob", "numbers": [1, 2]}, "children": {
        "Knob": {"rect": {}, "Button": {"Clicked": "LifeWitness.Ring"}}, "Spare": {}}})");
    // A list given by the variant replaces the whole list of Base, so numbers becomes 3 alone, and
    // null removes the child Spare.
    assets.Write("templates/Variant.json", R"({"children": {
        "Inner": {"template": "Base", "LifeWitness": {"numbers": [3]}, "children": {"Spare": null}}}})");
    SceneObject& original = Resources::Current().LoadTemplate("Variant");
    EXPECT_THAT(TakeLines(), IsEmpty());

    SceneObject& inner = *Instantiate(original).FindChild("Inner");
    // The rename comes before the click, so the line "Copy ring" proves that the button calls this
    // copy's component and not that of the loaded original, which is still named Inner.
    inner.SetName("Copy");
    inner.FindChild("Knob")->Get<Button>()->Clicked.Raise();
    EXPECT_THAT(TakeLines(), ElementsAre("Inner create", "Copy ring"));
    EXPECT_EQ(inner.Get<LifeWitness>()->other.Get(), inner.FindChild("Knob"));
    EXPECT_THAT(inner.Get<LifeWitness>()->numbers, ElementsAre(3));
    EXPECT_EQ(inner.FindChild("Spare"), nullptr);
}

TEST_F(SceneTest, ABrokenSceneNamesItsFileObjectAndField) {
    assets.Write("templates/Loop.json", R"({"template": "Loop"})");
    // Elements are counted from 0, so 2.5 is element 1, and 99999999999 is refused because it does
    // not fit in an int.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Nonsense": {}})", "no class Nonsense"},
        {R"({"LifeWitness": {"colour": 1}})", "field colour"},
        {R"({"LifeWitness": {"numbers": [1, 2.5]}})", "field numbers: element 1"},
        {R"({"LifeWitness": {"numbers": [99999999999]}})", "field numbers"},
        {R"({"LifeWitness": {"other": "Nobody"}})", "field other: there is no object Nobody"},
        {R"({"rect": {}, "Image": {"sprite": "no/such"}})", "field sprite"},
        {R"({"rect": {"anchor": "sideways"}})", "field anchor"},
        {R"({"rect": {}, "Button": {"Clicked": "LifeWitness.Sing"}})", "field Clicked"},
        {R"({"template": "Loop"})", "contains itself"}};
    int number = 0;
    for (const auto& [object, complaint] : cases) {
        const std::string scene = "Broken" + std::to_string(++number);
        assets.Write("scenes/" + scene + ".json", R"({"children": {"Culprit": )" + object + "}}");
        EXPECT_THAT(
            [&] { SceneLoader::LoadNow(scene); },
            ThrowsMessage<DataError>(AllOf(HasSubstr(scene + ".json"), HasSubstr("Culprit"), HasSubstr(complaint))));
    }
}

TEST_F(SceneTest, ABackgroundLoadWaitsAtNineTenthsAndSparesSurvivors) {
    assets.Write("scenes/Next.json", R"({"children": {"New": {"LifeWitness": {}}}})");
    CreateObject("Old").Add<LifeWitness>();
    const Handle<SceneObject> survivor = &CreateObject("Survivor");
    survivor->KeepAcrossScenes();
    const auto load = SceneLoader::Current().LoadInBackground("Next");
    load->AllowActivation(false);
    // However many frames pass, progress stops at 0.9 and the old scene lives on until activation
    // is allowed.
    RunFrames(10);
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_THAT(TakeLines(), ElementsAre("Old create", "Old first"));

    load->AllowActivation(true);
    RunFrames();
    EXPECT_THAT(TakeLines(), ElementsAre("Old destroy", "New create", "New first"));
    EXPECT_TRUE(survivor);
}

TEST_F(SceneTest, WorldAndLocalPosesAgree) {
    SceneObject& parent = Spawn(R"({"transform": {"position": [1, 2], "rotation": 90, "scale": 2}})");
    Transform& child = CreateObject("Child", &parent).GetTransform();
    // The child stands (0, 4) from its parent; undoing the turn of 90 degrees gives (4, 0), and
    // undoing the scale of 2 gives (2, 0).
    child.SetPosition({1, 6, 0});
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(2, 0, 0)), 1e-5);
    child.SetEulerAngles({20, -30, 40});
    EXPECT_LT(glm::distance(child.EulerAngles(), Vec3(20, 330, 40)), 1e-3);
}

TEST_F(SceneTest, ASpawnPoolReusesItsCopiesAndForgetsDestroyedOnes) {
    SpawnPool& pool = CreateObject("Pool").Add<SpawnPool>();
    SceneObject& original = CreateObject("Shell");
    SceneObject& gun = CreateObject("Gun");
    const Handle<SceneObject> first = &pool.Spawn(original, {}, kNoRotation, &gun);
    pool.Despawn(*first);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(&pool.Spawn(original, {}, kNoRotation, &gun), first.Get());

    pool.DespawnAll();
    // If the gun's destruction takes the despawned copy with it, the pool must not hand that copy
    // out again: the next Spawn has to return an object that the pool counts as spawned.
    gun.Destroy();
    RunFrames();
    EXPECT_TRUE(pool.IsSpawned(pool.Spawn(original, {}, kNoRotation, nullptr)));
}

}  // namespace
