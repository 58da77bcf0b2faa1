// The search for a club, and the rows of its results.
#pragma once

#include <string>

#include "clubs/row_list.h"
#include "platform/render/picture.h"

namespace kv {

class ClubServices;
class Image;
class InputField;
class Label;

struct ClanSearchResultData {
  explicit ClanSearchResultData(const Json& node);

  std::string clanName;
  std::string numMembers;  // "12/50".
  int stars = 0;           // Needed to join.
  bool canJoin = false;
  int clubID = 0;
  std::string imageUrl;
};

class ClanSearchResultElement : public Component {
public:
  using Data = ClanSearchResultData;

  std::optional<Data> data;
  Handle<Label> clanName, memeberCount, stars;
  Handle<Object> joinButton;
  Handle<Image> crest;
  Handle<Image> img;  // The server's picture of the club, over the crest.

  void Init(const Data& result);
  void JoinButton();

private:
  void ShowPicture(const Sprite& picture);
};

class ClanSearchManager : public RowList<ClanSearchResultElement> {
public:
  Handle<InputField> searchImputField;
  Handle<Object> emptyNotice;
  Handle<ClubServices> serv;
  bool hadClan = false;  // At the last refresh.

  void OnEnable() override;

  // Lists the clubs without a filter, but only while the club screen is the current section.
  void RefreshClanList();
  void Search();
  void ClearSearchText();
  void Init(const Json& clubs);
};

}  // namespace kv
