#pragma once
// Where frames go: a window, or nowhere (headless). Screenshots never use the backend.
#include <SDL.h>

namespace hw {

class Screen;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // The renderer this frame draws into, after updating the screen's metrics; nullptr skips drawing.
  virtual SDL_Renderer* BeginFrame(Screen& screen) = 0;
  virtual void EndFrame() {}
  virtual bool headless() const = 0;
};

}  // namespace hw
