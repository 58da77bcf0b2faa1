/*
 * Assembles the talking coach from layered pictures and animates head, hand, eyes and mouth. The
 * body's movements run in one looping clip, while the mouth has an Animator of its own, so that
 * MouthOf can give callers control of the lips alone. Pop-ups and speech bubbles use the same
 * figure in different sizes.
 */
#include "scenes/core/speaker.h"

#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

// Length of both the body's clip and the mouth's, so their loops stay in step.
constexpr float kSpeechSeconds = 3.6f;

// `name` is both the object's name and the picture's file name in the Speaker folder.
Object& AddLayer(Object& parent, const std::string& name) {
  return AddImage(parent, name, Stretch(), "Speaker/" + name).GetObject();
}

// Shows `moving` in place of `resting` for `length` seconds from each of the moments.
void Alternate(Clip& clip, Object& resting, Object& moving, std::initializer_list<float> moments,
               float length) {
  // Moments must ascend and lie more than `length` apart, as the keys are appended in order. For
  // {1.7, 3.2} and 0.13, `moving` shows from 1.7 to 1.83 and from 3.2 to 3.33. Flipping the same
  // keys for `resting` keeps exactly one of the two visible.
  std::vector<Keyframe<bool>> shown{{0, false}};
  for (const float moment : moments) {
    shown.insert(shown.end(), {{moment, true}, {moment + length, false}});
  }
  clip.Active(moving, shown);
  for (auto& key : shown) key.value = !key.value;
  clip.Active(resting, shown);
}

void AddMouth(Object& head) {
  Object& lips = AddBox(head, "Lips");
  Clip sentence(kSpeechSeconds);
  Alternate(sentence, AddLayer(lips, "Mouth"), Hidden(AddLayer(lips, "MouthOpen")),
            {0.1f, 0.4f, 0.65f, 1.0f, 1.3f, 1.9f, 2.15f}, 0.15f);
  // Loops a copy, because the states below use the sentence unlooped. "mouthAnim2" speaks once and
  // falls to "Silent", which starts it again for as long as "loop" is true.
  Animator& animator = Animate(lips, Clip(sentence).Loop());
  animator.AddState("mouthAnim", sentence);
  animator.AddState("mouthAnim2", sentence).Then("Silent");
  animator.AddState("Silent").OnBool("loop", true, "mouthAnim2");
}

}  // namespace

Object& AddSpeaker(Parent parent, const Place& place) {
  Object& speaker = AddBox(parent, "Speaker", place);
  AddLayer(speaker, "Body");
  Object& head =
      AddImage(speaker, "Head", Stretch().Pivot({0.5f, 0.35f}), "Speaker/Head").GetObject();
  // Anchors are fractions of the speaker, so the hand scales with it: at 300 x 330 it measures 84
  // x about 119. The low pivot makes it wave from the wrist.
  const Place wrist{.anchorMin{0.68f, 0.06f}, .anchorMax{0.96f, 0.42f}, .pivot{0.5f, 0.1f}};
  Object& hand = AddImage(speaker, "Hand", wrist, "Speaker/Hand").GetObject();

  Clip talk(kSpeechSeconds);
  talk.Loop()
      .Rotate(head, {{0, 0}, {0.7f, 4}, {1.6f, -3}, {2.6f, 2}, {kSpeechSeconds, 0}})
      .Rotate(hand, {{0, -8}, {0.3f, -28}, {0.6f, 2}, {0.9f, -28}, {1.2f, 2}, {1.6f, -8}});
  Alternate(talk, AddLayer(head, "Eyes"), Hidden(AddLayer(head, "EyesShut")), {1.7f, 3.2f}, 0.13f);
  AddMouth(head);
  Animate(speaker, std::move(talk));
  return speaker;
}

Animator& MouthOf(const Object& parent) {
  // `parent` must be the object the speaker was added to. The path depends on the names given in
  // AddSpeaker and AddMouth, so rename them together.
  return *parent.FindChild("Speaker/Head/Lips")->Get<Animator>();
}

void AddSpeakerToPopup(Object& body) {
  AddGlow(body, "Glow", BottomLeft(-46, -10, 320, 320), Color::Hex(0x9FE2FF, 0.45f));
  AddSpeaker(body, BottomLeft(-36, -32, 300, 330));
}

Label& AddSpeechBubble(Parent parent, const Place& place, const Words& words) {
  Object& bubble = AddPanel(parent, "Hint", place, Surface::Paper);
  // The coach reaches from -8 to 132, and the message starts at 152, which leaves 20 between them.
  AddSpeaker(bubble, BottomLeft(-8, 0, 140, 154));
  Animate(bubble, PopIn(bubble));
  return AddText(bubble, "Message", Stretch(152, kGap, kPadding, kGap),
                 kBody.Sized(26).Tinted(kInk).Left(), words);
}

}  // namespace kv
