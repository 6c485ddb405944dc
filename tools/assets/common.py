"""Shared drawing helpers for the art generators.

Everything is drawn large and scaled down with Lanczos, which is how the
sprites get clean anti-aliased edges without a vector renderer.
"""
import math
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
RES = os.path.join(ROOT, 'res')
GFX = os.path.join(RES, 'gfx')
BACKGROUNDS = os.path.join(RES, 'Backgrounds')
AUDIO = os.path.join(RES, 'audio')
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'out')

FONT_DIR = '/usr/share/fonts/truetype/dejavu'

# The five things the player must tell apart at a glance.  Screenshot tests
# look for these, so every sprite keeps a large flat area of its colour.
HEAD = (255, 48, 192)      # snake head and body
CAN = (255, 214, 0)        # toxic-waste barrels
SPINACH = (34, 170, 60)    # spinach
BOX = (160, 64, 255)       # mystery box
WORMHOLE = (0, 200, 255)   # wormhole

LIME = (160, 255, 40)
GOO = (120, 255, 0)
INK = (18, 10, 28)


def font(size, name='DejaVuSans-Bold.ttf'):
    return ImageFont.truetype(os.path.join(FONT_DIR, name), int(size))


def blank(w, h, colour=(0, 0, 0, 0)):
    return Image.new('RGBA', (int(w), int(h)), colour)


def mask(w, h):
    m = Image.new('L', (int(w), int(h)), 0)
    return m, ImageDraw.Draw(m)


def solid(size, colour, alpha_mask=None):
    c = tuple(colour[:3]) + ((colour[3],) if len(colour) > 3 else (255,))
    im = Image.new('RGBA', size, c)
    if alpha_mask is not None:
        a = np.asarray(alpha_mask, dtype=np.float32) * (c[3] / 255.0)
        im.putalpha(Image.fromarray(a.astype(np.uint8)))
    return im


def layer_from(rgb, alpha):
    """rgb: HxWx3 float array 0..255, alpha: HxW float 0..1 or L image."""
    if isinstance(alpha, Image.Image):
        alpha = np.asarray(alpha, dtype=np.float32) / 255.0
    arr = np.dstack([np.clip(rgb, 0, 255), np.clip(alpha, 0, 1) * 255.0])
    return Image.fromarray(arr.astype(np.uint8), 'RGBA')


def over(base, *layers):
    out = base
    for l in layers:
        if l.size != out.size:
            raise ValueError('layer size mismatch')
        out = Image.alpha_composite(out, l)
    return out


def glow(layer, radius, colour, strength=1.5):
    a = layer.split()[3].filter(ImageFilter.GaussianBlur(radius))
    a = np.clip(np.asarray(a, dtype=np.float32) * strength, 0, 255)
    g = Image.new('RGBA', layer.size, tuple(colour[:3]) + (255,))
    g.putalpha(Image.fromarray(a.astype(np.uint8)))
    return g


def outline(m, width):
    """Grow an L mask by width pixels (for dark outlines under shapes)."""
    size = int(width) * 2 + 1
    size = max(3, size | 1)
    return m.filter(ImageFilter.MaxFilter(size)) if size <= 31 else \
        m.filter(ImageFilter.GaussianBlur(width / 2)).point(lambda v: 255 if v > 8 else 0)


def grow(m, width):
    """Dilate a mask by a radius that may be large: blur and threshold."""
    b = m.filter(ImageFilter.GaussianBlur(width * 0.5))
    return b.point(lambda v: 255 if v > 4 else 0).filter(ImageFilter.GaussianBlur(1))


def down(img, w, h=None):
    return img.resize((int(w), int(h or w)), Image.LANCZOS)


def coords(w, h):
    y, x = np.mgrid[0:h, 0:w].astype(np.float32)
    return (x + 0.5) / w, (y + 0.5) / h


def mix(c0, c1, t):
    t = np.asarray(t, dtype=np.float32)[..., None]
    return np.asarray(c0, np.float32) * (1 - t) + np.asarray(c1, np.float32) * t


def value_noise(w, h, scale, seed, octaves=4):
    """Smooth fractal noise in 0..1, deterministic for a seed."""
    rng = np.random.default_rng(seed)
    out = np.zeros((h, w), np.float32)
    amp, total = 1.0, 0.0
    for o in range(octaves):
        cells = max(2, int(scale * (2 ** o)))
        gh = max(2, int(cells * h / max(w, h)) + 2)
        gw = max(2, int(cells * w / max(w, h)) + 2)
        grid = rng.random((gh, gw)).astype(np.float32)
        img = Image.fromarray((grid * 255).astype(np.uint8), 'L').resize((w, h), Image.BICUBIC)
        out += amp * np.asarray(img, np.float32) / 255.0
        total += amp
        amp *= 0.5
    return out / total


def text_layer(size, text, fnt, fill, xy, anchor='mm', stroke=0, stroke_fill=None):
    l = blank(*size)
    d = ImageDraw.Draw(l)
    d.text(xy, text, font=fnt, fill=fill, anchor=anchor, stroke_width=stroke,
           stroke_fill=stroke_fill)
    return l


def poly_star(cx, cy, r_out, r_in, n, rot=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = rot + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def save_png(img, name, size=None):
    if size is not None and img.size != size:
        img = img.resize(size, Image.LANCZOS)
    path = os.path.join(GFX, name + '.png')
    os.makedirs(GFX, exist_ok=True)
    img.save(path, optimize=True)
    return img
