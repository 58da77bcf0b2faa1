// Keeps the name, ribbon, panel and frames of a card face in step with the picture that it shows,
// so that a card looks the same on every screen, whichever of its widgets that screen fills.
#pragma once

#include "scenes/kit/card_face.h"

namespace kv::kit {

class CardTrim : public Component {
public:
  CardTrim(const CardView& face, CardLayout layout) : face_(face), layout_(layout) {}

  void Match(const CardData& card);

  void OnStart() override { OnLateUpdate(); }
  void OnLateUpdate() override;

private:
  Sprite ShownPicture() const;
  void MatchFrames(const CardData& card) const;
  void MatchTexts(const CardData& card) const;

  CardView face_;
  CardLayout layout_;
  Sprite matchedPicture_;
};

}  // namespace kv::kit
