/*
 * Answers ad requests on the desktop from a small settings file. FromText starts from the defaults
 * and replaces a member only when its value is valid, so one bad member does not cost the other.
 * ShowFullScreenAD then builds the award JSON and has a timer send it to the manager object by
 * name, the same way a native answer arrives.
 */
#include "foundation/channel/DesktopNativeBlend.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "foundation/timer/TimerUtil.h"

namespace hw {

DesktopChannelSetting DesktopChannelSetting::Load(const Resources& resources, const std::string& file) {
  std::optional<std::string> text = resources.LoadText(file);
  if (!text) {
    log::Warn("[DesktopNativeBlend]: no settings at ", file, "; ads answer \"reward\" after 2 s");
    return {};
  }
  return FromText(*text, file);
}

DesktopChannelSetting DesktopChannelSetting::FromText(const std::string& text, const std::string& file) {
  DesktopChannelSetting s;
  auto doc = nlohmann::json::parse(text, nullptr, false);
  // A text that fails to parse gives a discarded value, which is not an object either, so this one
  // test covers both cases.
  if (!doc.is_object()) {
    log::Warn("[DesktopNativeBlend]: ", file, " is not a settings object; ads answer \"reward\" after 2 s");
    return s;
  }
  if (auto it = doc.find("award"); it != doc.end()) {
    // A value that is not a string becomes empty text, matches no choice and ends in the warning;
    // a missing member keeps the default silently.
    std::string a = it->is_string() ? it->get<std::string>() : "";
    if (a == "reward")
      s.award = Award::Reward;
    else if (a == "noReward")
      s.award = Award::NoReward;
    else if (a == "none")
      s.award = Award::None;
    else
      log::Warn("[DesktopNativeBlend]: ", file,
                ": \"award\" must be \"reward\", \"noReward\" or \"none\"; using \"reward\"");
  }
  if (auto it = doc.find("delay"); it != doc.end()) {
    // Zero is accepted, while -1 or the string "3" warns and leaves the delay at 2.
    if (it->is_number() && it->get<float>() >= 0)
      s.delay = it->get<float>();
    else
      log::Warn("[DesktopNativeBlend]: ", file, ": \"delay\" must be a number of seconds, 0 or more; using 2");
  }
  return s;
}

void DesktopNativeBlend::ShowFullScreenAD(const std::string& sceneId) {
  lastSceneId_ = sceneId;
  log::Info("[DesktopNativeBlend]: ShowFullScreenAD ", sceneId);
  if (setting_.award == DesktopChannelSetting::Award::None) return;
  std::string text = setting_.award == DesktopChannelSetting::Award::Reward ? R"({"adAwardSuccess":true})"
                                                                            : R"({"adAwardSuccess":false})";
  // The callback holds the engine pointer and its own copy of the text, not this object, and looks
  // the manager up when it fires, so a manager that is gone by then gets no message.
  Engine* engine = &engine_;
  // The unscaled clock: the game is usually paused behind an ad.
  TimerUtil::Register(
      setting_.delay,
      [engine, text] {
        if (GameObject* g = engine->Find(kManagerObject)) g->SendMessage(kAwardMessage, text);
      },
      {}, false, true);
}

void DesktopNativeBlend::ShowFAQUI() { log::Info("[DesktopNativeBlend]: ShowFAQUI"); }

}  // namespace hw
