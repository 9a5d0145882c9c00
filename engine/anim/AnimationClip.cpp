/*
 * Loads clips from JSON and works out which timed events a step of playback passes. An event
 * without a function name, or a curve that fails to parse, is logged and dropped while the rest of
 * the clip loads. A curve also needs a matching entry in AnimatableProperties at load time, so a
 * component type has to be registered before its clips are read. CrossedEvents relies on the time
 * order set at load, and the pointers it hands out stay good only while the clip lives and its
 * event list is unchanged.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatableProperties.h"
#include "engine/core/Log.h"

namespace hw {
namespace {
// A frame that spans more loops than this is a stall; firing every loop would freeze it.
constexpr long kMaxLoopsPerStep = 64;
}  // namespace

AnimationClip AnimationClip::FromJson(const nlohmann::json& j, std::string name) {
  AnimationClip c;
  c.name = std::move(name);
  if (!j.is_object()) {
    log::Warn("[AnimationClip].[FromJson]: clip ", c.name, " is not an object");
    return c;
  }
  // A negative length becomes 0, and CrossedEvents then takes its non-looping branch, so nothing
  // divides by zero.
  c.length = std::max(0.0f, j.value("length", 1.0f));
  c.loop = j.value("loop", false);
  c.speed = j.value("speed", 1.0f);
  if (auto it = j.find("events"); it != j.end() && it->is_array()) {
    for (auto& e : *it) {
      if (!e.is_object() || !e.contains("function") || !e["function"].is_string()) {
        log::Warn("[AnimationClip].[FromJson]: clip ", c.name, " has an event without a function");
        continue;
      }
      ClipEvent ev;
      ev.time = std::clamp(e.value("time", 0.0f), 0.0f, c.length);
      ev.function = e["function"].get<std::string>();
      if (auto a = e.find("arg"); a != e.end()) {
        if (a->is_number_integer())
          ev.arg = a->get<int>();
        else if (a->is_string())
          ev.arg = a->get<std::string>();
      }
      c.events.push_back(std::move(ev));
    }
  }
  if (auto it = j.find("curves"); it != j.end() && it->is_array()) {
    auto& props = AnimatableProperties::Instance();
    for (auto& cj : *it) {
      AnimationCurve curve;
      std::string error;
      if (!AnimationCurve::FromJson(cj, curve, error)) {
        log::Warn("[AnimationClip].[FromJson]: clip ", c.name, ": ", error);
        continue;
      }
      const AnimatableProperty* p = props.Find(curve.type, curve.property);
      if (!p || (curve.isRef ? !p->setRef : !p->set)) {
        log::Warn("[AnimationClip].[FromJson]: clip ", c.name, " animates ", curve.type, ".", curve.property,
                  ", which no component registers");
        continue;
      }
      c.curves.push_back(std::move(curve));
    }
  }
  // Stable, so events at the same time fire in file order going forward and in reverse file order
  // going backward.
  std::stable_sort(c.events.begin(), c.events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  return c;
}

void AnimationClip::CrossedEvents(double from, double to, std::vector<const ClipEvent*>& out) const {
  if (events.empty() || from == to) return;
  const double len = length;
  if (!loop || len <= 0) {
    double a = std::clamp(from, 0.0, len), b = std::clamp(to, 0.0, len);
    if (a == b) return;
    if (b > a) {
      // The end is normally exclusive, so an event at exactly len needs the second test. Once from
      // is past the end, a equals b above and it does not fire again.
      for (auto& e : events)
        if ((e.time >= a && e.time < b) || (b == len && e.time >= len)) out.push_back(&e);
    } else {
      for (auto it = events.rbegin(); it != events.rend(); ++it)
        if ((it->time <= a && it->time > b) || (b == 0 && it->time <= 0)) out.push_back(&*it);
    }
    return;
  }
  if (to > from) {
    long first = static_cast<long>(std::floor(from / len));
    long last = std::min(static_cast<long>(std::floor(to / len)), first + kMaxLoopsPerStep);
    // With len 2, going from 1.5 to 2.5 visits loops 0 and 1; an event at 0.25 gives 0.25 and
    // 2.25, and just the second lies in range.
    for (long k = first; k <= last; ++k)
      for (auto& e : events) {
        double t = k * len + e.time;
        if (t >= from && t < to) out.push_back(&e);
      }
  } else {
    long first = static_cast<long>(std::floor(from / len));
    long last = std::max(static_cast<long>(std::floor(to / len)), first - kMaxLoopsPerStep);
    for (long k = first; k >= last; --k)
      for (auto it = events.rbegin(); it != events.rend(); ++it) {
        double t = k * len + it->time;
        if (t <= from && t > to) out.push_back(&*it);
      }
  }
}

}  // namespace hw
