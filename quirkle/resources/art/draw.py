#!/usr/bin/python3
"""Draws quirkle's pictures: the nerd beside the laws (nerd.bmp), the nerd of the About window
(about.bmp) and the program icon (quirkle.ico). Run by hand; the build uses the results."""
import os
import struct

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)

INK = (40, 30, 30, 255)
SKIN = (255, 214, 170, 255)
SKIN_SHADE = (232, 180, 138, 255)
HAIR = (120, 70, 30, 255)
SHIRT = (250, 250, 255, 255)
SHIRT_SHADE = (205, 212, 230, 255)
TROUSERS = (150, 110, 60, 255)
TROUSERS_SHADE = (118, 84, 44, 255)
TIE = (200, 30, 40, 255)
LENS = (215, 235, 255, 150)
SHOE = (50, 40, 35, 255)
BOOK = (30, 90, 160, 255)
PAGES = (245, 240, 220, 255)

W, H = 492, 1004  # four times the size of the picture beside the laws


def ellipse(d, cx, cy, rx, ry, fill, width=8, outline=INK):
    d.ellipse((cx - rx, cy - ry, cx + rx, cy + ry), fill=fill, outline=outline, width=width)


def poly(d, points, fill, width=8):
    d.polygon(points, fill=fill)
    d.line(points + [points[0]], fill=INK, width=width, joint="curve")


def thick_line(d, points, fill, width):
    d.line(points, fill=fill, width=width, joint="curve")
    for x, y in (points[0], points[-1]):
        r = width / 2
        d.ellipse((x - r, y - r, x + r, y + r), fill=fill)


def draw_head(d, cx, cy, r):
    """The nerd's head: hair, ears, face, taped glasses, buck-toothed grin."""
    # ears
    ellipse(d, cx - r * 0.98, cy + r * 0.08, r * 0.17, r * 0.24, SKIN)
    ellipse(d, cx + r * 0.98, cy + r * 0.08, r * 0.17, r * 0.24, SKIN)
    # face
    ellipse(d, cx, cy, r, r * 1.05, SKIN)
    # hair: a parted mop with a cowlick
    hair = [(cx - r * 0.98, cy - r * 0.15), (cx - r * 0.95, cy - r * 0.65), (cx - r * 0.6, cy - r * 1.0),
            (cx - r * 0.1, cy - r * 1.12), (cx + r * 0.45, cy - r * 1.05), (cx + r * 0.9, cy - r * 0.7),
            (cx + r * 1.0, cy - r * 0.2), (cx + r * 0.8, cy - r * 0.45), (cx + r * 0.35, cy - r * 0.62),
            (cx - r * 0.1, cy - r * 0.55), (cx - r * 0.35, cy - r * 0.7), (cx - r * 0.7, cy - r * 0.5)]
    poly(d, hair, HAIR)
    thick_line(d, [(cx + r * 0.05, cy - r * 1.08), (cx + r * 0.15, cy - r * 1.4), (cx + r * 0.4, cy - r * 1.45)],
               INK, int(r * 0.07))
    # cheeks
    for side in (-1, 1):
        ellipse(d, cx + side * r * 0.6, cy + r * 0.42, r * 0.16, r * 0.1, (255, 170, 150, 255), width=0,
                outline=None)
    # glasses: big round lenses, thick rims, white tape on the bridge
    lens_r = r * 0.36
    ly = cy + r * 0.02
    for side in (-1, 1):
        lx = cx + side * r * 0.42
        ellipse(d, lx, ly, lens_r, lens_r, LENS, width=int(r * 0.11))
        # eyes look up to the law
        ellipse(d, lx + r * 0.05, ly - r * 0.06, r * 0.1, r * 0.12, (255, 255, 255, 255), width=int(r * 0.02))
        ellipse(d, lx + r * 0.08, ly - r * 0.1, r * 0.055, r * 0.055, INK, width=0)
        # glint
        d.arc((lx - lens_r * 0.7, ly - lens_r * 0.7, lx + lens_r * 0.7, ly + lens_r * 0.7), 200, 250,
              fill=(255, 255, 255, 255), width=int(r * 0.05))
    d.line([(cx - r * 0.1, ly), (cx + r * 0.1, ly)], fill=INK, width=int(r * 0.1))
    d.rectangle((cx - r * 0.09, ly - r * 0.1, cx + r * 0.09, ly + r * 0.1), fill=(255, 255, 255, 255),
                outline=INK, width=int(r * 0.025))
    for side in (-1, 1):  # temples to the ears
        d.line([(cx + side * r * 0.78, ly - r * 0.05), (cx + side * r * 0.98, ly - r * 0.1)], fill=INK,
               width=int(r * 0.08))
    # nose
    d.arc((cx - r * 0.1, cy + r * 0.2, cx + r * 0.1, cy + r * 0.42), 300, 120, fill=INK, width=int(r * 0.04))
    # grin with two buck teeth
    mouth = (cx - r * 0.45, cy + r * 0.3, cx + r * 0.45, cy + r * 0.85)
    d.chord(mouth, 10, 170, fill=(150, 30, 40, 255), outline=INK, width=int(r * 0.05))
    top = cy + r * 0.575
    d.rectangle((cx - r * 0.13, top, cx - r * 0.005, top + r * 0.14), fill=(255, 255, 255, 255), outline=INK,
                width=int(r * 0.025))
    d.rectangle((cx + r * 0.005, top, cx + r * 0.13, top + r * 0.14), fill=(255, 255, 255, 255), outline=INK,
                width=int(r * 0.025))


