#pragma once
// A resizable SDL window, 1280x720 at start. The drawable size is the window's own (no
// high-DPI back buffer), so the screen metrics are what the player sees.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace hw {

class SdlWindowBackend : public RenderBackend {
 public:
  // nullptr, with a warning, when no window can be opened.
  static std::unique_ptr<SdlWindowBackend> Create(const std::string& title, int width = 1280, int height = 720);
  ~SdlWindowBackend() override;

  SDL_Renderer* BeginFrame(Screen& screen) override;
  void EndFrame() override;
  bool headless() const override { return false; }
  SDL_Window* window() const { return window_; }

 private:
  SdlWindowBackend(SDL_Window* w, SDL_Renderer* r) : window_(w), renderer_(r) {}
  SDL_Window* window_;
  SDL_Renderer* renderer_;
};

}  // namespace hw
