// The section in which the user leafs through the divisions.
#include "home/divisions/division_object_script.h"
#include "home/divisions/division_section.h"
#include "home/divisions/popup_division_script.h"
#include "scenes/collection/card_pop_ups.h"
#include "scenes/collection/card_widget.h"
#include "scenes/home/home_parts.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

// Both pages move and fade within this time, and settingsAfterMove is called at its end, so
// changing it keeps the three in step.
constexpr float kSlideSeconds = 0.45f;
// The stadium, its glow, name, pills, star counter and arrows are all placed from this x, so the
// left half of a page moves as one. The card shelf at x 384 does not follow it.
constexpr float kStadiumX = -240;
// The number of cells in the info popup, and so the length that boxImages and boxCardNumberTexts
// both reach.
constexpr int kBoxKinds = 5;
constexpr float kCardWidth = 92;

// Both pills take the same place and start hidden. The logic holds each as a whole object, so one
// can be shown in the other's stead without moving anything; showing both would lay one over the
// other.
void AddMarkers(DivisionObjectScript& logic, Object& page) {
  const Place place = At(kStadiumX, -226, 260, 40);
  logic.actualStadium = Hidden(
      AddPill(page, "Current", place, Tone::Green, {"division", "here", "YOU ARE HERE"}).object);
  Object& locked =
      AddPill(page, "Locked", place, Tone::Grey, {"division", "locked", "LOCKED"}).object;
  AddIcon(locked, "Lock", On(anchor::kLeft, 12, 4, 56, 56), "Icons/Lock");
  logic.lockedStadium = Hidden(locked);
}

// One set of card options gives the size of the grid's cells and both card templates, so a change
// of width here reaches all three. The grid's content, not the shelf, is what the logic gets as
// the parent for cards.
void AddCardShelf(DivisionObjectScript& logic, Object& page) {
  Object& shelf =
      AddPanel(page, "Cards", At(384, -50, 476, 540).Pivot({0.5f, 0.54f}), Surface::Dark);
  AddHeading(shelf, {"division", "cards", "Cards to win"});
  logic.cardPositioningParent = shelf;
  CardWidgetOptions card{
      .role = CardWidgetOptions::Role::Division, .width = kCardWidth, .showsLevel = false};
  logic.cardParent =
      AddScrollGrid(shelf, "Grid", Stretch(10, 56, 10, 12), CardWidgetSize(card), {16, 14}).content;
  logic.cardLineupPrefab = CardWidgetTemplate(card);
  // Only `locked` differs from the options used just above, so locked and unlocked cards have the
  // same role and width and can stand in one grid.
  card.locked = true;
  logic.cardLineupLockedPrefab = CardWidgetTemplate(card);
}

// Called twice, for the page in view and the one that slides in. Each page has its own logic,
// stadium and shelf, but both are given the same `cache` and `handOver`, so whatever one page puts
// there is within reach of the other.
Object& AddPage(Object& browser, std::string name, Object& cache, Object& handOver) {
  Object& page = AddBox(browser, std::move(name));
  auto& logic = page.Add<DivisionObjectScript>();
  logic.extraStadiumsParent = cache;
  logic.mainStadium = handOver;
  AddGlow(page, "Glow", At(kStadiumX, -30, 900, 600), kBlue.WithAlpha(0.6f));
  // A box without size, serving as the point that a stadium hangs from. Its scale shrinks whatever
  // is put under it to nine tenths.
  logic.stadiumParent = AddBox(page, "Stadium", At(kStadiumX, -20, 0, 0));
  logic.stadiumParent->SetScale(0.9f);
  // The ribbon and the division pill are made without words; the logic keeps their labels so that
  // the text can be set for the division on show.
  logic.stadiumName = AddRibbon(page, "Name", At(kStadiumX, 210, 560, 72), Tone::Navy, {});
  logic.stadiumDivision = AddPill(page, "Division", At(kStadiumX, 254, 260, 32), Tone::Blue).label;
  AddMarkers(logic, page);
  AddText(page, "Needed", At(kStadiumX - 220, -296, 200, 26), kLabel.Right().Tinted(kMist),
          {"division", "stars_needed", "Stars needed"});
  logic.stadiumStarValue =
      AddCounter(page, "Stars", At(kStadiumX - 30, -296, 140, 42), "Icons/Star").label;
  AddCardShelf(logic, page);
  return page;
}

