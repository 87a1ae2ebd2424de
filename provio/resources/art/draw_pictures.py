#!/usr/bin/python3
"""Draws provio's toolbar bitmaps (25 x 22, 16 colours) and its icons (16 and 32 pixels,
16 colours) into this directory. Run by hand with Debian's /usr/bin/python3 (PIL); the build
only uses the files it writes."""

import os
import struct

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))

# The standard 16-colour palette, in the order of the classic VGA/Windows palette.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
KEY = {
    'K': PALETTE[0], 'r': PALETTE[1], 'g': PALETTE[2], 'y': PALETTE[3],
    'b': PALETTE[4], 'm': PALETTE[5], 'c': PALETTE[6], 'S': PALETTE[7],
    'G': PALETTE[8], 'R': PALETTE[9], 'L': PALETTE[10], 'Y': PALETTE[11],
    'B': PALETTE[12], 'M': PALETTE[13], 'C': PALETTE[14], 'W': PALETTE[15],
}
SILVER = PALETTE[7]
GREY = PALETTE[8]
WHITE = PALETTE[15]
BLACK = PALETTE[0]


def sprite(rows):
    """An RGBA image from rows of palette letters; '.' is transparent."""
    width = max(len(r) for r in rows)
    img = Image.new('RGBA', (width, len(rows)), (0, 0, 0, 0))
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch != '.':
                img.putpixel((x, y), KEY[ch] + (255,))
    return img


def put(canvas, spr, x, y):
    canvas.alpha_composite(spr, (x, y))


# ---- sprites ---------------------------------------------------------------------------------

PAGE = sprite([
    "KKKKKKK...",
    "KWWWWWKK..",
    "KWWWWWKWK.",
    "KWGGGWKKKK",
    "KWWWWWWWWK",
    "KWGGGGGGWK",
    "KWWWWWWWWK",
    "KWGGGGGGWK",
    "KWWWWWWWWK",
    "KWGGGGGGWK",
    "KWWWWWWWWK",
    "KWGGGGWWWK",
    "KWWWWWWWWK",
    "KKKKKKKKKK",
])

STAR = sprite([
    "...Y...",
    ".Y.Y.Y.",
    "..YYY..",
    "YYYWYYY",
    "..YYY..",
    ".Y.Y.Y.",
    "...Y...",
])

PENCIL = sprite([
    "......KK.",
    ".....KRRK",
    "....KYRRK",
    "...KYYKK.",
    "..KYYYK..",
    ".KYYYK...",
    "KWYYK....",
    "KWWK.....",
    "KKK......",
])

CROSS = sprite([
    "RR...RR",
    "RRR.RRR",
    ".RRRRR.",
    "..RRR..",
    ".RRRRR.",
    "RRR.RRR",
    "RR...RR",
])

CHECK = sprite([
    "......gg",
    ".....ggg",
    "gg..ggg.",
    "ggggggg.",
    ".ggggg..",
    "..ggg...",
    "...g....",
])

MAGNIFIER = sprite([
    "...KKKK.....",
    ".KKCCCCKK...",
    ".KCWWCCCK...",
    "KCWWCCCCCK..",
    "KCWCCCCCCK..",
    "KCCCCCCCCK..",
    "KCCCCCCCCK..",
    ".KCCCCCCK...",
    ".KKCCCCKKK..",
    "...KKKKKrrK.",
    "........KrrK",
    ".........KrK",
    "..........K.",
])

ARROW = sprite([
    "...b...",
    "...bb..",
    "bbbbBb.",
    "bBBBBBb",
    "bbbbBb.",
    "...bb..",
    "...b...",
])

RIBBON = sprite([
    "KKKKK",
    "KRRRK",
    "KRRRK",
    "KRRRK",
    "KRRRK",
    "KRRRK",
    "KRRRK",
    "KRRRK",
    "KRKRK",
    "KK.KK",
])

