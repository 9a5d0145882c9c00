#pragma once
// The child on a headless road with the run's bombs and buffs on "SystemScene", a stand-in
// father and a level. A test adds what else it needs, then makes the child on top of
// ChildCollaborators().
#include <memory>

#include "actors/child/ChildGameControl.h"
#include "run/buff/IChildBuffSource.h"
#include "run/level/LevelControl.h"
#include "tests/actors/child/ChildTestDoubles.h"
#include "tests/actors/entity/EntityFixture.h"
#include "tests/support/BombRig.h"

namespace hw::test {

class ChildFixture : public EntityFixture {
 protected:
  void SetUp() override {
    EntityFixture::SetUp();
    system = engine.CreateGameObject("SystemScene");
    const BombRig rig = AddBombRig(*system, *setting);
    boom = rig.boom;
    buffMgr = rig.buffs;
    status->boomManager = boom->GetHandle<BoomManager>();
    // The buff manager outlives the status's use of it: the engine owns both.
    status->SetBuffSource(std::shared_ptr<IChildBuffSource>(buffMgr, [](IChildBuffSource*) {}));
    dad = engine.CreateGameObject("Dad")->AddComponent<FakeFather>();
    level = engine.CreateGameObject("Level")->AddComponent<LevelControl>();
  }
  // What every child here is wired to: his status, the father and the level.
  ChildGameControl::Collaborators ChildCollaborators() const {
    ChildGameControl::Collaborators col;
    col.status = status->GetHandle<ChildStatus>();
    col.father = dad->GetHandle<ISupportableFather>();
    col.levelCtl = level->GetHandle<LevelControl>();
    return col;
  }

  GameObject* system = nullptr;
  BoomManager* boom = nullptr;
  BuffManager* buffMgr = nullptr;
  FakeFather* dad = nullptr;
  LevelControl* level = nullptr;
};

}  // namespace hw::test
