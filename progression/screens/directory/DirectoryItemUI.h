#pragma once
// One entry of the catalogue screen: its number, and either its name and photo with a detail
// button (and a red point until it is opened) or, while locked, the lock and "??????". Its data
// arrives by the message "SetDirectoryItemData".
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "foundation/util/BaseBehaviour.h"
#include "progression/directory/DirectoryRows.h"

namespace hw {

class Button;
class Image;
class Text;

class DirectoryItemUI : public BaseBehaviour {
 public:
  static constexpr const char* kSetDataMessage = "SetDirectoryItemData";

  // Editor values.
  Handle<Text> index;
  Handle<Text> enemyName;
  Handle<Image> photo;
  Handle<Button> detailBtn;
  Handle<GameObject> redPoint;
  std::string lockImg;

  void SetDirectoryItemData(const DirectoryItemData& row);
  const DirectoryItemData& data() const { return data_; }
  void OnClickDetailBtn();

 protected:
  void Awake() override;
  void OnCreated() override;

 private:
  DirectoryItemData data_;
};

}  // namespace hw
