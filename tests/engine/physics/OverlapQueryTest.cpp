/*
 * These tests ask which colliders a box-shaped area touches, straight after the scene is set up or
 * changed and often without a physics step in between. Boxes come from the fixture, and Query
 * turns the hits into object names so that both content and order can be compared. They also check
 * the bounds that follow from parent, scale, rotation and offset, and colliders built from a JSON
 * document.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Layers.h"
#include "engine/core/SceneLoader.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsComponents.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace hw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class OverlapQueryTest : public PhysicsFixture {
 protected:
  std::vector<std::string> Names(const std::vector<Collider2D*>& hits) {
    std::vector<std::string> out;
    for (auto* c : hits) out.push_back(c->gameObject().name());
    return out;
  }
  std::vector<std::string> Query(Vec2 center, Vec2 size, unsigned mask = Physics2D::kAllLayers) {
    return Names(Physics2D::OverlapBoxAll(engine, center, size, mask));
  }
};

TEST_F(OverlapQueryTest, ReturnsCollidersInCreationOrderWithTriggersAndMask) {
  const int father = Layers::NameToLayer("Father");
  const int barrier = Layers::NameToLayer("Barrier");
  // Placed right to left, so tree order and position order both differ from creation order.
  Box("Solid", {1.5f, 0}, false);
  Box("Trigger", {0.5f, 0}, true, {1, 1}, father);
  Box("Wall", {-0.5f, 0}, false, {1, 1}, barrier);
  Box("Far", {20, 0});
  // Lies inside the queried area, so only its disabled collider keeps it out of the result.
  GameObject* off = Box("Off", {0, 0});
  Collider(off).SetEnabled(false);

  // The area spans x from -1.5 to 2.5. Solid covers 1 to 2, Trigger 0 to 1 and Wall -1 to 0, while
  // Far starts at 19.5.
  EXPECT_THAT(Query({0.5f, 0}, {4, 1}), ElementsAre("Solid", "Trigger", "Wall"));
  EXPECT_THAT(Query({0.5f, 0}, {4, 1}, Layers::GetMask({"Father", "Barrier"})), ElementsAre("Trigger", "Wall"));
  EXPECT_THAT(Query({0.5f, 0}, {4, 1}, Layers::GetMask({"Shop"})), IsEmpty());
  // The single-hit query gives the first of the same creation order, not the nearest: Trigger sits
  // exactly at the centre, yet Solid is returned.
  EXPECT_EQ(Physics2D::OverlapBox(engine, {0.5f, 0}, {4, 1})->gameObject().name(), "Solid");
  EXPECT_EQ(Physics2D::OverlapBox(engine, {10, 10}, {1, 1}), nullptr);
}

TEST_F(OverlapQueryTest, CreationOrderHoldsWhenObjectsComeAliveLater) {
  GameObject* early = engine.CreateGameObject("Early");
  // Switched off before the collider is added, so that collider comes alive after Late's although
  // it was created first.
  early->SetActive(false);
  early->AddComponent<BoxCollider2D>();
  Box("Late", {0, 0});
  early->SetActive(true);
  EXPECT_THAT(Query({0, 0}, {1, 1}), ElementsAre("Early", "Late"));
}

TEST_F(OverlapQueryTest, SeesMovesMadeSinceTheLastStep) {
  GameObject* a = Box("A", {0, 0});
  PhysicsSteps();
  // No step follows the move, so the query itself must take the new position into account.
  a->transform().SetPosition({5, 0});
  EXPECT_THAT(Query({0, 0}, {1, 1}), IsEmpty());
  EXPECT_THAT(Query({5, 0}, {0.1f, 0.1f}), ElementsAre("A"));
}

TEST_F(OverlapQueryTest, BoundsFollowTheWorldTransform) {
  GameObject* parent = engine.CreateGameObject("Parent");
  parent->transform().SetPosition({10, 0});
  parent->transform().SetLocalScale({2, 2, 1});
  GameObject* child = Box("Child", {0, 0}, true, {1, 2}, 0, &parent->transform());
  // Replaces the world position that Box had set: 10 + 2 * 1 puts the child at x = 12.
  child->transform().SetLocalPosition({1, 0});
  Collider(child).offset = {0.5f, 0};

  Bounds2D b = Collider(child).bounds();
  // The offset is scaled too: 12 + 2 * 0.5 = 13. The size of 1 by 2 doubles to 2 by 4.
  EXPECT_NEAR(b.center.x, 13, 1e-4);
  EXPECT_NEAR(b.center.y, 0, 1e-4);
  EXPECT_NEAR(b.size.x, 2, 1e-4);
  EXPECT_NEAR(b.size.y, 4, 1e-4);

  // A quarter turn swings the scaled offset from (1, 0) to (0, 1), so the centre moves to (12, 1),
  // and the upright bounds swap width and height.
  child->transform().SetLocalRotation(90);
  b = Collider(child).bounds();
  EXPECT_NEAR(b.center.x, 12, 1e-4);
  EXPECT_NEAR(b.center.y, 1, 1e-4);
  EXPECT_NEAR(b.size.x, 4, 1e-4);
  EXPECT_NEAR(b.size.y, 2, 1e-4);
  EXPECT_NEAR(b.min().x, 10, 1e-4);
  EXPECT_NEAR(b.max().y, 2, 1e-4);
  // The rotated box reaches 2 to the right of its centre but only 1 up.
  EXPECT_THAT(Query({13.9f, 1}, {0.1f, 0.1f}), ElementsAre("Child"));
  EXPECT_THAT(Query({12, 2.2f}, {0.1f, 0.1f}), IsEmpty());
}

TEST_F(OverlapQueryTest, DocumentsBuildBoxCollidersWithTheirFields) {
  // The loader meets the type name "BoxCollider2D" in the document, so the physics components are
  // registered before the scene is built.
  RegisterPhysicsComponents();
  auto doc = nlohmann::json::parse(R"({"objects": [
    {"name": "Gate", "position": [3, 0, 0], "components": [
      {"type": "BoxCollider2D", "offset": [0.5, 1], "size": [2, 4], "isTrigger": true}]}]})");
  // The build function refers to doc without copying it, so doc must still exist when LoadNow runs
  // it.
  engine.scenes().RegisterScene(
      "Doc", SceneSource{"", [&](Scene& s) { SceneLoader(engine).BuildSceneFromJson(doc, "Doc.json", s); }});
  engine.scenes().LoadNow("Doc", LoadSceneMode::Single);
  GameObject* gate = engine.Find("Gate");
  ASSERT_NE(gate, nullptr);
  auto* box = gate->GetComponent<BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->offset, Vec2(0.5f, 1));
  EXPECT_EQ(box->size, Vec2(2, 4));
  EXPECT_TRUE(box->isTrigger);
  // The box is centred at (3.5, 1) and reaches up to y = 3. Without the offset it would end at 2,
  // so a hit at 2.9 needs both the offset and the size.
  EXPECT_THAT(Query({3.5f, 2.9f}, {0.1f, 0.1f}), ElementsAre("Gate"));
}

}  // namespace
}  // namespace hw::test
