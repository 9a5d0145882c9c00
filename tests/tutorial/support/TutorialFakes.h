/*
 * Lets a test check the order of calls across several objects by having them append to one Trace.
 * The fakes refer to the trace without owning it, so it must outlive them.
 */
#pragma once
// Test handlers and kinds that write what they are given into a trace.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "tests/support/EngineFixture.h"
#include "tutorial/control/ISpecificTutorial.h"
#include "tutorial/director/ICommandDispose.h"

namespace hw::test {

// Completes at once, or (waiting) when the test says so.
class TraceDispose : public ICommandDispose {
 public:
  TraceDispose(CommandType type, Trace& trace, bool waits = false) : type_(type), trace_(trace), waits_(waits) {}
  CommandType commandType() const override { return type_; }
  bool complete() const override { return complete_; }
  void Excute(const ICommand& command) override {
    trace_.Add(std::string("run:") + std::string(EnumName(command.commandType())));
    // A waiting handler becomes incomplete again on each run, so a Finish() from before does not
    // carry over.
    complete_ = !waits_;
  }
  void Finish() { complete_ = true; }

 private:
  CommandType type_;
  Trace& trace_;
  bool waits_;
  // True before the first run, even for a waiting handler.
  bool complete_ = true;
};

class TraceKind : public Component, public ISpecificTutorial {
 public:
  std::string name;
  bool autoStartValue = true;
  bool byLevel = true;
  // Must be set before the calls below, which write through it unchecked.
  Trace* trace = nullptr;
  std::string tutorialClass() const override { return name; }
  bool autoStart() const override { return autoStartValue; }
  bool enableByLevel() const override { return byLevel; }
  void StartListen() override { trace->Add("listen:" + name); }
  void CancelListen() override { trace->Add("unlisten:" + name); }
  // With the name "A" and index 2 the line is "init:A:2".
  void Init(int recurIndex) override { trace->Add("init:" + name + ":" + std::to_string(recurIndex)); }
  void CompleteGuid() override { trace->Add("complete:" + name); }
};

}  // namespace hw::test
