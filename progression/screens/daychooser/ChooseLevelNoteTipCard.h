#pragma once
// The tip card beside the closed day chooser: the chosen day's card, whose new mark means
// that some listed day is still new. It slides out to show and back in to hide.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "progression/screens/daychooser/ChooseCardInfo.h"

namespace hw {

class LevelCard;
class RecyclingList;
class RectTransform;
class Tween;

class ChooseLevelNoteTipCard : public Component {
 public:
  static constexpr float kSlideSeconds = 0.2f;

  // Editor values.
  Handle<RecyclingList> scrollRect;
  Handle<LevelCard> card;
  float showAnchorPosX = 160;

  float itemSpace = 0;

  float Show(const ChooseCardInfo& info, bool hasNewLevel);
  float Hide();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SlideTo(float x, bool deactivateAtEnd);
  std::shared_ptr<Tween> slide_;
};

}  // namespace hw
