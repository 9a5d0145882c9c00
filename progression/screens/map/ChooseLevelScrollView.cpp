/*
 * Lays out a horizontal map of days: cards in a row, one or two day points on each, an arrow at
 * the current day and lines between consecutive days. Init only stores the data, so it has to come
 * before Build, which does its work once. Cards and points are made first because the arrow and
 * the lines take their positions from levelPointDict. Later taps on points go through SelectLevel,
 * which moves the selection and raises the event.
 */
#include "progression/screens/map/ChooseLevelScrollView.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "progression/screens/map/LevelPoint.h"

namespace hw {

void ChooseLevelScrollView::Init(std::map<int, DayLevelConfig> configs, std::vector<CardNodeInfo> nodes, int pass,
                                 int selected, std::set<int> passed) {
  levelConfigDict = std::move(configs);
  nodeArr = std::move(nodes);
  passLevel = pass;
  curSelectLevel = selected;
  passLevelSet = std::move(passed);
}

// Ordinary days open by progress: with passLevel 5, day 5 is enabled and day 6 is not. Other kinds
// need one given day in passLevelSet, or nothing when that day is -1. A day missing from the data
// is never enabled.
bool ChooseLevelScrollView::CheckEnableLevel(int dayNum) const {
  auto it = levelConfigDict.find(dayNum);
  if (it == levelConfigDict.end()) return false;
  const DayLevelConfig& day = it->second;
  if (day.levelType == LevelType::Level) return passLevel >= day.dayNum;
  return day.unlookLevelBydayNum == -1 || passLevelSet.count(day.unlookLevelBydayNum) > 0;
}

GameObject* ChooseLevelScrollView::Spawn(const std::string& templ, const Handle<RectTransform>& layer, Vec2 at) {
  RectTransform* parent = layer.Get();
  // An empty template name or a missing layer gives nullptr, so callers must test the result.
  if (templ.empty() || !parent) return nullptr;
  InstantiateParams params;
  params.parent = &parent->transform();
  GameObject* g = engine().Instantiate(templ, params);
  if (!g) return nullptr;
  auto* rect = g->GetComponent<RectTransform>();
  if (!rect) rect = g->AddComponent<RectTransform>();
  rect->anchoredPosition = at;
  return g;
}

void ChooseLevelScrollView::Build() {
  if (built_) return;
  built_ = true;
  int n = static_cast<int>(nodeArr.size());
  float step = cardWidth + static_cast<float>(cardIntervalDist);
  if (RectTransform* c = content.Get())
    c->sizeDelta.x = rightPendding + leftPendding + step * static_cast<float>(n) -
                     static_cast<float>(cardIntervalDist) - c->rect().width;
  // Must be set before the points are made, as CreatePoint compares each day with it to mark the
  // selected one.
  curSelectLevel = passLevel;

  std::map<CardNodeType, std::string> templates;
  for (const std::string& name : cardNodeTemplates) {
    CardNodeType type;
    if (!ParseCardNodeType(name, type)) {
      log::Warn("[ChooseLevelSV]: a card template named after no card type: ", name);
      continue;
    }
    // emplace keeps the entry already there, so the first template of a type wins.
    if (!templates.emplace(type, name).second) log::Warn("[ChooseLevelSV]: a second card template of one type: ", name);
  }

  for (int i = 0; i < n; ++i) {
    const CardNodeInfo& node = nodeArr[static_cast<std::size_t>(i)];
    std::string templ;
    if (auto it = templates.find(node.cardType); it != templates.end()) {
      templ = it->second;
    } else {
      log::Warn("[ChooseLevelSV]: no card template for the type, the first one used: ", EnumName(node.cardType));
      templ = cardNodeTemplates.empty() ? std::string() : cardNodeTemplates.front();
    }
    // The middle of card i, with rightPendding as the space before the first card. For width 300,
    // interval 20 and rightPendding 50, the cards sit at 200, 520, 840.
    Vec2 at{cardWidth * 0.5f + rightPendding + step * static_cast<float>(i), cardYCoord};
    if (GameObject* card = Spawn(templ, cardFrontLayer, at)) {
      // The pendant moves out of its card into cardBGLayer, so it belongs to that layer and no
      // longer to the card.
      if (Transform* pendant = card->transform().Find("PendantNode"))
        if (RectTransform* bg = cardBGLayer.Get()) pendant->SetParent(&bg->transform(), true);
    }
    if (node.level.size() == 1) {
      CreatePoint(node.level[0], at);
    } else if (node.level.size() == 2) {
      // Two days sit a quarter card to each side of the middle: at 200 with width 300, they go to
      // 125 and 275. A node with no days or more than two gets no point.
      CreatePoint(node.level[0], {at.x - cardWidth * 0.25f, at.y});
      CreatePoint(node.level[1], {at.x + cardWidth * 0.25f, at.y});
    }
  }

  if (auto it = levelPointDict.find(curSelectLevel); it != levelPointDict.end())
    if (LevelPoint* p = it->second.Get())
      if (auto* rect = p->gameObject().GetComponent<RectTransform>())
        if (GameObject* a = Spawn(arrowTemplate, otherLayer, rect->anchoredPosition)) arrow_ = a->GetHandle();

  for (const auto& [day, handle] : levelPointDict) {
    auto next = levelPointDict.find(day + 1);
    // A line needs points for both days and an enabled left day. With ordinary days and passLevel
    // 5, 4 to 5 is solid, 5 to 6 dotted, and 6 to 7 has none.
    if (next == levelPointDict.end() || !CheckEnableLevel(day)) continue;
    LevelPoint* left = handle.Get();
    LevelPoint* right = next->second.Get();
    auto* l = left ? left->gameObject().GetComponent<RectTransform>() : nullptr;
    auto* r = right ? right->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!l || !r) continue;
    Vec2 lp = l->anchoredPosition, rp = r->anchoredPosition;
    const std::string& templ = CheckEnableLevel(day + 1) ? solidLineTemplate : dottedLineTemplate;
    // Centred between the points: 125 and 275 give x 200 and a width of 150 plus lineLenFix.
    // Taking the right point's y is enough, since Build puts all points at cardYCoord.
    if (GameObject* line = Spawn(templ, lineLayer, {(lp.x + rp.x) * 0.5f, rp.y}))
      if (auto* rect = line->GetComponent<RectTransform>()) rect->sizeDelta.x = rp.x - lp.x + lineLenFix;
  }
}

