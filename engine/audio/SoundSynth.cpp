/*
 * Renders a description note by note into 16-bit samples. Every note lasts the full duration, so
 * three notes of 0.5 s make 1.5 s. Phase restarts with each note, while the noise state runs on
 * through the whole sound.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioHash.h"

namespace hw {
namespace {

float Wave(Waveform w, double phase, std::uint32_t& noise) {
  double frac = phase - std::floor(phase);
  switch (w) {
    case Waveform::Sine:
      return static_cast<float>(std::sin(2 * std::numbers::pi * frac));
    case Waveform::Square:
      return frac < 0.5 ? 1.0f : -1.0f;
    case Waveform::Triangle:
      return static_cast<float>(frac < 0.5 ? 4 * frac - 1 : 3 - 4 * frac);
    case Waveform::Saw:
      return static_cast<float>(2 * frac - 1);
    case Waveform::Noise:
      noise = noise * 1664525u + 1013904223u;
      // The top 24 bits divided by 2^23 give 0 to just under 2, shifted to -1 to just under 1.
      return static_cast<float>(noise >> 8) / static_cast<float>(1 << 23) - 1.0f;
  }
  return 0;
}

}  // namespace

std::vector<std::int16_t> SoundSynth::Render(const SoundDesc& sound, int sampleRate, int channels) {
  std::vector<float> notes = sound.notes.empty() ? std::vector<float>{sound.frequency} : sound.notes;
  const auto perNote = static_cast<std::size_t>(std::max(1.0f, sound.duration * static_cast<float>(sampleRate)));
  // At 44100 Hz this is 220 samples, about 5 ms; a shorter note fades over at most a quarter of
  // its length at each end.
  const std::size_t fade = std::min<std::size_t>(perNote / 4, static_cast<std::size_t>(sampleRate / 200));
  std::vector<std::int16_t> out;
  out.reserve(perNote * notes.size() * static_cast<std::size_t>(channels));
  std::uint32_t noise = AudioHash::Of(sound.name);  // the same noise every time
  for (float f0 : notes) {
    double phase = 0;
    for (std::size_t i = 0; i < perNote; ++i) {
      float k = static_cast<float>(i) / static_cast<float>(perNote);
      // Only a single-frequency sound slides: from 440 to 880 it is at 660 halfway. Adding up
      // phase keeps the wave continuous while f changes.
      float f = sound.endFrequency > 0 && sound.notes.empty() ? f0 + (sound.endFrequency - f0) * k : f0;
      phase += f / static_cast<double>(sampleRate);
      // Short fades at both ends keep notes from clicking.
      float env = 1;
      if (fade > 0) env = std::min({1.0f, static_cast<float>(i) / fade, static_cast<float>(perNote - 1 - i) / fade});
      // A frequency of 0 or less is a rest: silent, but as long as any other note.
      float v = f0 <= 0 ? 0 : Wave(sound.waveform, phase, noise) * sound.volume * env;
      auto s = static_cast<std::int16_t>(std::clamp(v, -1.0f, 1.0f) * 32767);
      for (int c = 0; c < channels; ++c) out.push_back(s);
    }
  }
  return out;
}

}  // namespace hw
