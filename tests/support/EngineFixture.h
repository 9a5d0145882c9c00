#pragma once
// A headless engine for tests: fixed 1/60 s frames and a fixed seed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace hw::test {

// A shared trace that components append to, so a test reads the order of hooks.
struct Trace {
  std::vector<std::string> lines;
  void Add(std::string s) { lines.push_back(std::move(s)); }
  bool Has(const std::string& s) const {
    for (auto& l : lines)
      if (l == s) return true;
    return false;
  }
  int IndexOf(const std::string& s) const {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == s) return static_cast<int>(i);
    return -1;
  }
};

class EngineFixture : public ::testing::Test {
 protected:
  Trace t;  // declared first so it outlives the engine's destroy hooks
  Engine engine{42};

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step();
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
};

}  // namespace hw::test
