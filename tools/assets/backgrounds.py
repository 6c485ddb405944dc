"""Thirty level backgrounds and the wide landscape.

Every background is kept dark and fairly calm, darker still along the top
where the level, score and cans texts sit, so the neon sprites and the
status texts always win over them.  Scenes are painted from noise and
simple shapes; each level gets its own place (swamp, factory, cave, lab...).
"""
import math
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from common import BACKGROUNDS, coords, mix, value_noise

W, H = 960, 540


def arr(img):
    return np.asarray(img.convert('RGB'), np.float32)


def to_img(a):
    return Image.fromarray(np.clip(a, 0, 255).astype(np.uint8), 'RGB')


def vgrad(top, bottom, h0=0.0, h1=1.0, w=W, h=H):
    x, y = coords(w, h)
    return mix(top, bottom, np.clip((y - h0) / (h1 - h0), 0, 1))


def ridge(rng, base, amp, rough, n=40, w=W, h=H):
    """Height line across the picture (in pixels from the top)."""
    xs = np.linspace(0, w, n)
    ys = base * h - rng.random(n) * amp * h
    for _ in range(rough):
        ys = (ys + np.roll(ys, 1) + np.roll(ys, -1)) / 3
    return [(0, h)] + list(zip(xs, ys)) + [(w, h)]


def fill_poly(a, pts, colour, blur=0):
    m = Image.new('L', (a.shape[1], a.shape[0]), 0)
    ImageDraw.Draw(m).polygon(pts, fill=255)
    if blur:
        m = m.filter(ImageFilter.GaussianBlur(blur))
    t = np.asarray(m, np.float32) / 255.0
    return mix(a, colour, t) if a.ndim == 3 else a


def paint(a, draw_fn, colour, alpha=1.0, blur=0):
    m = Image.new('L', (a.shape[1], a.shape[0]), 0)
    draw_fn(ImageDraw.Draw(m))
    if blur:
        m = m.filter(ImageFilter.GaussianBlur(blur))
    t = np.asarray(m, np.float32) / 255.0 * alpha
    return mix(a, colour, t)


def glow_spots(a, rng, n, colour, rmin, rmax, area=(0, 0, 1, 1), strength=0.6):
    m = Image.new('L', (a.shape[1], a.shape[0]), 0)
    d = ImageDraw.Draw(m)
    for _ in range(n):
        cx = rng.uniform(area[0], area[2]) * a.shape[1]
        cy = rng.uniform(area[1], area[3]) * a.shape[0]
        r = rng.uniform(rmin, rmax)
        d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=255)
    g = np.asarray(m.filter(ImageFilter.GaussianBlur(rmax)), np.float32) / 255.0
    core = np.asarray(m, np.float32) / 255.0
    a = a + np.asarray(colour, np.float32) * (g * strength)[..., None]
    return mix(a, colour, core * 0.7)


def stars(a, rng, n, top=0.6):
    d = to_img(a)
    dr = ImageDraw.Draw(d)
    for _ in range(n):
        x, y = rng.uniform(0, W), rng.uniform(0, top * H) ** 1.0
        b = int(rng.uniform(90, 200))
        r = rng.choice([0.6, 0.9, 1.3])
        dr.ellipse([x - r, y - r, x + r, y + r], fill=(b, b, min(255, b + 30)))
    return arr(d)


# --- scene painters ------------------------------------------------------

def swamp(rng, p):
    a = vgrad(p['sky0'], p['sky1'], 0, 0.55)
    a = stars(a, rng, 60, 0.4)
    a = fill_poly(a, ridge(rng, 0.52, 0.12, 3), p['far'])
    # dead trees
    for _ in range(7):
        x = rng.uniform(0, W)
        top = rng.uniform(0.15, 0.4) * H
        a = paint(a, lambda d: (d.line([(x, 0.62 * H), (x + rng.uniform(-20, 20), top)], fill=255, width=int(rng.uniform(6, 12))),
                                [d.line([(x, top + k * 30), (x + rng.uniform(-60, 60), top + k * 30 - rng.uniform(10, 40))],
                                        fill=255, width=4) for k in range(1, 4)]), p['tree'])
    water = vgrad(p['water0'], p['water1'], 0.6, 1.0)
    n = value_noise(W, H, 12, rng.integers(1e6), 3)
    ripples = (np.sin((coords(W, H)[1] * 90 + n * 6)) * 0.5 + 0.5) ** 6
    water = water + np.asarray(p['glow'], np.float32) * ripples[..., None] * 0.12
    x, y = coords(W, H)
    a = np.where((y > 0.6)[..., None], water, a)
    a = glow_spots(a, rng, 14, p['glow'], 2, 7, (0, 0.62, 1, 1), 0.35)
    return a