CLIPBOARD = sprite([
    "....KKKK....",
    "...KWSSGK...",
    "KKKKSSSSKKKK",
    "KyyKKKKKKyyK",
    "KyWWWWWWWWyK",
    "KyWGGGGGWWyK",
    "KyWWWWWWWWyK",
    "KyWGGGGGGWyK",
    "KyWWWWWWWWyK",
    "KyWGGGGWWWyK",
    "KyWWWWWWWWyK",
    "KyWWWWWWWWyK",
    "KyyyyyyyyyyK",
    "KKKKKKKKKKKK",
])

PRINTER = sprite([
    "....KKKKKKKK....",
    "....KWWWWWWK....",
    "....KWGGGGWK....",
    "....KWWWWWWK....",
    "..KKKKKKKKKKKK..",
    ".KWWWWWWWWWWWWK.",
    "KWSSSSSSSSSSLSGK",
    "KWSSSSSSSSSSSSGK",
    "KWSSSSSSSSSSSSGK",
    "KGGGGGGGGGGGGGGK",
    "KKKKKKKKKKKKKKKK",
    "...KWWWWWWWWK...",
    "...KWGGGGGWWK...",
    "...KKKKKKKKKK...",
])

COPYRIGHT = sprite([
    "....bbbbb....",
    "..bbWWWWWbb..",
    ".bWWWWWWWWWb.",
    ".bWWWbbbbWWb.",
    "bWWWbWWWWbWWb",
    "bWWbWWWWWWWWb",
    "bWWbWWWWWWWWb",
    "bWWbWWWWWWWWb",
    "bWWWbWWWWbWWb",
    ".bWWWbbbbWWb.",
    ".bWWWWWWWWWb.",
    "..bbWWWWWbb..",
    "....bbbbb....",
])

QUESTION = sprite([
    "..bbbbb...",
    ".bBBBBBb..",
    "bBBbbbBBb.",
    "bBBb.bBBb.",
    ".bb.bBBBb.",
    "...bBBBb..",
    "..bBBBb...",
    "..bBBb....",
    "..bBBb....",
    "...bb.....",
    "..bBBb....",
    "..bBBb....",
    "...bb.....",
])


