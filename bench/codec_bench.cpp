// Reading and writing one shape in each of the file forms.

#include <benchmark/benchmark.h>

#include <string>

#include "shape/file_forms.h"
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
  // The size of the output is known only after each write, so the passes add it up.
  // SetBytesProcessed wants the total over the whole run, not the size of one file.
  for (auto _ : state) {
    std::string text = shape::write_shape_file(form, "arrow", shape);
    bytes += text.size();
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void read_form(benchmark::State& state, shape::FileForm form) {
  // Written once, before the loop, so the writer's time stays out of the read figure. Each pass
  // reads the same text, so the byte total is passes times length.
  const std::string text = shape::write_shape_file(form, "arrow", arrow_on_its_tip());
  for (auto _ : state) {
    auto shape = shape::read_shape_file(form, text);
    if (!shape) state.SkipWithError("the written file did not read back");
    benchmark::DoNotOptimize(shape);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// One write and one read benchmark a row of the form table, named after the row.
int register_forms() {
  for (const shape::FileFormRow& row : shape::kFileForms) {
    // The form is kept with the registration and handed to write_form after the state, so one
    // function serves each row.
    benchmark::RegisterBenchmark(("write_form/" + std::string(row.name)).c_str(), write_form, row.form)
        ->Unit(benchmark::kMicrosecond);
  }
  for (const shape::FileFormRow& row : shape::kFileForms) {
    benchmark::RegisterBenchmark(("read_form/" + std::string(row.name)).c_str(), read_form, row.form)
        ->Unit(benchmark::kMicrosecond);
  }
  return 0;
}

// Its initialiser does the registering during static initialisation, before the benchmarks are
// run.
[[maybe_unused]] const int kRegistered = register_forms();

}  // namespace