def factory(rng, p):
    a = vgrad(p['sky0'], p['sky1'], 0, 0.8)
    x, y = coords(W, H)
    smoke = value_noise(W, H, 6, rng.integers(1e6), 4)
    a = mix(a, p['smoke'], np.clip((smoke - 0.45) * 2, 0, 1) * 0.5 * (y < 0.7))
    a = fill_poly(a, ridge(rng, 0.72, 0.05, 2), p['far'])
    # stacks and blocks
    for i in range(6):
        sx = 60 + i * 160 + rng.uniform(-30, 30)
        top = rng.uniform(0.18, 0.4) * H
        a = paint(a, lambda d: d.polygon([(sx - 22, 0.8 * H), (sx - 14, top), (sx + 14, top), (sx + 22, 0.8 * H)], fill=255), p['dark'])
        a = paint(a, lambda d: d.rectangle([sx - 16, top + 12, sx + 16, top + 20], fill=255), p['stripe'], 0.8)
    for i in range(5):
        bx = rng.uniform(0, W - 200)
        bh = rng.uniform(0.12, 0.3) * H
        a = paint(a, lambda d: d.rectangle([bx, 0.8 * H - bh, bx + rng.uniform(120, 260), 0.8 * H], fill=255), p['dark'])
    a = glow_spots(a, rng, 40, p['window'], 2, 4, (0, 0.55, 1, 0.78), 0.3)
    a = np.where((y > 0.8)[..., None], vgrad(p['ground0'], p['ground1'], 0.8, 1.0), a)
    # pipes along the ground
    for k in range(3):
        yy = (0.84 + k * 0.05) * H
        a = paint(a, lambda d: d.line([(0, yy), (W, yy + rng.uniform(-10, 10))], fill=255, width=9), p['pipe'])
    return a


def night(rng, p):
    a = vgrad(p['sky0'], p['sky1'], 0, 1)
    n = value_noise(W, H, 3, rng.integers(1e6), 5)
    a = mix(a, p['nebula'], np.clip((n - 0.5) * 2.5, 0, 1) * 0.55)
    a = stars(a, rng, 400, 0.85)
    mx, my = rng.uniform(0.6, 0.85) * W, rng.uniform(0.2, 0.3) * H
    a = glow_spots(a, np.random.default_rng(1), 0, p['moon'], 1, 2)
    a = paint(a, lambda d: d.ellipse([mx - 40, my - 40, mx + 40, my + 40], fill=255), p['moon'], 0.9)
    a = paint(a, lambda d: d.ellipse([mx - 60, my - 60, mx + 60, my + 60], fill=255), p['moon'], 0.25, 25)
    a = fill_poly(a, ridge(rng, 0.8, 0.18, 4), p['hill1'])
    a = fill_poly(a, ridge(rng, 0.92, 0.12, 3), p['hill2'])
    return a


def cave(rng, p):
    n = value_noise(W, H, 8, rng.integers(1e6), 5)
    x, y = coords(W, H)
    a = mix(p['rock0'], p['rock1'], n)
    tunnel = np.exp(-(((x - 0.5) / 0.45) ** 2 + ((y - 0.55) / 0.4) ** 2))
    a = mix(a, p['deep'], tunnel * 0.7)
    pts_top = [(0, 0)]
    for i in range(25):
        xx = i * W / 24
        pts_top += [(xx - 15, 0.1 * H), (xx, rng.uniform(0.12, 0.3) * H), (xx + 15, 0.1 * H)]
    pts_top += [(W, 0)]
    a = fill_poly(a, pts_top, p['rock0'])
    a = fill_poly(a, ridge(rng, 0.93, 0.1, 1, 60), p['rock0'])
    # crystals
    for _ in range(9):
        cx, cy = rng.uniform(0, W), rng.uniform(0.8, 0.95) * H
        hgt = rng.uniform(25, 60)
        a = paint(a, lambda d: d.polygon([(cx - 10, cy), (cx, cy - hgt), (cx + 10, cy)], fill=255), p['crystal'], 0.8)
        a = paint(a, lambda d: d.ellipse([cx - 40, cy - hgt - 20, cx + 40, cy + 10], fill=255), p['crystal'], 0.2, 20)
    return a


