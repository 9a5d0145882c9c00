#pragma once
// A pick-up item that hangs under an aeroplane until it is released; then it falls and is
// gone at the road, or flies to the child while an item-suction buff lives and the father
// is alive. The child takes it by touching it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "foundation/factory/FactoryTypes.h"
#include "run/event/IDroppedItem.h"

namespace hw {

class BuffManager;
class IFatherGameControl;

class DroppedItem : public Component, public IDroppedItem {
 public:
  static constexpr const char* kTag = "DroppedItem";
  // Below this height a falling item is gone: the road's, where the child stands (at 6 the
  // items went three units above his head, out of his reach).
  static constexpr float kGroundY = 0;

  DroppedItemType itemType = DroppedItemType::None;
  bool isDrop = false;
  float dropSpeed = 7;

  void InitDP(Container& container) override;
  void SetCollaborators(Handle<IFatherGameControl> father, Handle<BuffManager> buffs);

  void SetItemType(DroppedItemType type) override { itemType = type; }
  // Released by the aeroplane: it stays where it was let go.
  void drop();

  void Step(float dt);

 protected:
  void Update() override;

 private:
  void flyToSon(float dt);
  void dropToGround(float dt);
  Transform* Child();

  Handle<IFatherGameControl> father_;
  Handle<BuffManager> buffs_;
  Handle<GameObject> child_;
};

}  // namespace hw
