// Reading and writing one shape in each of the four file forms.

#include <benchmark/benchmark.h>

#include <string>

#include "shape/shape_file.h"

namespace {

shape::CursorShape arrow_on_its_tip() {
  shape::CursorShape shape;
  shape.words = shape::arrowshape;
  shape.hotrow = 1;
  shape.hotcol = 2;
  return shape;
}

void write_form(benchmark::State& state, shape::FileForm form) {
  const shape::CursorShape shape = arrow_on_its_tip();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = shape::write_shape_file(form, "arrow", shape);
    bytes += text.size();
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void read_form(benchmark::State& state, shape::FileForm form) {
  const std::string text = shape::write_shape_file(form, "arrow", arrow_on_its_tip());
  for (auto _ : state) {
    auto shape = shape::read_shape_file(form, text);
    if (!shape) state.SkipWithError("the written file did not read back");
    benchmark::DoNotOptimize(shape);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

}  // namespace

BENCHMARK_CAPTURE(write_form, data_file, shape::FileForm::Data)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(write_form, basic_form, shape::FileForm::Basic)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(write_form, c_form, shape::FileForm::C)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(write_form, pascal_form, shape::FileForm::Pascal)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(read_form, data_file, shape::FileForm::Data)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(read_form, basic_form, shape::FileForm::Basic)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(read_form, c_form, shape::FileForm::C)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(read_form, pascal_form, shape::FileForm::Pascal)->Unit(benchmark::kMicrosecond);