def draw_nerd(size=(W, H)):
    img = Image.new("RGBA", size, (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    cx = 246
    # legs and shoes
    for x in (cx - 62, cx + 62):
        poly(d, [(x - 44, 760), (x + 44, 760), (x + 38, 920), (x - 38, 920)], TROUSERS)
        d.line([(x, 800), (x, 905)], fill=TROUSERS_SHADE, width=6)
        ellipse(d, x + (18 if x > cx else -18), 945, 70, 34, SHOE)
        d.arc((x - 30 + (18 if x > cx else -18), 922, x + 30 + (18 if x > cx else -18), 950), 200, 300,
              fill=(120, 110, 100, 255), width=6)
    # trousers up high, with a belt
    poly(d, [(cx - 128, 600), (cx + 128, 600), (cx + 112, 790), (cx - 112, 790)], TROUSERS)
    d.rectangle((cx - 128, 600, cx + 128, 632), fill=(60, 45, 35, 255), outline=INK, width=6)
    d.rectangle((cx - 22, 598, cx + 22, 634), fill=(230, 200, 60, 255), outline=INK, width=6)
    # arm holding the book (behind the body)
    thick_line(d, [(cx - 112, 420), (cx - 160, 520), (cx - 130, 600)], INK, 62)
    thick_line(d, [(cx - 112, 420), (cx - 160, 520), (cx - 130, 600)], SHIRT, 48)
    # shirt, short sleeves
    poly(d, [(cx - 120, 395), (cx + 120, 395), (cx + 135, 610), (cx - 135, 610)], SHIRT)
    d.line([(cx, 420), (cx, 600)], fill=SHIRT_SHADE, width=5)
    for y in (460, 520, 570):
        ellipse(d, cx + 12, y, 7, 7, SHIRT_SHADE, width=3)
    # pocket protector with pens
    for i, colour in enumerate(((30, 90, 200, 255), (200, 40, 40, 255), (40, 150, 60, 255))):
        x = cx - 90 + i * 22
        d.rectangle((x, 440, x + 12, 495), fill=colour, outline=INK, width=4)
        d.rectangle((x + 2, 430, x + 10, 446), fill=(200, 200, 210, 255), outline=INK, width=3)
    d.rectangle((cx - 100, 470, cx - 28, 540), fill=(235, 240, 250, 255), outline=INK, width=6)
    # the book under the arm
    poly(d, [(cx - 200, 520), (cx - 110, 530), (cx - 118, 650), (cx - 208, 640)], BOOK)
    d.line([(cx - 192, 640), (cx - 113, 648)], fill=PAGES, width=10)
    d.line([(cx - 185, 560), (cx - 135, 566)], fill=(240, 220, 120, 255), width=8)
    # hand on the book
    ellipse(d, cx - 135, 600, 26, 24, SKIN, width=6)
    # raised arm with the lecturing finger
    thick_line(d, [(cx + 110, 420), (cx + 175, 340), (cx + 190, 250)], INK, 62)
    thick_line(d, [(cx + 110, 420), (cx + 175, 340), (cx + 190, 250)], SKIN, 48)
    poly(d, [(cx + 95, 395), (cx + 135, 395), (cx + 175, 440), (cx + 140, 470), (cx + 100, 440)], SHIRT)
    ellipse(d, cx + 190, 235, 32, 30, SKIN, width=7)
    thick_line(d, [(cx + 195, 215), (cx + 198, 150)], INK, 30)
    thick_line(d, [(cx + 195, 215), (cx + 198, 150)], SKIN, 17)
    # neck, collar and bow tie
    d.rectangle((cx - 30, 350, cx + 30, 405), fill=SKIN_SHADE, outline=INK, width=6)
    poly(d, [(cx - 60, 390), (cx, 420), (cx - 20, 440), (cx - 70, 420)], SHIRT, width=6)
    poly(d, [(cx + 60, 390), (cx, 420), (cx + 20, 440), (cx + 70, 420)], SHIRT, width=6)
    poly(d, [(cx - 62, 395), (cx - 62, 450), (cx, 422)], TIE, width=6)
    poly(d, [(cx + 62, 395), (cx + 62, 450), (cx, 422)], TIE, width=6)
    ellipse(d, cx, 422, 15, 15, TIE, width=6)
    for x, y in ((cx - 45, 410), (cx - 45, 435), (cx + 45, 410), (cx + 45, 435)):
        ellipse(d, x, y, 5, 5, (255, 255, 255, 255), width=0, outline=None)
    draw_head(d, cx - 10, 215, 138)
    return img


def write_bmp32(img, path):
    """A 32-bit bottom-up BMP with plain (not premultiplied) alpha."""
    img = img.convert("RGBA")
    w, h = img.size
    rows = []
    px = img.load()
    for y in range(h - 1, -1, -1):
        row = bytearray()
        for x in range(w):
            r, g, b, a = px[x, y]
            if a == 0:
                r = g = b = 0
            row += bytes((b, g, r, a))
        rows.append(bytes(row))
    data = b"".join(rows)
    header = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 32, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(b"BM" + struct.pack("<IHHI", 14 + len(header) + len(data), 0, 0, 14 + len(header)))
        f.write(header)
        f.write(data)


def fit(img, size):
    """Scales the figure into size, keeping its proportions, centred at the bottom."""
    w, h = size
    scale = min(w * 4 / img.width, h * 4 / img.height)
    big = img.resize((round(img.width * scale), round(img.height * scale)), Image.LANCZOS)
    canvas = Image.new("RGBA", (w * 4, h * 4), (0, 0, 0, 0))
    canvas.paste(big, ((w * 4 - big.width) // 2, h * 4 - big.height), big)
    return canvas.resize(size, Image.LANCZOS)


def fit_left(img, size, shrink):
    """Scales the figure a little smaller than its box and keeps it to the left, so that the
    text the viewer lays over the picture's right edge does not run across the figure."""
    w, h = size
    figure = img.crop(img.getbbox())
    scale = min(w * 4 / figure.width, h * 4 / figure.height) * shrink
    big = figure.resize((round(figure.width * scale), round(figure.height * scale)), Image.LANCZOS)
    canvas = Image.new("RGBA", (w * 4, h * 4), (0, 0, 0, 0))
    canvas.paste(big, (8, h * 4 - big.height - 4), big)
    return canvas.resize(size, Image.LANCZOS)


def draw_icon(size):
    img = Image.new("RGBA", (256, 256), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    if size <= 16:
        # At 16 pixels only the face, a little hair and the big glasses can be told apart.
        ellipse(d, 128, 136, 118, 118, SKIN, width=14)
        d.chord((10, 18, 246, 254), 195, 345, fill=HAIR, outline=INK, width=14)
        for side in (-1, 1):
            ellipse(d, 128 + side * 56, 138, 46, 46, (255, 255, 255, 255), width=18)
            ellipse(d, 128 + side * 56 + 8, 132, 16, 16, INK, width=0)
        d.line([(100, 138), (156, 138)], fill=INK, width=18)
        d.chord((84, 168, 172, 232), 15, 165, fill=(190, 40, 50, 255), outline=INK, width=10)
    else:
        draw_head(d, 128, 142, 100)
    return img.resize((size, size), Image.LANCZOS)


def main():
    nerd = draw_nerd()
    write_bmp32(fit_left(nerd, (123, 251), 0.86), os.path.join(OUT, "nerd.bmp"))
    write_bmp32(fit(nerd, (80, 144)), os.path.join(OUT, "about.bmp"))
    sizes = [16, 32, 48]
    icons = [draw_icon(s) for s in sizes]
    icons[-1].save(os.path.join(OUT, "quirkle.ico"), sizes=[(s, s) for s in sizes],
                   append_images=icons[:-1])


if __name__ == "__main__":
    main()
