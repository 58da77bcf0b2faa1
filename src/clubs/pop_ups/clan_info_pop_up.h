// The club's details and members. Here anyone can leave, and the captain can expel.
#pragma once

#include "clubs/pop_ups/ranked_row.h"
#include "clubs/row_list.h"

namespace kv {

struct ClanMemberData {
  explicit ClanMemberData(const Json& node);

  std::string userName;
  int stars = 0;
  int level = 0;
  int donatedAmount = 0;
  bool isCaptain = false;
  int position = 0;
  int userID = 0;
};

class ClanInfoPopUpElement : public RankedRow {
public:
  using Data = ClanMemberData;

  std::optional<Data> data;
  Handle<Label> rank, level, donatedAmount, stars;
  Handle<Object> kickButtonParent;

  void Init(const Data& member);
  // Shows or hides the button, for the captain on another member's row.
  void ShowKickMember();
  void KickButton();

private:
  void KickMember();
};

class ClanInfoPopUp : public RowList<ClanInfoPopUpElement> {
public:
  // Whether the user leads the club that was shown last.
  static inline bool isCaptain = false;

  Handle<Label> clanName, clubDescription, clubPoints, clubType, donationsWeek, neededStars;
  Handle<Image> crest;

  void Init(const Json& node);
  void LeaveClubButton();

private:
  static void LeaveClub();
};

}  // namespace kv
