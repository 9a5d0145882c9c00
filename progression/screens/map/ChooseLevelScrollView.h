#pragma once
// One module of the map chooser: scene cards side by side on a horizontal strip, a point
// per day on them, lines joining consecutive days (dotted towards a day not yet open) and
// an arrow over the selected day.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "progression/screens/map/ChooseLevelUIConfig.h"
#include "run/daylevel/DayLevelConfig.h"

namespace hw {

class LevelPoint;
class RectTransform;

class ChooseLevelScrollView : public Component {
 public:
  // Editor values.
  Handle<RectTransform> content;
  Handle<RectTransform> cardBGLayer;
  Handle<RectTransform> cardFrontLayer;
  Handle<RectTransform> lineLayer;
  Handle<RectTransform> pointLayer;
  Handle<RectTransform> otherLayer;
  // One template per card type, each named after its type.
  std::vector<std::string> cardNodeTemplates;
  std::string levelPointTemplate;
  std::string solidLineTemplate;
  std::string dottedLineTemplate;
  std::string arrowTemplate;
  float rightPendding = 140;
  float leftPendding = 140;
  int cardIntervalDist = 100;
  float cardYCoord = -152;
  float lineLenFix = -87;
  float cardWidth = 644;
  int passLevel = 2;

  int curSelectLevel = 0;
  std::map<int, Handle<LevelPoint>> levelPointDict;
  std::vector<CardNodeInfo> nodeArr;
  std::map<int, DayLevelConfig> levelConfigDict;
  std::set<int> passLevelSet;
  Event<int> onSelectLevelEvent;

  void Init(std::map<int, DayLevelConfig> configs, std::vector<CardNodeInfo> nodes, int pass, int selected,
            std::set<int> passed);
  bool CheckEnableLevel(int dayNum) const;
  void SelectLevel(int dayNum);
  // Builds the strip; runs at the first start, once.
  void Build();

 protected:
  void Start() override { Build(); }

 private:
  GameObject* Spawn(const std::string& templ, const Handle<RectTransform>& layer, Vec2 at);
  void CreatePoint(int dayNum, Vec2 at);

  bool built_ = false;
  Handle<GameObject> arrow_;
};

}  // namespace hw
