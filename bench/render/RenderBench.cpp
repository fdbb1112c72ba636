#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "BenchScene.hpp"
#include "platform/native/Window.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/text/TextField.hpp"

using namespace vesk::platform;

namespace {

// A hidden 1280 x 720 window drawing a 640 x 360 stage at scale 2, as on a 720p phone.
struct Fixture {
    std::unique_ptr<Window> window;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(640, 360);
    std::vector<std::shared_ptr<DisplayObject>> labels;

    Fixture() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Window::Options o;
        o.width = 1280;
        o.height = 720;
        o.hidden = true;
        o.vsync = false;
        window = Window::open(o);
        if (window) labels = vesk::bench::buildGameScene(*stage, 2.0);
    }
    // Draws a frame and waits for the GPU to finish it (reading a pixel back makes it wait).
    void frame() {
        window->renderer().renderFrame(*stage, {0, 0, 1280, 720});
        benchmark::DoNotOptimize(window->renderer().readPixel(0, 0));
    }
};

// Every frame the same scene: what an animated screen costs (cards moving, text unchanged).
void BM_FrameOf30Cards40LabelsAndBackground(benchmark::State& state) {
    Fixture f;
    if (!f.window) {
        state.SkipWithError("no GPU renderer");
        return;
    }
    f.frame();  // textures made and uploaded once
    int step = 0;
    for (auto _ : state) {
        f.stage->getChildAt(1)->setX((step++ % 10) * 0.5);
        f.frame();
    }
    state.counters["drawCalls"] = f.window->renderer().drawCalls();
}
BENCHMARK(BM_FrameOf30Cards40LabelsAndBackground)->Unit(benchmark::kMillisecond);

// A frame in which every label got a new text: laying out, drawing and uploading 40 texts.
void BM_FrameWithAllLabelsChanged(benchmark::State& state) {
    Fixture f;
    if (!f.window) {
        state.SkipWithError("no GPU renderer");
        return;
    }
    f.frame();
    int n = 0;
    for (auto _ : state) {
        ++n;
        for (auto& l : f.labels) static_cast<TextField&>(*l).setText("Punkti: " + std::to_string(n));
        f.frame();
    }
}
BENCHMARK(BM_FrameWithAllLabelsChanged)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
