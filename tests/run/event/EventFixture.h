/*
 * SetUp registers the templates and fills the fakes but creates no generator, so a test can still
 * change the run's config or the progress before the level exists. Build then creates the father
 * and the GameEventMgr, wires them and steps one frame, and Play goes on to start the level and
 * switch the generator on. The template callbacks fill releases and planes whenever the engine
 * creates an object from them, so a test reads what came out from these members rather than from
 * the generator.
 */
#pragma once
// A level built by code around the generator: a walking father with his record, a factory
// whose road-entity templates record every release, and a fake run and progress.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/factory/PrefabPool.h"
#include "run/event/BigCarEventModule.h"
#include "run/event/CarEventModule.h"
#include "run/event/DadEventModule.h"
#include "run/event/GameEventMgr.h"
#include "run/event/PlaneEventModule.h"
#include "run/level/GameModeMgr.h"
#include "tests/run/event/EventFakes.h"
#include "tests/run/support/FakeDirectoryMgr.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {

// The handle lets a test check that the entity still exists before reading it, since a trace can
// be longer-lived than its objects.
struct Release {
  CarType kind;
  double time;
  Handle<GameObject> object;
};

class EventFixture : public EngineFixture {
 protected:
  std::shared_ptr<FakeRun> run = std::make_shared<FakeRun>();
  std::shared_ptr<FakeProgress> progress = std::make_shared<FakeProgress>();
  std::shared_ptr<FakeDirectoryMgr> directory = std::make_shared<FakeDirectoryMgr>();
  std::shared_ptr<GameModeMgr> mode = std::make_shared<GameModeMgr>();
  FakeFather* father = nullptr;
  FakeFatherStatus* status = nullptr;
  PrefabPool* pool = nullptr;
  GameEventMgr* mgr = nullptr;
  std::vector<Release> releases;
  int planes = 0;
  // Off: the plane template has no flight, as before the aeroplane is built.
  bool planesFly = true;

  void SetUp() override {
    run->rates = SceneDiffcultyInfo(SceneType::Night, 1,
                                    {{CarType::Block, 10},
                                     {CarType::Car, 30},
                                     {CarType::Dog, 20},
                                     {CarType::Monkey, 10},
                                     {CarType::WaterCar, 5},
                                     {CarType::Ghost, 5}});
    // Only three of the six rated kinds are listed here, so a release of one of the others can be
    // told apart as wrong.
    progress->cars = {CarType::Block, CarType::Car, CarType::Dog};
    GameObject* poolObject = engine.CreateGameObject("PrefabPool");
    pool = poolObject->AddComponent<PrefabPool>();
    for (const auto& entry : EnumNames<CarType>::entries) {
      auto index = PrefabPool::CarEntry(entry.value);
      // A kind without a template gives an empty index, which must not be dereferenced below.
      if (!index) continue;
      CarType kind = entry.value;
      // The callback runs long after this loop turn, so kind is copied into it, while the time is
      // read at the moment of creation.
      engine.RegisterPrefab(pool->prefabs[*index], [this, kind](GameObject& g) {
        g.SetTag("Car");
        g.AddComponent<FakeEntity>()->kind = kind;
        releases.push_back({kind, engine.time().time(), g.GetHandle()});
      });
    }
    engine.RegisterPrefab(pool->plane, [this](GameObject& g) {
      ++planes;
      if (planesFly) g.AddComponent<FakeFlight>();
      GameObject* skeleton = engine.CreateGameObject("Skeleton", &g.transform());
      engine.CreateGameObject("Bone", &skeleton->transform());
    });
    for (const std::string& item : pool->items) engine.RegisterPrefab(item, [](GameObject&) {});
  }

  // The generator and the father; Start runs on the next frame.
  void Build() {
    GameObject* fatherObject = engine.CreateGameObject("Father");
    status = fatherObject->AddComponent<FakeFatherStatus>();
    father = fatherObject->AddComponent<FakeFather>();
    father->run = run.get();
    father->status = status;
    mgr = engine.CreateGameObject("GameEventMgr")->AddComponent<GameEventMgr>();
    // Wired before the frame below, so the collaborators are in place when Start runs.
    Wire(father->GetHandle<IFatherGameControl>(), status->GetHandle<IFatherStatus>());
    Frames(1);
  }

  // Gives the generator its run, father and the four modules, as the level does.
  void Wire(Handle<IFatherGameControl> fatherHandle, Handle<IFatherStatus> statusHandle) {
    // Interface handles let the fake father and the real one go through the same wiring.
    auto fatherIf = fatherHandle.Lock();
    auto statusIf = statusHandle.Lock();
    auto poolPtr = pool->GetHandle<PrefabPool>().Lock();
    GameEventMgr::Collaborators c;
    c.run = run;
    c.fatherStatus = statusHandle;
    c.father = fatherHandle;
    c.gameModeMgr = mode;
    // The modules receive the fixture's own mode, directory and progress objects, so a test's
    // later change to one of them reaches the modules.
    c.carModule = std::make_shared<GameEventMgr::CarEventModule>(mode, fatherIf, nullptr, directory, poolPtr, progress);
    c.dadModule = std::make_shared<GameEventMgr::DadEventModule>(fatherIf, mode, statusIf);
    c.planeModule =
        std::make_shared<GameEventMgr::PlaneEventModule>(fatherIf, nullptr, directory, poolPtr, statusIf, progress);
    c.bigCarModule = std::make_shared<GameEventMgr::BigCarEventModule>(statusIf);
    mgr->SetCollaborators(std::move(c));
  }

  // Builds, starts the level and switches the generator on.
  void Play() {
    Build();
    run->onStartLevelEvent.Raise();
    // No frame follows the switch, so nothing has been released when Play returns; a test must
    // step at least one frame to see the first car.
    mgr->OnSwitch();
  }

  // Usable only once mgr is set and wired, as both accessors dereference it.
  GameEventMgr::CarEventModule& cars() { return *mgr->carModule(); }
  GameEventMgr::DadEventModule& dad() { return *mgr->dadModule(); }
  double now() const { return engine.time().time(); }
};

}  // namespace hw::test