void ChooseLevelScrollView::CreatePoint(int dayNum, Vec2 at) {
  auto config = levelConfigDict.find(dayNum);
  if (config == levelConfigDict.end()) {
    log::Warn("[ChooseLevelSV]: the map names a day the day data lacks, no point: ", dayNum);
    return;
  }
  if (levelPointDict.count(dayNum)) {
    log::Warn("[ChooseLevelSV]: the map names a day twice, the first point kept: ", dayNum);
    return;
  }
  GameObject* g = Spawn(levelPointTemplate, pointLayer, at);
  LevelPoint* point = g ? g->GetComponent<LevelPoint>() : nullptr;
  if (!point) return;
  // Stored only once the LevelPoint is found, so the dictionary lists just days that got a point.
  levelPointDict[dayNum] = point->GetHandle<LevelPoint>();
  point->Init(dayNum, config->second.levelName, CheckEnableLevel(dayNum), dayNum == curSelectLevel);
  Handle<ChooseLevelScrollView> self = GetHandle<ChooseLevelScrollView>();
  point->onClickEvent = [self](LevelPoint& p) {
    if (ChooseLevelScrollView* view = self.Get()) view->SelectLevel(p.id);
  };
}

void ChooseLevelScrollView::SelectLevel(int dayNum) {
  // Choosing the current day again raises no event.
  if (dayNum == curSelectLevel) return;
  if (auto it = levelPointDict.find(curSelectLevel); it != levelPointDict.end())
    if (LevelPoint* p = it->second.Get()) p->Unselect();
  if (auto it = levelPointDict.find(dayNum); it != levelPointDict.end())
    if (LevelPoint* p = it->second.Get()) p->Select();
  // Changed after the old point was looked up by it and before the event, so listeners find the
  // new day here. A day without a point is still chosen and reported.
  curSelectLevel = dayNum;
  onSelectLevelEvent.Raise(dayNum);
}

}  // namespace hw
