/*
 * Lists the clubs that a search finds and lets the user join one. RefreshClanList and Search only
 * send the request; the rows appear when Init is given the clubs. OnEnable has to run before
 * either, as it finds the service they use.
 */
#include "clubs/lobby/clan_search_manager.h"

#include "clubs/club_connection_manager.h"
#include "clubs/club_lookups.h"
#include "clubs/club_services.h"
#include "core/pictures/remote_image_repository.h"
#include "core/sections/section_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"

namespace kv {

ClanSearchResultData::ClanSearchResultData(const Json& node)
    : clanName(node["nombre"].Text()),
      numMembers(node["num_usuarios"].Text() + "/" + node["max_member"].Text()),
      stars(node["min_stars"].RequiredInt()),
      canJoin(node["can_join"].Bool()),
      clubID(node["id"].RequiredInt()),
      imageUrl(node["image_url"].Text()) {}

void ClanSearchResultElement::Init(const Data& result) {
  data = result;
  crest->sprite = CrestOfClub(result.clubID);
  // Hidden until its picture arrives, so the crest shows meanwhile and no earlier picture is left
  // over it.
  img->GetObject().SetActive(false);
  joinButton->SetActive(result.canJoin);
  clanName->text = result.clanName;
  memeberCount->text = result.numMembers;
  stars->SetNumber(result.stars);
  if (result.imageUrl.empty()) return;
  RemoteImageRepository::GetRemoteImage(result.imageUrl,
                                        Bind(this, &ClanSearchResultElement::ShowPicture));
}

// The download may end when the row is no longer running, and then nothing is touched. A null
// picture keeps the image hidden, which leaves the crest in view.
void ClanSearchResultElement::ShowPicture(const Sprite& picture) {
  if (!IsRunning()) return;
  img->sprite = picture;
  img->GetObject().SetActive(picture != nullptr);
}

void ClanSearchResultElement::JoinButton() {
  if (const auto services = Find<ClubServices>()) services->JoinClub(data.value().clubID);
}

void ClanSearchManager::OnEnable() {
  serv = Find<ClubServices>();
  // The text is kept while there are rows, so that it still matches them.
  if (elementList.empty()) ClearSearchText();
  const bool hasClan = ClubConnectionManager::clanData != nullptr;
  // Refreshes only when the user has gained or lost a club since the last activation. hadClan
  // starts as false, so a first activation without a club requests nothing.
  if (std::exchange(hadClan, hasClan) != hasClan) RefreshClanList();
}

void ClanSearchManager::RefreshClanList() {
  if (!SectionManager::currentSection.As<ChatSection>()) return;
  ClearRows();
  // The list is empty now only because the answer is pending, so the notice waits for Init.
  emptyNotice->SetActive(false);
  serv->SearchClub("");
}

void ClanSearchManager::Search() {
  serv->SearchClub(searchImputField->Text());
}

void ClanSearchManager::ClearSearchText() {
  searchImputField->SetText("");
}

void ClanSearchManager::Init(const Json& clubs) {
  BuildRows(clubs);
  emptyNotice->SetActive(elementList.empty());
}

}  // namespace kv
