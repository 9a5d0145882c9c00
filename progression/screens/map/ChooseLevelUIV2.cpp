/*
 * Reads the card lists in Awake, then on creation hands them, with the days and the passed days,
 * to two scroll views and switches between the two. Both views report a selection into
 * curSelectLevel, so the choice carries over when the other module opens.
 */
#include "progression/screens/map/ChooseLevelUIV2.h"

#include <map>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "progression/screens/map/ChooseLevelScrollView.h"
#include "run/daylevel/IDayLevelSetting.h"

namespace hw {

void ChooseLevelUIV2::InitDP(Container& container) { SetDayLevelSetting(container.TryResolve<IDayLevelSetting>()); }

void ChooseLevelUIV2::Awake() {
  // The asset is read when it is loaded, like the rest of the scene.
  Resources resources(engine().assetsDir());
  // Without the text, config keeps its empty lists and the views are set up with no cards.
  if (auto text = resources.LoadText(configPath))
    config.Parse(*text, configPath);
  else
    log::Warn("[ChooseLevelUIV2].[Awake]: no map configuration at ", configPath);
}

void ChooseLevelUIV2::Start() { EnsureCreated(); }

void ChooseLevelUIV2::OnCreated() {
  std::map<int, DayLevelConfig> days;
  // emplace keeps the first entry when two configs share a dayNum; without a setting the map stays
  // empty.
  if (dayLevelSetting_)
    for (const DayLevelConfig& d : dayLevelSetting_->dayLevelArr()) days.emplace(d.dayNum, d);
  std::set<int> passed(passLevelArr.begin(), passLevelArr.end());
  // Set before setUp runs, because each view receives it as its starting selection.
  curSelectLevel = passLevel;
  auto setUp = [&](const Handle<ChooseLevelScrollView>& h, const std::vector<CardNodeInfo>& nodes) {
    ChooseLevelScrollView* view = h.Get();
    if (!view) return;
    view->Init(days, nodes, passLevel, curSelectLevel, passed);
    // The handler holds a raw this, so the connection is kept in links_, a member, and does not
    // outlast the chooser.
    links_.push_back(view->onSelectLevelEvent.Subscribe([this](int day) { curSelectLevel = day; }));
  };
  setUp(commonScrollView, config.commonLevelArr);
  setUp(specialScrollView, config.specialLevelArr);

  if (ChooseLevelScrollView* v = commonScrollView.Get()) v->gameObject().SetActive(true);
  if (ChooseLevelScrollView* v = specialScrollView.Get()) v->gameObject().SetActive(false);
  Handle<ChooseLevelUIV2> self = GetHandle<ChooseLevelUIV2>();
  auto bind = [self](const Handle<Button>& b, bool common) {
    if (Button* button = b.Get())
      button->onClick.AddListener([self, common] {
        if (ChooseLevelUIV2* ui = self.Get()) ui->OpenModule(common);
      });
  };
  bind(commonLevelBtn, true);
  bind(specialLevelBtn, false);
  hasCommonModule = true;
}

void ChooseLevelUIV2::OpenModule(bool common) {
  // Tapping the button of the module already shown changes nothing.
  if (common == hasCommonModule) return;
  ChooseLevelScrollView* open = (common ? commonScrollView : specialScrollView).Get();
  ChooseLevelScrollView* other = (common ? specialScrollView : commonScrollView).Get();
  if (open) {
    open->gameObject().SetActive(true);
    // The special view is switched off in OnCreated, so its Start may not have run yet; Build
    // comes first so that SelectLevel finds the points in place.
    open->Build();
    open->SelectLevel(curSelectLevel);
  }
  if (other) other->gameObject().SetActive(false);
  hasCommonModule = common;
}

}  // namespace hw
