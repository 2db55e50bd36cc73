/*
 * Converts between an Animation and the nested chunks of a RIFF file. Writing works from the
 * inside out: each frame's cursor becomes an icon chunk in a list, the list joins the header in
 * the body, and the body is wrapped last, so every size is known when it is written. Reading
 * splits the body into chunks, checks the header against the icons found, then walks the steps and
 * turns each into a frame with its time. ani_bytes repeats write_ani's layout as arithmetic, so a
 * change to one needs the same change in the other.
 */
#include "tools/glyphtool/formats/ani_format.h"

#include <algorithm>
#include <optional>

#include "tools/glyphtool/formats/byte_order.h"
#include "tools/glyphtool/formats/scaled_cur.h"

namespace glyphtool {

namespace {

constexpr std::uint32_t kHeaderBytes = 36;
constexpr std::uint32_t kFramesAreCursors = 1;  // AF_ICON: each frame is a whole .cur file
constexpr std::uint32_t kSequenced = 2;         // AF_SEQUENCE: a seq chunk gives the order

// The size field leaves out the padding byte: 5 bytes of data are stored with size 5 but take 8 +
// 5 + 1 = 14 bytes. The id has to be four characters long, as chunks_of expects.
void put_chunk(std::string& out, std::string_view id, std::string_view data) {
  out += id;
  put_u32(out, static_cast<std::uint32_t>(data.size()));
  out += data;
  if (data.size() % 2 != 0) out.push_back('\0');  // chunks start on even offsets
}

// Both views point into the bytes being read and own nothing, so those bytes must outlive the
// chunk.
struct Chunk {
  std::string_view id;
  std::string_view data;
};

// The chunks of a RIFF body, or nothing when one runs past the end.
std::optional<std::vector<Chunk>> chunks_of(std::string_view body) {
  std::vector<Chunk> chunks;
  std::size_t at = 0;
  while (at < body.size()) {
    const auto size = get_u32(body, at + 4);
    // The size test comes first: once a size could be read at at + 4, at least 8 bytes remain and
    // the subtraction cannot wrap.
    if (!size || *size > body.size() - at - 8) return std::nullopt;
    chunks.push_back({body.substr(at, 4), body.substr(at + 8, *size)});
    // Steps over the padding as well. If the last chunk is odd and lacks its padding byte, this
    // lands one past the end and the loop just stops.
    at += 8 + *size + (*size % 2);
  }
  return chunks;
}

}  // namespace

std::uint32_t jiffies_of(std::uint32_t delay_ms) {
  // Adding 500 before dividing by 1000 rounds to the nearest: 120 ms gives (7200 + 500) / 1000 = 7
  // jiffies. A delay of 0 gives 0 here and is raised to 1 below.
  const std::uint64_t jiffies = (std::uint64_t{delay_ms} * kJiffiesPerSecond + 500) / 1000;
  return static_cast<std::uint32_t>(std::max<std::uint64_t>(1, jiffies));
}

std::uint64_t milliseconds_of(std::uint32_t jiffies) {
  // Half the divisor is added to round: 7 jiffies give (7000 + 30) / 60 = 117 ms. The result can
  // exceed 32 bits, so callers must limit it before narrowing.
  return (std::uint64_t{jiffies} * 1000 + kJiffiesPerSecond / 2) / kJiffiesPerSecond;
}

std::uint64_t ani_bytes(const Animation& frames, const std::vector<int>& sizes) {
  if (frames.empty()) return 0;
  // Every frame's cursor has the same layout at the same sizes: one is made to measure.
  const std::uint64_t cursor = write_scaled_cur(frames.front().shape, sizes).size();
  const std::uint64_t each = 8 + cursor + cursor % 2;
  bool same_times = true;
  for (const Frame& frame : frames)
    same_times = same_times && jiffies_of(frame.delay_ms) == jiffies_of(frames[0].delay_ms);
  const std::uint64_t rate = same_times ? 0 : 8 + 4 * std::uint64_t{frames.size()};
  // In order: RIFF head, "ACON", anih chunk, rate chunk if needed, LIST head, "fram", icons. Two
  // frames with equal times and cursors of 100 bytes make 8 + 4 + 44 + 0 + 8 + 4 + 2 * 108 = 284.
  return 8 + 4 + (8 + kHeaderBytes) + rate + 8 + 4 + each * frames.size();
}

std::string inexact_delay_note(std::uint32_t delay_ms) {
  // Exact only when the product divides by 1000: 50 ms is 3000 / 1000 = 3 jiffies, but 120 ms
  // leaves a remainder of 200.
  if (std::uint64_t{delay_ms} * kJiffiesPerSecond % 1000 == 0) return {};
  const std::uint32_t jiffies = jiffies_of(delay_ms);
  return "the frame time " + std::to_string(delay_ms) + " ms is " + std::to_string(jiffies) + "/60 s (" +
         std::to_string(milliseconds_of(jiffies)) + " ms) in the .ani file, which counts in 1/60 s";
}

std::string write_ani(const Animation& frames, const std::vector<int>& sizes) {
  const auto count = static_cast<std::uint32_t>(frames.size());
  // Times are compared as jiffies, the way they are stored: 116 ms and 120 ms both become 7, so
  // they need no rate chunk.
  bool same_times = true;
  for (const Frame& frame : frames)
    same_times = same_times && jiffies_of(frame.delay_ms) == jiffies_of(frames[0].delay_ms);

  std::string header;
  put_u32(header, kHeaderBytes);
  put_u32(header, count);  // frames
  // No seq chunk is written, so each frame is played once and the steps equal the frames.
  put_u32(header, count);  // steps
  put_u32(header, 0);      // width, height, bits, planes: unused when frames are cursors
  put_u32(header, 0);
  put_u32(header, 0);
  put_u32(header, 0);
  // The time of every step when no rate chunk follows.
  put_u32(header, frames.empty() ? 1 : jiffies_of(frames[0].delay_ms));
  put_u32(header, kFramesAreCursors);

  std::string body = "ACON";
  put_chunk(body, "anih", header);
  if (!same_times) {
    std::string rate;
    for (const Frame& frame : frames) put_u32(rate, jiffies_of(frame.delay_ms));
    put_chunk(body, "rate", rate);
  }
  std::string list = "fram";
  for (const Frame& frame : frames) put_chunk(list, "icon", write_scaled_cur(frame.shape, sizes));
  put_chunk(body, "LIST", list);

  std::string out;
  put_chunk(out, "RIFF", body);
  return out;
}

Result<Animation> read_ani(std::string_view bytes, const CursorReader& read_frame) {
  if (!looks_like_ani(bytes)) return fail("not a Windows animated cursor (RIFF ACON)");
  // looks_like_ani has made sure of 12 bytes, so the subtraction cannot wrap. Bytes after the
  // stated RIFF size are ignored.
  const auto riff_size = get_u32(bytes, 4);
  if (!riff_size || *riff_size < 4 || *riff_size > bytes.size() - 8)
    return fail("the RIFF size runs past the end of the file");
  const auto chunks = chunks_of(bytes.substr(12, *riff_size - 4));
  if (!chunks) return fail("a chunk runs past the end of the file");

  std::optional<std::string_view> header, rate, sequence;
  std::vector<std::string_view> icons;
  // Chunks may come in any order and unknown ones are passed over. A repeated anih, rate or seq
  // chunk replaces the earlier one, while the icons of several fram lists add up.
  for (const Chunk& chunk : *chunks) {
    if (chunk.id == "anih") header = chunk.data;
    if (chunk.id == "rate") rate = chunk.data;
    if (chunk.id == "seq ") sequence = chunk.data;
    if (chunk.id == "LIST" && chunk.data.starts_with("fram")) {
      const auto inner = chunks_of(chunk.data.substr(4));
      if (!inner) return fail("a frame runs past the end of its list");
      for (const Chunk& icon : *inner)
        if (icon.id == "icon") icons.push_back(icon.data);
    }
  }
  if (!header) return fail("the anih header is missing");
  const auto header_size = get_u32(*header, 0);
  const auto frame_count = get_u32(*header, 4);
  const auto step_count = get_u32(*header, 8);
  const auto display_rate = get_u32(*header, 28);
  const auto flags = get_u32(*header, 32);
  // The flags are the last of the five fields, so when they could be read the other four are there
  // too and may be dereferenced.
  if (!flags || *header_size < kHeaderBytes) return fail("the anih header is cut short");
  if ((*flags & kFramesAreCursors) == 0)
    return fail("the frames are raw bitmaps, not cursors; only cursor frames are read");
  // Spare icons beyond the header's count are allowed and never used. The check also keeps the
  // shapes vector below no longer than the icons really found.
  if (*frame_count == 0 || icons.size() < *frame_count)
    return fail("the header counts " + std::to_string(*frame_count) + " frames, the file holds " +
                std::to_string(icons.size()));
  // The step count matters only when a seq or rate chunk may give entries per step; otherwise each
  // frame is one step.
  const std::uint32_t steps = (*flags & kSequenced) != 0 || rate ? *step_count : *frame_count;
  if (steps == 0) return fail("the animation has no steps");
  if (const std::string why = too_many_frames(steps); !why.empty()) return fail("the animation has " + why);

  Animation read;
  std::vector<std::optional<shape::CursorShape>> shapes(*frame_count);
  for (std::uint32_t step = 0; step < steps; ++step) {
    std::uint32_t frame = step;
    if ((*flags & kSequenced) != 0) {
      const auto index = sequence ? get_u32(*sequence, 4 * step) : std::nullopt;
      if (!index) return fail("the seq chunk is missing or cut short");
      frame = *index;
    }
    if (frame >= *frame_count)
      return fail("step " + std::to_string(step + 1) + " names frame " + std::to_string(frame + 1) + " of " +
                  std::to_string(*frame_count));
    const auto jiffies = rate ? get_u32(*rate, 4 * step) : display_rate;
    if (!jiffies) return fail("the rate chunk is cut short");
    const std::uint64_t delay_ms = milliseconds_of(*jiffies);
    // A single step may have any time, since its delay is set to 0 in the end. With more steps,
    // 3600 jiffies (60000 ms) pass and 3601 (60017 ms) are refused.
    if (steps > 1 && (*jiffies == 0 || delay_ms > kLongestDelayMs))
      return fail("step " + std::to_string(step + 1) + " lasts " + std::to_string(*jiffies) +
                  " jiffies; an animation's frames last 1 to " + std::to_string(kLongestDelayMs) +
                  " milliseconds");
    // A frame that the sequence repeats is decoded once and its shape copied for later steps.
    if (!shapes[frame]) {
      const Result<shape::CursorShape> cursor =
          read_frame ? read_frame(icons[frame]) : read_scaled_cur(icons[frame], SingleImage::Scaled);
      if (!cursor) return fail("frame " + std::to_string(frame + 1) + ": " + cursor.error());
      shapes[frame] = *cursor;
    }
    read.push_back(
        {*shapes[frame], static_cast<std::uint32_t>(std::min<std::uint64_t>(delay_ms, kLongestDelayMs))});
  }
  if (read.size() == 1) read[0].delay_ms = 0;  // one step is a still pointer
  return read;
}

}  // namespace glyphtool
