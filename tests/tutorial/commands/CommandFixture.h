#pragma once
// A level for the command handlers, headless: the father from his template with his walk
// record and the run statistics, the tutorial canvas with its speech box, a camera with the
// highlight effect, the level's routine host and a tutorial environment. Handlers find them
// in the loaded scenes, as they do in a level.
#include <memory>
#include <string>

#include "engine/camera/CameraTypes.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTypes.h"
#include "foundation/routine/LevelShareCoroutine.h"
#include "foundation/store/CacheStore.h"
#include "foundation/timer/TimerUtil.h"
#include "foundation/ui/FoundationUiTypes.h"
#include "progression/widgets/WidgetTypes.h"
#include "tests/actors/father/FatherFixture.h"
#include "tutorial/TutorialComponents.h"
#include "tutorial/control/TutorialEnv.h"
#include "tutorial/dialog/NPCDialog.h"
#include "tutorial/effect/DarkEffect.h"

namespace hw::test {

class CommandFixture : public FatherFixture {
 protected:
  NPCDialog* box = nullptr;
  DarkEffect* dark = nullptr;
  TutorialEnv* env = nullptr;
  GameObject* canvas = nullptr;

  void SetUp() override {
    FatherFixture::SetUp();
    CacheStore::DeleteAll();
    TimerUtil::Init(timers);
    RegisterUiTypes();
    RegisterFoundationUiTypes();
    RegisterWidgetTypes();
    RegisterTutorialComponents();
    canvas = engine.Instantiate("ui/TutorialCanvas");
    ASSERT_NE(canvas, nullptr);
    box = canvas->GetComponentInChildren<NPCDialog>(true);
    ASSERT_NE(box, nullptr);
    GameObject* cam = engine.CreateGameObject("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    dark = cam->AddComponent<DarkEffect>();
    dark->SetEnabled(false);
    engine.CreateGameObject("LevelShareCoroutine")->AddComponent<LevelShareCoroutine>();
    // The templates are read when the environment is made, as the scene's values are.
    auto made = std::make_shared<TutorialEnv>();
    made->prefabArr = {"ui/RectMask", "tutorial/HandTutorial"};
    if (Transform* root = canvas->transform().Find("MaskRoot")) made->tutorialCanvas = root->gameObject().GetHandle();
    env = made.get();
    engine.CreateGameObject("Tutorial")->AttachComponent(made, "TutorialEnv");
    Frames(2);
  }
  void TearDown() override {
    CacheStore::DeleteAll();
    FatherFixture::TearDown();
  }

  template <class D>
  std::unique_ptr<D> Make() {
    auto d = std::make_unique<D>();
    d->Attach(engine);
    return d;
  }
  // Frames until the handler reports completion; the game seconds it took, -1 past maxSeconds.
  template <class D>
  double UntilComplete(const D& d, double maxSeconds = 10) {
    double from = engine.time().time();
    for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
      if (d.complete()) return engine.time().time() - from;
      engine.Step();
    }
    return d.complete() ? engine.time().time() - from : -1;
  }
};

}  // namespace hw::test
