// The sections of the home screen, of which one shows at a time.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace kv {

class Animator;
class SectionManager;

class MenuSection : public Component {
public:
  // Set by the scene.
  Handle<Object> panel;
  // Where the holder goes to bring this section on screen.
  Vec3 sectionPositionOfHolder{0};
  std::string moveInTrigger = "MoveIn";

  Handle<SectionManager> sectionManager;
  Handle<Animator> anim;  // May be absent.
  Handle<Object> holder;
  bool isAnimationInProgress = false;

  void OnCreate() override { Init(); }

  virtual void Init();
  virtual void MoveIn();
  virtual void MoveOut();

  void SetPanelActive(bool active);
  // The division browser, which the home area adds, answers true and plays its own way home.
  virtual bool BrowsesDivisions() const { return false; }
  virtual void GoHome() {}
  void SwitchAnimationState() { isAnimationInProgress = !isAnimationInProgress; }
};

class HomeSection : public MenuSection {
public:
  Handle<Object> registerPopUp;
  Handle<Object> lineupTutorialPopUp;
  Handle<Object> divisionStadiumHolder;

  void Init() override;
  void MoveIn() override;
  void MoveOut() override;

  void CheckIfRegisterNeeded();
  void CheckTutorialLineup();
};

class LineupSection : public MenuSection {
public:
  void MoveIn() override;
};

class ShopSection : public MenuSection {};

class ChatSection : public MenuSection {};

}  // namespace kv
