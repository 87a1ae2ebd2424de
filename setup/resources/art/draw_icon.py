#!/usr/bin/python3
"""Draws the installer's 32 x 32 icon: a distribution disk with its metal shutter and label,
and a green arrow carrying its files down onto the hard disk. Writes ../setup.ico (32-bit DIB
with an AND mask, readable by every Windows version) and a preview PPM. Needs no library."""
import struct

SIZE = 32
CLEAR = None
px = [[CLEAR] * SIZE for _ in range(SIZE)]

NAVY, NAVY_LIGHT = (0, 0, 128), (48, 48, 176)
SILVER, GREY, DARK = (192, 192, 192), (128, 128, 128), (64, 64, 64)
WHITE, BLACK = (255, 255, 255), (0, 0, 0)
GREEN, GREEN_DARK = (0, 192, 0), (0, 96, 0)
RED = (192, 0, 0)


def rect(x0, y0, x1, y1, colour):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            px[y][x] = colour


def frame(x0, y0, x1, y1, colour):
    for x in range(x0, x1 + 1):
        px[y0][x] = px[y1][x] = colour
    for y in range(y0, y1 + 1):
        px[y][x0] = px[y][x1] = colour


# The disk body with its cut corner at the top right.
rect(1, 1, 24, 24, NAVY)
frame(1, 1, 24, 24, BLACK)
for i in range(3):
    for j in range(3 - i):
        px[1 + i][24 - j] = CLEAR
px[1][21] = px[2][22] = px[3][23] = px[4][24] = BLACK
for x in range(2, 21):
    px[2][x] = NAVY_LIGHT
# The shutter with its window.
rect(7, 1, 18, 8, SILVER)
frame(7, 1, 18, 8, DARK)
rect(14, 2, 16, 7, DARK)
# The label: white with the program's initial and two written lines.
rect(4, 12, 21, 24, WHITE)
frame(4, 12, 21, 24, DARK)
for y in (15, 16):
    for x in range(12, 20):
        px[y][x] = NAVY
for x in range(6, 20):
    px[21][x] = NAVY
# A "P" on the label.
rect(6, 14, 7, 20, RED)
rect(8, 14, 9, 15, RED)
rect(8, 17, 9, 18, RED)
rect(10, 15, 10, 17, RED)

# The hard disk at the bottom right: a grey box with its light.
rect(14, 25, 31, 31, SILVER)
frame(14, 25, 31, 31, BLACK)
for x in range(15, 31):
    px[26][x] = WHITE
rect(27, 29, 29, 29, GREEN)
rect(16, 29, 24, 29, GREY)

# The green arrow from the disk down onto the hard disk: a shaft and a head, dark-edged.
rect(25, 8, 28, 17, GREEN)
frame(25, 8, 28, 17, GREEN_DARK)
for row in range(6):
    y = 18 + row
    left, right = 21 + row, 32 - row
    for x in range(left, right):
        px[y][x] = GREEN
    px[y][left] = px[y][right - 1] = GREEN_DARK
for x in range(26, 28):
    px[17][x] = GREEN

# 32-bit DIB, bottom-up, with an AND mask (1 = transparent).
xor = b"".join(
    bytes((c[2], c[1], c[0], 255) if c else (0, 0, 0, 0))
    for y in range(SIZE - 1, -1, -1) for c in px[y])
mask = bytearray()
for y in range(SIZE - 1, -1, -1):
    bits = 0
    for x in range(SIZE):
        bits = (bits << 1) | (1 if px[y][x] is None else 0)
    mask += struct.pack(">I", bits)
header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
image = header + xor + bytes(mask)
ico = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 22)
with open("../setup.ico", "wb") as f:
    f.write(ico + image)
with open("setup-icon-preview.ppm", "wb") as f:
    f.write(b"P6 %d %d 255\n" % (SIZE * 8, SIZE * 8))
    for y in range(SIZE):
        row = b"".join(bytes(px[y][x] or (0, 128, 128)) * 8 for x in range(SIZE))
        f.write(row * 8)
