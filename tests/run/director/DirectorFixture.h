#pragma once
// A camera controller on a real camera brain with a short default blend, the level's
// cameras registered by type, a level controller and the controls holder.
#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "run/camera/CameraControl.h"
#include "run/camera/CameraEntity.h"
#include "run/level/LevelControl.h"
#include "run/ui/UIControl.h"
#include "tests/run/trigger/TriggerTestDoubles.h"

namespace hw::test {

class DirectorFixture : public TriggerFixture {
 protected:
  static constexpr float kBlend = 0.5f;

  void SetUp() override {
    Renderer::Install(engine).screen().SetSize(1920, 1080);
    GameObject* out = engine.CreateGameObject("Main Camera");
    out->AddComponent<Camera>();
    brain = out->AddComponent<CameraBrain>();
    brain->defaultBlend = kBlend;
    control = engine.CreateGameObject("CameraControl")->AddComponent<CameraControl>();
    control->brain = brain->GetHandle<CameraBrain>();
    activations = brain->cameraActivated.Subscribe([this](VirtualCamera*, VirtualCamera*) { ++activationCount; });
    level = engine.CreateGameObject("Level")->AddComponent<LevelControl>();
    ends = level->onEndLevelEvent.Subscribe([this](bool won) { endResults.push_back(won); });
    ui = engine.CreateGameObject("UI")->AddComponent<UIControl>();
    controls = engine.CreateGameObject("Controls");
    ui->gameControlUIArr = {controls->GetHandle()};
  }

  // Built the way a scene builds it: fields, injection, then the created hook.
  CameraEntity* AddCamera(const std::string& name, CameraType type, Vec3 position = {}) {
    std::string prefab = "test/cam/" + name;
    engine.RegisterPrefab(prefab, [=](GameObject& g) {
      g.SetName(name);
      g.transform().SetPosition(position);
      auto* vc = g.AddComponent<VirtualCamera>();
      auto* entity = g.AddComponent<CameraEntity>();
      entity->cameraType = type;
      entity->virtualCamera = vc->GetHandle<VirtualCamera>();
    });
    InstantiateParams params;
    params.injector = [this](Component& c) {
      if (auto* e = dynamic_cast<CameraEntity*>(&c)) e->InitDP(*control);
    };
    return engine.Instantiate(prefab, params)->GetComponent<CameraEntity>();
  }
  CameraEntity* Live() const { return control->curCam(); }
  // The brain shows the camera and has finished blending to it.
  bool Settled(const CameraEntity* camera) const {
    return brain->liveCamera() == camera->virtualCamera.Get() && !brain->isBlending();
  }

  CameraBrain* brain = nullptr;
  CameraControl* control = nullptr;
  LevelControl* level = nullptr;
  UIControl* ui = nullptr;
  GameObject* controls = nullptr;
  int activationCount = 0;
  std::vector<bool> endResults;
  ScopedConnection activations;
  ScopedConnection ends;
};

}  // namespace hw::test
