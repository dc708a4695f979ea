#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# Prints the X server's current pointer image as XFixes sees it: "WIDTH HEIGHT
# OPAQUE", OPAQUE being the number of pixels that are not fully transparent
# (0 for a hidden pointer). The display is $DISPLAY.
import ctypes
import ctypes.util
import sys


class CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def main():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    xfixes = ctypes.CDLL(ctypes.util.find_library("Xfixes"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XFree.argtypes = [ctypes.c_void_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("xcursor.py: cannot open the display")
    pointer = xfixes.XFixesGetCursorImage(display)
    if not pointer:
        sys.exit("xcursor.py: no cursor image")
    image = pointer.contents
    opaque = sum(1 for i in range(image.width * image.height) if (image.pixels[i] >> 24) & 0xFF)
    print(image.width, image.height, opaque)
    x11.XFree(pointer)
    x11.XCloseDisplay(display)


if __name__ == "__main__":
    main()