def lab(rng, p):
    x, y = coords(W, H)
    a = vgrad(p['wall0'], p['wall1'], 0, 0.7)
    tiles = ((np.mod(x * W, 48) < 2) | (np.mod(y * H, 48) < 2)) & (y < 0.7)
    a[tiles] = a[tiles] * 0.75
    a = np.where((y > 0.7)[..., None], vgrad(p['floor0'], p['floor1'], 0.7, 1.0), a)
    # shelves with flasks
    for sy in (0.3, 0.52):
        a = paint(a, lambda d: d.rectangle([80, sy * H, W - 80, sy * H + 8], fill=255), p['shelf'])
        for k in range(8):
            fx = 120 + k * 100 + rng.uniform(-20, 20)
            fh = rng.uniform(30, 60)
            col = p['liquid'][k % len(p['liquid'])]
            a = paint(a, lambda d: (d.rectangle([fx - 6, sy * H - fh, fx + 6, sy * H - fh * 0.5], fill=255),
                                    d.ellipse([fx - 20, sy * H - fh * 0.6, fx + 20, sy * H], fill=255)), (140, 160, 170), 0.35)
            a = paint(a, lambda d: d.ellipse([fx - 16, sy * H - fh * 0.45, fx + 16, sy * H - 2], fill=255), col, 0.6)
    a = paint(a, lambda d: d.rectangle([0, 0.68 * H, W, 0.7 * H], fill=255), p['shelf'])
    return a


def sewer(rng, p):
    x, y = coords(W, H)
    a = np.zeros((H, W, 3), np.float32) + np.asarray(p['brick'], np.float32)
    row = np.floor(y * H / 26)
    off = (row % 2) * 30
    mortar = (np.mod(y * H, 26) < 3) | (np.mod(x * W + off, 60) < 3)
    n = value_noise(W, H, 20, rng.integers(1e6), 2)
    a = a * (0.75 + 0.5 * n[..., None])
    a[mortar] = np.asarray(p['mortar'], np.float32)
    # arch opening into the dark
    arch = ((x - 0.5) / 0.36) ** 2 + ((y - 0.72) / 0.6) ** 2 < 1
    deep = vgrad(p['deep0'], p['deep1'], 0.2, 0.9)
    a = np.where(arch[..., None], deep, a)
    edge = np.abs(np.sqrt(((x - 0.5) / 0.36) ** 2 + ((y - 0.72) / 0.6) ** 2) - 1) < 0.03
    a[edge] = np.asarray(p['mortar'], np.float32) * 1.3
    water = (y > 0.78)
    wn = value_noise(W, H, 10, rng.integers(1e6), 3)
    a = np.where(water[..., None], mix(p['water0'], p['water1'], wn), a)
    a = glow_spots(a, rng, 10, p['water1'], 3, 8, (0.1, 0.8, 0.9, 0.98), 0.3)
    return a


def city(rng, p):
    a = vgrad(p['sky0'], p['sky1'], 0, 0.85)
    a = stars(a, rng, 80, 0.4)
    x, y = coords(W, H)
    for layer, (col, hmin, hmax, wmin) in enumerate(((p['far'], 0.25, 0.5, 40), (p['near'], 0.15, 0.4, 60))):
        bx = -20.0
        while bx < W:
            bw = rng.uniform(wmin, wmin * 2.2)
            bh = rng.uniform(hmin, hmax) * H
            top = H - bh - (0.05 * H if layer == 0 else 0)
            a = paint(a, lambda d: d.rectangle([bx, top, bx + bw, H], fill=255), col)
            if layer == 1:
                for wy in np.arange(top + 10, H - 10, 16):
                    for wx in np.arange(bx + 6, bx + bw - 8, 12):
                        if rng.random() < 0.25:
                            c = p['win'][rng.integers(len(p['win']))]
                            a[int(wy):int(wy) + 6, int(wx):int(wx) + 5] = np.asarray(c, np.float32) * 0.6
            bx += bw + rng.uniform(0, 10)
    return a


