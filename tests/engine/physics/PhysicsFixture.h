#pragma once
// Boxes on a headless engine stepped one physics step per frame, with a component that writes
// every contact it receives into the trace as "<object> enter|stay|exit <other>".
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {

class ContactLog : public Component {
 public:
  ContactLog(Trace& trace, std::string suffix = "") : trace_(trace), suffix_(std::move(suffix)) {}

  std::function<void(Collider2D&)> onEnter;

  void OnTriggerEnter2D(Collider2D& other) override {
    Write("enter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay2D(Collider2D& other) override { Write("stay", other); }
  void OnTriggerExit2D(Collider2D& other) override { Write("exit", other); }

 private:
  void Write(const char* what, Collider2D& other) {
    trace_.Add(gameObject().name() + suffix_ + " " + what + " " + other.gameObject().name());
  }
  Trace& trace_;
  std::string suffix_;
};

class PhysicsFixture : public EngineFixture {
 protected:
  GameObject* Box(const std::string& name, Vec2 position, bool trigger = true, Vec2 size = {1, 1}, int layer = 0,
                  Transform* parent = nullptr) {
    GameObject* g = engine.CreateGameObject(name, parent);
    g->SetLayer(layer);
    g->transform().SetPosition(position);
    auto* box = g->AddComponent<BoxCollider2D>();
    box->size = size;
    box->isTrigger = trigger;
    g->AddComponent<ContactLog>(t);
    return g;
  }
  static BoxCollider2D& Collider(GameObject* g) { return *g->GetComponent<BoxCollider2D>(); }
  static ContactLog& Log(GameObject* g) { return *g->GetComponent<ContactLog>(); }

  // One frame of exactly one fixed step.
  void PhysicsSteps(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Step(Time::kFixedDeltaTime);
  }
  std::vector<std::string> TakeLines() {
    auto out = std::move(t.lines);
    t.lines.clear();
    return out;
  }
};

}  // namespace hw::test
