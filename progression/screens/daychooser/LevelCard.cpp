/*
 * Fills one reusable day card and keeps its selection look in step with its data. Data and
 * selection changes arrive as messages, whose handlers Awake registers, or by direct call, and
 * both end in SetSelect, the one place that turns a selection on. A tap selects the card first and
 * then calls the handler carried in its data. As a card can be given another day at any time,
 * SetItemData clears the old look before it applies the new one.
 */
#include "progression/screens/daychooser/LevelCard.h"

#include <algorithm>
#include <any>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/i18n/LocalizedTextEx.h"
#include "foundation/i18n/i18nUtil.h"
#include "foundation/ui/BaseUIAction.h"
#include "progression/screens/store/UiBits.h"

namespace hw {
namespace {
std::string_view TypeName(LevelType t) {
  switch (t) {
    case LevelType::Endless:
      return "Endless";
    case LevelType::Halloween:
      return "Halloween";
    case LevelType::Level:
      break;
  }
  return "Level";
}
}  // namespace

// With "a/Level" and "a/Halloween", a Halloween day gets "a/Halloween", while an Endless day
// matches neither and gets "a/Level", the first. The match is exact, so "Halloween2" would not
// count.
std::string LevelCard::BackgroundFor(const std::vector<std::string>& sprites, LevelType type) {
  for (const std::string& s : sprites) {
    auto slash = s.find_last_of('/');
    std::string_view last = slash == std::string::npos ? std::string_view(s) : std::string_view(s).substr(slash + 1);
    if (last == TypeName(type)) return s;
  }
  return sprites.empty() ? std::string() : sprites.front();
}

void LevelCard::Awake() {
  // The pointer form of any_cast gives null for another payload type, so a message with the wrong
  // argument is ignored instead of throwing.
  RegisterHandler("SetItemData", [this](const std::any& arg) {
    if (const auto* info = std::any_cast<ChooseCardInfo>(&arg)) SetItemData(*info);
  });
  RegisterHandler("SelectItem", [this](const std::any& arg) {
    if (const auto* id = std::any_cast<int>(&arg)) SelectItem(*id);
  });
}

void LevelCard::OnCreated() {
  if (Button* b = clickBtn.Get()) {
    Handle<LevelCard> self = GetHandle<LevelCard>();
    b->onClick.AddListener([self] {
      if (LevelCard* card = self.Get()) card->OnClickCard();
    });
  }
}

void LevelCard::OnClickCard() {
  // A tap on the selected card does nothing, so a tap can't unselect a card.
  if (hasSelect) return;
  SetSelect(true, true);
  if (data.onClickHandle) {
    // Called through a copy, because the handler may lead to SetItemData on this card, which
    // replaces data and the function stored in it during the call.
    auto fn = data.onClickHandle;
    fn(*this);
  }
}

// The same id can be sent to several cards: the one with that index is selected and the others are
// unselected.
void LevelCard::SelectItem(int id) { SetSelect(id == data.index, true); }

void LevelCard::SetSelect(bool select, bool hasAnim) {
  if (hasSelect == select) return;
  hasSelect = select;
  uibits::SetActive(selectBorderImg, select);
  // Reads disableNew before the next line sets it. A card once selected therefore shows no new
  // mark when it is unselected later.
  uibits::SetActive(circleImg, !data.levelData.disableNew && !select);
  if (select) data.levelData.disableNew = true;
  if (hasAnim) {
    if (BaseUIAction* anim = uiAnim.Get()) {
      if (select)
        anim->Show(false);
      else
        anim->Hide(false);
      // The animation moves the card, so the direct placing below is only for calls without
      // animation or cards that have none.
      return;
    }
  }
  if (RectTransform* node = moveNode.Get()) node->anchoredPosition.x = select ? selectXOffset : 0.0f;
}

void LevelCard::Reset() {
  if (RectTransform* node = moveNode.Get()) node->anchoredPosition.x = 0;
  uibits::SetActive(selectBorderImg, false);
  uibits::SetActive(circleImg, false);
  // Makes the SetSelect call in SetItemData start from unselected: true then runs in full, and
  // false returns at once.
  hasSelect = false;
}

void LevelCard::SetItemData(const ChooseCardInfo& info) {
  EnsureCreated();
  Reset();
  data = info;
  if (Text* name = levelNameTxt.Get()) {
    std::string shown = i18nUtil::GetText(data.config.levelName);
    // Exactly three line breaks, so four lines of text, get the tighter spacing; two or four
    // breaks keep 1.0.
    name->lineSpacing = std::count(shown.begin(), shown.end(), '\n') == 3 ? 0.7f : 1.0f;
    name->SetText(shown);
  }
  SetSelect(info.hasSelect, false);
  uibits::SetText(failText, std::to_string(data.levelData.failCount));
  SetCardBG();
  // Needed although SetSelect also sets the mark: for an unselected card that call returned early,
  // and Reset has hidden it.
  uibits::SetActive(circleImg, !data.levelData.disableNew && !hasSelect);

  Image* stamp = passStampImg.Get();
  if (stamp) {
    if (data.config.levelType == LevelType::Halloween && !halloweenPassStamp.empty())
      stamp->sprite = halloweenPassStamp;
    else if (!normalPassStamp.empty())
      stamp->sprite = normalPassStamp;
    stamp->gameObject().SetActive(data.levelData.passCount > 0);
  }

  const std::string icon = data.equipInfo ? data.equipInfo->icon : std::string();
  bool notEndless = data.config.levelType != LevelType::Endless;
  auto showEquip = [&](const char* key) {
    uibits::SetActive(equipNode, true);
    uibits::SetIcon(unlockEquipImg, icon);
    if (LocalizedTextEx* t = unlockText.Get()) t->SetText(key);
  };
  if (data.levelData.passCount == 0 && notEndless && !icon.empty()) {
    // Never won: what winning gives, and whether it is already had another way.
    showEquip(data.locked ? "ui/chooselevel/unlock" : "ui/chooselevel/unlocked");
  } else if (data.levelData.passCount > 0 && notEndless && !icon.empty() && data.locked) {
    // Won, yet the equipment is still locked: the card shows the equipment in place of the pass
    // stamp. With passCount 2 and locked set, the stamp turned on above goes off again.
    showEquip("ui/chooselevel/unlock");
    if (stamp) stamp->gameObject().SetActive(false);
  } else {
    uibits::SetActive(equipNode, false);
  }
}

void LevelCard::SetCardBG() {
  Image* bg = bgImg.Get();
  if (!bg) return;
  std::string sprite = BackgroundFor(levelBGArr, data.config.levelType);
  if (!sprite.empty()) bg->sprite = sprite;
  if (data.config.levelType != LevelType::Level) {
    bg->color = Color{1, 1, 1, 1};
  } else if (!colorArr.empty()) {
    int n = static_cast<int>(colorArr.size());
    // Colours repeat by day number: with 4 colours, day 6 takes index 2. Adding n keeps the index
    // from going negative, so -1 gives 3.
    int i = ((data.config.dayNum % n) + n) % n;
    bg->color = colorArr[static_cast<std::size_t>(i)];
  }
}

}  // namespace hw
