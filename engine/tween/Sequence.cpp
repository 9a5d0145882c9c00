/*
 * Plays timed steps by moving child tweens to the playhead and firing callbacks it crosses. The
 * building methods end in Place, which keeps the list sorted and extends the duration; Render then
 * walks it forwards or backwards.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace hw {

bool Sequence::CanChange(const char* method) const {
  if (captured_ || !IsActive()) {
    log::Warn("[Sequence].", method, ": a sequence cannot change once it has started");
    return false;
  }
  return true;
}

void Sequence::Place(Item item) {
  duration_ = std::max(duration_, item.at + item.length);
  auto pos =
      std::upper_bound(items_.begin(), items_.end(), item.at, [](double at, const Item& i) { return at < i.at; });
  items_.insert(pos, std::move(item));
}

Sequence& Sequence::Insert(float at, std::shared_ptr<Tween> tween) {
  if (!tween || !CanChange("Insert")) return *this;
  if (tween->IsNested() || tween->captured_ || tween.get() == this) {
    log::Warn("[Sequence].Insert: the tween already runs elsewhere");
    return *this;
  }
  if (tween->TotalLoops() < 0) log::Warn("[Sequence].Insert: an endless tween plays one loop in a sequence");
  tween->parent_ = this;
  Item item;
  item.at = std::max(0.0f, at);
  item.length = tween->FullDuration();
  item.tween = std::move(tween);
  // Only tweens set this, so Join after a callback or interval still lines up with the last tween.
  lastStart_ = item.at;
  Place(std::move(item));
  return *this;
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
  // After a 1-second Append and a 2-second Join, this starts at 2.
  return Insert(static_cast<float>(duration_), std::move(tween));
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
  return Insert(static_cast<float>(lastStart_), std::move(tween));
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (CanChange("AppendInterval")) duration_ += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  return InsertCallback(static_cast<float>(duration_), std::move(fn));
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  if (!fn || !CanChange("InsertCallback")) return *this;
  Item item;
  item.at = std::max(0.0f, at);
  item.callback = std::move(fn);
  Place(std::move(item));
  return *this;
}

void Sequence::Render(double from, double to, bool inclusive, bool silent) {
  // A callback may drop the last outside reference; this keeps the sequence alive until the loop
  // ends.
  auto keep = shared_from_this();
  if (to >= from) {
    for (std::size_t i = 0; i < items_.size() && state_ != State::Killed; ++i) {
      const Item& item = items_[i];  // the list is fixed once started
      double end = item.at + item.length;
      if (item.at > to) break;
      // A step ending exactly at from belongs to the previous move: a callback at 1 fires on 0.5
      // to 1, not again on 1 to 1.5.
      if (end < from || (end == from && !inclusive)) continue;
      if (item.callback) {
        if (!silent) item.callback();
      } else {
        item.tween->GotoPosition(std::clamp(to - item.at, 0.0, item.length), silent);
      }
    }
    return;
  }
  // Last step first, so earlier steps have the final say over a shared target.
  for (std::size_t n = items_.size(); n-- > 0 && state_ != State::Killed;) {
    const Item& item = items_[n];
    double end = item.at + item.length;
    if (end < to) continue;
    if (item.at > from || (item.at == from && !inclusive)) continue;
    if (item.callback) {
      if (!silent && item.at >= to) item.callback();
    } else {
      item.tween->GotoPosition(std::clamp(to - item.at, 0.0, item.length), silent);
    }
  }
}

void Sequence::OnRestartPass() {
  // Backwards too, so the earliest step is reset last.
  for (std::size_t n = items_.size(); n-- > 0;)
    if (items_[n].tween) items_[n].tween->ResetToStart();
}

}  // namespace hw
