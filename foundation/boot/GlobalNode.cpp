/*
 * Keeps one surviving node per engine, using an engine service, made on first use, as the slot
 * that Awake and instance share.
 */
#include "foundation/boot/GlobalNode.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace hw {

namespace {
// The surviving node is per engine, so each test engine starts without one.
struct GlobalNodeSlot {
  Handle<GlobalNode> node;
};

GlobalNodeSlot& SlotOf(Engine& engine) {
  if (auto* slot = engine.GetService<GlobalNodeSlot>()) return *slot;
  auto made = std::make_shared<GlobalNodeSlot>();
  engine.SetService(made);
  return *made;
}
}  // namespace

GlobalNode* GlobalNode::instance(Engine& engine) { return SlotOf(engine).node.Get(); }

void GlobalNode::Awake() {
  GlobalNodeSlot& slot = SlotOf(engine());
  // When the handle gives no node, the waking one takes the slot, and a repeated Awake of the
  // holder passes through unharmed.
  if (GlobalNode* first = slot.node.Get(); first && first != this) {
    engine().DestroyImmediate(&gameObject());
    return;
  }
  slot.node = GetHandle<GlobalNode>();
  engine().scenes().DontDestroyOnLoad(&gameObject());
}

}  // namespace hw