def synth(rng, p):
    x, y = coords(W, H)
    hz = 0.55
    a = vgrad(p['sky0'], p['sky1'], 0, hz)
    a = stars(a, rng, 120, 0.45)
    sun = np.hypot((x - 0.5) * W, (y - hz + 0.02) * H) < 110
    stripes = (np.mod(y * H, 14) > 5) | (y < hz - 0.12)
    a = np.where((sun & stripes & (y < hz))[..., None], mix(p['sun0'], p['sun1'], np.clip((y - 0.3) / 0.25, 0, 1)), a)
    a = fill_poly(a, ridge(rng, hz, 0.1, 2), p['mount'])
    g = y > hz
    a = np.where(g[..., None], np.zeros_like(a) + np.asarray(p['ground'], np.float32), a)
    d = to_img(a)
    dr = ImageDraw.Draw(d)
    gy = hz * H
    for k in range(1, 12):
        t = (k / 11.0) ** 2.2
        dr.line([(0, gy + t * (H - gy)), (W, gy + t * (H - gy))], fill=p['line'], width=1 + int(2 * t))
    for k in range(-14, 15):
        dr.line([(W / 2 + k * 10, gy), (W / 2 + k * 90, H)], fill=p['line'], width=2)
    return arr(d)


def reactor(rng, p):
    x, y = coords(W, H)
    r = np.hypot((x - 0.5) * W, (y - 0.55) * H)
    ang = np.arctan2(y - 0.55, x - 0.5)
    a = np.zeros((H, W, 3), np.float32) + np.asarray(p['base'], np.float32)
    rings = (np.mod(r, 60) < 6)
    a[rings] = np.asarray(p['ring'], np.float32)
    spokes = (np.mod(ang * 12 / math.pi, 2) < 0.15) & (r > 80)
    a[spokes] = np.asarray(p['ring'], np.float32) * 0.8
    core = np.exp(-(r / 70) ** 2)
    a = a + np.asarray(p['core'], np.float32) * core[..., None] * 0.9
    n = value_noise(W, H, 10, rng.integers(1e6), 3)
    a = a * (0.8 + 0.4 * n[..., None])
    # hazard band at the bottom
    band = (y > 0.9) & (y < 0.96)
    hz = np.mod(x * W + y * H, 40) < 20
    a[band & hz] = np.asarray(p['hazard'], np.float32)
    a[band & ~hz] = np.asarray((15, 15, 15), np.float32)
    return a


def circuit(rng, p):
    x, y = coords(W, H)
    n = value_noise(W, H, 4, rng.integers(1e6), 3)
    a = mix(p['board0'], p['board1'], n)
    d = to_img(a)
    dr = ImageDraw.Draw(d)
    for _ in range(70):
        px, py = rng.uniform(0, W), rng.uniform(0.06, 1) * H
        pts = [(px, py)]
        for _ in range(4):
            if rng.random() < 0.5:
                px += rng.choice([-1, 1]) * rng.uniform(30, 140)
            else:
                py += rng.choice([-1, 1]) * rng.uniform(30, 100)
            pts.append((px, py))
        dr.line(pts, fill=p['trace'], width=3)
        dr.ellipse([px - 5, py - 5, px + 5, py + 5], fill=p['pad'])
    for _ in range(9):
        cx, cy = rng.uniform(50, W - 110), rng.uniform(0.15, 0.85) * H
        dr.rectangle([cx, cy, cx + 70, cy + 44], fill=p['chip'])
        for k in range(6):
            dr.line([(cx + 8 + k * 11, cy - 6), (cx + 8 + k * 11, cy)], fill=p['pad'], width=3)
            dr.line([(cx + 8 + k * 11, cy + 44), (cx + 8 + k * 11, cy + 50)], fill=p['pad'], width=3)
    return arr(d)


