/*
 * Builds the scene of a match and connects its parts. AddMatchLayout creates the sides, the hand
 * and the board first, then the controller, and last sets the references between them. The options
 * supply functions that add the manager components, so a variant can put in its own classes while
 * the layout stays the same. Positions and drawing orders come from match_geometry.h, and the
 * depths here decide what a press hits first.
 */
#include "scenes/match/match_layout.h"

#include <fmt/core.h>

#include "match/board/keeper.h"
#include "match/game_services.h"
#include "match/hand/slot.h"
#include "match/remote_player.h"
#include "match/replay/game_recorder.h"
#include "match/sides/user_player.h"
#include "scenes/kit/kit.h"
#include "scenes/match/card_templates.h"
#include "scenes/match/figures.h"
#include "scenes/match/match_geometry.h"
#include "scenes/match/mulligan_screen.h"

namespace kv {
namespace {

using namespace kit;

// Rays meet a figure first, then its row, then the pitch.
constexpr float kRowDepth = kStageDepth + 1;
constexpr float kBackdropDepth = kStageDepth + 2;

// Cards that are in no slot lie under their side, unseen.
template <typename Side>
Side& AddSide(Object& scene, std::string name) {
  // The group hides whatever lies under the side and keeps it from taking presses, while the
  // objects themselves stay active.
  Object& object = scene.AddChild(std::move(name));
  object.localZ = kStageDepth;
  auto& group = object.Add<Group>();
  group.opacity = 0;
  group.takesPresses = false;
  auto& side = object.Add<Side>();
  side.cardPrefab = HandCardTemplate();
  return side;
}

// A gentle fan in the bottom right corner. A card is played by leaving it upwards or to the left.
void AddHandSlots(HandManager& hand, Object& canvas) {
  constexpr float kSpacing = 104;
  // A box without size: the slots are placed around this one point, 272 from the right edge and 88
  // above the bottom.
  Object& slots = AddBox(canvas, "Slots", On(anchor::kBottomRight, -272, 88, 0, 0));
  // Runs from -2 to 2, which gives x = -208, -104, 0, 104, 208 and y = -6, -1.5, 0, -1.5, -6. The
  // slots turn from 3 to -3 degrees, so the outer cards lean away from the middle.
  float offset = -2;
  // Pointers to the handles, so that the loop fills the fields of the hand itself. The order here
  // is the order from left to right.
  for (Handle<Object>* slot :
       {&hand.cardSlot1, &hand.cardSlot2, &hand.cardSlot3, &hand.magicSlot1, &hand.magicSlot2}) {
    *slot = AddBox(slots, "Slot", At(offset * kSpacing, -1.5f * offset * offset, 0, 0));
    (*slot)->localRotation = RotationZ(-1.5f * offset);
    (*slot)->Add<Slot>();
    ++offset;
  }
}

// Cards find these children by their positions, 1 to 3.
void AddEnlargedCardHolders(Object& scene) {
  Object& holders = AddCanvas(scene, "OverHandBG", pitch::kEnlargedCardOrder);
  // Takes position 0, so that Card, Skill and Veil come at 1, 2 and 3. Adding or moving a child
  // before them would shift what the cards find.
  Object& reserved = holders.AddChild("Reserved");
  reserved.SetActive(false);
  AddBox(holders, "Card", On(anchor::kBottomRight, -330, 440, 0, 0)).SetScale(1.3f);
  AddBox(holders, "Skill", On(anchor::kBottomRight, -670, 620, 0, 0));
  Image& veil = AddSolid(holders, "Veil", Stretch(), kVeil.WithAlpha(0.45f));
  // One below the hand, 29 against 30, although the canvas around it is at 40: the veil darkens
  // the board but not the cards in the hand, and the enlarged card is in front of both.
  veil.sortingOrder = pitch::kHandOrder - 1;
  Animate(veil, FadeIn(veil.GetObject(), 0.4f));
  Hidden(veil);
}

HandManager& AddHand(Object& scene, const MatchLayoutOptions& options) {
  Object& canvas = AddCanvas(scene, "Hand", pitch::kHandOrder);
  HandManager& hand = options.addHand(canvas);
  hand.cardPrefab = HandCardTemplate();
  hand.magicPrefab = HandMagicTemplate();
  AddHandSlots(hand, canvas);
  AddEnlargedCardHolders(scene);
  return hand;
}

// Prepares one layout for every possible number of tokens, from 1 to kLayoutCount, each with its
// places centred on the row.
Cell& AddBoardRow(Object& board, Player& owner) {
  Object& object = board.AddChild(owner.IsRemote() ? "RivalRow" : "UserRow");
  object.SetLocalPosition({0, owner.IsRemote() ? pitch::kRivalRowY : pitch::kUserRowY, kRowDepth});
  // As wide as the fullest layout and one place high, so a press between two tokens still hits the
  // row.
  object.Add<Collider>(Vec2(Cell::kLayoutCount, 1) * pitch::kPlaceSpacing);
  auto& row = object.Add<Cell>();
  row.owner = owner;
  for (int last = 0; last < Cell::kLayoutCount; ++last) {
    Object& layout = object.AddChild(fmt::format("Case{}", last + 1));
    for (int place = 0; place <= last; ++place) {
      // With last = 2 the places are at -24, 0 and 24; with last = 1 they are at -12 and 12. The
      // row lies one unit behind the stage, and the local z of -1 brings the places back to the
      // stage's depth.
      const float x = static_cast<float>(2 * place - last) * pitch::kPlaceSpacing / 2;
      layout.AddChild("Place").SetLocalPosition({x, 0, kStageDepth - kRowDepth});
    }
    // Index 0 holds the layout with one place, so a layout with n places is found at n - 1.
    row.cases.at(last) = layout;
  }
  return row;
}

void AddDarkLayer(BoardManager& board, Object& scene) {
  Object& canvas = AddCanvas(scene, "SkillCanvas", pitch::kDarkLayerOrder);
  board.canv = canvas.Get<Canvas>();
  Image& dark = AddSolid(canvas, "SkillDarkBg", Stretch(), kVeil.WithAlpha(0.62f));
  // A child of the dark picture, so it appears and disappears with it.
  AddPill(dark, "Prompt", At(0, 250, 360, 52), Tone::Violet,
          {"info", "choose_skill_target", "CHOOSE A TARGET"});
  Animate(dark, FadeIn(dark.GetObject()));
  board.skillDarkBg = Hidden(dark).GetObject();
}

BoardManager& AddBoard(Object& scene, Player& user, Player& rival,
                       const MatchLayoutOptions& options) {
  Object& object = scene.AddChild("Board");
  BoardManager& board = options.addBoard(object);
  board.userCell = AddBoardRow(object, user);
  board.rivalCell = AddBoardRow(object, rival);
  // One template for both fields, as a token takes its looks from its owner.
  board.tokenPrefab = board.tokenEnemyPrefab = TokenTemplate();
  board.initialPlayPosition = object.AddChild("InitialPlayPosition");
  // A press counts only where its ray hits something.
  Object& backdrop = object.AddChild("Backdrop");
  backdrop.localZ = kBackdropDepth;
  // Large enough to lie behind the whole visible pitch, which spans about 184 by 104 at the
  // stage's depth.
  backdrop.Add<Collider>(Vec2(2000));
  AddDarkLayer(board, scene);
  return board;
}

}  // namespace

// Creation follows the order promised in the header. The components are made before the references
// between them are set, so nothing here may rely on gm until the assignments below are done.
GameManager& AddMatchLayout(Object& scene, const MatchLayoutOptions& options) {
  auto& user = AddSide<UserPlayer>(scene, "UserSide");
  auto& rival = AddSide<RemotePlayer>(scene, "RivalSide");
  HandManager& hand = AddHand(scene, options);
  BoardManager& board = AddBoard(scene, user, rival, options);
  // A null addBot leaves the computer opponent out.
  if (options.addBot) options.addBot(scene.AddChild("Bot"));

  Object& controller = scene.AddChild("GameManager");
  controller.Add<GameServices>();
  if (options.hasRecorder) controller.Add<GameRecorder>();
  GameManager& gm = options.addController(controller);
  gm.userPlayer = user;
  gm.remotePlayer = rival;
  // The keepers become children of the board, beside the rows.
  gm.userKeeper = AddKeeper(board.GetObject(), user);
  gm.remoteKeeper = AddKeeper(board.GetObject(), rival);
  gm.board = board;
  gm.handManager = user.hand = hand;
  hand.gm = board.gameManager = gm;

  // The mulligan and the views are handed gm, so they come after its sides, keepers, board and
  // hand are set.
  if (options.hasMulligan) AddMulligan(scene, gm);
  AddMatchViews({scene, gm, board}, options.views);
  return gm;
}

}  // namespace kv
