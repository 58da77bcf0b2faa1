/*
 * Runs an Animator through its states on a bare object, one stage frame at a time, and checks its
 * transitions, timed calls and restarts. Clips report through Note, so the order of the notes
 * shows which calls ran and how often.
 */
#include "platform/animation/animator.h"

#include <gmock/gmock.h>

#include "support/stage.h"

namespace kv {
namespace {

using testing::ElementsAre;

struct Animators : testing::Test {
  Action Note(const std::string& note) {
    // Copies the text, since the action runs long after the argument is gone.
    return [this, note] { notes.push_back(note); };
  }
  // Moves x evenly from 0 to 30 in one second, so at 30 frames a second x equals the number of
  // frames played.
  Clip Slide() { return Clip(1).X(object, {{0, 0}, {1, 30, Ease::Linear}}); }

  std::vector<std::string> notes;
  Stage stage;
  // Members are built in order of declaration: the stage must exist before the object, and the
  // object before its animator.
  Object& object = Instantiate({"Thing", [](Object&) {}});
  Animator& animator = object.Add<Animator>();
};

TEST_F(Animators, TriggersWaitToBeUsedAndValuesDoNotRestartTheirState) {
  animator.AddState("Intro", Clip(0.5f)).Then("Idle");
  animator.AddState("Idle").OnTrigger("Go", "Slide");
  animator.AddState("Slide", Slide().Call(1, Note("slid"))).Then("Idle");
  animator.AddState("Final", Clip(0.2f).Call(0.2f, Note("final")));
  animator.AnyState().OnInteger("stage", 2, "Final");

  // Set during Intro, which has no use for it, the trigger must wait until Idle takes it.
  animator.SetTrigger("Go");
  stage.Run(3);
  EXPECT_EQ(animator.StateName(), "Idle");
  EXPECT_FLOAT_EQ(object.anchoredPosition.x, 30);

  animator.SetInteger("stage", 2);
  stage.Run(1);
  // The integer still equals 2 while Final plays, yet "final" appears once, so the state is not
  // entered again.
  EXPECT_THAT(notes, ElementsAre("slid", "final"));
}

TEST_F(Animators, EveryCallRunsOnceALoopHoweverLongTheFramesAre) {
  stage.ExpectFailure("broken");
  animator.AddState("Loop", Clip(1)
                                .Loop()
                                .Call(1, Note("end"))
                                .Call(0, Note("begin"))
                                .Call(0.5f, [] { throw std::runtime_error("broken"); })
                                .Call(0.51f, Note("middle")));
  // Each frame now covers a third of the clip, so six frames make two loops. The calls at 0.5 and
  // 0.51 fall into the same frame, and the failure of the first must not stop the second.
  animator.speed = 10;
  stage.Frames(6);
  EXPECT_THAT(notes, ElementsAre("begin", "middle", "end", "begin", "middle", "end"));
}

TEST_F(Animators, DisablingHoldsTheFrameAndReactivatingRestarts) {
  animator.AddState("Slide", Slide()).OnBool("done", true, "Done");
  animator.AddState("Done");
  stage.Frames(10);
  animator.SetEnabled(false);
  stage.Frames(10);
  animator.SetEnabled(true);
  stage.Frames(5);
  // Ten frames before the pause and five after it give 15; the ten while disabled do not count.
  EXPECT_NEAR(object.anchoredPosition.x, 15, 0.1);

  animator.SetBool("done", true);
  stage.Frames();
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_FLOAT_EQ(object.anchoredPosition.x, 0);
  stage.Frames();
  // Had "done" survived the restart, this frame would have led to Done again.
  EXPECT_EQ(animator.StateName(), "Slide");
}

TEST_F(Animators, ACallThatHidesTheObjectEndsTheClipAndHooksSeeTheState) {
  struct Hook : StateHook {
    explicit Hook(Action entered) : entered(std::move(entered)) {}
    void OnStateEnter(Animator&, const StateInfo& info) override {
      if (info.length == 1) entered();
    }
    Action entered;
  };
  animator
      .AddState(
          "Play",
          Clip(1).Call(0.5f, Bind(object, &Object::SetActive, false)).Call(0.5f, Note("late")))
      .AddHook<Hook>(Note("entered"));
  stage.Run(2);
  object.SetActive(true);
  stage.Frames(2);
  // The call at 0.5 hides the object, so "late", due at the same moment, never runs. Showing it
  // again enters the state a second time.
  EXPECT_THAT(notes, ElementsAre("entered", "entered"));
}

}  // namespace
}  // namespace kv