def acid_sea(rng, p):
    x, y = coords(W, H)
    a = vgrad(p['top'], p['bottom'], 0, 1)
    n1 = value_noise(W, H, 9, rng.integers(1e6), 2)
    n2 = value_noise(W, H, 9, rng.integers(1e6), 2)
    caustic = np.clip(1 - np.abs(n1 - n2) * 14, 0, 1) ** 2 * np.clip(1 - y, 0.2, 1)
    a = a + np.asarray(p['light'], np.float32) * caustic[..., None] * 0.35
    rays = np.clip(np.sin(x * 30 + y * 4) * 0.5 + 0.5, 0, 1) ** 8 * np.clip(0.8 - y, 0, 1)
    a = a + np.asarray(p['light'], np.float32) * rays[..., None] * 0.15
    a = fill_poly(a, ridge(rng, 0.95, 0.12, 2), p['sand'])
    for _ in range(6):
        sx = rng.uniform(0, W)
        a = paint(a, lambda d: d.line([(sx + math.sin(k * 0.4) * 12, H - k * 12) for k in range(int(rng.uniform(8, 20)))],
                                      fill=255, width=7), p['weed'])
    d = to_img(a)
    dr = ImageDraw.Draw(d)
    for _ in range(40):
        bx, by, br = rng.uniform(0, W), rng.uniform(0.1, 0.9) * H, rng.uniform(2, 7)
        dr.ellipse([bx - br, by - br, bx + br, by + br], outline=p['bubble'], width=1)
    return arr(d)


def wasteland(rng, p):
    x, y = coords(W, H)
    a = vgrad(p['sky0'], p['sky1'], 0, 0.6)
    a = paint(a, lambda d: d.ellipse([W * 0.7 - 50, H * 0.3 - 50, W * 0.7 + 50, H * 0.3 + 50], fill=255), p['sun'], 0.6, 30)
    a = fill_poly(a, ridge(rng, 0.62, 0.08, 5), p['dune0'])
    a = fill_poly(a, ridge(rng, 0.78, 0.1, 5), p['dune1'])
    a = fill_poly(a, ridge(rng, 0.92, 0.06, 5), p['dune2'])
    for _ in range(8):
        bx, by = rng.uniform(0, W), rng.uniform(0.66, 0.95) * H
        s = 10 + (by / H - 0.6) * 40
        a = paint(a, lambda d: d.rectangle([bx - s * 0.6, by - s * 1.6, bx + s * 0.6, by], fill=255), p['barrel'], 0.9)
        a = paint(a, lambda d: d.ellipse([bx - s * 1.5, by - s * 0.3, bx + s * 1.5, by + s * 0.3], fill=255), p['puddle'], 0.6)
    return a


def aurora(rng, p):
    x, y = coords(W, H)
    a = vgrad(p['sky0'], p['sky1'], 0, 0.9)
    a = stars(a, rng, 200, 0.7)
    for k in range(3):
        ph = rng.uniform(0, 6)
        band_y = 0.25 + k * 0.08 + 0.06 * np.sin(x * 6 + ph)
        curtain = np.exp(-((y - band_y) / 0.05) ** 2) * (0.5 + 0.5 * np.sin(x * 80 + ph) ** 2)
        a = a + np.asarray(p['aurora'][k % 2], np.float32) * curtain[..., None] * 0.35
    a = fill_poly(a, ridge(rng, 0.7, 0.35, 1, 14), p['mount'])
    a = fill_poly(a, ridge(rng, 0.88, 0.1, 3), p['fore'])
    return a


def forest(rng, p):
    x, y = coords(W, H)
    a = vgrad(p['sky0'], p['sky1'], 0, 0.8)
    for layer in range(3):
        col = mix(p['fog'], p['tree'], np.array(layer / 2.0))
        base = 0.75 + layer * 0.1
        for _ in range(18 - layer * 4):
            tx = rng.uniform(-20, W + 20)
            th = rng.uniform(0.25, 0.45) * H * (1 + layer * 0.3)
            tw = th * 0.28
            a = paint(a, lambda d: d.polygon([(tx, base * H - th), (tx - tw, base * H), (tx + tw, base * H)], fill=255), tuple(col))
        a = paint(a, lambda d: d.rectangle([0, base * H, W, H], fill=255), tuple(col))
        fogn = value_noise(W, H, 4, rng.integers(1e6), 3)
        a = mix(a, p['fog'], np.clip(fogn - 0.4, 0, 1) * 0.45 * (y > 0.4))
    return a


