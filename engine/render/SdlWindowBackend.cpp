/*
 * Opens an SDL window with a renderer and shows frames in it. Create sets up the video subsystem,
 * the window and the renderer in that order, and a failing step undoes the earlier ones; the
 * destructor releases them in reverse. In each frame BeginFrame refreshes the screen metrics and
 * hands out the renderer, and EndFrame presents the result.
 */
#include "engine/render/SdlWindowBackend.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"

namespace hw {

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Create(const std::string& title, int width, int height) {
  // SDL counts subsystem starts, so each success here needs one matching quit.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::Warn("[SdlWindowBackend].[Create]: no video: ", SDL_GetError());
    return nullptr;
  }
  SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE);
  if (!w) {
    log::Warn("[SdlWindowBackend].[Create]: no window: ", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // The software renderer is the fallback, requested without vsync.
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    log::Warn("[SdlWindowBackend].[Create]: no renderer: ", SDL_GetError());
    SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::unique_ptr<SdlWindowBackend>(new SdlWindowBackend(w, r));
}

SdlWindowBackend::~SdlWindowBackend() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Renderer* SdlWindowBackend::BeginFrame(Screen& screen) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) screen.SetSize(w, h);
  float dpi = 0;
  int display = SDL_GetWindowDisplayIndex(window_);
  // If either query fails, the screen keeps its previous DPI.
  if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0) screen.SetDpi(dpi);
  return renderer_;
}

void SdlWindowBackend::EndFrame() { SDL_RenderPresent(renderer_); }

}  // namespace hw
