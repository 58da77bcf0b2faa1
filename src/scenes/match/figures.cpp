/*
 * Assembles tokens and goalkeepers from common parts: a collider on the root, a body measured in
 * logical pixels, outlines, a bust and number badges. The builders hand the parts to PlayerToken
 * or Keeper, whose logic works on them from then on. Outlines and status markers start hidden.
 * What covers what is decided by Layer and not by the order of creation, so a new part needs a
 * fitting layer.
 */
#include "scenes/match/figures.h"

#include <fmt/core.h>

#include "match/board/keeper.h"
#include "match/board/player_token.h"
#include "match/sides/player.h"
#include "match_view/interludes/player_animation_half_time.h"
#include "platform/scene/collider.h"
#include "scenes/kit/kit.h"
#include "scenes/match/match_geometry.h"

namespace kv {
namespace {

using namespace kit;

// The sorting orders within a figure.
enum Layer { kGround = -4, kShield, kBase, kFace, kShirt, kIce, kBadge, kDigit, kMarker };

// In world units, for the collider. Places in a row are 24 apart, so neighbouring tokens keep a
// gap of 24 - 21.5 = 2.5 and a press between them reaches the row.
constexpr Vec2 kTokenReach{21.5f, 24};
constexpr Vec2 kKeeperReach{32, 24};  // As wide as the goal.
// Comes to about 104 by 140 logical pixels, in the proportions of the 144 by 194 frame.
constexpr Vec2 kPortraitSize = Vec2(144, 194) * 0.72f;
constexpr float kBadgeX = 49;
constexpr float kBadgeY = -47;
constexpr float kMarkerSize = 34;

// Outline colours. A token receives the sets for both sides and its logic picks one, while
// AddKeeper chooses by the side of the owner.
constexpr GlowGradient kReady{Color::Hex(0xFFEE59), Color::Hex(0xFFD21F, 0.7f)};
constexpr GlowGradient kAimedAt{Color::Hex(0xFF2E3C), Color::Hex(0xFF6B5E)};
constexpr GlowGradient kOpenToAttack{Color::Hex(0xFF454D, 0.95f), Color::Hex(0xFF454D, 0.5f)};
constexpr GlowGradient kOpenToHelp{Color::Hex(0xB8F3FF), Color::Hex(0x5CD0FF, 0.7f)};
constexpr GlowGradient kOpenToSkill{Color::Hex(0xFFFFFF), Color::Hex(0xD9A3FF, 0.8f)};

Image& AddLayer(Parent parent, std::string name, const Place& place, std::string_view path,
                Layer layer) {
  Image& image = AddImage(parent, std::move(name), place, path);
  image.sortingOrder = layer;
  return image;
}

// The pictures of Tokens/ that surround a figure share one frame.
Image& AddSurround(Parent parent, std::string name, std::string_view path, Layer layer) {
  return AddLayer(parent, std::move(name), Sized(220, 220), path, layer);
}

// The outline lies on the lowest layer, so only what sticks out around the figure is seen. It is
// returned hidden, for the logic to show.
Object& AddOutline(Object& body, std::string name, const GlowGradient& gradient) {
  Object& outline = AddSurround(body, std::move(name), "Tokens/glow", kGround).GetObject();
  outline.Add<Glow>(gradient);
  return Hidden(outline);
}

// Returns an object in which a unit is a logical pixel, and which animations may move.
Object& AddBody(Object& root, Vec2 reach) {
  // The collider stays on the unscaled root, so its reach is in world units, unlike the sizes of
  // the pictures below it.
  root.Add<Collider>(reach);
  Object& pixels = root.AddChild("Figure");
  pixels.SetScale(kUnitsPerPixel);
  // A second object under the scaled one: an animation can set the scale of the body without
  // overwriting kUnitsPerPixel.
  Object& body = pixels.AddChild("Body");
  AddSurround(body, "Shadow", "Tokens/shadow", kGround);
  return body;
}

struct Bust {
  Image& base;
  Image& face;
  Image& shirt;
};

// Face and shirt use the same place and must be drawn to the same frame to line up. They start
// without a picture, as does the base unless a path is given.
Bust AddBust(Object& body, std::string_view base = {}) {
  const Place portrait = At(0, 19, kPortraitSize.x, kPortraitSize.y);
  return {AddLayer(body, "Base", At(0, -40, 132, 72), base, kBase),
          AddLayer(body, "Face", portrait, {}, kFace),
          AddLayer(body, "Shirt", portrait, {}, kShirt)};
}

// Makes a badge jump when its number changes.
class BumpOnChange : public Component {
public:
  std::array<Handle<Image>, 3> digits;