def hexes(rng, p):
    x, y = coords(W, H)
    px, py = x * W, y * H
    s = 34.0
    q = (px * math.sqrt(3) / 3 - py / 3) / s
    r = py * 2 / 3 / s
    # cube rounding for hex cells
    cx, cz = q, r
    cy = -cx - cz
    rx, ry, rz = np.round(cx), np.round(cy), np.round(cz)
    dx, dy, dz = np.abs(rx - cx), np.abs(ry - cy), np.abs(rz - cz)
    fx = np.where((dx > dy) & (dx > dz), -ry - rz, rx)
    fz = np.where(~((dx > dy) & (dx > dz)) & ~(dy > dz), -rx - ry, rz)
    dist = np.maximum(np.maximum(np.abs(cx - fx), np.abs(cz - fz)), np.abs((-cx - cz) - (-fx - fz)))
    h = (np.sin(fx * 12.9898 + fz * 78.233) * 43758.5453) % 1.0
    a = mix(p['cell0'], p['cell1'], h)
    n = value_noise(W, H, 3, rng.integers(1e6), 3)
    a = a * (0.7 + 0.6 * n[..., None])
    edge = dist > 0.44
    a[edge] = np.asarray(p['edge'], np.float32)
    lit = (h > 0.93) & ~edge
    a[lit] = np.asarray(p['lit'], np.float32)
    return a


PAINTERS = {
    'swamp': swamp, 'factory': factory, 'night': night, 'cave': cave, 'lab': lab,
    'sewer': sewer, 'city': city, 'synth': synth, 'reactor': reactor, 'circuit': circuit,
    'sea': acid_sea, 'waste': wasteland, 'aurora': aurora, 'forest': forest, 'hex': hexes,
}

