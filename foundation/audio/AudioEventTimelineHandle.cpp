/*
 * Turns a "PostEvent" signal into a sound event posted by name. A signal without a std::string
 * argument logs a warning, while a missing audio engine drops the event silently.
 */
#include "foundation/audio/AudioEventTimelineHandle.h"

#include <any>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace hw {

void AudioEventTimelineHandle::Awake() {
  RegisterHandler("PostEvent", [this](const std::any& arg) {
    if (const auto* name = std::any_cast<std::string>(&arg))
      PostEvent(*name);
    else
      log::Warn("[AudioEventTimelineHandle].PostEvent: the signal has no event name");
  });
}

void AudioEventTimelineHandle::PostEvent(const std::string& eventName) {
  if (AudioEngine* audio = AudioEngine::Of(engine())) audio->PostEvent(eventName, nullptr);
}

}  // namespace hw
