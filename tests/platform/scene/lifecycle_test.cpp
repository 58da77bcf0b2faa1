/*
 * Records the hooks that probes receive and compares their order with what a scene, a frame, an
 * event or a shutdown should cause. Probes append to one shared trace as their hooks run, and a
 * test can attach an action to a hook to interfere at that very moment. Spawning runs the create
 * and enable hooks at once, while start, update and the freeing of destroyed objects wait until
 * the stage runs a frame. Emptying the trace between steps limits each expectation to what
 * happened since.
 */
#include <gmock/gmock.h>

#include "platform/scene/probe.h"
#include "support/stage.h"

namespace kv {
namespace {

using testing::ElementsAre;

struct Lifecycle : testing::Test {
  Probe& AddProbe(Object& parent, const std::string& name) {
    return parent.AddChild(name).Add<Probe>(trace);
  }
  // Names the object before it gets its probe, and returns once the probe has been created and, if
  // active, enabled.
  Probe& Spawn(const std::string& name) {
    return *Instantiate({"",
                         [&](Object& root) {
                           root.name = name;
                           root.Add<Probe>(trace);
                         }})
                .Get<Probe>();
  }
  // The exchange leaves the trace empty, ready for the next step.
  Trace Take() { return std::exchange(trace, {}); }

  Trace trace;
  Event<int> event;
  // Declared last so that it is destroyed first: hooks that run while it shuts down can still
  // write to the trace.
  Stage stage;
};

TEST_F(Lifecycle, ASceneIsWholeBeforeAnyHookAndAllAreEnabledBeforeAnyStarts) {
  stage.Show([&](Object& scene) {
    // The action runs only after the whole scene has been built, so "b" is found although it is
    // added later.
    AddProbe(scene, "a").during["create"] = [] { EXPECT_TRUE(FindObject("b")); };
    AddProbe(scene, "b");
    AddProbe(scene, "first").SetHookOrder(-1);
    AddProbe(scene, "hidden").GetObject().SetActive(false);
    AddProbe(scene, "off").SetEnabled(false);
    EXPECT_THAT(trace, testing::IsEmpty());
  });

  // A probe on an inactive object gets no hook at all, while a disabled one on an active object is
  // still created. The hook order of -1 puts "first" ahead in each phase.
  EXPECT_THAT(Take(), ElementsAre("first create", "first enable", "a create", "a enable",
                                  "b create", "b enable", "off create", "first start", "a start",
                                  "b start", "first update", "a update", "b update"));
}

TEST_F(Lifecycle, StartWaitsUntilTheObjectIsActiveAndHappensOnce) {
  Object& object = Spawn("a").GetObject();
  EXPECT_THAT(Take(), ElementsAre("a create", "a enable"));

  object.SetActive(false);
  stage.Frames();
  EXPECT_THAT(Take(), ElementsAre("a disable"));

  // Enable and disable follow each switch at once, but start waits for the frame and so comes
  // once.
  object.SetActive(true);
  object.SetActive(false);
  object.SetActive(true);
  stage.Frames();
  EXPECT_THAT(Take(), ElementsAre("a enable", "a disable", "a enable", "a start", "a update"));
}

TEST_F(Lifecycle, AnObjectThatHidesItselfWhileCreatedIsNotEnabled) {
  stage.Show([&](Object& scene) {
    Probe& parent = AddProbe(scene, "parent");
    parent.during["create"] = [&parent] { parent.GetObject().SetActive(false); };
    AddProbe(parent.GetObject(), "child");
  });
  EXPECT_THAT(Take(), ElementsAre("parent create"));
}

TEST_F(Lifecycle, HandlesTestFalseAtOnceAndThrowAfterTheFrameEvenIfTheSlotIsReused) {
  const Handle<Object> parent = Spawn("parent").GetObject();
  const Handle<Probe> child = AddProbe(*parent, "child");
  Take();

  child->GetObject().Destroy();
  // Destroying twice does no more than once: a single disable is recorded below.
  child->GetObject().Destroy();
  EXPECT_FALSE(child);
  EXPECT_EQ(parent->ChildCount(), 0);
  // The handle already tests false, yet it still reaches the object until the frame ends.
  EXPECT_EQ(child->GetObject().name, "child");
  EXPECT_THAT(Take(), ElementsAre("child disable"));

  stage.Frames();
  EXPECT_THAT(Take(), ElementsAre("parent start", "parent update", "child destroy"));
  // May take the slot that the child left, and the old handle must not come to mean the newcomer.
  AddProbe(*parent, "successor");
  EXPECT_FALSE(child);
  EXPECT_FALSE(Handle<Component>(child));
  EXPECT_THROW(child->OnEvent(), std::logic_error);
  EXPECT_THROW(Handle<Probe>()->OnEvent(), std::logic_error);
  // A bound call on a dead handle does nothing, where calling through the handle itself throws.
  EXPECT_NO_THROW(Bind(child, &Probe::OnEvent)());
}

TEST_F(Lifecycle, AThrowingHookEndsOnlyItself) {
  // The message names the hook and the object, and "b" must still update in both frames.
  stage.ExpectFailure("OnUpdate of a: broken");
  Spawn("a").during["update"] = [] { throw std::runtime_error("broken"); };
  Spawn("b");
  stage.Frames(2);
  EXPECT_EQ(std::ranges::count(trace, "b update"), 2);
}

TEST_F(Lifecycle, LoadsRunInOrderNextFrameAndSpareSurvivors) {
  Spawn("survivor").GetObject().KeepAcrossScenes();
  Spawn("old");
  Scenes::Register("Search", [](Object& scene) { scene.AddChild("Spinner"); });
  Scenes::Register("Match", [](Object& scene) { scene.AddChild("Board").tag = "Pitch"; });

  EXPECT_FALSE(Scenes::IsLoadPending());
  Scenes::Load("Search");
  // Both loads wait for the next frame: the first replaces "old", the second adds to the first and
  // becomes the active scene.
  const auto load = Scenes::LoadAdditive("Match");
  EXPECT_FALSE(load->IsDone());
  EXPECT_TRUE(Scenes::IsLoadPending());
  EXPECT_TRUE(FindObject("old"));
  stage.Frames();

  EXPECT_TRUE(load->IsDone());
  EXPECT_FALSE(Scenes::IsLoadPending());
  EXPECT_EQ(Scenes::ActiveName(), "Match");
  EXPECT_TRUE(FindObject("Spinner") && FindWithTag("Pitch"));
  ASSERT_EQ(FindAll<Probe>().size(), 1u);
  EXPECT_EQ(Find<Probe>()->GetObject().name, "survivor");
  EXPECT_THROW(Scenes::Load("Nowhere"), std::invalid_argument);
}

TEST_F(Lifecycle, PausingStopsFramesAndQuittingIsHeardBeforeTheEnd) {
  Spawn("a");
  stage.Frames();
  Take();
  stage.GetEngine().SetPaused(true);
  // Real time runs on through these five seconds but game time does not, and no update is
  // recorded.
  stage.Run(5);
  stage.GetEngine().SetPaused(false);
  stage.Frames();
  EXPECT_LT(Time::Now(), 1);
  EXPECT_GT(Time::RealNow(), 5);

  stage.RestartEngine();
  EXPECT_THAT(Take(),
              ElementsAre("a pause", "a resume", "a update", "a quit", "a disable", "a destroy"));
}

TEST_F(Lifecycle, ARaiseCallsTheListItBeganWithEvenIfAListenerIsDestroyed) {
  Probe& a = Spawn("a");
  Probe& b = Spawn("b");
  a.Listen(event, &Probe::OnEvent);
  b.Listen(event, &Probe::OnEvent);
  a.during["event"] = Bind(b.GetObject(), &Object::Destroy);
  Take();

  event.Raise(1);
  event.Raise(2);
  // "b" is destroyed during the first raise but still hears it, as it was on the list when the
  // raise began. The second raise passes it over.
  EXPECT_THAT(Take(), ElementsAre("a event", "b disable", "b event", "a event"));
}

TEST_F(Lifecycle, HandlersMayRepeatAreRemovedByNameAndAThrowReachesTheRaiser) {
  Probe& a = Spawn("a");
  Probe& b = Spawn("b");
  for (Probe* probe : {&a, &b, &a}) event.Subscribe(probe, &Probe::OnEvent);
  // Removes one of the two entries for "a", the later one, so "a" is still called before "b". The
  // next line matches no entry and changes nothing.
  event.Unsubscribe(&a, &Probe::OnEvent);
  event.Unsubscribe(&b, &Probe::OnQuit);
  Take();
  event.Raise(0);
  EXPECT_THAT(Take(), ElementsAre("a event", "b event"));

  a.during["event"] = [] { throw std::runtime_error("broken"); };
  EXPECT_THROW(event.Raise(0), std::runtime_error);
  // The throw also ends the raise, so "b" is not called.
  EXPECT_THAT(Take(), ElementsAre("a event"));

  // A subscriber that was freed without unsubscribing is passed over.
  a.GetObject().Destroy();
  stage.Frames();
  Take();
  event.Raise(0);
  EXPECT_THAT(Take(), ElementsAre("b event"));
}

}  // namespace
}  // namespace kv