  // Compares the digit pictures with those of the last frame, so the logic need not announce a
  // change. The first pass only records them, which keeps a new badge from jumping when its number
  // first appears.
  void OnLateUpdate() override {
    const std::array now{digits[0]->sprite, digits[1]->sprite, digits[2]->sprite};
    if (shown_ && now != *shown_) GetObject().Get<Animator>()->Play("Bump");
    shown_ = now;
  }

private:
  // Empty until the first late update.
  std::optional<std::array<Sprite, 3>> shown_;
};

// Fills the three handles passed by reference, which are fields of the token or the keeper. A
// single digit has a larger picture in the middle, and a pair stands 8 to either side of it.
Image& AddStat(Object& body, std::string name, std::string_view picture, float x,
               Handle<Image>& single, Handle<Image>& tens, Handle<Image>& units) {
  Image& badge = AddLayer(body, std::move(name), At(x, kBadgeY, 56, 56), picture, kBadge);
  single = AddLayer(badge, "Single", At(0, 0, 25, 33), {}, kDigit);
  tens = AddLayer(badge, "Tens", At(-8, 0, 22, 29), {}, kDigit);
  units = AddLayer(badge, "Units", At(8, 0, 22, 29), {}, kDigit);
  Object& object = badge.GetObject();
  // The empty clip gives the badge a resting state, so that it moves only when Bump is played.
  Animate(object, Clip()).AddState("Bump", Bump(object));
  object.Add<BumpOnChange>().digits = {single, tens, units};
  return badge;
}

// The skill's name doubles as the object's name and the file name, so "taunt" loads Skills/taunt.
Object& AddSkillMarker(Parent parent, std::string_view skill, Vec2 at = {0, 0}) {
  return AddLayer(parent, std::string(skill), At(at.x, at.y, kMarkerSize, kMarkerSize),
                  fmt::format("Skills/{}", skill), kMarker)
      .GetObject();
}

Object& HiddenWithEntrance(Object& marker) {
  Animate(marker, PopIn(marker));
  return Hidden(marker);
}

void AddMarkers(PlayerToken& token, Object& body) {
  // The shield is on layer -3, behind the base at -2, so it shows around the figure. Its small
  // marker is on layer 4, in front of everything else.
  Image& shield = AddSurround(body, "Taunt", "Tokens/shield", kShield);
  AddSkillMarker(shield, "taunt", {60, 64});
  token.tauntObject = HiddenWithEntrance(shield.GetObject());
  // The figure stands inside the ice: the front is on layer 1, over the shirt at 0, and the back
  // on layer -3, behind the base. The badges at 2 and their digits at 3 stay readable in front.
  Image& ice = AddSurround(body, "Frozen", "Tokens/ice", kIce);
  AddSurround(ice, "Back", "Tokens/ice_back", kShield);
  AddSkillMarker(ice, "freeze", {58, 28});
  token.frozenEffect = HiddenWithEntrance(ice.GetObject());

  // The negative spacing makes the markers overlap by 6, so a second one adds 28 to the height of
  // the column and not 34.
  Object& column = AddColumn(body, "Markers", At(-58, 36, kMarkerSize, 104), -6, anchor::kBottom);
  token.silencedEffect = HiddenWithEntrance(AddSkillMarker(column, "silence"));
  token.doubleStrikeEffect = HiddenWithEntrance(AddSkillMarker(column, "double_strike"));
  token.attackOvertimeEffect = HiddenWithEntrance(AddSkillMarker(column, "attack_over_time"));
  token.defenseOvertimeEffect = HiddenWithEntrance(AddSkillMarker(column, "defense_over_time"));

  Object& redCard =
      AddLayer(body, "Doomed", At(0, 74, 52, 58), "Tokens/red_card", kMarker).GetObject();
  Animate(redCard, Pulse(redCard, 1.15f));
  token.deathIcon = Hidden(redCard);
}

// Three letters swell one after the other.
Clip Snoring(Object& zzz) {
  constexpr float kSeconds = 1.8f;
  Clip clip(kSeconds);
  for (int i = 0; i < 3; ++i) {
    const auto step = static_cast<float>(i);
    // The letters grow and climb to the right: sizes 19, 25 and 31 at (40, 30), (55, 47) and (70,
    // 64).
    const float size = 19 + 6 * step;
    const Place place = At(40 + 15 * step, 30 + 17 * step, size, size);
    Object& letter = AddLayer(zzz, "Z", place, "Tokens/snore", kMarker).GetObject();
    // Starts at 0, 0.3 and 0.6 seconds. The last letter is back at its resting scale at 1.6,
    // within the 1.8 of the loop, so the clip repeats without a jump.
    const float start = 0.3f * step;
    clip.Scale(letter, {{start, 0.85f}, {start + 0.4f, 1.2f}, {start + 1, 0.85f}});
  }
  return clip.Loop();
}

// The body shakes by 9 degrees each way, then tips over and shrinks. It stays opaque for the first
// 0.2 seconds, so the shake is seen before the fade. All three tracks end at 0.4, the length of
// the clip.
Clip Collapse(Object& body) {
  return Clip(0.4f)
      .Rotate(body, {{0, 0}, {0.08f, 9}, {0.16f, -9}, {0.4f, 35, Ease::In}})
      .Scale(body, {{0, 1}, {0.12f, 1.1f}, {0.4f, 0.2f, Ease::In}})
      .Opacity(body, {{0.2f, 1}, {0.4f, 0}});
}

void BuildToken(Object& root) {
  auto& token = root.Add<PlayerToken>();
  root.Add<PlayerAnimationHalfTime>();
  Object& body = AddBody(root, kTokenReach);
  token.outlineObject = AddOutline(body, "Outline", kReady);
  token.importantOutlineObject = AddOutline(body, "RaisedOutline", kOpenToSkill);
  token.userTokenAvailableGradient = kReady;
  token.userTokenTargetableGradient = kOpenToHelp;
  token.enemyTokenOutlineGradient = kAimedAt;
  token.enemyTokenTargetableGradient = kOpenToAttack;

  const Bust bust = AddBust(body);
  token.baseRarity = bust.base;
  token.face = bust.face;
  token.shirt = bust.shirt;
  // The badges mirror each other at -49 and 49.
  token.attackBG = AddStat(body, "Attack", "Cards/attack", -kBadgeX, token.attackValue,
                           token.attackValue_1, token.attackValue_2);
  token.defenseBG = AddStat(body, "Defense", "Cards/defense", kBadgeX, token.defenseValue,
                            token.defenseValue_1, token.defenseValue_2);
  AddMarkers(token, body);

  // Must exist before the animator's states are added, because Snoring puts its letters into it.
  token.zzzObject = Hidden(body.AddChild("Zzz"));
  token.anim = root.Add<Animator>();
  token.anim->AddState("Dazed", Snoring(*token.zzzObject)).OnTrigger("death", "Dying");
  // Collapse acts on the body and leaves the root, which carries the token's position and
  // collider, as it is.
  token.anim->AddState("Dying", Collapse(body));
}

}  // namespace

Template TokenTemplate() {
  return {"Token", BuildToken};
}

// Whether the owner is remote decides the name, the end of the pitch, the base picture and the
// colour for being a possible target: attack for the rival's keeper, help for the user's.
Keeper& AddKeeper(Object& parent, Player& owner) {
  const bool isRivals = owner.IsRemote();
  Object& root = parent.AddChild(isRivals ? "RivalKeeper" : "UserKeeper");
  root.SetLocalPosition({0, isRivals ? pitch::kRivalKeeperY : pitch::kUserKeeperY, kStageDepth});
  auto& keeper = root.Add<Keeper>();
  keeper.owner = owner;
  // A tablet sees more of the stands, and the goals stay where they are.
  keeper.userIPadY = pitch::kUserKeeperY;
  // These repeat the normal heights, so a tablet does not move the keepers.
  keeper.rivalIPadY = pitch::kRivalKeeperY;

  Object& body = AddBody(root, kKeeperReach);
  keeper.outlineObj = AddOutline(body, "Outline", kReady);
  keeper.targetableColor = isRivals ? kOpenToAttack : kOpenToHelp;
  keeper.selectedEnemyColor = kAimedAt;
  keeper.selectedFriendlyColor = kReady;
  const Bust bust =
      AddBust(body, isRivals ? "PlayerImages/base_gk_away" : "PlayerImages/base_gk_home");
  keeper.face = bust.face;
  keeper.shirt = bust.shirt;
  // Health is shown with the defense picture and fills the keeper's defense digits.
  AddStat(body, "Health", "Cards/defense", kBadgeX, keeper.defense, keeper.defense_1,
          keeper.defense_2);
  return keeper;
}

}  // namespace kv
