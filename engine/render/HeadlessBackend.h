#pragma once
#include "engine/render/RenderBackend.h"

namespace hw {

// No window and no SDL video: the screen keeps the size it was given.
class HeadlessBackend : public RenderBackend {
 public:
  SDL_Renderer* BeginFrame(Screen&) override { return nullptr; }
  bool headless() const override { return true; }
};

}  // namespace hw