# Level order: the first levels are calm and green, later ones get stranger.
LEVELS = [
    ('swamp', dict(sky0=(10, 20, 30), sky1=(40, 70, 50), far=(20, 40, 30), tree=(12, 18, 14),
                   water0=(20, 45, 35), water1=(8, 20, 18), glow=(120, 220, 60))),
    ('factory', dict(sky0=(20, 15, 35), sky1=(90, 50, 40), smoke=(70, 70, 60), far=(40, 30, 35), dark=(18, 16, 22),
                     stripe=(150, 40, 40), window=(200, 160, 60), ground0=(30, 28, 30), ground1=(15, 14, 16), pipe=(60, 70, 60))),
    ('night', dict(sky0=(4, 6, 20), sky1=(30, 20, 60), nebula=(60, 30, 90), moon=(220, 230, 200), hill1=(18, 20, 40), hill2=(8, 10, 20))),
    ('cave', dict(rock0=(30, 26, 36), rock1=(60, 50, 60), deep=(8, 6, 14), crystal=(80, 180, 200))),
    ('lab', dict(wall0=(40, 55, 60), wall1=(28, 40, 44), floor0=(30, 30, 34), floor1=(14, 14, 16), shelf=(70, 70, 80),
                 liquid=[(120, 220, 60), (220, 80, 160), (60, 160, 230)])),
    ('sewer', dict(brick=(70, 40, 32), mortar=(40, 34, 30), deep0=(6, 8, 8), deep1=(20, 30, 20), water0=(30, 60, 20), water1=(80, 140, 40))),
    ('city', dict(sky0=(10, 5, 30), sky1=(70, 20, 70), far=(30, 20, 50), near=(12, 8, 22), win=[(255, 200, 80), (80, 220, 255), (255, 80, 200)])),
    ('synth', dict(sky0=(12, 0, 40), sky1=(110, 20, 90), sun0=(230, 200, 60), sun1=(200, 40, 120), mount=(40, 0, 60),
                   ground=(10, 0, 25), line=(170, 40, 150))),
    ('reactor', dict(base=(20, 30, 36), ring=(50, 70, 80), core=(90, 200, 120), hazard=(160, 130, 20))),
    ('circuit', dict(board0=(10, 40, 30), board1=(20, 60, 40), trace=(70, 130, 70), pad=(150, 140, 70), chip=(20, 20, 24))),
    ('sea', dict(top=(20, 70, 70), bottom=(4, 20, 30), light=(160, 255, 150), sand=(50, 50, 30), weed=(30, 70, 30), bubble=(120, 200, 160))),
    ('waste', dict(sky0=(60, 40, 30), sky1=(130, 100, 50), sun=(220, 200, 120), dune0=(90, 70, 45), dune1=(70, 52, 35),
                   dune2=(48, 36, 26), barrel=(120, 100, 20), puddle=(90, 160, 40))),
    ('aurora', dict(sky0=(2, 6, 18), sky1=(14, 30, 50), aurora=[(40, 220, 120), (120, 60, 220)], mount=(16, 20, 32), fore=(6, 8, 14))),
    ('forest', dict(sky0=(20, 30, 40), sky1=(60, 80, 80), fog=(70, 90, 90), tree=(10, 22, 18))),
    ('hex', dict(cell0=(20, 24, 40), cell1=(40, 30, 60), edge=(8, 8, 14), lit=(90, 60, 140))),
    ('swamp', dict(sky0=(30, 10, 30), sky1=(90, 40, 60), far=(40, 20, 40), tree=(16, 8, 16),
                   water0=(50, 30, 55), water1=(15, 8, 20), glow=(230, 90, 200))),
    ('factory', dict(sky0=(5, 15, 20), sky1=(30, 70, 70), smoke=(50, 80, 70), far=(20, 35, 40), dark=(8, 14, 16),
                     stripe=(200, 160, 30), window=(120, 255, 160), ground0=(20, 30, 30), ground1=(8, 12, 12), pipe=(80, 60, 40))),
    ('night', dict(sky0=(4, 24, 34), sky1=(20, 90, 100), nebula=(60, 150, 140), moon=(255, 200, 150), hill1=(14, 50, 50), hill2=(6, 24, 24))),
    ('cave', dict(rock0=(40, 22, 16), rock1=(80, 45, 30), deep=(12, 4, 2), crystal=(230, 120, 40))),
    ('lab', dict(wall0=(55, 40, 60), wall1=(35, 25, 42), floor0=(40, 30, 40), floor1=(16, 12, 18), shelf=(90, 80, 100),
                 liquid=[(255, 160, 40), (60, 220, 200), (200, 60, 60)])),
    ('sewer', dict(brick=(45, 48, 55), mortar=(25, 26, 30), deep0=(4, 4, 10), deep1=(20, 14, 40), water0=(40, 20, 60), water1=(140, 60, 180))),
    ('city', dict(sky0=(20, 10, 5), sky1=(110, 50, 20), far=(50, 25, 20), near=(18, 10, 8), win=[(255, 230, 150), (255, 120, 40)])),
    ('synth', dict(sky0=(0, 10, 40), sky1=(0, 80, 110), sun0=(255, 120, 200), sun1=(120, 40, 200), mount=(0, 30, 50),
                   ground=(0, 8, 20), line=(0, 170, 200))),
    ('reactor', dict(base=(36, 16, 20), ring=(90, 40, 40), core=(230, 110, 40), hazard=(170, 60, 20))),
    ('circuit', dict(board0=(20, 14, 50), board1=(36, 24, 80), trace=(140, 110, 200), pad=(200, 170, 90), chip=(10, 8, 18))),
    ('sea', dict(top=(60, 30, 90), bottom=(10, 5, 25), light=(255, 150, 240), sand=(40, 30, 50), weed=(80, 30, 90), bubble=(220, 160, 255))),
    ('waste', dict(sky0=(20, 30, 20), sky1=(80, 100, 50), sun=(200, 255, 120), dune0=(60, 70, 40), dune1=(45, 52, 30),
                   dune2=(30, 34, 20), barrel=(140, 40, 40), puddle=(200, 220, 40))),
    ('aurora', dict(sky0=(10, 2, 16), sky1=(40, 10, 40), aurora=[(230, 60, 160), (60, 200, 230)], mount=(28, 12, 30), fore=(10, 4, 12))),
    ('forest', dict(sky0=(40, 20, 10), sky1=(110, 60, 30), fog=(120, 80, 50), tree=(20, 10, 6))),
    ('hex', dict(cell0=(20, 50, 50), cell1=(30, 70, 80), edge=(4, 12, 12), lit=(70, 140, 170))),
]


