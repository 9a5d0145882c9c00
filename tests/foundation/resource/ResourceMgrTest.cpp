/*
 * Checks asset loading by callback, by synchronous call and by awaitable request, then the static
 * facade in front of the manager. The fixture writes a small asset tree to a temporary directory,
 * points the engine at it and adds a ResourceMgr component. Asynchronous results arrive only as
 * Frames advances the engine, so a test first starts its loads, then runs frames, then looks at
 * the outcome. Integer handles tie a callback load to its cancellation.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/resource/ResourceUtil.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

// A record type of the test's own: Fields ties the JSON name to the member, which is what lets the
// manager load it from a .json file.
struct Tuning {
  int speed = 0;
  static constexpr auto Fields() { return std::tuple{RecordField{"speed", &Tuning::speed}}; }
};

class ResourceMgrTest : public test::EngineFixture {
 protected:
  std::filesystem::path root;
  ResourceMgr* mgr = nullptr;

  void SetUp() override {
    // The test's name is part of the path, so different tests do not share files, and removing the
    // directory first clears what an interrupted run left behind.
    root = std::filesystem::temp_directory_path() /
           ("hw_resource_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "prefabs/rooms");
    std::filesystem::create_directories(root / "data");
    std::ofstream(root / "data/a.txt") << "alpha";
    std::ofstream(root / "data/b.txt") << "beta";
    std::ofstream(root / "data/tuning.json") << R"({"speed":7})";
    std::ofstream(root / "prefabs/rooms/Test.json") << R"({"root":{"name":"Test"}})";
    engine.SetAssetsDir(root.string());
    mgr = engine.CreateGameObject("ProjectContext")->AddComponent<ResourceMgr>();
  }
  void TearDown() override {
    // The facade is static and outlives the fixture. Resetting it here lets the next test start
    // without a manager, as the facade test expects.
    ResourceUtil::Init({});
    std::filesystem::remove_all(root);
  }
};

TEST_F(ResourceMgrTest, HandlesCountFromOneAndAreNeverReused) {
  EXPECT_EQ(mgr->LoadAsyncCB<TextAsset>("data/a.txt", [](std::optional<TextAsset>) {}), 1);
  EXPECT_EQ(mgr->LoadAsyncCB<TextAsset>("data/b.txt", [](std::optional<TextAsset>) {}), 2);
  EXPECT_EQ(mgr->LoadAsyncCB<TextAsset>("data/a.txt", nullptr), 3);
  Frames(3);
  EXPECT_EQ(mgr->LoadAsyncCB<TextAsset>("data/a.txt", nullptr), 4);
  // sn is the number the next load will get. A null callback and a repeated path each use up a
  // number too, so four loads leave it at 5.
  EXPECT_EQ(mgr->sn, 5);
}

TEST_F(ResourceMgrTest, CallBackComesOnALaterFrameWithTheAsset) {
  std::vector<std::string> got;
  mgr->LoadAsyncCB<TextAsset>("data/a.txt", [&](std::optional<TextAsset> a) { got.push_back(a ? a->text : "none"); });
  EXPECT_TRUE(got.empty());
  Frames(1);
  Frames(1);
  EXPECT_EQ(got, (std::vector<std::string>{"alpha"}));
  Frames(5);
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(ResourceMgrTest, CancelSuppressesOnlyItsOwnCallBack) {
  std::vector<std::string> got;
  int a = mgr->LoadAsyncCB<TextAsset>("data/a.txt", [&](std::optional<TextAsset> x) { got.push_back(x->text); });
  mgr->LoadAsyncCB<TextAsset>("data/b.txt", [&](std::optional<TextAsset> x) { got.push_back(x->text); });
  mgr->CancelLoadAsyncCB(a);
  Frames(4);
  EXPECT_EQ(got, (std::vector<std::string>{"beta"}));
  // A cancelled handle is taken out of the set once its suppressed callback has come due.
  EXPECT_EQ(mgr->cancelSet.count(a), 0u);
  // Cancelled after its call-back, or without one: the handle stays in the set.
  int late = mgr->LoadAsyncCB<TextAsset>("data/a.txt", [&](std::optional<TextAsset> x) { got.push_back(x->text); });
  int bare = mgr->LoadAsyncCB<TextAsset>("data/a.txt", nullptr);
  Frames(4);
  mgr->CancelLoadAsyncCB(late);
  mgr->CancelLoadAsyncCB(bare);
  EXPECT_EQ(got.size(), 2u);
  // Nothing removes these two, but since numbers are not handed out twice they cannot suppress a
  // later load.
  EXPECT_EQ(mgr->cancelSet, (std::set<int>{late, bare}));
}

// Five loads give three empty results: a missing file, a text file asked for as a prefab, and the
// text alpha, which is not JSON for a Tuning. Failure still calls back, so a caller is not left
// waiting.
TEST_F(ResourceMgrTest, MissingOrOtherTypeCallsBackWithNothing) {
  int calls = 0, empties = 0;
  auto count = [&](bool has) {
    ++calls;
    empties += has ? 0 : 1;
  };
  mgr->LoadAsyncCB<TextAsset>("data/none.txt", [&](std::optional<TextAsset> x) { count(x.has_value()); });
  mgr->LoadAsyncCB<PrefabAsset>("data/a.txt", [&](std::optional<PrefabAsset> x) { count(x.has_value()); });
  mgr->LoadAsyncCB<Tuning>("data/a.txt", [&](std::optional<Tuning> x) { count(x.has_value()); });
  mgr->LoadAsyncCB<Tuning>("data/tuning.json", [&](std::optional<Tuning> x) {
    count(x.has_value());
    EXPECT_EQ(x->speed, 7);
  });
  mgr->LoadAsyncCB<PrefabAsset>("prefabs/rooms/Test.json", [&](std::optional<PrefabAsset> x) {
    count(x.has_value());
    // The prefab name is the path without the prefabs folder and the extension, in the form
    // Instantiate accepts.
    EXPECT_EQ(x->prefabName, "rooms/Test");
    EXPECT_NE(engine.Instantiate(x->prefabName), nullptr);
  });
  Frames(3);
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(empties, 3);
}

TEST_F(ResourceMgrTest, LoadIsSynchronousAndRequestsCanBeAwaited) {
  EXPECT_EQ(mgr->Load<TextAsset>("data/b.txt")->text, "beta");
  EXPECT_FALSE(mgr->Load<TextAsset>("../outside.txt"));

  ResourceRequest<Tuning> request = mgr->LoadAsync<Tuning>("data/tuning.json");
  EXPECT_TRUE(request.keepWaiting());
  EXPECT_EQ(request.Progress(), 0);
  EXPECT_FALSE(request.Asset());
  // Three outcomes can be told apart: -1 means the coroutine has not resumed, -2 that it resumed
  // without an asset, and 7 is the loaded speed.
  int seen = -1;
  struct Host : Component {};
  auto* host = engine.CreateGameObject("Host")->AddComponent<Host>();
  // The lambda takes parameters instead of captures because captures would live in the temporary
  // lambda object, which is gone when the coroutine resumes. The request is copied into the
  // coroutine, and seen outlives the frames run below.
  host->StartCoroutine([](ResourceRequest<Tuning> r, int& out) -> Routine {
    co_await r;
    out = r.Asset() ? r.Asset()->speed : -2;
  }(request, seen));
  EXPECT_EQ(seen, -1);
  Frames(2);
  EXPECT_EQ(seen, 7);
  EXPECT_FALSE(request.keepWaiting());
  EXPECT_EQ(request.Progress(), 1);
}

TEST_F(ResourceMgrTest, FacadeWarnsUntilInitAndAfterItsManagerIsGone) {
  int before = log::WarningCount();
  EXPECT_EQ(ResourceUtil::LoadAsyncCB<TextAsset>("data/a.txt", [](std::optional<TextAsset>) {}), -1);
  EXPECT_EQ(log::LastWarning(), "[ResourceUtil].LoadAsync: not init.");
  EXPECT_FALSE(ResourceUtil::LoadAsync<TextAsset>("data/a.txt"));
  ResourceUtil::CancelLoadAsyncCB(1);
  // Three calls give two warnings, the first of them already confirmed above, so one of the other
  // two stays silent.
  EXPECT_EQ(log::WarningCount() - before, 2);

  ResourceUtil::Init(mgr->GetHandle<IResourceMgr>());
  std::optional<std::string> got;
  EXPECT_EQ(ResourceUtil::LoadAsyncCB<TextAsset>("data/a.txt", [&](std::optional<TextAsset> a) { got = a->text; }), 1);
  ASSERT_TRUE(ResourceUtil::LoadAsync<TextAsset>("data/b.txt"));
  // Handle 7 was not issued, yet it lands in the manager's set, which shows that the facade passes
  // the number on unchecked.
  ResourceUtil::CancelLoadAsyncCB(7);
  EXPECT_EQ(mgr->cancelSet.count(7), 1u);
  Frames(3);
  EXPECT_EQ(got, "alpha");

  // The facade holds a handle to the manager, not a plain pointer, so it notices the destruction
  // and answers -1 again. From here on mgr must not be used.
  engine.DestroyImmediate(&mgr->gameObject());
  EXPECT_EQ(ResourceUtil::LoadAsyncCB<TextAsset>("data/a.txt", nullptr), -1);
}

}  // namespace
}  // namespace hw
