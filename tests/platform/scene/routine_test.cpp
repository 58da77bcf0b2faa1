/*
 * Runs coroutines on components and checks when each wait resumes, in what order, and what ends a
 * routine early. The Runner coroutines append to one static list, which the fixture clears for
 * each test. A test starts its routines, steps the stage by frames or seconds, and compares the
 * whole list, so a missing, extra or misplaced step shows.
 */
#include <gmock/gmock.h>

#include "support/stage.h"

namespace kv {
namespace {

using testing::ElementsAre;

class Runner : public Component {
public:
  // Notes "name@frame" after each wait.
  template <typename Wait>
  Routine Repeat(std::string name, Wait wait, int times = 1) {
    // The name and the wait are parameters by value, so the coroutine keeps its own copies.
    // References to the caller's temporaries would dangle after the first wait.
    for (int i = 0; i < times; ++i) {
      co_await wait;
      Note(name);
    }
  }

  // The two notes tell apart a routine that finishes its current stretch and one that also gets
  // past the wait after it.
  Routine Do(Action action) {
    co_await NextFrame();
    action();
    Note("ran on");
    co_await NextFrame();
    Note("resumed");
  }

  Routine Around(Routine inner) {
    co_await std::move(inner);
    Note("after");
  }

  void Note(const std::string& name) {
    notes.push_back(name + "@" + std::to_string(Time::Frame()));
  }

  // Static, so the notes outlive a destroyed Runner and several Runners write into one order.
  static inline std::vector<std::string> notes;
};

struct Routines : testing::Test {
  Routines() { Runner::notes.clear(); }
  static Runner& Spawn() {
    return *Instantiate({"Runner", [](Object& root) { root.Add<Runner>(); }}).Get<Runner>();
  }

  // Declared before runner, because members are built in order and Spawn must find the stage in
  // place.
  Stage stage;
  Runner& runner = Spawn();
};

TEST_F(Routines, EachWaitTakesItsTimeAndThoseDueTogetherKeepTheirOrder) {
  runner.StartRoutine(runner.Repeat("end", EndOfFrame(), 2));
  runner.StartRoutine(runner.Repeat("second", Seconds(1)));
  runner.StartRoutine(runner.Repeat("zero", Seconds(0), 2));
  runner.StartRoutine(runner.Repeat("true", Until([] { return true; })));
  const auto late =
      runner.StartRoutine(runner.Repeat("late", Until([] { return Time::Frame() == 5; })));
  runner.StartRoutine(runner.Repeat("follower", late));
  EXPECT_THAT(Runner::notes, testing::IsEmpty());

  stage.Run(2);
  // A second is 30 frames here. "end" was started first but comes last in frame 1, as it waits for
  // the frame's end, and zero seconds still cost one frame each.
  EXPECT_THAT(Runner::notes, ElementsAre("zero@1", "true@1", "end@1", "zero@2", "end@2", "late@5",
                                         "follower@5", "second@30"));
  EXPECT_FALSE(late.IsRunning());
}

TEST_F(Routines, OneThatEndsItselfRunsOnToItsNextWait) {
  RoutineHandle handle;
  const std::vector<std::function<void(Runner&)>> ends = {
      [&](Runner&) { handle.Stop(); },
      [](Runner& self) { self.StopAllRoutines(); },
      [](Runner& self) { self.GetObject().Destroy(); },
      [](Runner& self) {
        self.GetObject().SetActive(false);
        self.GetObject().SetActive(true);
      },
  };
  for (const auto& end : ends) {
    Runner::notes.clear();
    Runner& self = Spawn();
    // Do waits a frame before it calls end, so the handle is already assigned when the first case
    // stops the routine through it.
    handle = self.StartRoutine(self.Do([&] { end(self); }));
    stage.Frames(3);
    EXPECT_THAT(Runner::notes, ElementsAre(testing::StartsWith("ran on")));
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST_F(Routines, EndWithTheirOwnerOrTheirObjectButNotWithADisabledComponent) {
  Runner& owner = Spawn();
  Runner& borrowed = Spawn();
  // The routine runs a method of runner but belongs to owner, which started it, so it ends with
  // owner.
  owner.StartRoutine(runner.Repeat("owner gone", NextFrame()));
  runner.StartRoutine(runner.Around(borrowed.Repeat("object gone", Seconds(0.5f))));
  runner.StartRoutine(runner.Repeat("disabled", NextFrame()));
  runner.SetEnabled(false);
  owner.GetObject().Destroy();
  borrowed.GetObject().Destroy();
  EXPECT_FALSE(owner.StartRoutine(runner.Repeat("never", NextFrame())).IsRunning());

  stage.Run(1);
  EXPECT_THAT(Runner::notes, ElementsAre("disabled@1"));
}

TEST_F(Routines, ANestedRoutineReturnsToItsCallerAndItsFailureEndsBoth) {
  stage.ExpectFailure("a routine: broken");
  // The throw comes before "ran on", and the caller's "after" stays unwritten too.
  runner.StartRoutine(runner.Around(runner.Do([] { throw std::runtime_error("broken"); })));
  runner.StartRoutine(runner.Around(runner.Repeat("inner", NextFrame(), 2)));
  stage.Frames(4);
  EXPECT_THAT(Runner::notes, ElementsAre("inner@1", "inner@2", "after@2"));
}

TEST_F(Routines, SecondsFollowTheTimeScale) {
  Time::SetScale(3);
  runner.After(1, [&] { runner.Note("done"); });
  stage.Run(1);
  // At three times the speed a scaled second passes in a third of a real one: 30 / 3 = frame 10.
  EXPECT_THAT(Runner::notes, ElementsAre("done@10"));
}

}  // namespace
}  // namespace kv
