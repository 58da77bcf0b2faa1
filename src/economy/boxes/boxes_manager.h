// The store of the user's boxes, rebuilt from every reply that carries them. It lives all run.
#pragma once

#include <memory>
#include <vector>

#include "core/boxes/box_data.h"
#include "economy/boxes/special_box_data.h"
#include "platform/scene/component.h"

namespace kv {

class BoxController;
class FreeBoxController;
class GoalBoxController;
class VideoBoxController;

class BoxesManager : public Component {
public:
  static inline Handle<BoxesManager> instance;

  std::vector<BoxRef> boxDataList;
  // Empty until the first build.
  std::shared_ptr<FreeBoxData> freeData;
  std::shared_ptr<GoalBoxData> goalData;
  std::shared_ptr<VideoBoxData> videoData;

  // The home screen's widgets, which go with their scene.
  std::vector<Handle<BoxController>> boxControllers;
  Handle<FreeBoxController> freeController;
  Handle<GoalBoxController> goalController;
  Handle<VideoBoxController> videoController;

  void OnCreate() override;
  void OnEnable() override;

  // Replaces every record. An absent node changes nothing.
  void BuildBoxes(const Json& node);

  // Empty when no slot has that number.
  BoxRef GetBoxById(int id) const;
  bool IsAnySlotEmpty() const { return IsAnyBox(BoxStatus::Empty); }
  bool IsAnyBoxInProgress() const { return IsAnyBox(BoxStatus::WaitingTimeout); }
  bool IsAnyBoxAvailableToStartUnlock() const { return IsAnyBox(BoxStatus::Idle); }

  // The coins that it costs to finish the box's unlocking at once.
  static int GetTimeoutPrice(const BoxData& item);

  // Binds the scene's widgets, and draws them.
  void UpdateBoxes();
  // Gives each bound widget its record.
  void UpdateBoxControllers();
  void UpdateAllBoxes();
  // The time that the box's slot shows; empty when it has no slot.
  std::string GetBoxTimer(const BoxData& bd) const;
  // Acts as a tap on that slot does.
  void OpenBoxPopUp(int id);

  static void OpenBox(const BoxData& box);
  static void BuyOpenBox(const BoxData& box);

private:
  void BuildFreeBoxData(const Json& info);
  void BuildGoalBoxData(const Json& info);
  void BuildMatchBoxes(const Json& slots);
  void BuildVideoBoxData(const Json& info);
  bool IsAnyBox(BoxStatus status) const;

  void OnGoalBoxUpdated(int amount);
  void OnVideoSeen();
  Routine UpdateTimeoutsRoutine();
  void SubstractOneSecondToBoxes();

  RoutineHandle routine;
};

}  // namespace kv