def sliders():
    """Three slider tracks with their knobs at different places: 'set the options'."""
    img = Image.new('RGBA', (16, 15), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for row, knob, colour in ((0, 9, KEY['B']), (5, 3, KEY['R']), (10, 7, KEY['g'])):
        mid = row + 2
        d.line([(0, mid), (15, mid)], fill=GREY + (255,))
        d.line([(0, mid + 1), (15, mid + 1)], fill=WHITE + (255,))
        d.rectangle([knob, row, knob + 3, row + 4], fill=colour + (255,))
        d.line([(knob, row), (knob + 3, row)], fill=WHITE + (255,))
        d.line([(knob, row), (knob, row + 4)], fill=WHITE + (255,))
        d.line([(knob + 3, row), (knob + 3, row + 4)], fill=BLACK + (255,))
        d.line([(knob, row + 4), (knob + 3, row + 4)], fill=BLACK + (255,))
    return img


def glyph(*parts):
    """A 16 x 16 glyph from (sprite, x, y) layers."""
    img = Image.new('RGBA', (16, 16), (0, 0, 0, 0))
    for spr, x, y in parts:
        put(img, spr, x, y)
    return img


GLYPHS = {
    'options': glyph((sliders(), 0, 1)),
    'copy': glyph((CLIPBOARD, 2, 1)),
    'new': glyph((PAGE, 1, 2), (STAR, 9, 0)),
    'edit': glyph((PAGE, 1, 1), (PENCIL, 7, 6)),
    'delete': glyph((PAGE, 1, 1), (CROSS, 9, 8)),
    'activate': glyph((PAGE, 1, 1), (CHECK, 8, 8)),
    'search': glyph((MAGNIFIER, 2, 1)),
    'findnext': glyph((MAGNIFIER, 0, 1), (ARROW, 9, 8)),
    'bookmark': glyph((PAGE, 1, 2), (RIBBON, 9, 0)),
    'print': glyph((PRINTER, 0, 1)),
    'copyright': glyph((COPYRIGHT, 1, 1)),
    'help': glyph((QUESTION, 3, 1)),
}

# (file stem, bitmap id of the normal picture, glyph)
BUTTONS = [
    ('tool_options', 10200, 'options'),
    ('tool_copy', 10203, 'copy'),
    ('tool_new', 10206, 'new'),
    ('tool_edit', 10209, 'edit'),
    ('tool_delete', 10212, 'delete'),
    ('tool_activate', 10215, 'activate'),
    ('tool_search', 10218, 'search'),
    ('tool_findnext', 10221, 'findnext'),
    ('tool_bookmark', 10224, 'bookmark'),
    ('tool_print', 10227, 'print'),
    ('tool_copyright', 10230, 'copyright'),
    ('tool_help', 10233, 'help'),
]

W, H = 25, 22


def button(face_glyph, pressed=False, disabled=False):
    """A raised (or pressed) button face with rounded black outline and the glyph."""
    img = Image.new('RGBA', (W, H), SILVER + (255,))
    d = ImageDraw.Draw(img)
    d.line([(1, 0), (W - 2, 0)], fill=BLACK)
    d.line([(1, H - 1), (W - 2, H - 1)], fill=BLACK)
    d.line([(0, 1), (0, H - 2)], fill=BLACK)
    d.line([(W - 1, 1), (W - 1, H - 2)], fill=BLACK)
    if pressed:
        d.line([(1, 1), (W - 2, 1)], fill=GREY)
        d.line([(1, 1), (1, H - 2)], fill=GREY)
    else:
        d.line([(1, 1), (W - 3, 1)], fill=WHITE)
        d.line([(1, 1), (1, H - 3)], fill=WHITE)
        d.line([(2, 2), (W - 4, 2)], fill=WHITE)
        d.line([(2, 2), (2, H - 4)], fill=WHITE)
        d.line([(W - 2, 1), (W - 2, H - 2)], fill=GREY)
        d.line([(1, H - 2), (W - 2, H - 2)], fill=GREY)
        d.line([(W - 3, 2), (W - 3, H - 3)], fill=GREY)
        d.line([(2, H - 3), (W - 3, H - 3)], fill=GREY)
    g = face_glyph
    if disabled:
        g = embossed(g)
    shift = 1 if pressed else 0
    put(img, g, 4 + shift, 3 + shift)
    return img


def embossed(g):
    """The classic disabled look: the glyph's shape in grey over a white copy offset by one."""
    out = Image.new('RGBA', (g.width + 1, g.height + 1), (0, 0, 0, 0))
    alpha = g.getchannel('A')
    white = Image.new('RGBA', g.size, WHITE + (255,))
    grey = Image.new('RGBA', g.size, GREY + (255,))
    out.paste(white, (1, 1), alpha)
    out.paste(grey, (0, 0), alpha)
    return out


# ---- 16-colour files -------------------------------------------------------------------------

def indices(img):
    """Palette indices of an RGB(A) image drawn only in palette colours (alpha ignored)."""
    lookup = {c: i for i, c in enumerate(PALETTE)}
    rgb = img.convert('RGB')
    out = []
    for y in range(img.height):
        row = []
        for x in range(img.width):
            c = rgb.getpixel((x, y))
            if c not in lookup:
                raise ValueError('colour %r outside the palette at %d,%d' % (c, x, y))
            row.append(lookup[c])
        out.append(row)
    return out


def pack4(rows):
    """4-bit rows, bottom-up, each padded to 4 bytes."""
    data = b''
    for row in reversed(rows):
        padded = row + [0] * (len(row) % 2)
        line = bytes((padded[i] << 4) | padded[i + 1] for i in range(0, len(padded), 2))
        line += b'\0' * (-len(line) % 4)
        data += line
    return data


def palette_bytes():
    return b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in PALETTE)


