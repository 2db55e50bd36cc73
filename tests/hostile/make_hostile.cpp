// Writes the crafted inputs too large or too fiddly to keep as files. Each is made from
// first principles (byte layouts written out here), never by the program under test.
//
//   make_hostile xbm-defines BYTES OUT     "#define" again and again, no line end
//   make_hostile png-bomb MIB OUT          a 16x16 PNG whose image data inflates to MIB MiB
//   make_hostile xcursor-line OUT          32x32 Xcursor: a one-pixel line across the top
//   make_hostile xcursor-block OUT         32x32 Xcursor: one 2x2 block, a 16x16 shape doubled
//   make_hostile xcursor-frames OUT        two 16x16 frames of the same nominal size
//   make_hostile xcursor-shared N OUT      N table entries all naming one 64x64 image chunk
//   make_hostile png-large SIDE OUT        an opaque black SIDE x SIDE PNG (a few KB)
//   make_hostile xcursor-tiny N OUT        N table entries all naming one 1x1 image chunk
//   make_hostile ani-steps N OUT           .ani: one 16x16 frame shown in N steps of 6 jiffies
//   make_hostile ani-jiffies J OUT         .ani: two steps of that frame, each of J jiffies

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

void put_u32_le(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put_u32_be(std::string& out, std::uint32_t v) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::string xbm_defines(std::size_t bytes) {
  std::string out;
  while (out.size() + 7 <= bytes) out += "#define";
  return out;
}

void png_chunk(std::string& out, const char* type, const std::string& data) {
  put_u32_be(out, static_cast<std::uint32_t>(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  put_u32_be(out, static_cast<std::uint32_t>(
                      crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

// Raw deflate of `in`, ended by a full flush so the piece stands alone and can be
// repeated: after a full flush nothing later refers back into earlier output.
std::string deflate_piece(z_stream& z, const std::string& in, int flush) {
  std::string out;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  z.avail_in = static_cast<uInt>(in.size());
  char buffer[1 << 16];
  do {
    z.next_out = reinterpret_cast<Bytef*>(buffer);
    z.avail_out = sizeof buffer;
    deflate(&z, flush);
    out.append(buffer, sizeof buffer - z.avail_out);
  } while (z.avail_out == 0);
  return out;
}

// The 16 rows of a 16x16 RGBA image (filter byte 0, all pixels opaque black), then
// zeros up to `mib` MiB, as one valid zlib stream with a correct checksum.
std::string png_bomb(unsigned mib) {
  std::string rows;
  for (int y = 0; y < 16; ++y) {
    rows.push_back('\0');
    for (int x = 0; x < 16; ++x) rows += std::string("\0\0\0\xFF", 4);
  }
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  std::string stream = "\x78\xDA";
  stream += deflate_piece(z, rows, Z_FULL_FLUSH);
  const std::string mebibyte(1 << 20, '\0');
  const std::string zeros = deflate_piece(z, mebibyte, Z_FULL_FLUSH);
  for (unsigned i = 0; i < mib; ++i) stream += zeros;
  stream += deflate_piece(z, std::string(), Z_FINISH);
  deflateEnd(&z);
  uLong adler = adler32(1, reinterpret_cast<const Bytef*>(rows.data()), static_cast<uInt>(rows.size()));
  const uLong adler_zeros = adler32(1, reinterpret_cast<const Bytef*>(mebibyte.data()), 1 << 20);
  for (unsigned i = 0; i < mib; ++i) adler = adler32_combine(adler, adler_zeros, 1 << 20);
  put_u32_be(stream, static_cast<std::uint32_t>(adler));

  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  put_u32_be(header, 16);
  put_u32_be(header, 16);
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
  png_chunk(png, "IHDR", header);
  for (std::size_t at = 0; at < stream.size(); at += 1 << 16)
    png_chunk(png, "IDAT", stream.substr(at, 1 << 16));
  png_chunk(png, "IEND", "");
  return png;
}

// A plain opaque black picture, compressed whole.
std::string png_large(unsigned side) {
  std::string rows;
  for (unsigned y = 0; y < side; ++y) {
    rows.push_back('\0');
    for (unsigned x = 0; x < side; ++x) rows += std::string("\0\0\0\xFF", 4);
  }
  uLongf size = compressBound(static_cast<uLong>(rows.size()));
  std::string stream(size, '\0');
  compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
            static_cast<uLong>(rows.size()), 9);
  stream.resize(size);
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  put_u32_be(header, side);
  put_u32_be(header, side);
  header += std::string("\x08\x06\x00\x00\x00", 5);
  png_chunk(png, "IHDR", header);
  png_chunk(png, "IDAT", stream);
  png_chunk(png, "IEND", "");
  return png;
}

// An Xcursor file of square ARGB images, each given as its nominal size, side, hot spot
// and pixels (row by row).
struct XcursorImage {
  std::uint32_t nominal = 0, side = 0, hot_x = 0, hot_y = 0;
  std::vector<std::uint32_t> pixels;
};

std::string xcursor(const std::vector<XcursorImage>& images) {
  std::string out = "Xcur";
  put_u32_le(out, 16);
  put_u32_le(out, 0x10000);
  put_u32_le(out, static_cast<std::uint32_t>(images.size()));
  std::uint32_t position = 16 + 12 * static_cast<std::uint32_t>(images.size());
  for (const XcursorImage& image : images) {
    put_u32_le(out, 0xFFFD0002);
    put_u32_le(out, image.nominal);
    put_u32_le(out, position);
    position += 36 + 4 * static_cast<std::uint32_t>(image.pixels.size());
  }
  for (const XcursorImage& image : images) {
    for (std::uint32_t v :
         {36U, 0xFFFD0002U, image.nominal, 1U, image.side, image.side, image.hot_x, image.hot_y, 50U})
      put_u32_le(out, v);
    for (std::uint32_t argb : image.pixels) put_u32_le(out, argb);
  }
  return out;
}

constexpr std::uint32_t kBlack = 0xFF000000;

XcursorImage blank(std::uint32_t side) {
  return {side, side, 0, 0, std::vector<std::uint32_t>(side * side, 0)};
}

// An Xcursor whose table of `count` entries all name one black `side` x `side` image
// chunk: the table first, then the chunk.
std::string xcursor_naming_one_chunk(std::uint32_t count, std::uint32_t side) {
  std::string bytes = "Xcur";
  for (std::uint32_t v : {16U, 0x10000U, count}) put_u32_le(bytes, v);
  const std::uint32_t chunk_at = 16 + 12 * count;
  for (std::uint32_t i = 0; i < count; ++i)
    for (std::uint32_t v : {0xFFFD0002U, 32U, chunk_at}) put_u32_le(bytes, v);
  for (std::uint32_t v : {36U, 0xFFFD0002U, 32U, 1U, side, side, 0U, 0U, 50U}) put_u32_le(bytes, v);
  for (std::uint32_t i = 0; i < side * side; ++i) put_u32_le(bytes, kBlack);
  return bytes;
}

// A .cur holding one blank 16x16 1-bit image: the header, one directory entry, the
// bitmap header, two palette colours, then the XOR and AND rows (4 bytes each).
std::string blank_cur() {
  std::string out;
  const auto put_u16 = [&out](std::uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
  };
  put_u16(0);
  put_u16(2);  // a cursor
  put_u16(1);
  out += std::string("\x10\x10\x02\x00", 4);  // 16x16, two colours
  put_u16(0);                                 // hot spot 0,0
  put_u16(0);
  put_u32_le(out, 40 + 8 + 64 + 64);
  put_u32_le(out, 6 + 16);
  for (std::uint32_t v : {40U, 16U, 32U}) put_u32_le(out, v);  // the height counts both masks
  put_u16(1);
  put_u16(1);
  for (int i = 0; i < 6; ++i) put_u32_le(out, 0);
  put_u32_le(out, 0x000000);       // black
  put_u32_le(out, 0xFFFFFF);       // white
  out += std::string(64, '\0');    // XOR: black where shown
  out += std::string(64, '\xFF');  // AND: every pixel transparent
  return out;
}

void riff_chunk(std::string& out, const std::string& id, const std::string& data) {
  out += id;
  put_u32_le(out, static_cast<std::uint32_t>(data.size()));
  out += data;
  if (data.size() % 2 != 0) out.push_back('\0');
}

// An .ani of one frame shown in `steps` steps (a seq chunk naming it each time), each
// step lasting `jiffies`.
std::string ani(std::uint32_t steps, std::uint32_t jiffies) {
  std::string header;
  for (std::uint32_t v : {36U, 1U, steps, 0U, 0U, 0U, 0U, jiffies, 3U}) put_u32_le(header, v);
  std::string sequence, rate;
  for (std::uint32_t i = 0; i < steps; ++i) {
    put_u32_le(sequence, 0);
    put_u32_le(rate, jiffies);
  }
  std::string frames = "fram";
  riff_chunk(frames, "icon", blank_cur());
  std::string body = "ACON";
  riff_chunk(body, "anih", header);
  riff_chunk(body, "rate", rate);
  riff_chunk(body, "seq ", sequence);
  riff_chunk(body, "LIST", frames);
  std::string out;
  riff_chunk(out, "RIFF", body);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make_hostile KIND [NUMBER] OUT\n";
    return 2;
  }
  const std::string kind = argv[1];
  const std::string out_path = argv[argc - 1];
  const unsigned long number = argc > 3 ? std::strtoul(argv[2], nullptr, 10) : 0;
  std::string bytes;
  if (kind == "xbm-defines") {
    bytes = xbm_defines(number);
  } else if (kind == "png-bomb") {
    bytes = png_bomb(static_cast<unsigned>(number));
  } else if (kind == "xcursor-line") {
    XcursorImage image = blank(32);
    for (std::uint32_t x = 0; x < 32; ++x) image.pixels[x] = kBlack;
    bytes = xcursor({image});
  } else if (kind == "xcursor-block") {
    XcursorImage image = blank(32);
    for (std::uint32_t at : {2 * 32 + 4, 2 * 32 + 5, 3 * 32 + 4, 3 * 32 + 5}) image.pixels[at] = kBlack;
    image.hot_x = 4;
    image.hot_y = 2;
    bytes = xcursor({image});
  } else if (kind == "xcursor-shared") {
    bytes = xcursor_naming_one_chunk(static_cast<std::uint32_t>(number), 64);
  } else if (kind == "xcursor-tiny") {
    bytes = xcursor_naming_one_chunk(static_cast<std::uint32_t>(number), 1);
  } else if (kind == "ani-steps") {
    bytes = ani(static_cast<std::uint32_t>(number), 6);
  } else if (kind == "ani-jiffies") {
    bytes = ani(2, static_cast<std::uint32_t>(number));
  } else if (kind == "png-large") {
    bytes = png_large(static_cast<unsigned>(number));
  } else if (kind == "xcursor-frames") {
    XcursorImage first = blank(16), second = blank(16);
    first.pixels[0] = kBlack;
    second.pixels[17] = kBlack;
    bytes = xcursor({first, second});
  } else {
    std::cerr << "make_hostile: unknown kind " << kind << "\n";
    return 2;
  }
  std::ofstream out(out_path, std::ios::binary);
  out << bytes;
  return out.flush() ? 0 : 1;
}
