// What one frame costs: composing the screen with the mouse pointer, and converting the
// palette indices for the window (the target for both together is well under 1 ms).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/hosts/frame_convert.h"
#include "platform/hosts/window_layout.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/machine/machine.h"

namespace {

using platform::Frame;

// A graphics screen with some drawing on it and the driver's arrow shown over it.
struct Scene {
  platform::HeadlessHost host;
  platform::Machine machine{host};
  Scene() {
    machine.display().set_mode(platform::ScreenMode::Graphics640x480);
    machine.display().fill_px(0, 0, 639, 479, 12);
    for (int i = 0; i < 30; ++i) machine.display().line_px(0, i * 16, 639, 479 - i * 16, i & 15);
    machine.display().locate(2, 2);
    machine.display().print("GLYPHWRANGLER");
    platform::Registers registers;
    machine.int33(registers);
    registers = {};
    registers.ax = 1;
    machine.int33(registers);
  }
};

void BM_ComposeWithPointer(benchmark::State& state) {
  Scene scene;
  std::vector<std::uint8_t> frame;
  for (auto _ : state) {
    scene.machine.compose(frame);
    benchmark::DoNotOptimize(frame.data());
  }
}
BENCHMARK(BM_ComposeWithPointer)->Unit(benchmark::kMicrosecond);

void BM_ConvertFrame(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  Scene scene;
  std::vector<std::uint8_t> frame;
  scene.machine.compose(frame);
  const std::size_t pitch = static_cast<std::size_t>(Frame::kWidth * scale);
  std::vector<std::uint32_t> pixels(pitch * static_cast<std::size_t>(Frame::kHeight * scale));
  for (auto _ : state) {
    platform::convert_frame(frame, Frame::kWidth, Frame::kHeight, scale, pixels.data(), pitch);
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_ConvertFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_ComposeAndConvert(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  Scene scene;
  std::vector<std::uint8_t> frame;
  const std::size_t pitch = static_cast<std::size_t>(Frame::kWidth * scale);
  std::vector<std::uint32_t> pixels(pitch * static_cast<std::size_t>(Frame::kHeight * scale));
  int x = 0;
  for (auto _ : state) {
    // The pointer moves every frame, as it does when a frame is due to mouse motion.
    scene.machine.mouse().move_to(x, 240);
    x = (x + 7) % 640;
    scene.machine.compose(frame);
    platform::convert_frame(frame, Frame::kWidth, Frame::kHeight, scale, pixels.data(), pitch);
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_ComposeAndConvert)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The same at a size that is no whole multiple, through the sharp scaling: 1024x768
// (1366x768 fullscreen, 1.6x) and 1440x1080 (1920x1080 fullscreen, 2.25x); the argument
// is the width.
void BM_ComposeAndConvertSharp(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = width * 3 / 4;
  const std::vector<platform::ScaleTap> columns = platform::sharp_taps(Frame::kWidth, width);
  const std::vector<platform::ScaleTap> rows = platform::sharp_taps(Frame::kHeight, height);
  Scene scene;
  std::vector<std::uint8_t> frame;
  const auto pitch = static_cast<std::size_t>(width);
  std::vector<std::uint32_t> pixels(pitch * static_cast<std::size_t>(height));
  int x = 0;
  for (auto _ : state) {
    scene.machine.mouse().move_to(x, 240);
    x = (x + 7) % 640;
    scene.machine.compose(frame);
    platform::convert_frame_sharp(frame, Frame::kWidth, columns, rows, 0, height - 1, pixels.data(), pitch);
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_ComposeAndConvertSharp)->Arg(1024)->Arg(1440)->Unit(benchmark::kMicrosecond);

}  // namespace
