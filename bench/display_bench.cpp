// Cost of the display's hot paths: the status text rewritten on every pass of a polling
// loop, cell-image puts, area saves and restores, and composing a frame.

#include <benchmark/benchmark.h>

#include "platform/machine/display.h"

namespace {

platform::Display graphics_display() {
  platform::Display display;
  display.set_mode(platform::ScreenMode::Graphics640x480);
  display.fill_world(98, 98, 422, 422, 2);
  return display;
}

// The editor rewrites the same 31-cell status line flat out; nothing changes on screen.
void BM_RewriteSameStatusLine(benchmark::State& state) {
  platform::Display display = graphics_display();
  for (auto _ : state) {
    display.locate(27, 18);
    display.print("BUTTON:  0   X:  320   Y:  240 ");
    benchmark::DoNotOptimize(display.change_count());
  }
}
BENCHMARK(BM_RewriteSameStatusLine);

void BM_XorCellImage(benchmark::State& state) {
  platform::Display display = graphics_display();
  const platform::Image fill = display.get_image_world(101, 101, 119, 119);
  for (auto _ : state) {
    display.put_image_world(241, 299, fill, platform::PutMode::Xor);
    benchmark::DoNotOptimize(display.pixels().data());
  }
}
BENCHMARK(BM_XorCellImage);

void BM_SaveAndRestoreGrid(benchmark::State& state) {
  platform::Display display = graphics_display();
  for (auto _ : state) {
    const platform::Image saved = display.get_image_world(98, 98, 422, 422);
    display.put_image_world(98, 422, saved, platform::PutMode::Copy);
    benchmark::DoNotOptimize(display.pixels().data());
  }
}
BENCHMARK(BM_SaveAndRestoreGrid);

void BM_FillWholeScreen(benchmark::State& state) {
  platform::Display display = graphics_display();
  int colour = 0;
  for (auto _ : state) {
    display.fill_px(0, 0, 639, 479, colour);
    colour ^= 12;
  }
}
BENCHMARK(BM_FillWholeScreen);

void BM_RenderTextMode(benchmark::State& state) {
  platform::Display display;
  display.set_text_colours(0, 3, 5);
  display.clear();
  std::vector<std::uint8_t> frame(640 * 480);
  for (auto _ : state) {
    display.render(frame.data());
    benchmark::DoNotOptimize(frame.data());
  }
}
BENCHMARK(BM_RenderTextMode);

}  // namespace