def settle(a):
    """Keep a background in its place: dim, calm along the top, no glare."""
    a = np.asarray(a, np.float32)
    lum = a @ np.array([0.299, 0.587, 0.114], np.float32)
    hi = np.percentile(lum, 99.5)
    if hi > 130:
        a = a * (130.0 / hi)
    # pull saturation down a little so no area can pass for a sprite
    lum = (a @ np.array([0.299, 0.587, 0.114], np.float32))[..., None]
    a = lum + (a - lum) * 0.85
    x, y = coords(a.shape[1], a.shape[0])
    top = 1.0 - 0.35 * np.clip(1 - y / 0.12, 0, 1)
    vign = 1.0 - 0.25 * np.clip(np.hypot(x - 0.5, y - 0.5) * 2 - 0.6, 0, 1)
    return a * (top * vign)[..., None]


def to_gif(a, path):
    img = to_img(a)
    q = img.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    q.save(path, format='GIF', optimize=True)


def nature():
    """A dusk journey from meadows into the toxic lowlands, 3840 wide."""
    w, h = 3840, 1200
    rng = np.random.default_rng(2024)
    x, y = coords(w, h)
    # the sky turns from dusk blue to a sick green glow as the road goes on
    sky = mix(mix((20, 30, 70), (30, 20, 50), x), mix((200, 110, 90), (120, 170, 70), x), np.clip(y / 0.6, 0, 1) ** 1.5)
    a = sky
    n = value_noise(w, h, 10, 77, 4)
    a = mix(a, (230, 200, 220), np.clip((n - 0.55) * 3, 0, 1) * (y < 0.45) * 0.35)
    a = fill_poly(a, ridge(rng, 0.55, 0.22, 2, 60, w, h), (60, 60, 100))
    a = fill_poly(a, ridge(rng, 0.66, 0.12, 3, 80, w, h), (40, 60, 60))
    # far factories in the second half
    d_im = to_img(a)
    dr = ImageDraw.Draw(d_im)
    for k in range(14):
        fx = 2000 + k * 130 + rng.uniform(-40, 40)
        top = rng.uniform(0.38, 0.55) * h
        dr.polygon([(fx - 18, 0.68 * h), (fx - 12, top), (fx + 12, top), (fx + 18, 0.68 * h)], fill=(30, 36, 40))
        dr.rectangle([fx - 60, 0.6 * h, fx + 60, 0.68 * h], fill=(30, 36, 40))
    a = arr(d_im)
    a = fill_poly(a, ridge(rng, 0.78, 0.1, 4, 100, w, h), (30, 60, 35))
    # a river that slowly turns to green goo
    river = np.abs(y - (0.86 + 0.03 * np.sin(x * 9))) < 0.025 + 0.01 * np.sin(x * 23)
    a = np.where(river[..., None], mix((60, 90, 140), (170, 190, 20), np.clip((x - 0.3) / 0.5, 0, 1)), a)
    d_im = to_img(a)
    dr = ImageDraw.Draw(d_im)
    for k in range(120):
        tx = rng.uniform(0, w)
        base = rng.uniform(0.8, 1.0) * h
        th = rng.uniform(60, 160)
        dead = tx / w > 0.5 and rng.random() < tx / w
        col = (30, 25, 20) if dead else (14, 40, 20)
        if dead:
            dr.line([(tx, base), (tx, base - th)], fill=col, width=6)
            dr.line([(tx, base - th * 0.6), (tx + 30, base - th * 0.9)], fill=col, width=4)
        else:
            dr.polygon([(tx, base - th), (tx - th * 0.3, base), (tx + th * 0.3, base)], fill=col)
    for k in range(30):
        bx = rng.uniform(w * 0.45, w)
        by = rng.uniform(0.9, 0.98) * h
        dr.rectangle([bx - 10, by - 28, bx + 10, by], fill=(110, 95, 20))
    a = arr(d_im)
    a = settle(a)
    return to_img(a)


def make(only=None):
    os.makedirs(BACKGROUNDS, exist_ok=True)
    for i, (kind, pal) in enumerate(LEVELS):
        if only and (i + 1) not in only:
            continue
        rng = np.random.default_rng(1000 + i)
        a = PAINTERS[kind](rng, pal)
        a = settle(a)
        to_gif(a, os.path.join(BACKGROUNDS, 'Background-(%d).gif' % (i + 1)))
    if not only:
        nature().save(os.path.join(BACKGROUNDS, 'Nature.jpg'), quality=86, optimize=True, progressive=False)


if __name__ == '__main__':
    make()