def write_bmp(path, img):
    rows = indices(img)
    pixels = pack4(rows)
    header_size = 14 + 40 + 64
    info = struct.pack('<IiiHHIIiiII', 40, img.width, img.height, 1, 4, 0, len(pixels),
                       2835, 2835, 16, 16)
    file_header = struct.pack('<2sIHHI', b'BM', header_size + len(pixels), 0, 0, header_size)
    with open(path, 'wb') as f:
        f.write(file_header + info + palette_bytes() + pixels)


def icon_image(img):
    """One icon directory entry's DIB: 4-bit XOR image plus the 1-bit AND (transparency) mask."""
    w, h = img.size
    alpha = img.getchannel('A')
    flat = Image.new('RGBA', img.size, BLACK + (255,))
    flat.alpha_composite(img)
    xor = pack4(indices(flat))
    mask = b''
    for y in reversed(range(h)):
        bits = 0
        line = b''
        for x in range(w):
            bits = (bits << 1) | (0 if alpha.getpixel((x, y)) >= 128 else 1)
            if x % 8 == 7:
                line += bytes([bits])
                bits = 0
        line += b'\0' * (-len(line) % 4)
        mask += line
    info = struct.pack('<IiiHHIIiiII', 40, w, h * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    return info + palette_bytes() + xor + mask


def write_ico(path, images):
    entries = [icon_image(img) for img in images]
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for img, data in zip(images, entries):
        out += struct.pack('<BBBBHHII', img.width % 256, img.height % 256, 16, 0, 1, 4,
                           len(data), offset)
        offset += len(data)
    with open(path, 'wb') as f:
        f.write(out + b''.join(entries))


# ---- icons -----------------------------------------------------------------------------------

def rgba(c):
    return c + (255,)


def book_icon(size):
    """The program: an open book of proverbs with a red bookmark ribbon."""
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    if size == 32:
        d.rectangle([1, 7, 30, 27], fill=rgba(KEY['b']), outline=rgba(BLACK))
        d.polygon([(3, 5), (9, 4), (15, 6), (15, 25), (9, 23), (3, 24)], fill=rgba(WHITE),
                  outline=rgba(BLACK))
        d.polygon([(16, 6), (22, 4), (28, 5), (28, 24), (22, 23), (16, 25)], fill=rgba(WHITE),
                  outline=rgba(BLACK))
        for y in range(9, 22, 3):
            d.line([(5, y), (13, y + 1)], fill=rgba(GREY))
            d.line([(18, y + 1), (26, y)], fill=rgba(GREY))
        d.line([(15, 6), (15, 26)], fill=rgba(GREY))
        d.polygon([(20, 3), (23, 3), (23, 13), (21, 11), (20, 13)], fill=rgba(KEY['R']),
                  outline=rgba(KEY['r']))
    else:
        d.rectangle([0, 4, 15, 14], fill=rgba(KEY['b']), outline=rgba(BLACK))
        d.polygon([(1, 3), (4, 2), (7, 3), (7, 13), (4, 12), (1, 13)], fill=rgba(WHITE),
                  outline=rgba(BLACK))
        d.polygon([(8, 3), (11, 2), (14, 3), (14, 13), (11, 12), (8, 13)], fill=rgba(WHITE),
                  outline=rgba(BLACK))
        for y in (5, 7, 9):
            d.line([(2, y), (6, y)], fill=rgba(GREY))
            d.line([(9, y), (13, y)], fill=rgba(GREY))
        d.rectangle([10, 1, 11, 7], fill=rgba(KEY['R']))
    return img


def scaled_sprite(spr, size, scale):
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    big = spr.resize((spr.width * scale, spr.height * scale), Image.NEAREST)
    put(img, big, (size - big.width) // 2, (size - big.height) // 2)
    return img


def clipboard_icon(size):
    """The copy-mode hint: the toolbar's clipboard, large."""
    if size == 16:
        return scaled_sprite(CLIPBOARD, 16, 1)
    return scaled_sprite(CLIPBOARD, 32, 2)


def bin_icon(size):
    """The clean-up question: a waste bin with a red deletion mark."""
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    if size == 32:
        d.rectangle([10, 3, 19, 5], fill=rgba(SILVER), outline=rgba(BLACK))  # handle
        d.rectangle([4, 6, 25, 9], fill=rgba(SILVER), outline=rgba(BLACK))   # lid
        d.line([(5, 7), (24, 7)], fill=rgba(WHITE))
        d.polygon([(6, 10), (23, 10), (21, 30), (8, 30)], fill=rgba(SILVER), outline=rgba(BLACK))
        for x in (10, 14, 18):
            d.line([(x, 12), (x + (1 if x > 14 else 0), 28)], fill=rgba(GREY))
            d.line([(x + 1, 12), (x + 1 + (1 if x > 14 else 0), 28)], fill=rgba(WHITE))
        # the red asterisk that marks records for deletion
        cx, cy = 25, 22
        d.ellipse([cx - 6, cy - 6, cx + 6, cy + 6], fill=rgba(WHITE), outline=rgba(KEY['r']))
        d.line([(cx, cy - 4), (cx, cy + 4)], fill=rgba(KEY['R']), width=2)
        d.line([(cx - 4, cy - 2), (cx + 4, cy + 2)], fill=rgba(KEY['R']), width=2)
        d.line([(cx - 4, cy + 2), (cx + 4, cy - 2)], fill=rgba(KEY['R']), width=2)
    else:
        d.rectangle([2, 2, 12, 4], fill=rgba(SILVER), outline=rgba(BLACK))
        d.polygon([(3, 5), (11, 5), (10, 15), (4, 15)], fill=rgba(SILVER), outline=rgba(BLACK))
        d.line([(6, 7), (6, 13)], fill=rgba(GREY))
        d.line([(8, 7), (8, 13)], fill=rgba(GREY))
        d.line([(13, 7), (13, 13)], fill=rgba(KEY['R']))
        d.line([(10, 10), (15, 10)], fill=rgba(KEY['R']))
        d.line([(11, 8), (15, 12)], fill=rgba(KEY['R']))
        d.line([(11, 12), (15, 8)], fill=rgba(KEY['R']))
    return img


def preview_icon(size):
    """The preview window: a printed page under a magnifying glass."""
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    if size == 32:
        page = PAGE.resize((PAGE.width * 2, PAGE.height * 2), Image.NEAREST)
        put(img, page, 2, 1)
        put(img, MAGNIFIER.resize((MAGNIFIER.width * 3 // 2, MAGNIFIER.height * 3 // 2),
                                  Image.NEAREST), 13, 11)
    else:
        put(img, PAGE, 0, 0)
        put(img, MAGNIFIER.crop((0, 0, 12, 13)), 5, 3)
    return img


def main():
    for stem, bitmap_id, name in BUTTONS:
        g = GLYPHS[name]
        write_bmp(os.path.join(HERE, stem + '.bmp'), button(g))
        write_bmp(os.path.join(HERE, stem + '_down.bmp'), button(g, pressed=True))
    write_bmp(os.path.join(HERE, 'tool_findnext_off.bmp'),
              button(GLYPHS['findnext'], disabled=True))
    for stem, draw in (('provio', book_icon), ('copy', clipboard_icon), ('cleanup', bin_icon),
                       ('preview', preview_icon)):
        write_ico(os.path.join(HERE, stem + '.ico'), [draw(32), draw(16)])


if __name__ == '__main__':
    main()
