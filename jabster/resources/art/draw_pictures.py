#!/usr/bin/python3
"""Draws jabster's pictures: a jester sticking its tongue out.

Writes jabster.ico (16, 32, 48), picture32.ico (32) and picture45.ico (45) into resources/.
Each size is drawn eight times larger and scaled down, so edges are smooth; the icons carry
32-bit colour with alpha plus a mask. Run by hand: /usr/bin/python3 draw_pictures.py [--preview sheet.png]
"""
import os
import sys
import struct

from PIL import Image, ImageDraw

SCALE = 8
OUTLINE = (60, 30, 20, 255)
FACE = (255, 214, 70, 255)
FACE_SHADE = (240, 170, 40, 255)
HAT = [(214, 40, 52, 255), (46, 150, 70, 255), (110, 60, 200, 255)]
GOLD = (255, 200, 30, 255)
BAND = (250, 245, 230, 255)
MOUTH = (150, 20, 30, 255)
TONGUE = (245, 110, 140, 255)
WHITE = (255, 255, 255, 255)
CHEEK = (250, 140, 110, 150)


def draw(size, detail=True):
    n = size * SCALE
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    u = lambda v: v * n
    box = lambda x0, y0, x1, y1: [u(x0), u(y0), u(x1), u(y1)]
    line = max(2, int(n * 0.035))

    # Hat: three floppy points, left, middle and right, behind the face.
    points = [
        [(0.22, 0.46), (0.03, 0.14), (0.06, 0.07), (0.20, 0.14), (0.44, 0.36)],
        [(0.36, 0.36), (0.50, 0.04), (0.64, 0.36)],
        [(0.78, 0.46), (0.97, 0.14), (0.94, 0.07), (0.80, 0.14), (0.56, 0.36)],
    ]
    tips = [(0.06, 0.10), (0.50, 0.06), (0.94, 0.10)]
    order = [1, 0, 2]
    for i in order:
        d.polygon([(u(x), u(y)) for x, y in points[i]], fill=HAT[i], outline=OUTLINE)
        d.line([(u(x), u(y)) for x, y in points[i]] + [(u(points[i][0][0]), u(points[i][0][1]))],
               fill=OUTLINE, width=line, joint="curve")
    # Face with a soft shade on its lower right.
    d.ellipse(box(0.17, 0.33, 0.83, 0.97), fill=FACE_SHADE)
    d.ellipse(box(0.19, 0.34, 0.78, 0.92), fill=FACE)
    d.ellipse(box(0.17, 0.33, 0.83, 0.97), outline=OUTLINE, width=line)
    # Hat band across the forehead.
    d.chord(box(0.15, 0.30, 0.85, 0.62), 180, 360, fill=BAND, outline=OUTLINE, width=line)
    d.rectangle(box(0.17, 0.455, 0.83, 0.47), fill=BAND)
    d.line([(u(0.16), u(0.46)), (u(0.84), u(0.46))], fill=OUTLINE, width=line)
    # Bells on the tips.
    r = 0.065 if detail else 0.08
    for x, y in tips:
        d.ellipse(box(x - r, y - r, x + r, y + r), fill=GOLD, outline=OUTLINE, width=max(1, line // 2 + 1))
    if detail:
        for x in (0.30, 0.50, 0.70):  # diamonds on the band
            d.polygon([(u(x), u(0.365)), (u(x + 0.04), u(0.41)), (u(x), u(0.455)), (u(x - 0.04), u(0.41))],
                      fill=HAT[int((x - 0.3) / 0.2 + 0.5)])
    # Eyes: one winks, one glints.
    d.arc(box(0.30, 0.54, 0.44, 0.64), 200, 340, fill=OUTLINE, width=line)
    d.ellipse(box(0.56, 0.52, 0.68, 0.66), fill=WHITE, outline=OUTLINE, width=max(1, line // 2 + 1))
    d.ellipse(box(0.595, 0.56, 0.665, 0.64), fill=OUTLINE)
    if detail:
        d.ellipse(box(0.24, 0.66, 0.34, 0.73), fill=CHEEK)
        d.ellipse(box(0.68, 0.66, 0.78, 0.73), fill=CHEEK)
    # A wide grin with the tongue stuck out.
    d.chord(box(0.32, 0.62, 0.70, 0.86), 0, 180, fill=MOUTH, outline=OUTLINE, width=line)
    d.ellipse(box(0.47, 0.72, 0.63, 0.93), fill=TONGUE, outline=OUTLINE, width=line)
    d.line([(u(0.55), u(0.76)), (u(0.55), u(0.86))], fill=(200, 70, 100, 255), width=max(1, line // 2))
    d.chord(box(0.32, 0.62, 0.70, 0.86), 0, 180, outline=OUTLINE, width=line)
    return img.resize((size, size), Image.LANCZOS)


def ico_entry(img):
    """One icon image: BITMAPINFOHEADER, 32-bit BGRA rows bottom-up, then the AND mask."""
    w, h = img.size
    px = img.load()
    xor = bytearray()
    for y in range(h - 1, -1, -1):
        for x in range(w):
            r, g, b, a = px[x, y]
            xor += bytes((b, g, r, a))
    stride = ((w + 31) // 32) * 4
    mask = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytearray(stride)
        for x in range(w):
            if px[x, y][3] < 128:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return header + bytes(xor) + bytes(mask)


def write_ico(path, images):
    entries = [ico_entry(img) for img in images]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for img, data in zip(images, entries):
        w, h = img.size
        out += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, "wb") as f:
        f.write(out + b"".join(entries))


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    res = os.path.dirname(here)
    write_ico(os.path.join(res, "jabster.ico"), [draw(16, False), draw(32), draw(48)])
    write_ico(os.path.join(res, "picture32.ico"), [draw(32)])
    write_ico(os.path.join(res, "picture45.ico"), [draw(45)])
    if "--preview" not in sys.argv:
        sys.exit(0)
    # A preview sheet, four times enlarged, for looking at them.
    sheet = Image.new("RGBA", (16 + 32 + 48 + 45 + 50, 60), (212, 208, 200, 255))
    x = 5
    for s, det in ((16, False), (32, True), (48, True), (45, True)):
        sheet.alpha_composite(draw(s, det), (x, 5))
        x += s + 10
    big = sheet.resize((sheet.width * 4, sheet.height * 4), Image.NEAREST)
    big.save(sys.argv[sys.argv.index("--preview") + 1])
