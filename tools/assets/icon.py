"""Application icon: the wyrm's head on a glowing badge.

Written twice: as a classic 32-bit BMP-in-ICO (what the Windows resource
compiler and every shell understand) and as a PNG for the desktop entry.
"""
import os
import struct

import numpy as np
from PIL import Image, ImageDraw

from common import GOO, LIME, ROOT, blank, glow, grow, mask, over, solid
from sprites import barrel, body1, face1

SIZE = 96


def picture(S=768):
    out = blank(S, S)
    m, d = mask(S, S)
    d.rounded_rectangle([0.04 * S, 0.04 * S, 0.96 * S, 0.96 * S], radius=0.2 * S, fill=255)
    out = over(out, glow(solid((S, S), LIME, m), S * 0.03, LIME, 1.2))
    out = over(out, solid((S, S), (10, 30, 0), grow(m, 0.012 * S)))
    y = np.linspace(0, 1, S)[:, None]
    rgb = np.dstack([40 + 0 * y + np.zeros((S, S)), 10 + 30 * y + np.zeros((S, S)), 70 - 40 * y + np.zeros((S, S))])
    from common import layer_from
    out = over(out, layer_from(rgb, m))
    d = ImageDraw.Draw(out)
    # a goo puddle under the head
    pm, pd = mask(S, S)
    pd.ellipse([0.12 * S, 0.7 * S, 0.88 * S, 0.9 * S], fill=255)
    out = over(out, solid((S, S), GOO, pm))
    head = body1(512)
    head = over(head, face1(512))
    hs = int(0.66 * S)
    out.alpha_composite(head.resize((hs, hs), Image.LANCZOS), (int(0.1 * S), int(0.12 * S)))
    b = barrel(1, 512).resize((int(0.4 * S), int(0.4 * S)), Image.LANCZOS)
    out.alpha_composite(b, (int(0.56 * S), int(0.52 * S)))
    return out


def write_ico(img, path):
    """One 32-bit BGRA image with its AND mask, bottom-up, as in a .ico."""
    w, h = img.size
    px = np.asarray(img.convert('RGBA'), np.uint8)
    bgra = px[::-1, :, [2, 1, 0, 3]].tobytes()
    row_bytes = ((w + 31) // 32) * 4
    andmask = bytearray()
    for row in px[::-1]:
        bits = 0
        rb = bytearray(row_bytes)
        for x in range(w):
            if row[x, 3] == 0:
                rb[x // 8] |= 0x80 >> (x % 8)
        andmask += rb
    header = struct.pack('<IiiHHIIiiII', 40, w, h * 2, 1, 32, 0, len(bgra) + len(andmask), 0, 0, 0, 0)
    data = header + bgra + bytes(andmask)
    icondir = struct.pack('<HHH', 0, 1, 1)
    entry = struct.pack('<BBBBHHII', w % 256, h % 256, 0, 0, 1, 32, len(data), 6 + 16)
    with open(path, 'wb') as f:
        f.write(icondir + entry + data)


def make():
    img = picture().resize((SIZE, SIZE), Image.LANCZOS)
    host = os.path.join(ROOT, 'host')
    os.makedirs(host, exist_ok=True)
    img.save(os.path.join(host, 'glidewyrm.png'), optimize=True)
    write_ico(img, os.path.join(host, 'glidewyrm.ico'))


if __name__ == '__main__':
    make()
