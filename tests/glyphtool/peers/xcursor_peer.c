/* Loads an Xcursor file through libXcursor, once per nominal size asked for, and prints
   what the library hands an X server: size, hot spot and the count of each pixel kind.
   Usage: xcursor_peer FILE SIZE... */
#include <X11/Xcursor/Xcursor.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: xcursor_peer FILE SIZE...\n");
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    const int size = atoi(argv[i]);
    XcursorImage* image = XcursorFilenameLoadImage(argv[1], size);
    if (!image) {
      printf("size %d: not loaded\n", size);
      return 1;
    }
    unsigned black = 0, white = 0, clear = 0, other = 0;
    for (unsigned p = 0; p < image->width * image->height; ++p) {
      const XcursorPixel argb = image->pixels[p];
      if (argb == 0xFF000000u) ++black;
      else if (argb == 0xFFFFFFFFu) ++white;
      else if (argb == 0) ++clear;
      else ++other;
    }
    printf("size %u: %ux%u hot %u,%u black %u white %u transparent %u other %u\n", image->size, image->width,
           image->height, image->xhot, image->yhot, black, white, clear, other);
    XcursorImageDestroy(image);
  }
  return 0;
}
