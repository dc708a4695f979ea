#!/usr/bin/env python3
# Draws the program's pictures as indexed PNGs in the classic 16-colour palette
# (plus one transparent entry). Shapes are geometry, sampled at pixel centres,
# so the same drawing comes out sharp at any scale: 1x, 2x, 3x and the icon sizes.
# For the Windows build it also writes the button strips as BMPs (magenta
# marks the transparent pixels; the drawings never use it) and the icon as an
# ICO of 16, 32, 48 and 256 pixels.
# Usage: draw.py OUTDIR
import math, os, struct, sys, zlib

PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, SILVER, GREY, RED, YELLOW, CYAN, WHITE = 0, 1, 7, 8, 9, 11, 14, 15
CLEAR = 16


def write_png(path, pixels, width, height):
    raw = b"".join(b"\0" + bytes(pixels[y * width:(y + 1) * width]) for y in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    plte = b"".join(bytes(c) for c in PALETTE) + b"\0\0\0"
    trns = b"\xff" * 16 + b"\0"
    png = (b"\x89PNG\r\n\x1a\n"
           + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0))
           + chunk(b"PLTE", plte) + chunk(b"tRNS", trns)
           + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(png)


# Pixels of this colour are transparent in the BMPs.
BMP_KEY = (255, 0, 255)


def rgb(index):
    return BMP_KEY if index == CLEAR else PALETTE[index]


def write_bmp(path, pixels, width, height):
    """A 24-bit bottom-up BMP, the kind windres embeds and LoadImage reads."""
    rows = []
    for y in range(height - 1, -1, -1):
        row = b"".join(bytes(reversed(rgb(i))) for i in pixels[y * width:(y + 1) * width])
        rows.append(row + b"\0" * (-len(row) % 4))
    data = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 3780, 3780, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def bgra(index):
    return b"\0\0\0\0" if index == CLEAR else bytes(reversed(PALETTE[index])) + b"\xff"


def icon_dib(pixels, size):
    """An icon image as Windows stores it: 32-bit BGRA rows bottom-up, then
    the 1-bit AND mask (set where transparent)."""
    colour = b"".join(b"".join(bgra(i) for i in pixels[y * size:(y + 1) * size])
                      for y in range(size - 1, -1, -1))
    mask = b""
    for y in range(size - 1, -1, -1):
        bits = 0
        for x in range(size):
            bits = bits << 1 | (pixels[y * size + x] == CLEAR)
        row = bits.to_bytes(size // 8, "big")
        mask += row + b"\0" * (-len(row) % 4)
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    return info + colour + mask


def icon_png(pixels, size):
    """The 256-pixel image as a 32-bit RGBA PNG, as Windows wants it there."""
    raw = b"".join(b"\0" + b"".join(bytes(PALETTE[i]) + b"\xff" if i != CLEAR else b"\0\0\0\0"
                                     for i in pixels[y * size:(y + 1) * size]) for y in range(size))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write_ico(path, images):
    """images: (pixels, size) pairs, smallest first."""
    entries, blobs = b"", b""
    offset = 6 + 16 * len(images)
    for pixels, size in images:
        blob = icon_png(pixels, size) if size >= 256 else icon_dib(pixels, size)
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
        blobs += blob
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, len(images)) + entries + blobs)


