/*
 * Builds the pop-up of the season's ranks from a "Ranking" reply, and a second pop-up with the
 * contents of one rank's box. Init makes a row for each tier first and then fills in the user's
 * own rank, because its name and box are looked up in those rows. Each row keeps a copy of its
 * tier and passes the box back to the manager to be shown.
 */
#include "home/seasons/season_rank_manager.h"

#include "core/display/display.h"
#include "core/pictures/card_image_helper.h"
#include "core/sections/section_manager.h"
#include "home/seasons/season_countdown.h"
#include "platform/data/json.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

// Each guarantee's line is the parent of its amount.
void ShowGuaranteeOnItsLine(const Handle<Label>& amount, int count) {
  ShowGuarantee(amount->GetObject().Parent(), amount, count);
}

}  // namespace

SeasonRankData::SeasonRankData(const Json& tier)
    : stars(tier["min_points"].RequiredInt()),
      rankName(tier["nombre"].Text()),
      rankNumber(tier["id"].RequiredInt()),
      isMine(tier["owner"].RequiredInt() == 1),
      box_data(BoxData::ReadDisplayBox(tier["box"], tier["box"]["level"].RequiredInt(), 0)) {}

void SeasonRankElement::Init(const SeasonRankData& tier) {
  const auto ranks = SeasonRankManager::instance;
  data = tier;
  rankName->text = data.rankName;
  rankStars->SetNumber(data.stars);
  if (data.rankNumber == ranks->yourRank) bgCell->sprite = ranks->userCellImage;
  rankImage->sprite = ranks->GetSpriteByRank(data.rankNumber);
  boxImage->sprite = CardImageHelper::GetBox(data.box_data.type);
}

void SeasonRankElement::OpenBoxPopUp() {
  SeasonRankManager::instance->LoadPopUpBox(data.box_data, boxImage->sprite, data.rankNumber);
}

void SeasonRankManager::Init(const Json& rawData) {
  ClearList();
  for (const Json& tier : rawData["ranges"]) membersData.emplace_back(tier);
  // Set before the rows are made, since each row compares its number with it to pick the user's
  // background.
  yourRank = rawData["info"]["max_range"].RequiredInt();
  for (const SeasonRankData& tier : membersData) CreateElement(tier);
  // The countdown loops without end, so a second Init would otherwise leave two routines writing
  // to the same label.
  timerUpdater.Stop();
  timerUpdater = StartRoutine(RunSeasonCountdown(timer));
  yourRankImage->sprite = GetSpriteByRank(yourRank);
  SetMyRewardImage();
  SetYourRankName();
  // Rank 0 is no rank. If no tier has that number, GetMyBoxType falls back to Amateur, a box the
  // user has not earned, so the picture is hidden.
  yourRewardImage->GetObject().SetActive(yourRank != 0);
}

void SeasonRankManager::ClearList() {
  // The row objects are destroyed while the list still refers to them; clearing the list alone
  // would leave them in the scene.
  for (const auto& row : elementList) row->GetObject().Destroy();
  elementList.clear();
  membersData.clear();
}

void SeasonRankManager::CreateElement(const SeasonRankData& data) {
  const auto row = Instantiate(elementPrefab, membersHolder).Get<SeasonRankElement>();
  row->Init(data);
  elementList.push_back(row);
}

void SeasonRankManager::SetMyRewardImage() {
  yourRewardImage->sprite = CardImageHelper::GetBox(GetMyBoxType());
}

void SeasonRankManager::SetYourRankName() {
  const auto row = RowOf(yourRank);
  yourPositionText->text = row ? row->data.rankName : "-";
}

void SeasonRankManager::LoadPopUpBox(const BoxData& box, Sprite picture, int rankNumber) {
  popUpBoxImage->sprite = std::move(picture);
  if (const auto row = RowOf(rankNumber)) popUpBoxDivision->text = row->data.rankName;
  popUpBoxCashAmount->text = box.possibleCashPrize;
  popUpBoxCardsAmount->text = TimesText(box.totalCards);
  ShowGuaranteeOnItsLine(popUpBoxAmountEpicCards,
                         box.GetPossibleCardPrizeByRarity(CardRarity::Epic));
  ShowGuaranteeOnItsLine(popUpBoxAmountRareCards,
                         box.GetPossibleCardPrizeByRarity(CardRarity::Rare));
  ShowGuaranteeOnItsLine(popUpBoxAmountLegendaryCards,
                         box.GetPossibleCardPrizeByRarity(CardRarity::Legendary));
  SetBoxShown(true);
}

void SeasonRankManager::OpenMyBoxRewardPopUp() {
  // A user without a row has no box to show, so nothing opens.
  if (const auto row = RowOf(yourRank)) row->OpenBoxPopUp();
}

Sprite SeasonRankManager::GetSpriteByRank(int rank) const {
  // std::ssize is signed, so a negative rank compares correctly. With 4 badges, ranks 0 to 3 have
  // a picture, while -1 and 4 have none.
  return rank >= 0 && rank < std::ssize(rankImages) ? rankImages[rank] : nullptr;
}

BoxType SeasonRankManager::GetMyBoxType() const {
  const auto row = RowOf(yourRank);
  return row ? row->data.box_data.type : BoxType::Amateur;
}

// Goes by the tier that the reply marks with "owner" 1, not by yourRank, and gives 0 when no tier
// is marked.
int SeasonRankManager::GetMyRank() const {
  const auto mine = std::ranges::find_if(membersData, &SeasonRankData::isMine);
  return mine == membersData.end() ? 0 : mine->rankNumber;
}

// Searches the rows and not membersData, so it finds nothing until CreateElement has run.
Handle<SeasonRankElement> SeasonRankManager::RowOf(int rankNumber) const {
  for (const auto& row : elementList) {
    if (row->data.rankNumber == rankNumber) return row;
  }
  return nullptr;
}

void SeasonRankManager::SetShown(bool shown) {
  SectionManager::canSwipeSection = !shown;
  holder->SetActive(shown);
  darkBg->SetActive(shown);
}

// Leaves swiping alone, so closing the box does not allow swiping while the ranks are still open
// beneath it.
void SeasonRankManager::SetBoxShown(bool shown) {
  popUpBoxHolder->SetActive(shown);
  darkBgBox->SetActive(shown);
}

}  // namespace kv
