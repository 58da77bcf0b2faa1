/*
 * Shows a club's details and a row for each member, and lets the user expel a member or leave.
 * Init sets the static isCaptain, which the rows consult before they offer their kick button.
 * Expelling and leaving both ask through an accept and cancel overlay first, and the request goes
 * to ClubServices from the callback given to it.
 */
#include "clubs/pop_ups/clan_info_pop_up.h"

#include "clubs/club_connection_manager.h"
#include "clubs/club_lookups.h"
#include "clubs/club_services.h"
#include "core/overlays/ui_overlay_manager.h"
#include "core/translations/i18n_dictionary.h"
#include "core/user/user.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

// The reply carries experience, not a level; the level is worked out from it here, once, and then
// stored.
ClanMemberData::ClanMemberData(const Json& node)
    : userName(node["nombre"].Text()),
      stars(node["stars"].RequiredInt()),
      level(User::GetRivalLevelFromExp(node["experience"].RequiredInt())),
      donatedAmount(node["donation"].RequiredInt()),
      isCaptain(node["is_captain"].Bool()),
      position(node["position"].RequiredInt()),
      userID(node["id"].RequiredInt()) {}

void ClanInfoPopUpElement::Init(const Data& member) {
  // The row keeps its own copy, because the kick button and the overlay's callback need the user's
  // id after Init has returned.
  data = member;
  ShowMember(member.userName, member.position, member.userID);
  rank->text = RankText(member.isCaptain);
  level->SetNumber(member.level);
  donatedAmount->SetNumber(member.donatedAmount);
  stars->SetNumber(member.stars);
}

void ClanInfoPopUpElement::ShowKickMember() {
  // Works as a toggle: a visible button is hidden in any case, and a hidden one appears if the
  // user is captain and the row is another member's. The record is read last, so hiding does not
  // depend on it.
  kickButtonParent->SetActive(!kickButtonParent->IsActive() && ClanInfoPopUp::isCaptain &&
                              data.value().userID != User::id);
}

void ClanInfoPopUpElement::KickButton() {
  UIOverlayManager::CreateAcceptCancelOverlay(
      I18NDictionary::Get("club", "kick_title", "EXPULSAR MIEMBRO"),
      I18NDictionary::Get("club", "kick_message",
                          "¿Estás seguro de que quieres expulsar a este miembro?"),
      Bind(this, &ClanInfoPopUpElement::KickMember));
}

void ClanInfoPopUpElement::KickMember() {
  // Sends the request and leaves the row in place; without a ClubServices in the scene nothing
  // happens.
  if (const auto services = Find<ClubServices>()) services->KickMember(data.value().userID);
}

void ClanInfoPopUp::Init(const Json& node) {
  BuildRows(node["members"]);
  // Set after the rows are built, which is early enough: they read it in ShowKickMember and not in
  // their Init.
  isCaptain = node["id_owner"].Int() == User::id;
  clanName->text = node["nombre"].Text();
  clubDescription->text = node["desc"].Text();
  clubPoints->text = node["club_points"].Text();
  donationsWeek->text = node["donations_week"].Text();
  neededStars->text = node["needed_stars"].Text();
  // "Open" or "Closed" in English, as ever, and in the player's language elsewhere.
  clubType->text = node["isOpen"].Bool() ? I18NDictionary::Get("club", "open", "Open")
                                         : I18NDictionary::Get("club", "closed", "Closed");
  // The crest follows the club in clanData, not an id from the reply; without a club the former
  // sprite stays.
  if (const auto& club = ClubConnectionManager::clanData) crest->sprite = CrestOfClub(club->id);
}

void ClanInfoPopUp::LeaveClubButton() {
  UIOverlayManager::CreateAcceptCancelOverlay(
      I18NDictionary::Get("club", "leave_title", "ABANDONAR CLUB"),
      I18NDictionary::Get("club", "leave_message", "¿Seguro que quieres abandonar el club?"),
      LeaveClub);
}

void ClanInfoPopUp::LeaveClub() {
  // Looked up when the user accepts and not when the overlay opens, since the club may have gone
  // in between. Being static, the callback does not depend on this pop-up still existing.
  const auto& club = ClubConnectionManager::clanData;
  const auto services = Find<ClubServices>();
  if (club && services) services->LeaveClub(club->id);
}

}  // namespace kv
