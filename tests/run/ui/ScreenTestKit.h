/*
 * Gives screen tests a run world whose timers advance in the engine's Tick phase, plus fakes whose
 * answers the test sets by hand. ScreenFixture::SetUp builds on RunFixture::SetUp, then gives one
 * timer manager to both TimerUtil and the network status, so they count time on the same clock.
 * Network probes stay pending in HandProbes until a test answers them, while the father and the
 * equip store answer from plain public fields. Start buttons come with a press component and a
 * small animation, and Tap drives them without real input.
 */
#pragma once
// The run fixture with ticking timers and the end screen's collaborators as fakes.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "foundation/channel/ClientSetting.h"
#include "foundation/contracts/IEquipStore.h"
#include "foundation/net/NetConnectStatus.h"
#include "foundation/timer/TimerMgr.h"
#include "foundation/timer/TimerUtil.h"
#include "foundation/ui/ILongPress.h"
#include "foundation/ui/StartButton.h"
#include "run/event/IFatherGameControl.h"
#include "run/event/IFatherStatus.h"
#include "tests/run/world/RunFixture.h"

namespace hw::test {

// A press-and-hold button pressed from code.
class TestPress : public Component, public ILongPress {
 public:
  bool held = false;
  bool state() const override { return held; }
  void Press() override {
    // The flag changes before the event goes out, so a listener that reads state() inside
    // onDownEvent already sees true; Release does the same with false.
    held = true;
    onDownEvent.Raise();
  }
  void Release() override {
    held = false;
    onUpEvent.Raise();
  }
};

class EndFather : public Component, public IFatherStatus, public IFatherGameControl {
 public:
  // Serves as both the summed and the level distance, so a test can't tell the two apart through
  // this fake.
  float distance = 0;
  bool alive = false;
  Event<> endSpit;
  float SumDistance() const override { return distance; }
  float LevelDistance() const override { return distance; }
  int SpitCount() const override { return 0; }
  int DropCount() const override { return 0; }
  bool IsAlive() const override { return alive; }
  float CurrentSpeed() const override { return 0; }
  float PositionX() const override { return 0; }
  void addDadEvent(const OccurDadEvent&) override {}
  // Hands out the member itself, so a test raises endSpit directly to reach whoever subscribed
  // here.
  Event<>& EndSpitEvent() override { return endSpit; }
};

class ListEquipStore : public IEquipStore {
 public:
  std::vector<EquipStoreItemInfo> items;
  // One entry for each UnlockItem call, in call order, including repeats and ids that match no
  // item.
  std::vector<std::string> unlocked;
  int ItemCount() const override { return static_cast<int>(items.size()); }
  std::vector<EquipStoreItemInfo> GetAllItem() const override { return items; }
  // The pointer leads into items and may dangle once Add grows the vector. With duplicate ids the
  // first match wins here, whereas UnlockItem unlocks every match.
  const EquipStoreItemInfo* GetItemInfo(const std::string& id) const override {
    for (auto& i : items)
      if (i.goodsInfo.itemTemplateId == id) return &i;
    return nullptr;
  }
  bool BuyItem(const std::string&) override { return false; }
  void UnlockItem(const std::string& id) override {
    unlocked.push_back(id);
    for (auto& i : items)
      if (i.goodsInfo.itemTemplateId == id) i.locked = false;
  }
  void CheckNewEquip() override {}
  bool HaveNewEquip() const override { return false; }
  void Add(std::string id, int day, bool locked) {
    EquipStoreItemInfo i;
    i.goodsInfo.itemTemplateId = std::move(id);
    i.goodsInfo.unlockDay = day;
    i.locked = locked;
    items.push_back(i);
  }
};

// Probes the test answers by hand.
class HandProbes : public NetProbeTransport {
 public:
  struct Probe : NetProbe {
    NetProbeState s = NetProbeState::Pending;
    NetProbeState state() const override { return s; }
  };
  std::vector<std::shared_ptr<Probe>> sent;
  // The probe is shared between sent and the caller, so a state set through sent shows up in the
  // caller's copy of the pointer.
  std::shared_ptr<NetProbe> Send(const std::string&, float) override {
    sent.push_back(std::make_shared<Probe>());
    return sent.back();
  }
  // An aborted probe stays in sent and stays Pending, so a later AnswerAll still changes it.
  void Abort(const std::shared_ptr<NetProbe>&) override {}
  // Probes that already have an answer keep it, so a test can answer one round, let the code send
  // again, and answer the new round differently.
  void AnswerAll(NetProbeState s) {
    for (auto& p : sent)
      if (p->s == NetProbeState::Pending) p->s = s;
  }
};

class ScreenFixture : public RunFixture {
 protected:
  std::shared_ptr<TimerMgr> timers = std::make_shared<TimerMgr>(engine);
  // Declared after timers, which its lambda uses: members are destroyed in reverse order, so this
  // connection goes first.
  ScopedConnection tick = engine.AddSystem(Phase::Tick, [this] { timers->Tick(); });
  std::shared_ptr<HandProbes> probes = std::make_shared<HandProbes>();
  std::shared_ptr<ClientSetting> clientSetting = std::make_shared<ClientSetting>();
  // Null until SetUp creates it, after the ad server choice is in clientSetting.
  std::shared_ptr<NetConnectStatus> net;
  std::shared_ptr<ListEquipStore> equip = std::make_shared<ListEquipStore>();

  void SetUp() override {
    RunFixture::SetUp();
    TimerUtil::Init(timers);
    clientSetting->enableADServer = ADEnum::AdNetA;
    net = std::make_shared<NetConnectStatus>(timers, clientSetting, probes);
  }

  // A start-button widget: its press component and a release animation whose end event
  // calls onCloseComplete.
  StartButton* MakeStartButton(GameObject& parent, const std::string& name) {
    GameObject* g = engine.CreateGameObject(name, &parent.transform());
    auto* lp = g->AddComponent<TestPress>();
    auto* anim = g->AddComponent<Animator>();
    // The event sits at 0.2, the full length of StarButtonUp, so onCloseComplete comes at the end
    // of that clip and not at the release itself.
    anim->SetControllerJson(nlohmann::json::parse(R"({
      "clips": {"Idle": {"length": 1, "loop": true}, "StarButtonDown": {"length": 0.1},
                "StarButtonUp": {"length": 0.2, "events": [{"time": 0.2, "function": "onCloseComplete"}]}},
      "layers": [{"name": "Base Layer", "default": "Idle", "states": [
        {"name": "Idle", "clip": "Idle"}, {"name": "StarButtonDown", "clip": "StarButtonDown"},
        {"name": "StarButtonUp", "clip": "StarButtonUp"}]}]})"));
    auto* b = g->AddComponent<StartButton>();
    b->longPress = lp->GetHandle<ILongPress>();
    b->animator = anim->GetHandle<Animator>();
    return b;
  }
  // Press and release happen in one call with no frame between them. The longPress handle must
  // already be set, as MakeStartButton does, because it is dereferenced unchecked.
  static void Tap(StartButton& b) {
    b.longPress.Get()->Press();
    b.longPress.Get()->Release();
  }
};

}  // namespace hw::test
