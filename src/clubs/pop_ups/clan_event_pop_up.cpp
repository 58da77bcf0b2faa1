/*
 * Shows the club event: its texts, the user's own place and score, the ranking with prizes, and a
 * countdown. The page is filled from the JSON given to Init, while the countdown reads the shared
 * clanData on each pass, so it follows the club and not the reply. Init and OnEnable both start
 * the countdown through RestartTimer, which keeps it to a single loop.
 */
#include "clubs/pop_ups/clan_event_pop_up.h"

#include "clubs/club_connection_manager.h"
#include "clubs/time_texts.h"
#include "core/pictures/remote_image_repository.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

ClanEventMemberData::ClanEventMemberData(const Json& node)
    : userName(node["nombre"].Text()),
      goals(node["points"].RequiredInt()),
      position(node["position"].RequiredInt()),
      userID(node["id_usuario"].RequiredInt()),
      coinsPrize(node["prize_coins"].Int()),
      clubName(node["clan"].Text()) {}

void ClanEventPopUpElement::Init(const Data& member) {
  ShowMember(member.userName, member.position, member.userID);
  clubName->text = member.clubName;
  goals->SetNumber(member.goals);
  // A member without a prize has the holder hidden, so the 0 written below does not show.
  prizeHolder->SetActive(member.coinsPrize > 0);
  prizeText->SetNumber(member.coinsPrize);
}

void ClanEventPopUp::Init(const Json& node) {
  BuildRows(node["members"]);
  titleText->text = node["name"].Text();
  rulesText->text = node["rules"].Text();
  rewardAmountText->text = "x" + node["coins"].Text();
  // Until the member has won something there is no prize to show, as on the rows.
  if (const Handle<Object> fact = rewardAmountText->GetObject().Parent()) {
    fact->SetActive(node["coins"].Int() > 0);
  }
  yourPositionText->text = node["position"].Text();
  scoreText->text = node["points"].Text();
  // Without an address the image keeps the sprite it has.
  if (const std::string address = node["event_image"].Text(); !address.empty()) {
    RemoteImageRepository::GetRemoteImage(address, Bind(this, &ClanEventPopUp::SetImage));
  }
  RestartTimer();
}

void ClanEventPopUp::SetImage(const Sprite& picture) {
  if (picture) eventImage->sprite = picture;
}

void ClanEventPopUp::RestartTimer() {
  // OnEnable may have started a loop just before Init gets here; unless it is stopped, two would
  // write the same label.
  timerUpdater.Stop();
  timerUpdater = StartRoutine(UpdateTimer());
}

Routine ClanEventPopUp::UpdateTimer() {
  while (true) {
    // Outside a club the label keeps its last text, but the loop goes on and resumes once there is
    // a club again.
    if (const auto& club = ClubConnectionManager::clanData) {
      timer->text = DurationWithSeconds(static_cast<int>(club->EventSecondsLeft()));
    }
    co_await Seconds(1);
  }
}

}  // namespace kv
