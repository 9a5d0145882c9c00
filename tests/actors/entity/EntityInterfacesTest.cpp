/*
 * Checks what other code relies on when it meets a road entity: which hits and attacks each state
 * lets through, how a collider leads to its entity, and how one component answers for several
 * interfaces. Those tests use bare cars made in code by the fixture. The last test instantiates
 * the template of every kind instead and checks that the result is a complete entity, which is why
 * SetUp registers the component types first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "actors/entity/CarParts.h"
#include "actors/entity/EntityComponents.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/anim/BoneAnimationRegistration.h"
#include "foundation/factory/PrefabPool.h"
#include "tests/actors/entity/EntityFixture.h"
#include "tests/support/RoadKinds.h"

namespace hw::test {
namespace {

class EntityInterfacesTest : public EntityFixture {
 protected:
  void SetUp() override {
    EntityFixture::SetUp();
    RegisterEntityComponents();
    RegisterPhysicsComponents();
    RegisterRenderTypes();
    RegisterAnimComponents();
    RegisterBoneAnimationComponents();
    // The assets folder is changed only when the variable is set; otherwise the engine keeps the
    // one it has.
    if (const char* dir = std::getenv("HW_ASSETS")) engine.SetAssetsDir(dir);
  }
};

TEST_F(EntityInterfacesTest, StatesDecideWhatMayHitAndHurt) {
  struct Row {
    CarState state;
    bool destroy, destroyByBomb, bySprint, attackSelf, attackByWeapon;
  };
  // A hidden car escapes a plain hit but not a bomb or a sprint, and it cannot attack. A kicked
  // one answers false to everything, and it is the only state that counts as dead.
  const Row rows[] = {
      {CarState::Normal, true, true, true, true, true},
      {CarState::Hide, false, true, true, false, false},
      {CarState::KickOff, false, false, false, false, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.state));
    CommonCar* car = MakeCar(0, DirectEnum::Right, 0);
    // Written straight into the field with no frame run afterwards, so the answers depend on this
    // state alone.
    car->carState = r.state;
    EXPECT_EQ(car->CanDestory(false), r.destroy);
    EXPECT_EQ(car->CanDestory(true), r.destroyByBomb);
    EXPECT_EQ(car->CanDestoryBySprint(), r.bySprint);
    EXPECT_EQ(car->CanAttack(false), r.attackSelf);
    EXPECT_EQ(car->CanAttack(true), r.attackByWeapon);
    EXPECT_EQ(car->hasDeath(), r.state == CarState::KickOff);
  }
  CommonCar* partsOnly = MakeCar(0, DirectEnum::Right, 0);
  // A Normal car says yes to both attacks in the table above; clearing this flag takes away the
  // attack of the body and leaves that of its parts.
  partsOnly->isAttackBoxSelf = false;
  EXPECT_FALSE(partsOnly->CanAttack(false));
  EXPECT_TRUE(partsOnly->CanAttack(true));
}

TEST_F(EntityInterfacesTest, AColliderOnAPartLeadsToItsEntityAsAWeapon) {
  CommonCar* car = MakeCar(0, DirectEnum::Right, 0);
  // Not a child of the car, so the part outlives the car's destruction below.
  GameObject* tool = engine.CreateGameObject("Tool");
  auto* part = tool->AddComponent<CarParts>();
  part->SetBody(car->GetHandle<CommonCar>());
  GameObject* stray = engine.CreateGameObject("Stray");

  bool byPart = false;
  // EntityOf gives the entity and reports through byPart whether it was reached over a part. The
  // cast makes both sides ICar pointers, as the car inherits from several interfaces.
  EXPECT_EQ(CarParts::EntityOf(car->gameObject(), &byPart), static_cast<ICar*>(car));
  EXPECT_FALSE(byPart);
  EXPECT_EQ(CarParts::EntityOf(*tool, &byPart), static_cast<ICar*>(car));
  EXPECT_TRUE(byPart);
  EXPECT_EQ(CarParts::EntityOf(*stray, &byPart), nullptr);

  // The part holds a handle and not an owning pointer, so once the car is gone it must report null
  // instead of a dead address.
  engine.DestroyImmediate(&car->gameObject());
  EXPECT_EQ(part->body(), nullptr);
}

TEST_F(EntityInterfacesTest, TheEntityAnswersThroughEveryInterfaceOfItsObject) {
  CommonCar* car = MakeCar(0, DirectEnum::Left, 0);
  GameObject& g = car->gameObject();
  ICar* asCar = g.GetComponent<ICar>();
  ASSERT_EQ(asCar, static_cast<ICar*>(car));
  IMoveable* moveable = g.GetComponent<IMoveable>();
  ASSERT_NE(moveable, nullptr);
  EXPECT_EQ(moveable->moveDirect(), DirectEnum::Left);
  EXPECT_EQ(&g.GetComponent<IDestoryableEntity>()->gameObject(), &g);
  EXPECT_NE(g.GetComponent<IAttackableEntity>(), nullptr);
  EXPECT_NE(g.GetComponent<IRoadEntity>(), nullptr);

  asCar->SetVectorEvent(VectorEvent::Front);
  EXPECT_EQ(car->vectorEvent(), VectorEvent::Front);
  asCar->SetTag("Car");
  EXPECT_EQ(g.tag(), "Car");
  // The lookup by typeid wants the exact class, so the base Component finds nothing, while the
  // templated form below does accept an interface.
  EXPECT_EQ(asCar->FindComponent(typeid(CommonCar)), car);
  EXPECT_EQ(asCar->FindComponent(typeid(Component)), nullptr);  // exact type only
  EXPECT_EQ(asCar->FindComponent<IMoveable>(), moveable);

  ISceneObject& scene = *asCar;
  GameObject* hidden = engine.CreateGameObject("Hidden", &car->transform());
  // The child is switched off before the search, which must find components on inactive objects
  // too.
  hidden->SetActive(false);
  auto* inChild = hidden->AddComponent<RoadTestHitter>();
  EXPECT_EQ(scene.FindComponentInChildren<RoadTestHitter>(), inChild);
}

TEST_F(EntityInterfacesTest, EveryKindsTemplateIsARoadEntityOfThatKind) {
  auto prefabs = PrefabPool::DefaultPrefabs();
  int kinds = 0;
  // Taken before any template is loaded and compared at the end, so a template that loads with a
  // warning fails the test even if its parts look right.
  const int warnings = log::WarningCount();
  for (const auto& entry : EnumNames<CarType>::entries) {
    // Only real kinds have a template to check: None and the values from 1000 on are left out.
    if (entry.value == CarType::None || static_cast<int>(entry.value) >= 1000) continue;
    SCOPED_TRACE(std::string(entry.name));
    ++kinds;
    // The bucket is made by its truck, from the truck's template field.
    const std::string prefab =
        entry.value == CarType::WaterBucket ? "entities/WaterBucket" : prefabs[*PrefabPool::CarEntry(entry.value)];
    GameObject* g = engine.Instantiate(prefab);
    ASSERT_NE(g, nullptr);
    // The tractor's template holds its two parts; every other kind is its template's root.
    std::vector<GameObject*> bodies;
    if (entry.value == CarType::TractorCar) {
      for (const char* part : {"Head", "Tail"}) {
        Transform* t = g->transform().Find(part);
        ASSERT_NE(t, nullptr) << part;
        bodies.push_back(&t->gameObject());
      }
    } else {
      bodies.push_back(g);
    }
    for (GameObject* body : bodies) {
      auto* car = body->GetComponent<CommonCar>();
      ASSERT_NE(car, nullptr);
      EXPECT_EQ(car->carType(), entry.value);
      // The component found by the kind's type name must be the very one found as CommonCar, so
      // the template carries the class of its kind and not a plain car.
      EXPECT_EQ(car->FindComponentByTypeName(KindComponentOf(entry.value)), car);
      EXPECT_EQ(body->tag(), "Car");
      EXPECT_EQ(body->layer(), Layers::NameToLayer("Barrier"));
      auto* box = body->GetComponent<BoxCollider2D>();
      ASSERT_NE(box, nullptr);
      EXPECT_TRUE(box->isTrigger);
      EXPECT_NE(body->transform().Find("Shadow"), nullptr);
      // Skeleton kinds draw their skeleton only; the others are sprites.
      const bool skeleton = RoadKindLookOf(entry.value).skeleton;
      // Compared as equal and not merely required, so a sprite kind with a stray skeleton renderer
      // fails as well.
      EXPECT_EQ(body->GetComponent<SkeletonRenderer>() != nullptr, skeleton);
      // The bucket's pictures are its front and back children.
      bool sprite = false;
      // The shadow is passed over by name; if it were counted, a skeleton kind whose shadow is a
      // sprite would look like a sprite kind.
      for (SpriteRenderer* r : body->GetComponentsInChildren<SpriteRenderer>(true))
        sprite = sprite || r->gameObject().name() != "Shadow";
      EXPECT_EQ(sprite, !skeleton);
      if (skeleton) {
        auto* sa = body->GetComponent<SkeletonAnimation>();
        ASSERT_NE(sa, nullptr);
        EXPECT_TRUE(sa->valid());
      }
      EXPECT_GT(car->worth(), 0);
      EXPECT_GT(car->kickEnergy(), 0);
      EXPECT_FALSE(car->destorySE.empty());
      // A parked kind does not move.
      if (car->hasStatic()) {
        EXPECT_EQ(car->defaultSpeed, 0);
      }
    }
    if (entry.value == CarType::WaterCar) {
      EXPECT_GT(g->transform().position().x, 0);
    }
  }
  // Guards the loop itself: a kind that is skipped by mistake changes the count. Whoever adds a
  // kind below 1000 has to raise this number.
  EXPECT_EQ(kinds, 23);
  EXPECT_EQ(log::WarningCount(), warnings) << log::LastWarning();
}

}  // namespace
}  // namespace hw::test
