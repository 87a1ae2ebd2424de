#!/usr/bin/python3
"""Draws the table's 32 x 32 icon: a character card with the large glyph in its green
field, the grid below with the selected cell inverted. Writes ../kv32.ico (32-bit DIB with
an AND mask, readable by every Windows version) and a preview PNG."""
import struct
from PIL import Image, ImageDraw, ImageFont

SIZE = 32
img = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
d = ImageDraw.Draw(img)

# The card: grey window face with a dark edge and a light top-left bevel.
d.rectangle([1, 2, 30, 29], fill=(192, 192, 192, 255), outline=(64, 64, 64, 255))
d.line([2, 3, 29, 3], fill=(255, 255, 255, 255))
d.line([2, 3, 2, 28], fill=(255, 255, 255, 255))

# The large glyph on its green field.
d.rectangle([4, 5, 15, 16], fill=(0, 255, 192, 255), outline=(0, 128, 96, 255))
font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 12)
glyph = "\u00c4"
box = d.textbbox((0, 0), glyph, font=font)
w, h = box[2] - box[0], box[3] - box[1]
d.text((10 - w / 2 - box[0], 11 - h / 2 - box[1]), glyph, font=font, fill=(0, 0, 0, 255))

# The hint lines in navy.
for y in (7, 10, 13):
    d.line([18, y, 27, y], fill=(0, 0, 128, 255))

# The grid: white field, black frame, a row of cells with one inverted.
d.rectangle([3, 19, 28, 27], fill=(255, 255, 255, 255), outline=(0, 0, 0, 255))
for x in range(8, 28, 5):
    d.line([x, 20, x, 26], fill=(160, 160, 160, 255))
d.line([4, 23, 27, 23], fill=(160, 160, 160, 255))
d.rectangle([13, 20, 17, 22], fill=(0, 0, 0, 255))

img.save("kv32-preview.png")
img.resize((256, 256), Image.NEAREST).save("kv32-preview-large.png")

def ico_bytes(image):
    pixels = image.load()
    xor = bytearray()
    for y in range(SIZE - 1, -1, -1):
        for x in range(SIZE):
            r, g, b, a = pixels[x, y]
            xor += bytes((b, g, r, a))
    mask = bytearray()
    for y in range(SIZE - 1, -1, -1):
        row = 0
        bits = bytearray(4)
        for x in range(SIZE):
            if pixels[x, y][3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    data = header + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(data), 22)
    return directory + data

with open("../kv32.ico", "wb") as f:
    f.write(ico_bytes(img))
