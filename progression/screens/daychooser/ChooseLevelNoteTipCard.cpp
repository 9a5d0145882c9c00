/*
 * Moves the tip card in and out beside the day chooser and fills it with the chosen day. Show and
 * Hide share one slide and return its length in seconds, for a caller that wants to wait.
 */
#include "progression/screens/daychooser/ChooseLevelNoteTipCard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/UiTweens.h"
#include "progression/screens/daychooser/LevelCard.h"

namespace hw {

void ChooseLevelNoteTipCard::Start() {
  if (RecyclingList* list = scrollRect.Get()) itemSpace = list->spacing;
  if (auto* rect = gameObject().GetComponent<RectTransform>()) rect->anchoredPosition.y = -itemSpace;
}

void ChooseLevelNoteTipCard::OnDestroy() {
  if (slide_) slide_->Kill();
}

float ChooseLevelNoteTipCard::Show(const ChooseCardInfo& info, bool hasNewLevel) {
  gameObject().SetActive(true);
  if (LevelCard* c = card.Get()) {
    // Works on a copy, so the caller's card keeps its own new flag. The tip's flag speaks for the
    // whole list, and its card has no selection and no tap.
    ChooseCardInfo shown = info;
    shown.levelData.disableNew = !hasNewLevel;
    shown.hasSelect = false;
    shown.onClickHandle = nullptr;
    c->SetItemData(shown);
  }
  SlideTo(showAnchorPosX, false);
  return kSlideSeconds;
}

float ChooseLevelNoteTipCard::Hide() {
  SlideTo(0, true);
  return kSlideSeconds;
}

void ChooseLevelNoteTipCard::SlideTo(float x, bool deactivateAtEnd) {
  // The running slide is stopped first, so two never pull the card at once.
  if (slide_) slide_->Kill();
  slide_.reset();
  auto* rect = gameObject().GetComponent<RectTransform>();
  if (!rect) return;
  slide_ = UiTweens::AnchorPosX(*rect, x, kSlideSeconds);
  if (deactivateAtEnd) {
    Handle<GameObject> self = gameObject().GetHandle();
    // The card is switched off only when the slide ends, as it would otherwise vanish before
    // moving.
    slide_->OnComplete([self] {
      if (GameObject* g = self.Get()) g->SetActive(false);
    });
  }
}

}  // namespace hw
