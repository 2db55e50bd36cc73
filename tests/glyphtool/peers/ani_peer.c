/* Reads an animated cursor with gdk-pixbuf (its own ANI loader, as GTK programs do)
   and prints the frames the animation shows, in order, for STEPS steps:
   "frame N: WxH delay D" and one line per row (. transparent, # black, O white,
   ? anything else). Usage: ani_peer FILE STEPS */
/* gdk-pixbuf's animation clock is still a GTimeVal. */
#define GLIB_DISABLE_DEPRECATION_WARNINGS
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <stdlib.h>
#include <stdio.h>

static char pixel_char(const guchar* p) {
  if (p[3] == 0) return '.';
  if (p[3] == 255 && p[0] == 0 && p[1] == 0 && p[2] == 0) return '#';
  if (p[3] == 255 && p[0] == 255 && p[1] == 255 && p[2] == 255) return 'O';
  return '?';
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: ani_peer FILE STEPS\n");
    return 2;
  }
  GError* error = NULL;
  GdkPixbufAnimation* animation = gdk_pixbuf_animation_new_from_file(argv[1], &error);
  if (!animation) {
    printf("not loaded: %s\n", error ? error->message : "?");
    return 1;
  }
  if (gdk_pixbuf_animation_is_static_image(animation)) printf("static image\n");
  GTimeVal time = {0, 0};
  GdkPixbufAnimationIter* iter = gdk_pixbuf_animation_get_iter(animation, &time);
  const int steps = atoi(argv[2]);
  for (int frame = 1; frame <= steps; ++frame) {
    GdkPixbuf* pixbuf = gdk_pixbuf_animation_iter_get_pixbuf(iter);
    const int delay = gdk_pixbuf_animation_iter_get_delay_time(iter);
    const int width = gdk_pixbuf_get_width(pixbuf), height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    printf("frame %d: %dx%d delay %d\n", frame, width, height, delay);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const guchar* p = pixels + y * stride + x * channels;
        const guchar rgba[4] = {p[0], p[1], p[2], channels == 4 ? p[3] : 255};
        putchar(pixel_char(rgba));
      }
      putchar('\n');
    }
    if (delay <= 0) break;
    g_time_val_add(&time, delay * 1000L);
    gdk_pixbuf_animation_iter_advance(iter, &time);
  }
  g_object_unref(iter);
  g_object_unref(animation);
  return 0;
}
