/*
 * Fills one achievement row and passes its reward tap upward. The data arrives as a message; the
 * row keeps a copy in data_, and a tap hands that copy to the AchievementUI among its parents,
 * which decides on payment. The row pays nothing itself.
 */
#include "progression/screens/achievement/AchievementItemUI.h"

#include <any>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/screens/achievement/AchievementUI.h"

namespace hw {
namespace {
void SetActive(GameObject* g, bool active) {
  if (g) g->SetActive(active);
}
}  // namespace

void AchievementItemUI::Awake() {
  // A payload of another type makes any_cast give null, and the message is then ignored.
  RegisterHandler(kSetDataMessage, [this](const std::any& arg) {
    if (const auto* row = std::any_cast<AchievementItemData>(&arg)) SetAchievementItemData(*row);
  });
}

void AchievementItemUI::OnCreated() {
  if (Button* b = rewardBtn.Get())
    b->onClick.AddListener([h = GetHandle<AchievementItemUI>()] {
      if (AchievementItemUI* cell = h.Get()) cell->OnClickRewardBtn();
    });
}

void AchievementItemUI::SetAchievementItemData(const AchievementItemData& row) {
  EnsureCreated();
  data_ = row;
  const AchievementConfig& config = row.itemConfig;
  if (Image* i = icon.Get()) i->sprite = config.icon;
  if (Text* t = title.Get()) t->SetText(config.title);
  if (Text* t = desc.Get()) t->SetText(config.desc);

  Button* button = rewardBtn.Get();
  GameObject* buttonObject = button ? &button->gameObject() : nullptr;
  // A cell can be filled again with other data, so all three marks go off before one comes back
  // on.
  SetActive(completeImg.Get(), false);
  SetActive(cantRewardImg.Get(), false);
  SetActive(buttonObject, false);
  // Taken is tested before reached. A record of 30 against a count of 50 shows the not-yet mark,
  // 50 shows the button, and a taken row shows neither.
  bool reached = row.record >= config.count;
  if (row.isGetReward)
    SetActive(completeImg.Get(), true);
  else if (!reached)
    SetActive(cantRewardImg.Get(), true);
  else
    SetActive(buttonObject, true);
  if (Image* i = itemImage.Get()) i->SetEnabled(row.isGetReward || reached);

  if (Text* t = processText.Get()) t->SetText(std::to_string(row.record) + " / " + std::to_string(config.count));
  // Targets below 1 never reach a row; the guard keeps a hand-made row from dividing by zero.
  if (Slider* s = processSlider.Get())
    s->SetValueWithoutNotify(
        config.count > 0 ? static_cast<float>(static_cast<double>(row.record) / static_cast<double>(config.count))
                         : 0.0f);
}

void AchievementItemUI::OnClickRewardBtn() {
  // The marks change before the screen is asked, because GetReward can refill the list and give
  // this cell a new row.
  SetActive(completeImg.Get(), true);
  if (Button* b = rewardBtn.Get()) b->gameObject().SetActive(false);
  if (AchievementUI* screen = gameObject().GetComponentInParent<AchievementUI>()) screen->GetReward(data_);
}

}  // namespace hw
