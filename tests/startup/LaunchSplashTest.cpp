/*
 * Plays the launch splash on an engine of its own and checks when its pictures come and go and
 * when the next scene takes over. SplashRun builds a small scene around LaunchSplash, takes times
 * from the scene events and from a look at the objects after each step, and stops once the
 * splash's scene is unloaded. The test then compares differences between those times with the
 * expected seconds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "foundation/channel/ClientSetting.h"
#include "foundation/boot/LaunchSplash.h"

namespace hw {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kSlack = 3 * kFrame;

// One splash run on its own engine, noting when each picture was on.
class SplashRun {
 public:
  Engine engine{7};
  std::string channel;
  bool withNote = true;
  Handle<GameObject> icon, note;
  Handle<Image> bg;

  double startAt = -1, loadedAt = -1, unloadedAt = -1;
  double iconOnUntil = -1, noteOnFrom = -1, noteOnUntil = -1;
  bool iconShownAtStart = false;
  Color lastBg{};
  // Declared after the engine, so it is destroyed before it. The callbacks capture this, so a
  // SplashRun must stay where it was built.
  ConnectionBag subs;

  SplashRun(std::string ch, bool note) : channel(std::move(ch)), withNote(note) {
    engine.scenes().RegisterScene("SystemScene", SceneSource{"", [](Scene& s) { s.CreateGameObject("World"); }});
    engine.scenes().RegisterScene("LaunchScene", SceneSource{"", [this](Scene& s) { Build(s); }});
    subs += engine.scenes().sceneLoaded.Subscribe([this](Scene& s) {
      if (s.name() == "SystemScene") loadedAt = engine.time().time();
    });
    subs += engine.scenes().sceneUnloaded.Subscribe([this](const std::string& n) {
      if (n == "LaunchScene") unloadedAt = engine.time().time();
    });
  }

  void Build(Scene& s) {
    GameObject* i = s.CreateGameObject("Icon");
    // The pictures start off, so finding one active later is the splash's doing.
    i->SetActive(false);
    icon = i->GetHandle();
    if (withNote) {
      GameObject* n = s.CreateGameObject("Note");
      n->SetActive(false);
      note = n->GetHandle();
    }
    auto* image = s.CreateGameObject("Background")->AddComponent<Image>();
    image->color = Color{0.9f, 0.9f, 0.8f, 1};
    bg = image->GetHandle<Image>();
    auto* splash = s.CreateGameObject("Splash")->AddComponent<LaunchSplash>();
    splash->iconNode = icon;
    splash->healthGameNote = note;
    splash->bgImage = bg;
    splash->clientSetting = std::make_shared<ClientSetting>();
    splash->clientSetting->channel = channel;
  }

  void Run() {
    engine.scenes().LoadNow("LaunchScene", LoadSceneMode::Single);
    // 600 frames are 10 s. If the splash never ends, unloadedAt stays -1 and the test's ASSERT_GE
    // fails instead of the loop hanging.
    for (int f = 0; f < 600 && unloadedAt < 0; ++f) {
      engine.Step();
      double now = engine.time().time();
      if (startAt < 0) {
        // The clock has already moved one frame when the first step returns, so the start lies one
        // frame back.
        startAt = now - kFrame;
        iconShownAtStart = icon.Get() && icon->activeSelf();
      }
      // Overwritten while the icon is on, so it ends as the last time seen; noteOnFrom below is
      // set only once.
      if (icon.Get() && icon->activeSelf()) iconOnUntil = now;
      if (note.Get() && note->activeSelf()) {
        if (noteOnFrom < 0) noteOnFrom = now;
        noteOnUntil = now;
      }
      if (Image* i = bg.Get()) lastBg = i->color;
    }
  }
};

TEST(LaunchSplashTest, ShowsTheNoteOnlyOnTheChannelBuildWithANoteInTheScene) {
  struct Case {
    const char* channel;
    bool withNote;
    bool noteShown;
    double loadAfter;  // seconds from the splash's start to "SystemScene" loaded
  };
  // The first and last rows differ only in the channel, the last two only in the note, so the note
  // needs both. With it the scene loads at 2 s, the note goes at 3 s and the splash's scene at 3.2
  // s; otherwise 1, 2 and 2.2 s.
  const Case cases[] = {
      {"", true, false, 1.0}, {"", false, false, 1.0}, {"Zelvo", false, false, 1.0}, {"Zelvo", true, true, 2.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.channel) + (c.withNote ? " with note" : " without note"));
    SplashRun r(c.channel, c.withNote);
    r.Run();

    EXPECT_TRUE(r.iconShownAtStart);
    ASSERT_GE(r.loadedAt, 0);
    EXPECT_NEAR(r.loadedAt - r.startAt, c.loadAfter, kSlack);
    if (c.noteShown) {
      // The icon gives way to the note after showTime; the note's own wait lasts one frame.
      EXPECT_NEAR(r.iconOnUntil - r.startAt, 2.0, kSlack);
      EXPECT_NEAR(r.noteOnFrom - r.startAt, 2.0, kSlack);
      // The note stays above the loaded scene for a second.
      EXPECT_NEAR(r.noteOnUntil - r.loadedAt, 1.0, kSlack);
    } else {
      EXPECT_LT(r.noteOnFrom, 0);
      EXPECT_NEAR(r.iconOnUntil - r.loadedAt, 1.0, kSlack);
    }
    // Fade of 0.2 s, then the splash's scene goes.
    ASSERT_GE(r.unloadedAt, 0);
    EXPECT_NEAR(r.unloadedAt - r.loadedAt, 1.2, kSlack);
    EXPECT_EQ(r.lastBg, (Color{0, 0, 0, 0}));
    EXPECT_EQ(r.engine.scenes().GetSceneByName("LaunchScene"), nullptr);
    EXPECT_NE(r.engine.scenes().GetSceneByName("SystemScene"), nullptr);
  }
}

}  // namespace
}  // namespace hw
