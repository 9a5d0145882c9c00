/*
 * Lights a level pip by comparing its level with the row's, once at start and again after each
 * successful upgrade the row reports.
 */
#include "progression/screens/store/UpgradeHole.h"

#include <charconv>

#include "progression/screens/store/UpgradeStoreItemUI.h"

namespace hw {

void UpgradeHole::Start() {
  if (UpgradeStoreItemUI* row = upgradeStoreItemUI.Get())
    upgraded_ = row->onUpgradeSuccess.Subscribe([this] { LightUp(); });
  LightUp();
}

void UpgradeHole::LightUp() {
  UpgradeStoreItemUI* row = upgradeStoreItemUI.Get();
  if (!row) return;
  const std::string& text = row->data.level;
  int rowLevel = 0;
  // The row keeps its level as text: "3" lights pips up to 3, while empty or non-numeric text
  // leaves the pip as it is.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), rowLevel);
  if (ec != std::errc()) return;
  if (rowLevel >= level)
    if (GameObject* light = upgradeLight.Get()) light->SetActive(true);
}

}  // namespace hw
