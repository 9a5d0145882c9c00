#pragma once
// The father's walk record as the event generator reads it: distances of the run and of the
// level, and how many spits and drops he has had (they index the tuning record's lists).
namespace hw {

class IFatherStatus {
 public:
  virtual ~IFatherStatus() = default;
  virtual float SumDistance() const = 0;
  virtual float LevelDistance() const = 0;
  virtual int SpitCount() const = 0;
  virtual int DropCount() const = 0;
};

}  // namespace hw
