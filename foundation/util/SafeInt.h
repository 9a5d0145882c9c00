#pragma once
// An integer that never sits in memory as itself, so a memory scanner cannot find the
// run's caps and candy by their shown value.
#include <cstdint>

namespace hw {

class SafeInt {
 public:
  static constexpr std::uint32_t MagicNumber = 0x5A3C96E1u;

  SafeInt() : SafeInt(0) {}
  explicit SafeInt(int initial) { SetValue(initial); }

  int value() const { return Mix(stored); }
  void SetValue(int v) { stored = Mix(v); }
  // The masked field as held, for checks that it differs from the value.
  int storedValue() const { return stored; }

 private:
  static int Mix(int v) { return static_cast<int>(static_cast<std::uint32_t>(v) ^ MagicNumber); }
  int stored = 0;
};

}  // namespace hw
