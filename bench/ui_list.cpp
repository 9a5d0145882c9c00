// A 40-row recycling list scrolled for 100 frames: the list logic alone, and with each
// frame's UI drawn through the software renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace hw {
namespace {

// Feeds the list: it names the template for a row and fills a cell with that row's text. It is a
// component so that the list can refer to it through a handle.
class BenchRows : public Component, public IRecyclingListSource {
 public:
  // This must match the name registered in BuildList, since that is how the row's prefab is
  // identified.
  std::string TemplateName(int) override { return "BenchRow"; }
  void ProvideData(GameObject& cell, int index) override {
    // Cells are recycled, so the text is written anew for whichever index the cell now shows.
    if (auto* t = cell.GetComponentInChildren<Text>()) t->SetText("第" + std::to_string(index) + "天");
  }
};

RecyclingList* BuildList(Engine& engine) {
  engine.RegisterPrefab("BenchRow", [](GameObject& g) {
    g.AddComponent<RectTransform>()->sizeDelta = {400, 80};
    g.AddComponent<Image>()->color = {0.9f, 0.8f, 0.6f, 1};
    GameObject* label = g.engine().CreateGameObject("Label", &g.transform());
    auto* rt = label->AddComponent<RectTransform>();
    // Anchors at opposite corners with a zero sizeDelta stretch the label over its whole cell, 400
    // by 80.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    label->AddComponent<Text>()->color = {0.1f, 0.1f, 0.1f, 1};
  });
  GameObject* canvas = engine.CreateGameObject("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  GameObject* g = engine.CreateGameObject("List", &canvas->transform());
  g->AddComponent<RectTransform>()->sizeDelta = {400, 600};
  auto* list = g->AddComponent<RecyclingList>();
  auto* rows = g->AddComponent<BenchRows>();
  // The source and the count are set before RefillCells, which needs both to fill the view from
  // row 0.
  list->SetDataSource(rows->GetHandle<IRecyclingListSource>());
  list->totalCount = 40;
  list->RefillCells(0);
  return list;
}

void BM_ListScrollLogic(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // A new engine for each pass makes every scroll start from the same freshly filled list, with
    // the building kept out of the timing.
    Engine engine(1);
    RecyclingList* list = BuildList(engine);
    state.ResumeTiming();
    for (int f = 0; f < 100; ++f) {
      // Offsets run from 0 to 2277. Forty rows of 80 are 3200 high, 2600 more than the 600-high
      // view, so the scroll stops short of the end.
      list->SetScrollOffset(static_cast<float>(f) * 23);
      engine.Step();
    }
    benchmark::DoNotOptimize(list->firstShownIndex());
  }
}
BENCHMARK(BM_ListScrollLogic)->Unit(benchmark::kMillisecond);

void BM_ListScrollSoftwareRenderer(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Engine engine(1);
    Renderer& renderer = Renderer::Install(engine);
    RecyclingList* list = BuildList(engine);
    // This runs once the renderer and the canvas both exist. The logic benchmark leaves it out, as
    // it draws nothing.
    UiSystem::Of(engine).ConnectLayers();
    state.ResumeTiming();
    for (int f = 0; f < 100; ++f) {
      list->SetScrollOffset(static_cast<float>(f) * 23);
      engine.Step();
      if (SDL_Surface* s = renderer.RenderToSurface()) SDL_FreeSurface(s);
    }
  }
}
// The count is fixed at three passes, 300 drawn frames, instead of letting the library choose it.
BENCHMARK(BM_ListScrollSoftwareRenderer)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace hw
