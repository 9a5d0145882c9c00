// Frame cost of the tween layer with 1,000 running tweens.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

namespace {

void BM_FrameWith1000Tweens(benchmark::State& state) {
  hw::Engine engine(1);
  for (int i = 0; i < 1000; ++i) {
    auto* g = engine.CreateGameObject("t" + std::to_string(i));
    // A quarter of the objects, 250, get a sequence of two tweens with a callback between them;
    // the other 750 get a single tween.
    if (i % 4 == 0) {
      auto seq = hw::Tweens::NewSequence(engine);
      seq->Append(hw::Tweens::MoveX(g->transform(), 5, 0.5f))
          .AppendCallback([] {})
          .Append(hw::Tweens::Scale(g->transform(), 2, 0.5f));
      // Endless loops keep the load constant: nothing finishes, however many frames are timed.
      seq->SetLoops(-1, hw::LoopType::Yoyo);
    } else {
      // Targets and durations vary by index: i = 9 moves to 2 over 0.65 seconds with ease number
      // 9.
      hw::Tweens::LocalMoveY(g->transform(), static_cast<float>(i % 7), 0.25f + static_cast<float>(i % 5) * 0.1f)
          ->SetEase(static_cast<hw::Ease>(i % 28))
          .SetLoops(-1, hw::LoopType::Yoyo);
    }
  }
  engine.Step();
  for (auto _ : state) engine.Step();
}
BENCHMARK(BM_FrameWith1000Tweens);

}  // namespace
