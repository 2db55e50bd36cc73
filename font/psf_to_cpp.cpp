// Build-time converter: reads a gzip-compressed PSF1 8x16 console font and writes the
// C++ source of font::glyph() with its 256 glyphs in font order (code page 437).

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: psf_to_cpp FONT.psf.gz OUT.cpp\n");
    return 2;
  }
  gzFile in = gzopen(argv[1], "rb");
  if (in == nullptr) {
    std::fprintf(stderr, "psf_to_cpp: cannot open %s (install console-data)\n", argv[1]);
    return 1;
  }
  std::vector<unsigned char> bytes;
  unsigned char buffer[4096];
  int got = 0;
  while ((got = gzread(in, buffer, sizeof buffer)) > 0) bytes.insert(bytes.end(), buffer, buffer + got);
  gzclose(in);

  // PSF1: magic 0x36 0x04, mode, bytes per glyph; 256 glyphs unless mode bit 0 says 512.
  if (bytes.size() < 4 || bytes[0] != 0x36 || bytes[1] != 0x04 || bytes[3] != 16 ||
      bytes.size() < 4 + 256 * 16) {
    std::fprintf(stderr, "psf_to_cpp: %s is not an 8x16 PSF1 font\n", argv[1]);
    return 1;
  }

  std::ofstream out(argv[2], std::ios::binary);
  out << "// Generated from " << argv[1] << " by psf_to_cpp. Do not edit.\n"
      << "#include \"font/font.h\"\n\nnamespace font {\nnamespace {\n"
      << "const std::array<Glyph, 256> kGlyphs = {{\n";
  for (int c = 0; c < 256; ++c) {
    out << "    {{";
    for (int row = 0; row < 16; ++row) {
      out << (row ? "," : "") << static_cast<int>(bytes[4 + c * 16 + row]);
    }
    out << "}},\n";
  }
  out << "}};\n}  // namespace\n\nconst Glyph& glyph(std::uint8_t character) { return kGlyphs[character]; "
         "}\n\n"
      << "}  // namespace font\n";
  return out ? EXIT_SUCCESS : EXIT_FAILURE;
}
