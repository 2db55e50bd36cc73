/* A small X client for the cursor-theme tests, each use one command:
     cursor_client define NAME          loads NAME from the theme libXcursor picks
                                        (XCURSOR_PATH, XCURSOR_THEME, XCURSOR_SIZE),
                                        makes it the root window's cursor and leaves it
                                        there after exit (RetainPermanent)
     cursor_client window NAME          a window of its own at 0,0 (400x300) with NAME from
                                        the theme as its cursor, as an X program sets one;
                                        prints "ready" once it is mapped, then stays
     cursor_client shown                prints the cursor the server shows (XFixes)
     cursor_client library NAME THEME SIZE
                                        prints the images libXcursor loads for NAME
     cursor_client file FILE            prints every image of an Xcursor file
   An image prints as "WxH hot X,Y delay D" and then one line per row: . transparent,
   # opaque black, O opaque white, ? anything else. */
#include <X11/Xlib.h>
#include <X11/Xcursor/Xcursor.h>
#include <X11/extensions/Xfixes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static char pixel_char(unsigned long argb) {
  argb &= 0xFFFFFFFFUL;
  if (argb == 0) return '.';
  if (argb == 0xFF000000UL) return '#';
  if (argb == 0xFFFFFFFFUL) return 'O';
  return '?';
}

static void print_image(unsigned width, unsigned height, unsigned xhot, unsigned yhot, unsigned delay,
                        const unsigned long* wide, const XcursorPixel* narrow) {
  printf("%ux%u hot %u,%u delay %u\n", width, height, xhot, yhot, delay);
  for (unsigned y = 0; y < height; ++y) {
    for (unsigned x = 0; x < width; ++x) {
      const unsigned long argb = wide ? wide[y * width + x] : narrow[y * width + x];
      putchar(pixel_char(argb));
    }
    putchar('\n');
  }
}

static void print_images(const XcursorImages* images) {
  for (int i = 0; i < images->nimage; ++i) {
    const XcursorImage* image = images->images[i];
    printf("size %u ", image->size);
    print_image(image->width, image->height, image->xhot, image->yhot, image->delay, NULL, image->pixels);
  }
}

/* Prints what was loaded and frees it; "not loaded" and status 1 when nothing was. */
static int print_loaded(XcursorImages* images) {
  if (!images) {
    printf("not loaded\n");
    return 1;
  }
  print_images(images);
  XcursorImagesDestroy(images);
  return 0;
}

int main(int argc, char** argv) {
  if (argc >= 3 && strcmp(argv[1], "define") == 0) {
    Display* display = XOpenDisplay(NULL);
    if (!display) return 2;
    Cursor cursor = XcursorLibraryLoadCursor(display, argv[2]);
    if (!cursor) {
      fprintf(stderr, "cursor_client: no cursor named %s in the theme\n", argv[2]);
      return 1;
    }
    XDefineCursor(display, DefaultRootWindow(display), cursor);
    XSetCloseDownMode(display, RetainPermanent);
    XCloseDisplay(display);
    return 0;
  }
  if (argc >= 2 && strcmp(argv[1], "shown") == 0) {
    Display* display = XOpenDisplay(NULL);
    int event_base, error_base;
    if (!display || !XFixesQueryExtension(display, &event_base, &error_base)) return 2;
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (!image) return 1;
    print_image(image->width, image->height, image->xhot, image->yhot, 0, image->pixels, NULL);
    XFree(image);
    XCloseDisplay(display);
    return 0;
  }
  if (argc >= 3 && strcmp(argv[1], "window") == 0) {
    Display* display = XOpenDisplay(NULL);
    if (!display) return 2;
    Cursor cursor = XcursorLibraryLoadCursor(display, argv[2]);
    if (!cursor) {
      fprintf(stderr, "cursor_client: no cursor named %s in the theme\n", argv[2]);
      return 1;
    }
    XSetWindowAttributes attributes;
    attributes.cursor = cursor;
    attributes.event_mask = StructureNotifyMask;
    Window window = XCreateWindow(display, DefaultRootWindow(display), 0, 0, 400, 300, 0, CopyFromParent,
                                  InputOutput, CopyFromParent, CWCursor | CWEventMask, &attributes);
    XStoreName(display, window, "cursor_client");
    XMapWindow(display, window);
    for (XEvent event;;) {
      XNextEvent(display, &event);
      if (event.type == MapNotify) break;
    }
    printf("ready\n");
    fflush(stdout);
    for (XEvent event;;) XNextEvent(display, &event);
  }
  if (argc >= 5 && strcmp(argv[1], "library") == 0)
    return print_loaded(XcursorLibraryLoadImages(argv[2], argv[3], atoi(argv[4])));
  if (argc >= 3 && strcmp(argv[1], "file") == 0) return print_loaded(XcursorFilenameLoadAllImages(argv[2]));
  fprintf(stderr, "usage: cursor_client define NAME | window NAME | shown | library NAME THEME SIZE | file FILE\n");
  return 2;
}
