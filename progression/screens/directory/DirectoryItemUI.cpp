/*
 * Shows one catalogue row in a reusable list cell and hands that row to the DirectoryUI above it
 * when the detail button is tapped. The row arrives by message and is kept, so the tap needs no
 * index into the list.
 */
#include "progression/screens/directory/DirectoryItemUI.h"

#include <any>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/screens/directory/DirectoryUI.h"

namespace hw {

void DirectoryItemUI::Awake() {
  RegisterHandler(kSetDataMessage, [this](const std::any& arg) {
    if (const auto* row = std::any_cast<DirectoryItemData>(&arg)) SetDirectoryItemData(*row);
  });
}

void DirectoryItemUI::OnCreated() {
  if (Button* b = detailBtn.Get())
    b->onClick.AddListener([h = GetHandle<DirectoryItemUI>()] {
      if (DirectoryItemUI* cell = h.Get()) cell->OnClickDetailBtn();
    });
}

void DirectoryItemUI::SetDirectoryItemData(const DirectoryItemData& row) {
  EnsureCreated();
  data_ = row;
  if (Text* t = index.Get()) t->SetText(DirectoryRows::IndexText(row));
  if (Text* t = enemyName.Get()) t->SetText(DirectoryRows::NameText(row));
  if (Image* p = photo.Get()) {
    // Both branches set a sprite, so a reused cell doesn't keep the last entry's photo; the native
    // size is taken after the swap.
    p->sprite = row.unlock ? row.directoryDefine.photo : lockImg;
    p->SetNativeSize();
  }
  if (Button* b = detailBtn.Get()) b->gameObject().SetActive(row.unlock);
  if (GameObject* dot = redPoint.Get()) dot->SetActive(row.unlock && !row.isCheck);
}

void DirectoryItemUI::OnClickDetailBtn() {
  if (DirectoryUI* screen = gameObject().GetComponentInParent<DirectoryUI>()) screen->showDirectoryUI(data_);
  // Hides the point on this cell only. The next row data decides it again from isCheck, which this
  // tap leaves unchanged.
  if (GameObject* dot = redPoint.Get()) dot->SetActive(false);
}

}  // namespace hw