// The arrows belong to the browser and not to a page, so they stay in place while the pages slide.
// With the stadium at x -240 they stand at -572 and 92, equally far to either side of the name.
// They start hidden and are returned for the manager to keep.
Object& AddArrows(Object& browser, DivisionSection& section) {
  Object& arrows = Hidden(AddBox(browser, "Arrows"));
  AddIconButton(arrows, "Lower", At(kStadiumX - 332, 210, 72, 76), Tone::Gold, "Icons/ArrowLeft")
      .OnClick(section, &DivisionSection::MoveLeft);
  AddIconButton(arrows, "Better", At(kStadiumX + 332, 210, 72, 76), Tone::Gold, "Icons/ArrowRight")
      .OnClick(section, &DivisionSection::MoveRight);
  return arrows;
}

Label& AddPayment(Object& body, std::string name, float x, const Words& caption) {
  Object& well = AddWell(body, std::move(name), Top(x, 8, 380, 96));
  AddText(well, "Caption", AlongTop(10, 22, kGap), kCaption.Upper(), caption);
  return AddIconText(well, "Amount", AlongBottom(12, 46, kGap), "Icons/Cash", kTitle).label;
}

// Builds the popup hidden and without a title, and leaves its title, amounts, pictures and counts
// with PopupDivisionScript to fill. The close button goes to the browser's manager, not to the
// popup's own logic.
Object& AddDivisionInfo(DivisionSectionManager& browser, Object& layer) {
  const auto popup = AddPopup(layer, "DivisionInfo", {820, 420}, {});
  popup.close->AddClick(browser, &DivisionSectionManager::closePopUp);
  auto& logic = popup.object.Add<PopupDivisionScript>();
  logic.title = popup.title;
  // The two wells lie 392 apart and are 380 wide, which leaves a gap of 12 between them.
  logic.cashValue = AddPayment(popup.body, "Win", -196, {"division", "cash_win", "For a win"});
  logic.cashMaxValue = AddPayment(popup.body, "Limit", 196, {"division", "cash_limit", "At most"});
  Object& well = AddWell(popup.body, "Boxes", Stretch(0, 116, 0, 0));
  AddText(well, "Caption", AlongTop(12, 22), kCaption.Upper(),
          {"division", "boxes", "Cards in each box"});
  Object& row = AddRow(well, "Row", Stretch(0, 36, 0, 8), 6);
  // Each turn adds one picture and one count, so the same index in both lists means the same cell.
  // Five cells of 144 and four gaps of 6 take 744 of the popup's 820; a sixth cell would not fit.
  for (int kind = 0; kind < kBoxKinds; ++kind) {
    Object& cell = AddBox(row, "Box", Sized(144, 172));
    logic.boxImages.emplace_back(AddIcon(cell, "Picture", Top(0, 0, 144, 124)));
    logic.boxCardNumberTexts.emplace_back(
        AddCounter(cell, "Cards", Bottom(4, 4, 100, 34), "Icons/Cards").label);
  }
  return Hidden(popup.object);
}

// The card popup closes through the same closePopUp as the division info, so that method has to
// cope with either being open.
void WireCardInfo(DivisionSectionManager& browser, const CardInfoParts& popUp) {
  browser.popUpPlayerInfo = popUp.object;
  browser.closeButton = popUp.closeButton.GetObject();
  browser.closeButtonChat = popUp.closeButtonChat.GetObject();
  popUp.closeButton.AddClick(browser, &DivisionSectionManager::closePopUp);
}

