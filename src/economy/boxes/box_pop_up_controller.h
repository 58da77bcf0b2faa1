// The pop-up of a match box that is not ready: what it holds, and the ways to unlock it.
#pragma once

#include "core/boxes/box_data.h"
#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace kv {

class BoxesManager;
class Button;
class Image;
class Label;

class BoxPopUpController : public Component {
public:
  static inline Handle<BoxPopUpController> instance;

  Handle<Object> popUpBg;
  Handle<Object> boxPopUpHolder;
  Handle<Object> timeleftHolder;
  Handle<Object> notEnoughCoinsHolder;
  Handle<Image> boxImage;
  Handle<Label> boxName;
  Handle<Label> cashAmount;
  Handle<Label> cardAmount;
  Handle<Label> divisionText;
  Handle<Label> epicAmount;
  Handle<Label> rareAmount;
  // The rows of the two amounts, and what holds them with their caption.
  Handle<Object> epicHolder;
  Handle<Object> rareHolder;
  Handle<Object> guaranteesHolder;
  Handle<Label> timeButtonText;
  Handle<Label> priceAccelerationText;
  Handle<Label> priceBuyOutText;
  Handle<Label> timeLeft;
  Handle<Label> reduceTimeText;
  Handle<Button> unlockButton;
  Handle<Button> buyAccelerateButton;  // Finishes the running countdown.
  Handle<Button> buyTimeoutButton;     // Unlocks this box while another one counts down.
  Handle<Button> reduceTimeButton;
  Color redPriceColor;
  Color whitePriceColor;

  BoxRef bd;  // The box shown last.

  void OnEnable() override;
  void OnStart() override;

  void Init(BoxRef box);
  void Close();
  bool HasEnoughCoins() const;

  void StartUnlock();
  void BuyAcceleration();
  void BuyTimeout() { BuyAcceleration(); }
  void ReduceTimeWithVideo();

  void OpenNotEnoughCoins();
  void CloseNotEnoughCoins();
  void CloseAndGoShop();

private:
  void ShowContents();
  void ShowButtons();
  void SetPriceText();
  void SetTimeLeftLabel();
  void SetVideoButton();
  Routine UpdateTimerRoutine();
  void CloseAll();

  Handle<BoxesManager> bm;
  RoutineHandle labelRoutine_;
};

}  // namespace kv
