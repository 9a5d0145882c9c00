/*
 * Holds what the trigger tests share: two players with public fields, and a fixture that builds
 * bodies and areas and moves one into the other. Tests set fields such as alive or speed before an
 * entry, the trigger under test calls the interface methods, and the same fields then show the
 * result. Nothing moves by itself; position changes only through the fixture or the test.
 */
#pragma once
// A father and a child that do what the triggers ask and remember it, on box bodies that
// walk into trigger areas.
#include <algorithm>
#include <string>
#include <vector>

#include "run/trigger/IPlayerInteractTrigger.h"
#include "run/trigger/IPlayerInteractTriggerListener.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "run/trigger/IChildTriggerControl.h"
#include "run/trigger/IFatherTriggerControl.h"
#include "run/trigger/ILevelFather.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {

// Applies each request as well as recording it, so a trigger that reads the speed back sees its
// own effect.
class WalkingFather : public Component, public IFatherTriggerControl, public ILevelFather {
 public:
  bool alive = true;
  float speed = 3;
  bool invincibility = false;
  int stopCount = 0;
  int drinkCount = 0;
  int goHomeCount = 0;
  // -1 means no call yet, as distinct from a call at time 0.
  double goHomeTime = -1;

  bool IsAlive() const override { return alive; }
  float CurrentSpeed() const override { return speed; }
  void SetSpeed(float value) override { speed = value; }
  void stopMove() override {
    // The count tells one stop from several, which the speed, 0 after the first, cannot.
    ++stopCount;
    speed = 0;
  }
  void SetInvincibility(bool value) override { invincibility = value; }
  void Drink() override { ++drinkCount; }
  void OnStartGoHome() override {
    ++goHomeCount;
    goHomeTime = engine().time().time();
  }
};

class WalkingChild : public Component, public IChildTriggerControl, public IPlayerInteractTriggerListener {
 public:
  bool moveInRange = false;
  float speed = 5;
  DirectEnum direct = DirectEnum::None;
  // Each call to SetMoveDirect in order, repeats included, while direct holds only the latest
  // value.
  std::vector<DirectEnum> directs;
  std::vector<Handle<IPlayerInteractTrigger>> triggers;

  bool IsMoveInRange() const override { return moveInRange; }
  float GetSpeed() const override { return speed; }
  void SetSpeed(float value) override { speed = value; }
  void SetMoveDirect(DirectEnum value) override {
    direct = value;
    directs.push_back(value);
  }
  // Refuses a trigger already in the list and returns false, so one trigger is held at most once.
  // The comparison comes before the handle is moved from.
  bool RegisterPlayerInteractTrigger(Handle<IPlayerInteractTrigger> trigger) override {
    if (Registered(trigger.Get())) return false;
    triggers.push_back(std::move(trigger));
    return true;
  }
  bool UnregisterPlayerInteractTrigger(const IPlayerInteractTrigger* trigger) override {
    // erase_if returns how many handles it removed, so the result is true only if the trigger was
    // registered.
    return std::erase_if(triggers, [trigger](const Handle<IPlayerInteractTrigger>& h) { return h.Get() == trigger; }) >
           0;
  }
  bool Registered(const IPlayerInteractTrigger* trigger) const {
    return std::any_of(triggers.begin(), triggers.end(), [trigger](const auto& h) { return h.Get() == trigger; });
  }
};

// Bodies start far from every trigger (x = -100) and are walked in by position.
class TriggerFixture : public EngineFixture {
 protected:
  GameObject* Body(const std::string& name, int layer = 0) {
    GameObject* g = engine.CreateGameObject(name);
    g->SetLayer(layer);
    // Placed before the collider is added, so the box never exists at the origin, where most areas
    // lie.
    g->transform().SetPosition({-100, 0, 0});
    auto* box = g->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = {1, 2};
    return g;
  }
  WalkingFather* Father() { return Body("Father")->AddComponent<WalkingFather>(); }
  WalkingChild* Child() { return Body("Child")->AddComponent<WalkingChild>(); }
  // A trigger area of 2 x 4 at x.
  template <class T>
  T* Area(float x = 0) {
    GameObject* g = engine.CreateGameObject("Area");
    g->transform().SetPosition({x, 0, 0});
    auto* box = g->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = {2, 4};
    // The trigger comes last, when its box already has its place and size. Its own fields are
    // still at their defaults, and tests set them afterwards.
    return g->AddComponent<T>();
  }
  // Moves a body into (or out of) the areas and lets a fixed step deliver the contacts.
  void MoveTo(Component& body, float x) {
    // A jump, not a walk: going from 0 to 50 touches nothing in between. With centred boxes 1 and
    // 2 wide, a body overlaps an area when their centres are less than 1.5 apart.
    body.gameObject().transform().SetPosition({x, 0, 0});
    Frames(3);
  }
};

}  // namespace hw::test
