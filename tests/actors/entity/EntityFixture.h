/*
 * Creates the collaborators a road entity needs, each component on an object of its own, and wires
 * them into a car before its first start. SetUp has to run before MakeCar, which takes its handles
 * from the pointers SetUp fills; a derived fixture calls it first and then adds its own parts. The
 * engine's objects hold the components, so the raw pointers here do not own them. Each sound post
 * arrives through a subscription as a hashed id, gathers in one list and is counted there by event
 * name.
 */
#pragma once
// A headless road: a father standing in for the controller, a hitter standing in for the
// child, a factory whose cap template is code-made, and recorded sound posts.
#include <memory>
#include <string>
#include <vector>

#include "actors/child/ChildStatus.h"
#include "actors/entity/CommonCar.h"
#include "actors/entity/IMoveable.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioHash.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/data/Resources.h"
#include "foundation/factory/PrefabPool.h"
#include "run/buff/IChildBuffSource.h"
#include "run/event/IFatherGameControl.h"
#include "run/level/GameModeMgr.h"
#include "run/stats/GameDataMgr.h"
#include "run/tables/GameSetting.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {

// A father who is always alive, stands where his object stands and moves at whatever speed a test
// puts into the field. Events added to him are dropped.
class RoadTestFather : public Component, public IFatherGameControl {
 public:
  float speed = 3;
  bool IsAlive() const override { return true; }
  float CurrentSpeed() const override { return speed; }
  float PositionX() const override { return Component::transform().position().x; }
  void addDadEvent(const OccurDadEvent&) override {}
  Event<>& EndSpitEvent() override { return endSpit_; }

 private:
  Event<> endSpit_;
};

// The child as a hit passes it: where it stands and which way it faces.
class RoadTestHitter : public Component, public IMoveable {
 public:
  // The call is qualified with Component because the plain name would find this override again and
  // recurse without end.
  GameObject& gameObject() const override { return Component::gameObject(); }
  Transform& transform() const override { return Component::transform(); }
  DirectEnum moveDirect() const override {
    // Facing is the sign of the x scale, the same rule by which MakeCar mirrors a car that faces
    // left. A scale of 0 counts as Left.
    return Component::transform().localScale().x > 0 ? DirectEnum::Right : DirectEnum::Left;
  }
  bool hasStatic() const override { return false; }
};

// Buffs as plain fields: adding and removing do nothing, so what a test writes here is the whole
// truth. The doubled cap is a yes or no answered by HasBuff, the two extras are amounts answered
// by GetBuffEffectSum, and other types give false or 0.
class RoadTestBuffs : public IChildBuffSource {
 public:
  float addBottleCap = 0;
  float boomExtraBottleCap = 0;
  bool doubleBottleCap = false;
  bool HasBuff(BuffEffectType type) const override {
    return type == BuffEffectType::DoubleBottleCap && doubleBottleCap;
  }
  float GetBuffEffectSum(BuffEffectType type) const override {
    if (type == BuffEffectType::AddBottleCap) return addBottleCap;
    if (type == BuffEffectType::BoomExtraBottleCap) return boomExtraBottleCap;
    return 0;
  }
  void checkAndAddBuffEffect(BuffEffectType) override {}
  void AddBuff(const std::string&, float) override {}
  void RemoveBuff(const std::string&) override {}
};

class EntityFixture : public EngineFixture {
 protected:
  void SetUp() override {
    auto rec = std::make_unique<RecordingAudioBackend>();
    Resources assets;
    auto bank = assets.LoadText(AudioEngine::kBankPath);
    // Without a bank text an empty bank is installed, so the fixture still comes up. The backend
    // is moved in, and rec is null afterwards.
    AudioEngine& audio = AudioEngine::Install(engine, std::move(rec), bank ? AudioBank::FromText(*bank) : AudioBank{});
    // The connection must be kept, as a ScopedConnection ends its subscription when it is
    // destroyed. posts is declared after posted, so it goes first and the callback cannot reach a
    // dead list.
    posts = audio.onEventPosted.Subscribe([this](std::uint32_t id, GameObject*) { posted.push_back(id); });

    father = engine.CreateGameObject("Father")->AddComponent<RoadTestFather>();
    hitter = engine.CreateGameObject("Child")->AddComponent<RoadTestHitter>();
    stats = engine.CreateGameObject("GameDataMgr")->AddComponent<GameDataMgr>();
    setting = engine.CreateGameObject("GameSetting")->AddComponent<GameSetting>();
    status = engine.CreateGameObject("ChildStatus")->AddComponent<ChildStatus>();
    // Tests and status share this one object, so a buff field changed in the middle of a test
    // needs no new wiring.
    status->SetBuffSource(buffs);
    pool = engine.CreateGameObject("PrefabPool")->AddComponent<PrefabPool>();
    engine.RegisterPrefab("Cap", [](GameObject& g) { g.SetTag("Cap"); });
    // The cap has to sit at index 5, counted from 0; the five entries before it only hold the
    // positions.
    pool->items = {"", "", "", "", "", "Cap"};
    modes = std::make_shared<GameModeMgr>();
  }

  // A wired entity at x facing `direction`; its first start runs on the next frame.
  CommonCar* MakeCar(float x, DirectEnum direction, float defaultSpeed) {
    GameObject* g = engine.CreateGameObject("Entity");
    g->transform().SetPosition({x, 0, 0});
    if (direction == DirectEnum::Left) g->transform().SetLocalScale({-1, 1, 1});
    engine.CreateGameObject("Shadow", &g->transform());
    auto* car = g->AddComponent<CommonCar>();
    car->defaultSpeed = defaultSpeed;
    car->destorySE = "PLAY_KICK_CAR_SOUND";
    car->warningSE = "PLAY_CAR_VOCIE";
    // Done before any frame runs, so the start finds everything in place. A test may set pool to
    // null to get a car with an empty pool handle.
    car->SetCollaborators({}, father->GetHandle<IFatherGameControl>(), status->GetHandle<ChildStatus>(),
                          setting->GetHandle<GameSetting>(), stats->GetHandle<GameDataMgr>(),
                          pool ? pool->GetHandle<PrefabPool>() : Handle<PrefabPool>{}, modes);
    return car;
  }

  // The list holds hashes and not names, so the event name is hashed the same way and compared.
  // The count covers everything since SetUp or since a test last cleared the list.
  int Posts(std::string_view event) const {
    int n = 0;
    for (auto id : posted)
      if (id == AudioHash::Of(event)) ++n;
    return n;
  }
  std::size_t CapCount() const { return engine.FindGameObjectsWithTag("Cap").size(); }

  std::vector<std::uint32_t> posted;
  ScopedConnection posts;
  RoadTestFather* father = nullptr;
  RoadTestHitter* hitter = nullptr;
  GameDataMgr* stats = nullptr;
  GameSetting* setting = nullptr;
  ChildStatus* status = nullptr;
  std::shared_ptr<RoadTestBuffs> buffs = std::make_shared<RoadTestBuffs>();
  PrefabPool* pool = nullptr;
  std::shared_ptr<GameModeMgr> modes;
};

}  // namespace hw::test
