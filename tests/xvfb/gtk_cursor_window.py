#!/usr/bin/python3
"""A GTK 3 window covering the screen that shows one named cursor, as a GTK program sets
it: Gdk.Cursor.new_from_name with the theme GTK's settings choose. Prints "ready" once the
cursor is set on the mapped window, then stays until killed.
Usage: gtk_cursor_window.py CURSOR_NAME"""
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
from gi.repository import Gdk, GLib, Gtk  # noqa: E402


def main():
    name = sys.argv[1]
    window = Gtk.Window(title="gtk cursor")
    window.set_default_size(400, 300)

    def on_map(widget, _event):
        cursor = Gdk.Cursor.new_from_name(widget.get_display(), name)
        if cursor is None:
            print("no cursor named " + name, flush=True)
            Gtk.main_quit()
            return False
        widget.get_window().set_cursor(cursor)
        # Let the request reach the server before saying so.
        GLib.timeout_add(200, lambda: print("ready", flush=True) and False)
        return False

    window.connect("map-event", on_map)
    window.connect("destroy", Gtk.main_quit)
    window.show_all()
    Gtk.main()


main()
