// One page of the division browser: a stadium, what it takes to play there, and its cards.
#pragma once

#include <string>

#include "platform/scene/scenes.h"

namespace kv {

class Label;

class DivisionObjectScript : public Component {
public:
  Handle<Object> cardParent;
  Handle<Object> stadiumParent;
  // The pages share these two: the cache, and where the second leaves its stadium for the first.
  Handle<Object> extraStadiumsParent;
  Handle<Object> mainStadium;
  Handle<Object> actualStadium;  // Marks the user's division.
  Handle<Object> lockedStadium;  // Marks one that the user has yet to reach.
  Handle<Label> stadiumName;
  Handle<Label> stadiumDivision;
  Handle<Label> stadiumStarValue;
  Handle<Object> stadiumObject;
  // Both carry a LineupCard.
  Template cardLineupPrefab;
  Template cardLineupLockedPrefab;
  Handle<Object> cardPositioningParent;

  bool inCardRoutine = false;

  // What an instance of the division's stadium is named.
  static std::string StadiumName(int division);

  void OnDisable() override { destroyAll(); }

  void createStadium(int division);
  void fillDetails(int division);
  // These two give none when the template is missing.
  Handle<Object> findStadium(int division);
  Handle<Object> CacheStadium(int division);

  // One card a frame. Carried ones will pass to the first page.
  void createCards(int division, bool carried);
  void setCardsPosition(int row);

  void clearOldValues(bool carried);
  void destroyAll();

private:
  Routine SpawnCards(int division, bool carried);
  void ClearCards();

  RoutineHandle spawning_;
};

}  // namespace kv
