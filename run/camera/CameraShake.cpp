/*
 * Drives the noise gains of a virtual camera for a limited time. kickShake and boomShake set the
 * gains, ShakeTime and the running kind; Update counts the time down and silences the noise at its
 * end.
 */
#include "run/camera/CameraShake.h"

#include "engine/core/Engine.h"
#include "run/camera/ShakeConfig.h"

namespace hw {

// Decided once: noise that appears after Start is not picked up, and both shakes then do nothing.
void CameraShake::Start() { noiseFound_ = VirtualCamera && VirtualCamera->GetNoise() != nullptr; }

CameraNoise* CameraShake::virtualCameraNoise() const {
  hw::VirtualCamera* vc = VirtualCamera.Get();
  return noiseFound_ && vc ? vc->GetNoise() : nullptr;
}

void CameraShake::kickShake() {
  CameraNoise* noise = virtualCameraNoise();
  if (!noise) return;
  if (hasKickProfile) noise->profile = kickProfile;
  ShakeTime = ShakeConfig::KickShakeDuration;
  noise->amplitudeGain = ShakeConfig::KickShakeAmplitude;
  noise->frequencyGain = ShakeConfig::KickShakeFrequency;
  runningShakeEnum = ShakeEnum::KickShake;
}

void CameraShake::boomShake() {
  CameraNoise* noise = virtualCameraNoise();
  if (!noise) return;
  // An unset profile is no wobble at all.
  noise->profile = hasBoomProfile ? boomProfile : NoiseProfile{"", 0, 0, 0, 0};
  ShakeTime = ShakeConfig::BoomShakeDuration;
  noise->amplitudeGain = ShakeConfig::BoomShakeAmplitude;
  noise->frequencyGain = ShakeConfig::BoomShakeFrequency;
  runningShakeEnum = ShakeEnum::BoomShake;
}

void CameraShake::Update() {
  CameraNoise* noise = virtualCameraNoise();
  if (!noise) return;
  float dt = engine().time().deltaTime();
  if (ShakeTime > 0) {
    ShakeTime -= dt;
    // Takes the gain from 15 to 0 over the one-second duration, 0.3 per frame at 0.02 s. A kick
    // holds its gain until time runs out.
    if (runningShakeEnum == ShakeEnum::BoomShake) noise->amplitudeGain -= ShakeConfig::BoomShakeAmplitude * dt;
  }
  // Tested apart from the countdown, so the frame that uses up the time also zeroes the gains.
  if (ShakeTime <= 0) {
    noise->amplitudeGain = 0;
    noise->frequencyGain = 0;
    ShakeTime = 0;
  }
}

}  // namespace hw
