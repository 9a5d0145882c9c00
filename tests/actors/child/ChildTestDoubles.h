/*
 * Provides test doubles whose public fields serve as both switches and records. A test sets the
 * answers it wants, lets the child act, and then reads the counters; the fake father applies no
 * rules of his own, while the fake entity dies at its first hit. Both are components, so they live
 * on game objects and have real transforms.
 */
#pragma once
// Stand-in father and road entity for the child's tests.
#include "actors/child/ISupportableFather.h"
#include "actors/entity/IDestoryableEntity.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace hw::test {

class FakeFather : public Component, public ISupportableFather {
 public:
  int direction = 1;
  bool dropOpen = true;
  bool spitOpen = true;
  bool supportTaken = true;
  bool perfectResult = false;
  SupportDegree degreeResult = SupportDegree::Nice;
  int supportCalls = 0;
  int spitCalls = 0;
  int caughtCalls = 0;
  Event<> attack;
  Event<> endSpit;

  Transform& fatherTransform() override { return transform(); }
  int dropDirection() const override { return direction; }
  bool canSupportDrop() const override { return dropOpen; }
  bool SupportDrop(bool& perfect, SupportDegree& degree) override {
    // The call is counted and both results are written even when supportTaken is false, so a
    // caller must look at the return value before it uses them.
    ++supportCalls;
    perfect = perfectResult;
    degree = degreeResult;
    return supportTaken;
  }
  bool canSupportSpit() const override { return spitOpen; }
  bool SupportSpit() override {
    // Being asked and being caught are counted apart, so a test can tell a refusal before the call
    // from a catch that was completed.
    ++spitCalls;
    return true;
  }
  void CatchSpitSuccessfully() override { ++caughtCalls; }
  Transform* frontHelpPos() const override { return nullptr; }
  Transform* backHelpPos() const override { return nullptr; }
  Transform* catchPos() const override { return nullptr; }
  bool duringBoom = false;
  int onCart = 0;
  int offCart = 0;
  int crashDirection = 0;
  bool invincible = false;
  void SetDuringBoom(bool value) override { duringBoom = value; }
  void GetOnCart(Transform*) override { ++onCart; }
  void GetOffCart() override { ++offCart; }
  // The parameter hides the field of the same name, so a crash does not change the drop direction.
  void OnCarCash(int direction) override { crashDirection = direction; }
  void SetInvincibility(bool value) override { invincible = value; }
  Event<>& AttackPlayerEvent() override { return attack; }
  Event<>& EndSpitEvent() override { return endSpit; }
};

class FakeEntity : public Component, public IDestoryableEntity {
 public:
  bool dead = false;
  int hits = 0;
  Event<> destroyed;

  // Both bases declare this name. The qualified call picks the component's version; without it the
  // function would call itself forever.
  GameObject& gameObject() const override { return Component::gameObject(); }
  Transform& transform() const override { return Component::transform(); }
  float kickEnergy() const override { return 10; }
  int worth() const override { return 1; }
  bool hasDeath() const override { return dead; }
  Event<>& OnCarDestroyed() override { return destroyed; }
  bool CanDestory(bool) override { return !dead; }
  bool CanDestoryBySprint() override { return !dead; }
  void Hit(IMoveable*, bool, bool) override {
    ++hits;
    // The entity is dead before the event goes out, so a listener that asks hasDeath already gets
    // true.
    dead = true;
    destroyed.Raise();
  }
};

}  // namespace hw::test