def inside(poly, x, y):
    result = False
    for (x1, y1), (x2, y2) in zip(poly, poly[1:] + poly[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            result = not result
    return result


def edge_distance(poly, x, y):
    best = float("inf")
    for (x1, y1), (x2, y2) in zip(poly, poly[1:] + poly[:1]):
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
        best = min(best, math.hypot(x - x1 - t * dx, y - y1 - t * dy))
    return best


def render(width, height, scale, shade):
    """shade(x, y) -> colour index, in design units of the 1x picture."""
    w, h = round(width * scale), round(height * scale)
    return [shade((px + 0.5) / scale, (py + 0.5) / scale) for py in range(h) for px in range(w)], w, h


# The no-pointer sign: a red ring and bar, a white black-edged arrow over the bar.
ARROW = [(0, 0), (0, 16), (3.8, 12.3), (6.6, 19), (9.8, 17.6), (7.2, 11.6), (12, 11.6)]
ARROW = [(x + 10, y + 5.5) for x, y in ARROW]


def icon_shade(x, y, pixel):
    """pixel: the size of one pixel of the picture, in design units."""
    if inside(ARROW, x, y):
        if pixel > 1:
            # Drawn smaller than designed, an edge one design unit wide would
            # cover the whole arrow: the edge is one pixel of the picture,
            # those with a neighbour outside the arrow.
            steps = ((pixel, 0), (-pixel, 0), (0, pixel), (0, -pixel))
            edge = any(not inside(ARROW, x + dx, y + dy) for dx, dy in steps)
        else:
            edge = edge_distance(ARROW, x, y) < 1.0
        return BLACK if edge else WHITE
    r = math.hypot(x - 16, y - 16)
    if 12.5 <= r <= 15.5:
        return RED
    if r < 12.5 and abs((x - 16) + (y - 16)) / math.sqrt(2) <= 1.9:
        return RED
    return CLEAR


# Button pictures: 16 x 16, the normal image and its disabled twin side by side.
def bevel(x, y, face):
    if not (1 <= x < 15 and 1 <= y < 15):
        return CLEAR
    if x >= 14 or y >= 14:
        return BLACK
    if x >= 13 or y >= 13:
        return GREY
    if x < 2 or y < 2:
        return WHITE
    return face


PLAY = [(5.5, 4), (5.5, 12), (11, 8)]


def start_normal(x, y):
    return BLACK if inside(PLAY, x, y) else bevel(x, y, SILVER)


def exit_normal(x, y):
    if not (3 <= x < 13 and 1 <= y < 15):
        return CLEAR
    if x < 4 or x >= 12 or y < 2 or y >= 14:
        return BLACK
    if 5 <= x < 11 and 3 <= y < 8:
        return BLACK if (x < 6 or x >= 10 or y < 4 or y >= 7 or 7.5 <= x < 8.5) else CYAN
    if 9 <= x < 11 and 8.5 <= y < 10.5:
        return YELLOW
    return RED


def disabled(normal):
    """The classic greyed twin: the drawing's dark lines in grey, embossed
    with a white copy one pixel down-right; colour fills drop out."""
    dark = (BLACK, MAROON, GREY)
    def shade(x, y):
        if normal(x, y) in dark:
            return GREY
        return WHITE if normal(x - 1, y - 1) in dark else CLEAR
    return shade


def strip(normal):
    off = disabled(normal)
    return lambda x, y: normal(x, y) if x < 16 else off(x - 16, y)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for scale, suffix in ((1, ""), (2, "@2x"), (3, "@3x")):
        for name, shade in (("start", strip(start_normal)), ("exit", strip(exit_normal))):
            write_png(os.path.join(out, f"{name}{suffix}.png"), *render(32, 16, scale, shade))
        write_png(os.path.join(out, f"nocturo{suffix}.png"),
                  *render(32, 32, scale, lambda x, y: icon_shade(x, y, 1 / scale)))
    # 192 and 512 for the page's web app manifest.
    for size in (16, 48, 64, 128, 192, 256, 512):
        write_png(os.path.join(out, f"nocturo-{size}.png"),
                  *render(32, 32, size / 32, lambda x, y: icon_shade(x, y, 32 / size)))

    # Windows: the strips at 1x and 2x ("start2x"), and the icon.
    for scale, suffix in ((1, ""), (2, "2x")):
        for name, shade in (("start", strip(start_normal)), ("exit", strip(exit_normal))):
            write_bmp(os.path.join(out, f"{name}{suffix}.bmp"), *render(32, 16, scale, shade))
    icons = []
    for size in (16, 32, 48, 256):
        pixels, w, h = render(32, 32, size / 32, lambda x, y: icon_shade(x, y, 32 / size))
        icons.append((pixels, size))
    write_ico(os.path.join(out, "nocturo.ico"), icons)


if __name__ == "__main__":
    main()
