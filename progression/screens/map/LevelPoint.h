#pragma once
// One day on the map: its name, and a look for selected, unselected and not yet open.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "foundation/util/BaseBehaviour.h"

namespace hw {

class Animator;
class Button;
class Image;
class Text;

class LevelPoint : public BaseBehaviour {
 public:
  // Editor values.
  Handle<Animator> animator;
  std::string unSelectTrigger = "UnSelect";
  std::string selectTrigger = "Select";
  Handle<Button> btn;
  Handle<Image> selectImage;
  Handle<Image> unselectImage;
  Handle<Image> disableImage;
  Handle<Text> levelText;

  int id = 0;
  std::function<void(LevelPoint&)> onClickEvent;

  void Init(int dayNum, const std::string& levelName, bool canClick, bool hasSelect);
  void Select();
  void Unselect();
  bool selected() const { return selected_; }

 protected:
  void OnCreated() override;

 private:
  bool selected_ = false;
  bool canClick_ = true;
};

}  // namespace hw
