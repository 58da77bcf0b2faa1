// Presents the two sides before a match: names, divisions and pictures.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class Image;
class Label;
class SoundSource;

class VersusController : public Component {
public:
  static inline Handle<VersusController> instance;

  Handle<Label> userName, rivalName, userDivision, rivalDivision;
  Handle<Image> userImg, rivalImg;
  Handle<SoundSource> wheel, whoosh, found;

  void Init();
  void SetRivalimage();
  void SetUserImage();

  // Clip events.
  void playWheel();
  void stopWheel();
  void playWhoosh();
  void playFound();

  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnStart() override { Init(); }
};

}  // namespace kv
