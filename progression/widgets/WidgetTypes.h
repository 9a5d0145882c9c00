#pragma once

namespace hw {

// Registers the menu and control widgets for scene and template documents.
void RegisterWidgetTypes();

}  // namespace hw
