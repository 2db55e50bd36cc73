#pragma once
// BASIC's DATA and READ: a program carries values as DATA text and takes them one after
// the other with READ, from a read position that RESTORE puts back to the first line.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tessaly {

class DataReader {
 public:
  // The DATA lines, in program order. The reader keeps a view of them: the caller owns the
  // text and keeps it alive as long as the reader.
  explicit DataReader(std::span<const std::string_view> lines) : lines_(lines) {}

  // RESTORE: the next READ takes the first value of the first line.
  void restore();

  // READ of one value into an integer: blanks before the value are skipped, the value is
  // read as a numeric constant ("&h9fff" is -24577, the 16-bit integer with those bits),
  // and the comma after it is passed over. A line that runs out continues on the next
  // one. Returns nothing when the DATA is used up or the text there is not a number;
  // the position then stays where it was.
  std::optional<std::int16_t> read();

 private:
  std::span<const std::string_view> lines_;
  std::size_t line_ = 0;    // index of the line holding the read position
  std::size_t column_ = 0;  // offset of the read position in that line
};

}  // namespace tessaly
