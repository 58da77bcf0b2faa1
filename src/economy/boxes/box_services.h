// The backend calls of the boxes. Their outcome shows only in the store, the header and the events.
#pragma once

#include "core/boxes/box_data.h"
#include "core/services/services.h"
#include "protocol/kinds.h"

namespace kv {

class BoxServices : public Services {
public:
  void OnEnable() override;
  // Asks for the boxes again when their names came in a language that the player has left since.
  void OnStart() override;

  BoxType lastOpenedBoxType{};  // What the next opening is announced as.
  int lastBoxId = 0;            // The box whose countdown a video is cutting.

  void RefreshBoxes();
  void StartBoxUnlock(int boxId);
  // Finishes the box's countdown for coins.
  void BuyBoxTimeout(int id);
  void ReduceTimeWithVideo(int id);
  // Counts a video towards the video box.
  void VideoSeen();

  void OpenBox(int id, BoxType type);
  void OpenFreeBox();
  void OpenGoalBox();
  void OpenVideoBox();
  void OpenSeasonBox(int id_season);

private:
  void OnLanguageChanged() { namesInOtherLanguage_ = true; }
  static inline bool namesInOtherLanguage_ = false;

  using Reply = void (BoxServices::*)(const Json&);

  // Runs `reply` only for the status 0. A reply without a status has failed: the request layer has
  // already told the user so.
  Completion IfDone(Reply reply);
  void PostOpen(int id, BoxSource source, Reply reply);

  void RefreshBoxesCB(const Json& response);
  void StartBoxUnlockCB(const Json& response);
  void BuyBoxTimeoutCB(const Json& response) { RefreshBoxesCB(response); }
  void ReduceTimeWithVideoCB(const Json& response);
  void VideoSeenCB(const Json& response);
  void OpenBoxCB(const Json& response);
  void OpenFreeBoxCB(const Json& response);
  void OpenGoalBoxCB(const Json& response);
  void OpenVideoBoxCB(const Json& response);
  void OpenSeasonBoxCB(const Json& response);
  void CloseSeasonEndUnlessOwed(const Json& response);
};

}  // namespace kv
