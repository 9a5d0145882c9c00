/*
 * Checks that one global node exists per engine however many scenes bring their own. Two scenes
 * with identical content are loaded in turn; the first node outlives its scene, and later ones
 * disappear during their load. A probe on the same object counts starts to show that a rejected
 * object never gets to run.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "foundation/boot/GlobalNode.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

// Traces whether a component of the node's object ever ran.
class NodeProbe : public Component {
 public:
  // Points to the fixture's counter, so the count remains readable after the probe's object is
  // destroyed.
  int* starts = nullptr;

 protected:
  void Start() override { ++*starts; }
};

class GlobalNodeTest : public test::EngineFixture {
 protected:
  int starts = 0;
  void SetUp() override {
    for (const char* name : {"First", "Second"}) {
      engine.scenes().RegisterScene(name, SceneSource{"", [this](Scene& s) {
                                                        GameObject* g = s.CreateGameObject("Node");
                                                        g->AddComponent<GlobalNode>();
                                                        g->AddComponent<NodeProbe>()->starts = &starts;
                                                      }});
    }
  }
};

TEST_F(GlobalNodeTest, TheFirstNodeSurvivesAndALaterOneIsDestroyedAtOnce) {
  EXPECT_EQ(GlobalNode::instance(engine), nullptr);
  engine.scenes().LoadNow("First", LoadSceneMode::Single);
  GlobalNode* first = GlobalNode::instance(engine);
  ASSERT_NE(first, nullptr);
  // A handle can be tested after the object may have been destroyed; a raw pointer could not.
  Handle<GameObject> firstObject = first->gameObject().GetHandle();
  Frames(2);
  EXPECT_EQ(starts, 1);

  // Single unloads the scene that created the first node, so that node must survive its own scene
  // here.
  Scene* second = engine.scenes().LoadNow("Second", LoadSceneMode::Single);
  ASSERT_NE(second, nullptr);
  // Gone within the load itself, not at the end of the frame.
  EXPECT_TRUE(second->GetRootGameObjects().empty());
  EXPECT_EQ(GlobalNode::instance(engine), first);
  EXPECT_NE(firstObject.Get(), nullptr);
  Frames(2);
  // Still 1: the second scene's probe never started, and the surviving one was not started again.
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(engine.FindObjectsOfType<GlobalNode>().size(), 1u);

  // Reloading the scene the node came from must not replace it either.
  engine.scenes().LoadNow("First", LoadSceneMode::Single);
  EXPECT_EQ(GlobalNode::instance(engine), first);
  EXPECT_EQ(engine.FindObjectsOfType<GlobalNode>().size(), 1u);
}

}  // namespace
}  // namespace hw