// The second page comes in from `side`, and waits there out of sight between slides.
Clip Slide(DivisionSection& section, Object& first, Object& second, float side) {
  // For side 1 the first page goes from 0 to minus one screen width while the second comes from
  // plus one to 0. Side -1 mirrors both.
  const float away = side * kScreenWidth;
  // The fades overlap instead of crossing: the second page is opaque by 0.225 seconds, and only
  // then does the first begin to fade, so the view never dims midway. The call comes at 0.45, when
  // the second page has reached the middle.
  return Clip(kSlideSeconds)
      .X(first, {{0, 0}, {kSlideSeconds, -away}})
      .X(second, {{0, away}, {kSlideSeconds, 0}})
      .Opacity(first, {{kSlideSeconds / 2, 1}, {kSlideSeconds, 0}})
      .Opacity(second, {{0, 0}, {kSlideSeconds / 2, 1}})
      .Call(kSlideSeconds, Bind(section, &DivisionSection::settingsAfterMove));
}

// The section's object must already carry an Animator, since the pointer is used without a check.
// The pages must share a parent that can be faded in, as the fade is attached to it.
void AddSlides(DivisionSection& section, Object& first, Object& second) {
  // The pose between slides: the first page in the middle, the second two screen widths away and
  // transparent. The fade-in below keeps its own copy, because this local is gone by the time it
  // plays.
  const Clip rest = Clip()
                        .X(first, {{0, 0}})
                        .X(second, {{0, 2 * kScreenWidth}})
                        .Opacity(first, {{0, 1}})
                        .Opacity(second, {{0, 0}});
  // Puts the pages into that pose at once, without waiting for the animator's first step.
  rest.Sample(0);
  Animator& animator = *section.GetObject().Get<Animator>();
  animator.AddState("Idle", rest);
  animator.AddState("SlidingLeft", Slide(section, first, second, -1));
  animator.AddState("SlidingRight", Slide(section, first, second, 1));
  // The triggers work from whatever state is current, so a move or a return to rest can cut a
  // slide short. MoveOut and Idle both lead to the rest pose.
  animator.AnyState()
      .OnTrigger("Idle", "Idle")
      .OnTrigger("MoveOut", "Idle")
      .OnTrigger("MoveLeft", "SlidingLeft")
      .OnTrigger("MoveRight", "SlidingRight");
  // The back key leaves without a trigger, perhaps in the middle of a slide.
  Animate(*first.Parent(), FadeIn(*first.Parent()).Call(0, [rest] { rest.Sample(0); }));
}

}  // namespace

// The order matters here: the holders come before the pages that are given them, the popup layer
// before the popups inside it, and the slides last, since they need both pages.
void AddDivisionBrowser(const HomeShell& shell) {
  DivisionSection& section = shell.division.logic;
  // Beside the panel, which is still hidden when the section wakes the browser.
  Object& object = Hidden(AddBox(shell.division.object, "Browser"));
  auto& browser = object.Add<DivisionSectionManager>();
  // Section and manager each keep a link to the other: the arrows call the section, while the
  // buttons for the popups call the manager.
  section.dsm = browser;
  browser.divSection = section;
  // Both pages receive this holder and the next one. They are hidden, so a stadium parked in them
  // does not show.
  Object& cache = Hidden(object.AddChild("Cache"));
  Object& handOver = Hidden(object.AddChild("HandOver"));
  browser.extraStadiumsParent = cache;
  browser.mypanel = AddPage(object, "Page", cache, handOver);
  browser.mypanel2 = AddPage(object, "NextPage", cache, handOver);
  // AddPage has filled this field by now. The manager starts with the shelf of the first page.
  browser.cardParent = browser.mypanel->Get<DivisionObjectScript>()->cardParent;
  browser.arrowsParent = AddArrows(object, section);
  AddButton(object, "Rewards", At(kStadiumX + 200, -296, 230, 60), Tone::Blue,
            {"division", "rewards", "Rewards"}, "Icons/Info")
      .OnClick(browser, &DivisionSectionManager::openDivisionInfo);
  // The layer is hidden and so is the division info within it, so both have to be shown before the
  // user sees the popup. This field must be set before the next line, which reads it.
  browser.popUpPlayerInfoParent = Hidden(AddBox(shell.popUps, "DivisionPopUps"));
  browser.popUpDivisionInfo = AddDivisionInfo(browser, *browser.popUpPlayerInfoParent);
  WireCardInfo(browser, CardInfoPopUp(shell));
  AddSlides(section, *browser.mypanel, *browser.mypanel2);
}

}  // namespace kv
