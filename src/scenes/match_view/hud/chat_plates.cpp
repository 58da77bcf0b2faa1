/*
 * Builds both chat plates with shared helpers and wires their chat logic. AddPlate has to run
 * first, since it adds the UserChat or RivalChat that the bubble and the menu are then attached
 * to. A tap on a chat, menu or mute button does not act at once: it triggers a clip, whose last
 * call reaches the ChatAnimationController on the same object. That piece carries the chosen
 * option and handles to its chat.
 */
#include "scenes/match_view/hud/chat_plates.h"

#include "core/translations/i18n_dictionary.h"
#include "match_view/chat/chat_animation_controller.h"
#include "match_view/chat/rival_chat.h"
#include "match_view/chat/user_chat.h"
#include "platform/audio/sound_source.h"
#include "scenes/kit/kit.h"
#include "scenes/match_view/view_order.h"

namespace kv {

using namespace kit;

namespace {

using Piece = ChatAnimationController;
using PieceType = Piece::AnimationType;

constexpr Vec2 kPlateSize{276, 72};
constexpr float kPressSeconds = 0.1f;
constexpr float kBubbleWidth = 210;
// With the pivot this far from the tail's edge, that edge stays put for both heights of bubble.
constexpr float kBubblePivot = 0.25f;
constexpr float kOutsideReach = 5000;

Piece& AddPiece(Object& object, Chat& chat) {
  auto& piece = object.Add<Piece>();
  // The chat arrives as the base type, so its handle is cast to both sides, and callers need not
  // say which one the piece serves.
  piece.chatU = Handle(chat).As<UserChat>();
  piece.chatR = Handle(chat).As<RivalChat>();
  return piece;
}

// A tap plays a short squeeze, and the end of that does the button's work.
Animator& MakePieceButton(Button& button, Chat& chat, PieceType type, int option = 0) {
  Object& object = button.GetObject();
  Piece& piece = AddPiece(object, chat);
  // The clip's call passes just the animation type, so the choice itself has to travel on the
  // piece.
  piece.option = option;
  auto& animator = object.Add<Animator>();
  // The trigger leads out of Idle alone, so a tap in the middle of the squeeze does not restart
  // the clip. The button shrinks to 0.85 at 0.05 seconds, is back to full size at 0.1, and then
  // does its work.
  animator.AddState("Idle").OnTrigger("press", "Press");
  animator
      .AddState("Press",
                Clip(kPressSeconds)
                    .Scale(object, {{0, 1}, {kPressSeconds / 2, 0.85f}, {kPressSeconds, 1}})
                    .Call(kPressSeconds, Bind(piece, &Piece::OnAnimationEnd, type)))
      .Then("Idle");
  button.AddClick(animator, &Animator::SetTrigger, "press");
  return animator;
}

void AddChatButton(Chat& chat, bool canChat) {
  Object& holder = AddBox(chat, "ChatHolder", Right(10, 0, 52, 54));
  // Without chat the button is still built and wired, so chatButton has an object to point at;
  // switching off the holder is what hides it.
  holder.SetActive(canChat);
  const auto parts = AddIconButton(holder, "ChatButton", Sized(52, 54), Tone::Blue, "Icons/Chat");
  chat.chatButton = parts.object;
  Animator& animator = MakePieceButton(parts.button, chat, PieceType::bocadillo);
  const Keys pop{{0, Piece::iniScaleBocadillo.x}, {0.25f, 1, Ease::OutBack}};
  animator.AddState("Pop", Clip(0.25f).Scale(parts.object, pop)).Then("Idle");
  // This one starts from any state, so the button can pop in even while a squeeze is playing.
  animator.AnyState().OnTrigger("init", "Pop");
}

std::string EmojiPicture(int option) {
  return std::string("MatchView/Emoji/") + Chat::NameOf(option);
}

Template EmojiTemplate(int option, float centreY) {
  // The captures are copies, because the template is kept in the chat's list and used long after
  // this call.
  return {Chat::NameOf(option), [=](Object& root) {
            Object& face =
                AddImage(root, "Face", At(0, centreY, 88, 88), EmojiPicture(option)).GetObject();
            // One beat is a whole swing there and back, and its first and last keys match so that
            // the loop has no jump. At 0.6 the face is tilted furthest the other way after 0.3
            // seconds; the angry face shakes quickly and the sleepy one sways slowly.
            const float beat = option == Chat::sleepy ? 1.6f : option == Chat::angry ? 0.16f : 0.6f;
            Animate(face, Clip(beat)
                              .Rotate(face, {{0, -7}, {beat / 2, 7}, {beat, -7}})
                              .Scale(face, {{0, 0.95f}, {beat / 2, 1.03f}, {beat, 0.95f}})
                              .Loop());
          }};
}

void AnimateBubble(Object& bubble, Piece& piece) {
  auto& animator = bubble.Add<Animator>();
  // Open lasts beyond its clip: the bubble stays up until the bool `run` is set. Close then
  // shrinks it to nothing and reports the end of the reply.
  animator
      .AddState("Open",
                Clip(0.25f)
                    .Scale(bubble, {{0, 0.3f}, {0.25f, 1, Ease::OutBack}})
                    .Call(0, Bind(piece, &Piece::PlayAnimationSound, Piece::sound_in_index))
                    .Call(0.1f, Bind(piece, &Piece::PlayAnimationSound, Piece::kOwnEmojiSound)))
      .OnBool("run", true, "Close");
  animator.AddState("Close",
                    Clip(0.15f)
                        .Scale(bubble, {{0, 1}, {0.15f, 0, Ease::In}})
                        .Call(0.15f, Bind(piece, &Piece::OnAnimationEnd, PieceType::reply)));
}

// `up` is 1 for a bubble above its plate, and -1 for one below.
void AddBubble(Chat& chat, float up, float originY) {
  // An origin without size, half a bubble's width from the plate's left edge. The bubble's pivot
  // is in the middle of its width, so 105 - 105 = 0 and the two left edges line up.
  Object& origin = AddBox(chat, "BubbleOrigin", On(anchor::kLeft, kBubbleWidth / 2, originY, 0, 0));
  // Above the plate the pivot's height is 0.5 - 0.25 = 0.25, near the bottom edge; below the plate
  // it is 0.75, near the top edge.
  const Vec2 pivot{0.5f, 0.5f - up * kBubblePivot};
  Object& bubble =
      Hidden(AddPanel(origin, "Bubble", Sized(kBubbleWidth, Chat::r_text_height), Surface::Paper));
  bubble.SetPivot(pivot);
  // The tail sits on the edge that faces the plate: the anchor's height is 0 for a bubble above
  // and 1 for one below, where the negative scale also flips the picture.
  const Place tail = On({0, 0.5f - up / 2}, 44, -up * 7, 36, 24);
  AddImage(bubble, "Tail", tail, "Kit/BubbleTail").GetObject().localScale.y = up;
  chat.chatReply = bubble;
  chat.replyText =
      AddText(bubble, "Text", Stretch(12, 6, 12, 8), kHeading.Plain().Wrapped().Tinted(kNight));
  chat.replyAnim = AddBox(bubble, "EmojiPlace");
  for (int option = 0; option < Chat::greetings; ++option) {
    // The middle of a bubble lies a quarter of its height from the pivot, so this offset centres
    // the face in a bubble of the emoji's height. Emojis and clips are both added in option order,
    // so one index fits both lists.
    chat.emojis.push_back(EmojiTemplate(option, up * kBubblePivot * Chat::r_emoji_height));
    chat.clips.push_back(std::string("Chat/") + Chat::NameOf(option));
  }
  // Goes last, since in front it would shift every clip away from the index of its option.
  chat.clips.emplace_back("Chat/popIn");
  AnimateBubble(bubble, AddPiece(bubble, chat));
}

// Returns the panel to fill. A tap anywhere else closes it.
Object& AddMenu(Chat& chat, const Place& place) {
  Object& menu = Hidden(AddBox(chat, "Menu", place));
  chat.chatMenu = menu;
  AddPiece(menu, chat);
  auto& outside = AddBox(menu, "Outside").Add<Button>();
  // The button is only as large as the menu, so its reach is what lets it catch taps on the rest
  // of the screen.
  outside.reach = kOutsideReach;
  outside.AddClick(chat, &Chat::CloseChatClickedOutside);
  Object& panel = AddPanel(menu, "Panel", Stretch().Pivot(place.pivot));
  // Takes the taps that fall between the panel's buttons. Without it they would count as taps on
  // Outside and close the menu.
  panel.Add<PointerTarget>();
  Animate(panel, PopIn(panel));
  return panel;
}

// Beside the plate rather than above it, where it would hide the scoreboard and the clock.
void AddUserMenu(UserChat& chat) {
  Object& panel =
      AddMenu(chat, BottomLeft(kPlateSize.x + kGap, 0, 440, 290).Pivot(anchor::kBottomLeft));
  Object& faces = AddRow(panel, "Emoji", AlongTop(14, 76), 6);
  Object& lines = AddGrid(panel, "Lines", Stretch(12, 98, 12, 12), {200, 52}, {10, 8});
  for (int option = Chat::angry; option <= Chat::bye; ++option) {
    const std::string name = Chat::NameOf(option);
    // Options below Chat::greetings become faces in the row, and the rest become lines in the
    // grid. A line uses the option's name both as its translation key and as its default text.
    Button& button =
        option < Chat::greetings
            ? MakeButton(AddImage(faces, name, Sized(76, 76), EmojiPicture(option)))
            : AddButton(lines, name, Sized(200, 52), Tone::Blue, {"chats", name, name}).button;
    MakePieceButton(button, chat, PieceType::button, option);
  }
}

void AddRivalMenu(RivalChat& chat) {
  Object& panel =
      AddMenu(chat, TopLeft(0, kPlateSize.y + kGap, kPlateSize.x, 84).Pivot(anchor::kTopLeft));
  const auto toggle = AddButton(panel, "Silence", Sized(kPlateSize.x - 28, 56), Tone::Red,
                                {"chats", "mute", "Silenciar"}, "Icons/SoundOff");
  chat.silenceText = toggle.label;
  MakePieceButton(toggle.button, chat, PieceType::button);
}

template <typename Side>
Side& AddPlate(Object& canvas, const std::string& name, const Place& place, Object& endScreen,
               bool canChat, const Words& defaultName) {
  Object& plate = AddBox(canvas, name, place);
  auto& chat = plate.Add<Side>();
  chat.SetHookOrder(-1);  // The tutorial and a replay write their own names over these.
  plate.Add<SoundSource>();
  AddPanel(plate, "Plate", Stretch(20, 3, 0, 3));
  chat.facebookPhoto = AddAvatar(plate, "Avatar", Left(0, 0, 78, 78));
  // The chat button takes up 10 + 52 = 62 units at the right, so 66 keeps a long name clear of it.
  const float right = canChat ? 66 : 14;
  chat.userName =
      AddText(plate, "Name", Stretch(86, 11, right, 33), kHeading.Sized(22).Left(), defaultName);
  chat.userLevel = AddText(plate, "Level", Stretch(86, 39, right, 13), kCaption.Left());
  AddChatButton(chat, canChat);
  chat.overlayParent = endScreen;
  // An empty box at the same place under the end screen, which gives the logic a spot to move the
  // plate to.
  chat.newTransform = AddBox(endScreen, name + "Place", place);
  return chat;
}

}  // namespace

void AddChatPlates(Object& scene, Object& endScreen, bool canChat) {
  Object& canvas = AddCanvas(scene, "ChatCanvas", view_order::kChat);
  auto& rival = AddPlate<RivalChat>(
      canvas, "RivalChat", TopLeft(kMargin, kMargin, kPlateSize.x, kPlateSize.y), endScreen,
      canChat, I18NDictionary::Get("match", "rival_side", "Rival"));
  AddBubble(rival, -1, -52);
  // Only the rival's bubble can be tapped away. This needs the chatReply that AddBubble has just
  // set.
  rival.chatReply->Add<Button>().AddClick(rival, &RivalChat::CloseReplyRival);
  AddRivalMenu(rival);

  auto& user = AddPlate<UserChat>(
      canvas, "UserChat", BottomLeft(kMargin, kMargin, kPlateSize.x, kPlateSize.y), endScreen,
      canChat, I18NDictionary::Get("match", "own_side", "You"));
  AddBubble(user, 1, 18);
  AddUserMenu(user);
}

}  // namespace kv
