/*
 * Builds two views of a card's growth: a well of rows with the changes of the next level, and a
 * full-screen carousel that shows one card at several levels. The logic components create rows and
 * dots themselves, so they are handed templates, each a name with a builder function. A builder
 * adds its logic component first and then fills that component's handles with the pictures and
 * labels it makes. The small components at the top react to presses and to the number of rows.
 */
#include "scenes/collection/progression_views.h"

#include "collection/progression/progression_carousel.h"
#include "collection/progression/progression_elements_manager.h"
#include "collection/progression/progression_rows.h"
#include "core/sections/swipe_lock.h"
#include "scenes/collection/collection_look.h"
#include "scenes/kit/kit.h"
#include "scenes/match/card_templates.h"
#include "scenes/match_view/match_views.h"

namespace kv {

using namespace kit;

namespace {

constexpr Vec2 kRowSize{268, 68};
constexpr float kLoneRowScale = 1.7f;
constexpr float kCarouselY = 10;

// Explains its row's effect for as long as it is held.
class HoldForInfo : public PointerTarget {
public:
  // Taken as the base ProgressionSkill, so that both kinds of skill row can share this component.
  explicit HoldForInfo(ProgressionSkill& row) : row_(row) {}

  void OnPress() override { row_->OpenEffectInfo(); }
  void OnRelease() override { row_->CloseEffectInfo(); }
  // A row that is switched off while held may get no release, and its explanation would stay open.
  // This also runs when nothing was held, because no press is recorded. The handle is tested
  // because the row's logic can be gone first when the whole object is torn down.
  void OnDisable() override {
    if (row_) row_->CloseEffectInfo();
  }

private:
  Handle<ProgressionSkill> row_;
};

// Fills the well however few rows there are: one alone is enlarged.
class RowFit : public Component {
public:
  // Counts again each frame, so whoever adds or removes rows need not report it. One row gets one
  // column and scale 1.7, which makes 268 x 68 appear as about 456 x 116. Two or more rows, or
  // none, get two columns at scale 1. The object must carry a GridLayout.
  void OnLateUpdate() override {
    const bool alone = GetObject().ChildCount() == 1;
    GetObject().Get<GridLayout>()->columns = alone ? 1 : 2;
    GetObject().SetScale(alone ? kLoneRowScale : 1);
  }
};

void AddRowSurface(Object& row) {
  row.SetSize(kRowSize);
  AddPanel(row, "Row", Stretch(), Surface::Row);
}

// A picture, and beside it its number.
void AddValue(Object& row, float x, Color color, Handle<Image>& icon, Handle<Label>& number) {
  // The picture goes 26 left of `x` and the number 26 right of it: for x = -72 they land at -98
  // and -46. Both handles are references to the caller's fields, so they are set when this
  // returns.
  icon = AddIcon(row, "Icon", At(x - 26, 0, 48, 48));
  number = AddText(row, "Number", At(x + 26, 0, 50, 40), kTitle.Tinted(color));
}

void AddChange(Object& row, Handle<Image>& icon, Handle<Label>& number, Handle<Image>& newIcon,
               Handle<Label>& newNumber) {
  AddRowSurface(row);
  AddValue(row, -72, kWhite, icon, number);
  AddIcon(row, "Becomes", At(-2, 0, 32, 32), "Icons/Becomes");
  AddValue(row, 74, kBoosted, newIcon, newNumber);
}

// As on a card.
void PutOnBadge(Label& number, Image& badge, float x) {
  // Gives both the same `x` and so replaces the side-by-side places from AddValue. The number was
  // added after its picture and therefore lies on top of it.
  At(x, 0, 64, 64).ApplyTo(badge.GetObject());
  At(x, 0, 36, 40).ApplyTo(number.GetObject());
}

void BuildStatRow(Object& row) {
  auto& logic = row.Add<ProgressionStat>();
  AddChange(row, logic.currentBgIcon, logic.numberText, logic.newBgIcon, logic.newNumberText);
  // Must follow AddChange, which fills the handles dereferenced here. The badges stand 56 to
  // either side of the arrow at -2: -2 - 56 = -58 and -2 + 56 = 54.
  PutOnBadge(*logic.numberText, *logic.currentBgIcon, -58);
  PutOnBadge(*logic.newNumberText, *logic.newBgIcon, 54);
}

void BuildExistingSkillRow(Object& row) {
  auto& logic = row.Add<ProgressionExistingSkill>();
  AddChange(row, logic.skillIcon, logic.numberText, logic.newSkillIcon, logic.newNumberText);
  row.Add<HoldForInfo>(logic);
}

void BuildNewSkillRow(Object& row) {
  auto& logic = row.Add<ProgressionNewSkill>();
  AddRowSurface(row);
  AddPill(row, "New", At(-64, 0, 90, 32), Tone::Green, {"lineups", "new_card", "NEW"});
  AddValue(row, 54, kBoosted, logic.skillIcon, logic.numberText);
  // This picture shares its spot with the number, which AddValue puts at 54 + 26 = 80, so showing
  // both at once would overlap them.
  logic.targetObject = AddIcon(row, "Target", At(80, 0, 40, 40), "Icons/Person").GetObject();
  row.Add<HoldForInfo>(logic);
}

void BuildDot(Object& dot) {
  dot.SetSize({18, 18});
  dot.Add<Image>(RequirePicture("Kit/Disc"));
}

// From the far left to the far right. Later ones lie on top, so the centre comes last.
void AddSlots(ProgressionCarousel& logic, Object& stage) {
  // A slot has no size. What it offers is a position, a scale and an opacity. `share` is a
  // fraction of the centre's scale: 0.75 gives 1.35 and 0.5 gives 0.9.
  const auto add = [&](std::string name, float x, float share, float opacity) -> Object& {
    constexpr float kCenterScale = 1.8f;
    Object& slot = AddBox(stage, std::move(name), At(x, kCarouselY, 0, 0));
    slot.SetScale(kCenterScale * share);
    slot.Add<Group>().opacity = opacity;
    return slot;
  };
  logic.leftleftPos = add("FarLeft", -560, 0.5f, 0.3f);
  logic.rightrightPos = add("FarRight", 560, 0.5f, 0.3f);
  logic.leftPos = add("Left", -330, 0.75f, 1);
  logic.rightPos = add("Right", 330, 0.75f, 1);
  logic.centerPos = add("Center", 0, 1, 1);
}

void AddCarouselControls(ProgressionCarousel& logic, Object& stage) {
  // The left arrow runs MoveRight and the right arrow MoveLeft: to bring the left neighbour to the
  // centre, the cards have to travel right.
  logic.leftButton =
      AddIconButton(stage, "Lower", At(-540, kCarouselY, 76, 84), Tone::Blue, "Icons/ArrowLeft")
          .OnClick(logic, &ProgressionCarousel::MoveRight)
          .object;
  logic.rightButton =
      AddIconButton(stage, "Higher", At(540, kCarouselY, 76, 84), Tone::Blue, "Icons/ArrowRight")
          .OnClick(logic, &ProgressionCarousel::MoveLeft)
          .object;
  AddIconButton(stage, "Close", At(540, 280, 64, 66), Tone::Red, "Icons/Close")
      .OnClick(logic, &ProgressionCarousel::Close);

  logic.levelText = AddRibbon(stage, "Level", At(0, 280, 400, 76), Tone::Green, {});
  // The ribbon's picture is on the parent of its label. Both tones are looked up now, so that the
  // logic has them at hand to swap.
  logic.levelLabelBg = logic.levelText->GetObject().Parent()->Get<Image>();
  logic.greenLevel = TonedPicture("Ribbon", Tone::Green);
  logic.greyLevel = TonedPicture("Ribbon", Tone::Grey);

  logic.dotsHolder = AddRow(stage, "Dots", At(0, -262, 600, 24), 14);
  logic.dotPrefab = {"Dot", BuildDot};
  logic.green = kGreen;
  logic.white = kWhite;
  logic.grey = kSlate;
}

}  // namespace

ProgressionElementsManager& AddNextLevelRows(Object& parent, const Place& place) {
  Object& well = AddWell(parent, "NextLevel", place);
  AddHeading(well, {"lineups", "next_level", "Next level"});
  auto& logic = well.Add<ProgressionElementsManager>();
  // The inset of 52 at the top keeps the rows clear of the heading. RowFit goes on the grid
  // itself, because it counts its own object's children and changes the GridLayout beside it.
  logic.progressionHolder = AddGrid(well, "Rows", Stretch(8, 52, 8, 8), kRowSize, {10, 8});
  logic.progressionHolder->Get<GridLayout>()->gravity = anchor::kCenter;
  logic.progressionHolder->Add<RowFit>();
  logic.topLevelNote =
      AddIconText(well, "TopLevel", At(0, -12, 480, 48), "Icons/Crown", kHeading.Tinted(kGold),
                  {"lineups", "top_level", "This card is at its best!"})
          .object;
  logic.statProgressionElement = {"StatRow", BuildStatRow};
  logic.doubleProgressionElementPrefab = {"ExistingSkillRow", BuildExistingSkillRow};
  logic.singleProgressionElementPrefab = {"NewSkillRow", BuildNewSkillRow};
  return logic;
}

void AddEffectInfo(Object& layer) {
  Object& info = AddFromTemplate(AddCanvas(layer, "EffectInfo", kAboveCardPopUpOrder),
                                 SkillInfoPopUpTemplate(false));
  // Overwrites just the horizontal offset; the vertical one stays as the template set it.
  info.anchoredPosition.x = -320;
}

void AddLevelCarousel(Object& layer) {
  Object& object = AddCanvas(layer, "Carousel", kAboveCardPopUpOrder);
  auto& logic = object.Add<ProgressionCarousel>();
  // The logic sits on the canvas and only this child is hidden, so the component stays active
  // while the carousel is closed. The SwipeLock is inside the holder and is therefore active only
  // while the carousel is open.
  Object& holder = Hidden(AddBox(object, "Holder"));
  AddBackdrop(holder).GetObject().Add<SwipeLock>();
  AddRays(holder, "Rays", At(0, kCarouselY, 860, 860), kSky.WithAlpha(0.25f));
  Animate(holder, FadeIn(holder));
  logic.holder = holder;
  logic.cardPrefab = BigCardTemplate(false);
  logic.magicCardPrefab = BigMagicTemplate(false);
  // Slots come before the controls, so that the buttons lie above the cards, and after the
  // backdrop and rays, which stay behind them.
  AddSlots(logic, holder);
  AddCarouselControls(logic, holder);
}

}  // namespace kv
