/*
 * Runs CameraControl with a real engine, renderer and camera brain at 1920x1080. AddCamera builds
 * a camera from a prefab, and the camera enters the controller's registry under its type. A switch
 * then enables the new virtual camera, disables the old one, copies the layer mask to the output
 * camera, updates the half sizes and returns the blend time. The other tests cover cameras that
 * are missing, repeated or destroyed, the noise of a shake, and the refit of cameras and borders
 * when the window changes size.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "run/camera/CameraBorder.h"
#include "run/camera/CameraControl.h"
#include "run/camera/CameraEntity.h"
#include "run/camera/CameraShake.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

class CameraControlTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    renderer = &Renderer::Install(engine);
    renderer->screen().SetSize(1920, 1080);
    GameObject* out = engine.CreateGameObject("Main Camera");
    out->AddComponent<Camera>();
    brain = out->AddComponent<CameraBrain>();
    // Blends are looked up by camera name and direction: FatherVCam to ChildVCam takes 0.75 s, and
    // other pairs, the reverse included, fall back to 2 s. Tests that check blend times therefore
    // depend on these exact names.
    brain->defaultBlend = 2;
    brain->customBlends = {{"FatherVCam", "ChildVCam", 0.75f}};
    control = engine.CreateGameObject("CameraControl")->AddComponent<CameraControl>();
    control->brain = brain->GetHandle<CameraBrain>();
  }
  // Built the way a scene builds it: fields first, then injection, then the created hook.
  CameraEntity* AddCamera(const char* name, CameraType type, float size = 5, unsigned mask = 0xffffffffu) {
    // The prefab's builder captures this call's arguments, so each call registers under a new name
    // and cannot meet an earlier camera's settings.
    std::string prefab = std::string("cam") + std::to_string(++prefabCount);
    engine.RegisterPrefab(prefab, [=](GameObject& g) {
      g.SetName(name);
      auto* vc = g.AddComponent<VirtualCamera>();
      vc->orthographicSize = size;
      vc->screenY = 0.6f;
      auto* entity = g.AddComponent<CameraEntity>();
      entity->cameraType = type;
      entity->layerMask = mask;
      entity->virtualCamera = vc->GetHandle<VirtualCamera>();
    });
    InstantiateParams params;
    // The injector is handed components of various types; the cast picks out the CameraEntity,
    // which needs the controller before its created hook runs.
    params.injector = [this](Component& c) {
      if (auto* e = dynamic_cast<CameraEntity*>(&c)) e->InitDP(*control);
    };
    return engine.Instantiate(prefab, params)->GetComponent<CameraEntity>();
  }
  unsigned Mask() const { return brain->outputCamera()->cullingMask; }

  Renderer* renderer = nullptr;
  CameraBrain* brain = nullptr;
  CameraControl* control = nullptr;
  int prefabCount = 0;
};

TEST_F(CameraControlTest, AspectTableKeepsA16By9ViewWide) {
  struct Case {
    int w, h;
    float factor;
  };
  // 1024x768 is 4:3, so the factor is (16/9) / (4/3) = 4/3: size 6 becomes 8, and screenY 0.6
  // becomes 0.1 / 1.333 + 0.5 = 0.575. 2052x1080 has an aspect of 1.9 and shrinks the view by
  // 0.9357, while at 2:1 the factor is back at 1.
  const Case cases[] = {{1920, 1080, 1}, {1024, 768, 4.0f / 3}, {2160, 1080, 1}, {2052, 1080, 0.9357f}};
  for (const auto& c : cases) {
    renderer->screen().SetSize(c.w, c.h);
    CameraEntity* e = AddCamera("Cam", CameraType::None, 6);
    VirtualCamera* vc = e->virtualCamera.Get();
    EXPECT_NEAR(CameraEntity::ScreenFactor(c.w, c.h), c.factor, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(vc->orthographicSize, 6 * c.factor, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(vc->screenY, (0.6f - 0.5f) / c.factor + 0.5f, 1e-4) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(e->originSize, 6);
    EXPECT_FALSE(vc->enabled());  // created disabled; the controller enables it
  }
}

TEST_F(CameraControlTest, SwitchSetsMaskHalfSizesAndBlendTime) {
  auto* father = AddCamera("FatherVCam", CameraType::FollowFatherCam, 5, 0b101);
  auto* child = AddCamera("ChildVCam", CameraType::FollowChildCam, 4, 0b011);
  EXPECT_FLOAT_EQ(control->ChangeCameraReturnBlendDuraction(CameraType::FollowFatherCam), 2);  // from none
  EXPECT_EQ(control->curCam(), father);
  EXPECT_EQ(Mask(), 0b101u);
  EXPECT_FLOAT_EQ(control->halfScreenHeight(), 5);
  EXPECT_NEAR(control->halfScreenWidth(), 5 * 1920.0f / 1080.0f, 1e-4);
  EXPECT_FLOAT_EQ(control->ChangeCameraReturnBlendDuraction(child), 0.75f);
  EXPECT_FALSE(father->virtualCamera->enabled());
  EXPECT_TRUE(child->virtualCamera->enabled());
  EXPECT_FLOAT_EQ(control->GetBlendDuraction("ChildVCam", "FatherVCam"), 2);
  // Already live: 0, and the mask is left alone.
  brain->outputCamera()->cullingMask = 0xff;
  // The mask was changed by hand just before; a repeated switch that applied the camera's settings
  // again would put 0b011 back.
  EXPECT_FLOAT_EQ(control->ChangeCameraReturnBlendDuraction(CameraType::FollowChildCam), 0);
  EXPECT_TRUE(control->ChangeCamera(child));
  EXPECT_EQ(Mask(), 0xffu);
  // The switch alone enables the virtual camera; the brain is asked for its live camera after a
  // frame has run.
  Frames(1);
  EXPECT_EQ(brain->liveCamera(), child->virtualCamera.Get());
}

TEST_F(CameraControlTest, MissingCamerasWarnAndChangeNothing) {
  int before = log::WarningCount();
  EXPECT_FALSE(control->ChangeCamera(CameraType::HideNpcCam));
  EXPECT_EQ(log::LastWarning(), "CameaControl.ChangeCamera: camera(HideNpcCam) miss.");
  EXPECT_FLOAT_EQ(control->ChangeCameraReturnBlendDuraction(CameraType::BigCarbattleCam), -1);
  EXPECT_EQ(log::LastWarning(), "CameaControl.ChangeCameraReturnBlendDuraction: camera(BigCarbattleCam) miss.");
  // The cast selects the pointer overload. A null pointer gives the same -1 or false as a missing
  // type but logs nothing, hence two warnings in total.
  EXPECT_FLOAT_EQ(control->ChangeCameraReturnBlendDuraction(static_cast<CameraEntity*>(nullptr)), -1);
  EXPECT_FALSE(control->ChangeCamera(static_cast<CameraEntity*>(nullptr)));
  EXPECT_EQ(log::WarningCount(), before + 2);
  EXPECT_EQ(control->GetCameraTransform(CameraType::HideNpcCam), nullptr);
}

// The second camera of a type is reported and left out of the registry. When it is disabled later,
// its unregistering must not remove the first camera, which still holds the type.
TEST_F(CameraControlTest, RegistryKeepsTheFirstCameraOfAType) {
  auto* first = AddCamera("StartA", CameraType::StartUICam);
  auto* second = AddCamera("StartB", CameraType::StartUICam);
  EXPECT_EQ(log::LastWarning(), "CameraControl.RegisterCamera: camera repeat by (StartUICam): (StartB, StartA)");
  EXPECT_EQ(control->GetCameraTransform(CameraType::StartUICam), &first->transform());
  second->SetEnabled(false);  // disabling unregisters: the other camera holds the type
  EXPECT_EQ(log::LastWarning(),
            "CameraControl.UnregisterCamera: camera mismatch by (StartUICam): (expect:StartB, result:StartA)");
  EXPECT_EQ(control->GetCameraTransform(CameraType::StartUICam), &first->transform());
  AddCamera("Nothing", CameraType::None);
  EXPECT_EQ(control->cameraDict.count(CameraType::None), 0u);
}

TEST_F(CameraControlTest, LiveCameraThatLeavesIsNeverSwitchedFromLater) {
  control->defaultCam = AddCamera("FatherVCam", CameraType::FollowFatherCam)->GetHandle<CameraEntity>();
  Frames(2);  // the controller's first start goes to the default camera
  ASSERT_NE(control->curCam(), nullptr);
  engine.Destroy(&control->curCam()->gameObject());  // the level scene unloads
  Frames(1);
  EXPECT_EQ(control->curCam(), nullptr);
  auto* next = AddCamera("ChildVCam", CameraType::FollowChildCam);
  // 2 is the blend from no camera. Had the destroyed FatherVCam still counted as the source, the
  // custom blend of 0.75 would come back.
  EXPECT_FLOAT_EQ(control->ChangeCameraReturnBlendDuraction(next), 2);
  EXPECT_EQ(control->curCam(), next);
}

TEST_F(CameraControlTest, BombShakeFadesOutOverItsSecond) {
  auto* e = AddCamera("FatherVCam", CameraType::FollowFatherCam);
  control->ChangeCamera(e);
  auto* shake = e->gameObject().AddComponent<CameraShake>();
  shake->VirtualCamera = e->virtualCamera;
  Frames(1);
  CameraNoise* noise = shake->virtualCameraNoise();
  // Stops the test here, since the lines below dereference the pointer.
  ASSERT_NE(noise, nullptr);
  shake->boomShake();
  EXPECT_FLOAT_EQ(noise->amplitudeGain, 15);
  EXPECT_FLOAT_EQ(noise->frequencyGain, 4);
  Seconds(0.5);
  // The fade is linear: 15 * (1 - 0.5) = 7.5. One frame takes off 15 / 60 = 0.25, so the tolerance
  // of 0.3 allows for being a frame early or late.
  EXPECT_NEAR(noise->amplitudeGain, 7.5f, 0.3f);
  Seconds(0.5);
  EXPECT_NEAR(noise->amplitudeGain, 0, 0.3f);
  Frames(2);
  EXPECT_EQ(noise->amplitudeGain, 0);
  EXPECT_EQ(noise->frequencyGain, 0);
  EXPECT_EQ(shake->ShakeTime, 0);
  shake->kickShake();
  EXPECT_EQ(shake->runningShakeEnum, ShakeEnum::KickShake);
  EXPECT_FLOAT_EQ(noise->amplitudeGain, 2);
  Seconds(0.2);
  EXPECT_FLOAT_EQ(noise->amplitudeGain, 2);  // a kick holds its strength
  // 0.35 s after the kick the shake is over, and the gain drops from 2 straight to 0 without a
  // fade.
  Seconds(0.15);
  EXPECT_EQ(noise->amplitudeGain, 0);
}

TEST_F(CameraControlTest, AWindowResizeReFitsTheCamerasHalfSizesAndBordersAtOnce) {
  auto* live = AddCamera("FatherVCam", CameraType::FollowFatherCam, 5);
  auto* other = AddCamera("EndVCam", CameraType::None, 4);  // no type: not in the registry
  control->ChangeCamera(live);
  GameObject* left = engine.CreateGameObject("Left");
  GameObject* right = engine.CreateGameObject("Right");
  auto* border = live->gameObject().AddComponent<CameraBorder>();
  border->leftBorder = left->GetHandle();
  border->rightBorder = right->GetHandle();
  Frames(2);
  struct Case {
    int w, h;
  };
  // Narrower, back to 16:9, wider than 2:1, and narrow again.
  for (Case c : {Case{1024, 768}, Case{1920, 1080}, Case{2400, 1080}, Case{1080, 1080}}) {
    // The fit must start from the original size on each pass. Scaling the current size would
    // compound: 1024x768 gives 5 * 4/3 = 6.667, and the return to 1920x1080 has to give 5 again.
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    renderer->screen().SetSize(c.w, c.h);
    float factor = CameraEntity::ScreenFactor(c.w, c.h);
    float halfHeight = 5 * factor;
    // At 1024x768 this is 6.667 * 4/3 = 8.889, the same half width as 5 * 16/9 at 1920x1080; the
    // narrower window shows more height instead.
    float halfWidth = halfHeight * static_cast<float>(c.w) / static_cast<float>(c.h);
    // At once, before any frame runs.
    EXPECT_NEAR(live->virtualCamera->orthographicSize, halfHeight, 1e-4);
    EXPECT_NEAR(other->virtualCamera->orthographicSize, 4 * factor, 1e-4);
    EXPECT_NEAR(live->virtualCamera->screenY, (0.6f - 0.5f) / factor + 0.5f, 1e-4);
    EXPECT_NEAR(control->halfScreenHeight(), halfHeight, 1e-4);
    EXPECT_NEAR(control->halfScreenWidth(), halfWidth, 1e-4);
    EXPECT_NEAR(border->halfScreenWidth, halfWidth, 1e-4);
    Frames(1);
    // The border objects are moved by a frame, unlike the sizes above. The camera position is read
    // after that frame too, so both sides of the comparison belong to the same moment.
    float x = live->virtualCamera->ViewPosition().x;
    EXPECT_NEAR(right->transform().position().x - x, halfWidth, 1e-3);
    EXPECT_NEAR(x - left->transform().position().x, halfWidth, 1e-3);
  }
}

}  // namespace
}  // namespace hw
