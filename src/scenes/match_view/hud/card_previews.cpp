/*
 * Builds two hidden card previews on one shared holder, and the template for the pop-up that lists
 * skills. The holder's PreviewMagicCard gets the objects, faces and level labels of both cards,
 * and it sits on the holder because that stays unhidden while the cards do not. The pop-up nests
 * one template in another: its root gets a column, and the prefab then builds each row that goes
 * into it.
 */
#include "scenes/match_view/hud/card_previews.h"

#include "match_view/hud/preview_magic_card.h"
#include "match_view/hud/skill_info_element.h"
#include "match_view/hud/skill_info_pop_up.h"
#include "scenes/kit/card_face.h"
#include "scenes/kit/kit.h"
#include "scenes/match_view/match_views.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kPreviewWidth = 172;
constexpr Vec2 kSkillRow{270, 88};
// Minus one on both x and y is a half turn and not a mirror: a point at (3, 2) goes to (-3, -2),
// so text keeps its reading direction.
constexpr Vec3 kHalfTurn{-1, -1, 1};

struct Preview {
  Object& object;
  CardView face;
  Label& level;
};

Preview AddPreview(Object& holder, std::string name) {
  Object& object = Hidden(AddBox(holder, std::move(name), TopRight(118, 22, kPreviewWidth, 240)));
  Animate(object, PopIn(object));
  const CardView face = AddCardFace(object, CardLayout::Full, kPreviewWidth);
  return {object, face,
          AddPill(object, "Level", On(anchor::kBottom, 0, 2, 84, 26), Tone::Navy).label};
}

void BuildSkillRow(Object& root, bool turned) {
  Sized(kSkillRow.x, kSkillRow.y).ApplyTo(root);
  Object& panel = AddPanel(root, "Panel", Stretch(), Surface::Dark);
  // The turn goes on the panel, so the icon and both texts turn with it as its children, and the
  // scale of the row's root is left alone.
  if (turned) panel.localScale = kHalfTurn;
  auto& row = root.Add<SkillInfoElement>();
  row.icon = AddIcon(panel, "Icon", Left(10, 0, 52, 52));
  row.title = AddText(panel, "Title", Stretch(70, 9, 10, 56), kLabel.Left().Tinted(kGold));
  row.description = AddText(panel, "Description", Stretch(70, 32, 10, 8), kBody.Sized(15).Left());
}

void BuildSkillPopUp(Object& root, bool turned) {
  // The rows of a turned pop-up are also enlarged, which a column does not allow for.
  const float spacing = turned ? 26 : 8;
  Object& rows = AddColumn(root, "Rows", Sized(kSkillRow.x, 0), spacing, anchor::kTop);
  if (turned) rows.localScale = kHalfTurn;  // Keeps the first effect on top.
  auto& popUp = root.Add<SkillInfoPopUp>();
  popUp.verticalLayoutParent = rows;
  // `turned` is captured by value, because rows are built from this prefab after the function has
  // returned.
  popUp.elementPrefab = {"SkillInfoElement", [turned](Object& row) { BuildSkillRow(row, turned); }};
}

}  // namespace

void AddCardPreviews(Object& hud) {
  Object& holder = AddBox(hud, "Previews");
  auto& logic = holder.Add<PreviewMagicCard>();

  const Preview magic = AddPreview(holder, "MagicPreview");
  logic.card = magic.object;
  logic.levelMagic = magic.level;
  logic.magic = magic.face;

  const Preview player = AddPreview(holder, "PlayerPreview");
  logic.playerCard = player.object;
  logic.levelPlayer = player.level;
  logic.player = player.face;
  logic.playerYellowDesc()->color = kGold;
}

Template SkillInfoPopUpTemplate(bool turned) {
  return {"SkillInfoPopUp", [turned](Object& root) { BuildSkillPopUp(root, turned); }};
}

}  // namespace kv
