// The division browser's pages and pop-ups, and the tables of what each division pays. Its object
// is active while the section is.
#pragma once

#include <map>
#include <vector>

#include "core/boxes/box_data.h"
#include "core/cards/card_ref.h"
#include "core/translations/division_texts.h"
#include "platform/data/ordered_map.h"
#include "platform/scene/object.h"

namespace kv {

class DivisionObjectScript;
class DivisionSection;

class DivisionSectionManager : public Component {
public:
  using CardsByBox = OrderedMap<BoxType, int>;

  // Key 0 is division 9, and key 8 division 1.
  static inline std::map<int, CardsByBox> divCardData;
  static inline std::map<int, int> divCoinData;
  static inline std::map<int, int> divCoinMaxData;  // For one day.

  // The first page always shows the current division. The second holds the one that slides in, and
  // then hands its stadium and its cards to the first.
  Handle<Object> mypanel;
  Handle<Object> mypanel2;
  Handle<DivisionObjectScript> dos;
  Handle<DivisionObjectScript> dos2;
  Handle<Object> extraStadiumsParent;  // Keeps the two neighbouring stadiums ready.
  Handle<Object> cardParent;           // The first page's.
  Handle<Object> arrowsParent;         // To the lower division, then to the better one.
  Handle<Object> popUpPlayerInfo;
  Handle<Object> popUpDivisionInfo;
  Handle<Object> popUpPlayerInfoParent;  // The backdrop of both.
  // The card pop-up has a close button for each section that opens it.
  Handle<Object> closeButton;
  Handle<Object> closeButtonChat;
  Handle<DivisionSection> divSection;

  int current_division = 0;
  int max_division = kBestDivision;
  int min_division = kLowestDivision;
  std::vector<Handle<Object>> cardstoCarry;
  bool canSwipe = false;

  static void InitDivisionData(const Json& rawData);

  void OnStart() override;

  void MoveIn() { StartRoutine(LateMoveIn()); }
  void MoveOut();
  void MoveLeft() { SlideTo(current_division + 1); }
  void MoveRight() { SlideTo(current_division - 1); }
  void settingsAfterMove() { StartRoutine(settingsAfterMoveCoroutine()); }
  void setFirstPanelCardPos(int row);

  void openDivisionInfo();
  void openPlayerInfo(const CardRef& cd);
  void closePopUp();

private:
  Routine LateMoveIn();
  void SlideTo(int division);
  Routine LateMove();
  Routine settingsAfterMoveCoroutine();
  void carryCards();
  void createExtraStadiums();
  void cleanUnnecessaryStadiums();
  void openArrows();
  void closeArrows() { arrowsParent->SetActive(false); }
  Routine FillDivisionInfo();
};

}  // namespace kv
