"""Grid sprites: snake, cans, spinach, wormhole, boxes and the small icons.

They are seen at 40 to 90 pixels a cell, so every one has a dark outline and
one big area of its signature colour (see common.py) rather than fine detail.
"""
import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from common import (BOX, CAN, GOO, HEAD, LIME, SPINACH, WORMHOLE, blank, coords,
                    down, font, glow, grow, layer_from, mask, mix, over, save_png,
                    solid, value_noise)


def clip(layer, m):
    """Keep a layer only inside mask m."""
    a = np.asarray(layer.split()[3], np.float32) * (np.asarray(m, np.float32) / 255.0)
    out = layer.copy()
    out.putalpha(Image.fromarray(a.astype(np.uint8)))
    return out


def shaded_fill(m, flat, edge, width=0.12, S=None):
    """Flat colour in the middle, darkening towards the mask edge."""
    S = m.size[0]
    inner = m.filter(ImageFilter.GaussianBlur(S * width * 0.5))
    t = 1.0 - np.clip((np.asarray(inner, np.float32) / 255.0 - 0.5) * 2.2, 0, 1)
    t[np.asarray(inner) > 240] = 0
    return layer_from(mix(flat, edge, t), m)


# --- snake ---------------------------------------------------------------

def segment_mask(S):
    m, d = mask(S, S)
    i = 0.05 * S
    d.rounded_rectangle([i, i, S - i, S - i], radius=0.3 * S, fill=255)
    return m


def body1(S=1024):
    m = segment_mask(S)
    out = blank(S, S)
    out = over(out, solid((S, S), (60, 0, 45), grow(m, 0.05 * S)))
    out = over(out, shaded_fill(m, HEAD, (140, 0, 100), 0.2))
    # belly scales: rows of scallops that stay inside the segment
    sc = blank(S, S)
    d = ImageDraw.Draw(sc)
    step = 0.16 * S
    w = max(2, int(0.014 * S))
    for row in range(-1, 8):
        for col in range(-1, 8):
            cx = col * step + (step / 2 if row % 2 else 0)
            cy = row * step * 0.8
            d.arc([cx - step / 2, cy - step / 2, cx + step / 2, cy + step / 2], 20, 160,
                  fill=(255, 140, 225, 150), width=w)
    inner = m.filter(ImageFilter.GaussianBlur(S * 0.04)).point(lambda v: 255 if v > 200 else 0)
    out = over(out, clip(sc, inner))
    # toxic dorsal diamond, so a body reads as ours and not a pink square
    dm, dd = mask(S, S)
    c, r = S / 2, 0.12 * S
    dd.polygon([(c, c - r), (c + r, c), (c, c + r), (c - r, c)], fill=255)
    out = over(out, glow(solid((S, S), LIME, dm), S * 0.03, LIME, 1.2))
    out = over(out, solid((S, S), (30, 60, 0), grow(dm, 0.02 * S)))
    out = over(out, solid((S, S), LIME, dm))
    # glossy sheen top left
    hm, hd = mask(S, S)
    hd.ellipse([0.14 * S, 0.1 * S, 0.55 * S, 0.32 * S], fill=110)
    out = over(out, clip(solid((S, S), (255, 255, 255), hm.filter(ImageFilter.GaussianBlur(S * 0.03))), m))
    return out


def eye(d, cx, cy, r, S, look=(1, 0)):
    d.ellipse([cx - r * 1.15, cy - r * 1.15, cx + r * 1.15, cy + r * 1.15], fill=(20, 0, 20, 255))
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=(255, 255, 245, 255))
    ix, iy = cx + look[0] * r * 0.3, cy + look[1] * r * 0.3
    ir = r * 0.62
    d.ellipse([ix - ir, iy - ir, ix + ir, iy + ir], fill=(150, 255, 0, 255))
    d.ellipse([ix - r * 0.16, iy - r * 0.5, ix + r * 0.16, iy + r * 0.5], fill=(0, 0, 0, 255))
    d.ellipse([ix - r * 0.45, iy - r * 0.5, ix - r * 0.15, iy - r * 0.2], fill=(255, 255, 255, 230))


def face1(S=1024):
    out = blank(S, S)
    d = ImageDraw.Draw(out)
    # snout: slightly darker nose plate makes the facing direction obvious
    nm, nd = mask(S, S)
    nd.ellipse([0.58 * S, 0.3 * S, 1.02 * S, 0.7 * S], fill=90)
    seg = segment_mask(S)
    out = over(out, clip(solid((S, S), (120, 0, 90), nm.filter(ImageFilter.GaussianBlur(S * 0.04))), seg))
    d = ImageDraw.Draw(out)
    # forked tongue flicking out of the front edge
    tw = 0.045 * S
    d.line([(0.84 * S, 0.5 * S), (0.95 * S, 0.5 * S)], fill=(255, 30, 70, 255), width=int(tw))
    d.line([(0.94 * S, 0.5 * S), (0.995 * S, 0.43 * S)], fill=(255, 30, 70, 255), width=int(tw * 0.8))
    d.line([(0.94 * S, 0.5 * S), (0.995 * S, 0.57 * S)], fill=(255, 30, 70, 255), width=int(tw * 0.8))
    for ny in (0.41, 0.59):
        d.ellipse([0.84 * S, (ny - 0.025) * S, 0.88 * S, (ny + 0.025) * S], fill=(50, 0, 35, 255))
    for ey in (0.25, 0.75):
        eye(d, 0.6 * S, ey * S, 0.15 * S, S)
    # cheeky brows
    for ey, sgn in ((0.25, 1), (0.75, -1)):
        d.line([(0.47 * S, (ey - sgn * 0.2) * S), (0.72 * S, (ey - sgn * 0.13) * S)],
               fill=(40, 0, 30, 255), width=int(0.04 * S))
    return out


def super_overlay(S=1024, head=False):
    m = segment_mask(S)
    out = blank(S, S)
    ring = Image.fromarray(np.clip(np.asarray(grow(m, 0.02 * S), np.int16)
                                   - np.asarray(m.filter(ImageFilter.MinFilter(int(0.1 * S) | 1)), np.int16),
                                   0, 255).astype(np.uint8))
    out = over(out, glow(solid((S, S), (0, 255, 255), ring), S * 0.04, (0, 230, 255), 2.0))
    out = over(out, solid((S, S), (120, 200, 255, 60), m))
    out = over(out, solid((S, S), (225, 255, 255), ring))
    d = ImageDraw.Draw(out)
    # rivets on the armour plate corners
    for cx, cy in ((0.2, 0.2), (0.8, 0.2), (0.2, 0.8), (0.8, 0.8)):
        r = 0.055 * S
        d.ellipse([cx * S - r * 1.2, cy * S - r * 1.2, cx * S + r * 1.2, cy * S + r * 1.2], fill=(30, 40, 60, 255))
        d.ellipse([cx * S - r, cy * S - r, cx * S + r, cy * S + r], fill=(200, 215, 230, 255))
        d.ellipse([cx * S - r * 0.5, cy * S - r * 0.6, cx * S, cy * S - r * 0.1], fill=(255, 255, 255, 255))
    # lightning glints
    for pts in (((0.3, 0.08), (0.42, 0.2), (0.36, 0.22), (0.5, 0.36)),
                ((0.62, 0.92), (0.55, 0.8), (0.6, 0.78), (0.5, 0.66))):
        d.line([(x * S, y * S) for x, y in pts], fill=(255, 255, 160, 255), width=int(0.022 * S))
    if head:
        hm, hd = mask(S, S)
        hd.polygon([(0.74 * S, 0.36 * S), (1.0 * S, 0.5 * S), (0.74 * S, 0.64 * S)], fill=255)
        out = over(out, solid((S, S), (20, 30, 50), grow(hm, 0.025 * S)))
        x, y = coords(S, S)
        out = over(out, layer_from(mix((240, 250, 255), (110, 130, 160), np.clip((y - 0.4) / 0.22, 0, 1)), hm))
    return out


# --- cans ----------------------------------------------------------------

def barrel(variant=1, S=512):
    x0, x1, y0, y1 = 0.2 * S, 0.8 * S, 0.19 * S, 0.93 * S
    bm, bd = mask(S, S)
    bd.rounded_rectangle([x0, y0, x1, y1], radius=0.07 * S, fill=255)
    out = blank(S, S)
    # goo glow behind everything so the can reads on dark ground
    gm, gd = mask(S, S)
    gd.ellipse([x0 - 0.02 * S, y0 - 0.08 * S, x1 + 0.02 * S, y0 + 0.08 * S], fill=255)
    drips = [(0.3, 0.2), (0.47, 0.33), (0.66, 0.14)] if variant == 1 else \
        [(0.27, 0.3), (0.58, 0.18), (0.72, 0.26)]
    for dx, ln in drips:
        gd.rounded_rectangle([dx * S - 0.045 * S, y0, dx * S + 0.045 * S, y0 + ln * S], radius=0.045 * S, fill=255)
    out = over(out, glow(solid((S, S), GOO, gm), S * 0.05, GOO, 1.0))
    allm = Image.fromarray(np.maximum(np.asarray(bm), np.asarray(gm)))
    out = over(out, solid((S, S), (45, 30, 0), grow(allm, 0.055 * S)))
    # cylinder shading with a flat middle: the flat part is the can colour
    x, y = coords(S, S)
    t = np.clip((np.abs(x - 0.5) - 0.14) / 0.16, 0, 1)
    out = over(out, layer_from(mix(CAN, (170, 110, 0), t), bm))
    d = ImageDraw.Draw(out)
    for ry in (0.4, 0.74):
        rm, rd = mask(S, S)
        rd.rectangle([x0, ry * S - 0.025 * S, x1, ry * S + 0.025 * S], fill=255)
        out = over(out, clip(layer_from(mix((200, 140, 0), (110, 70, 0), t), rm), bm))
    d = ImageDraw.Draw(out)
    cx, cy = 0.5 * S, 0.575 * S
    if variant == 1:
        # radiation trefoil
        r0, r1 = 0.065 * S, 0.2 * S
        for k in range(3):
            a = -90 + k * 120
            d.pieslice([cx - r1, cy - r1, cx + r1, cy + r1], a - 30, a + 30, fill=(20, 12, 0, 255))
        d.ellipse([cx - r0, cy - r0, cx + r0, cy + r0], fill=CAN + (255,))
        d.ellipse([cx - r0 * 0.65, cy - r0 * 0.65, cx + r0 * 0.65, cy + r0 * 0.65], fill=(20, 12, 0, 255))
    else:
        # hazard stripe band and a skull-ish drop
        hm, hd = mask(S, S)
        for k in range(-6, 10):
            bx = x0 + k * 0.09 * S
            hd.polygon([(bx, 0.47 * S), (bx + 0.045 * S, 0.47 * S), (bx + 0.1 * S, 0.67 * S), (bx + 0.055 * S, 0.67 * S)], fill=255)
        band = mask(S, S)
        band[1].rectangle([x0, 0.47 * S, x1, 0.67 * S], fill=255)
        hz = Image.fromarray(np.minimum(np.asarray(hm), np.asarray(band[0])))
        out = over(out, solid((S, S), (20, 12, 0), hz))
        d = ImageDraw.Draw(out)
        d.rectangle([x0, 0.46 * S, x1, 0.475 * S], fill=(20, 12, 0, 255))
        d.rectangle([x0, 0.665 * S, x1, 0.68 * S], fill=(20, 12, 0, 255))
    # lid and the goo spilling over it
    d.ellipse([x0 - 0.01 * S, y0 - 0.06 * S, x1 + 0.01 * S, y0 + 0.06 * S], fill=(150, 100, 0, 255))
    d.ellipse([x0 + 0.05 * S, y0 - 0.04 * S, x1 - 0.05 * S, y0 + 0.04 * S], fill=(40, 25, 0, 255))
    gl = solid((S, S), GOO, gm.filter(ImageFilter.GaussianBlur(2)))
    gl = over(gl, clip(solid((S, S), (230, 255, 160)),
                       Image.fromarray((np.asarray(gm.filter(ImageFilter.GaussianBlur(S * 0.02)), np.float32) > 235).astype(np.uint8) * 120)))
    glm, gld = mask(S, S)
    gld.ellipse([x0 + 0.05 * S, y0 - 0.04 * S, x1 - 0.05 * S, y0 + 0.04 * S], fill=255)
    dripm = Image.fromarray(np.where(np.asarray(glm) > 0, 255, 0).astype(np.uint8))
    gm2, gd2 = mask(S, S)
    gd2.ellipse([x0 + 0.06 * S, y0 - 0.05 * S, x1 - 0.1 * S, y0 + 0.05 * S], fill=255)
    for dx, ln in drips:
        gd2.rounded_rectangle([dx * S - 0.04 * S, y0, dx * S + 0.04 * S, y0 + ln * S], radius=0.04 * S, fill=255)
        gd2.ellipse([dx * S - 0.055 * S, y0 + ln * S - 0.08 * S, dx * S + 0.055 * S, y0 + ln * S + 0.02 * S], fill=255)
    out = over(out, solid((S, S), (20, 70, 0), grow(gm2, 0.018 * S)))
    out = over(out, layer_from(mix(GOO, (210, 255, 120), np.clip((0.3 - y) / 0.2, 0, 1) * 0.6), gm2))
    d = ImageDraw.Draw(out)
    for dx, ln in drips:
        d.ellipse([dx * S - 0.02 * S, y0 + ln * S - 0.05 * S, dx * S, y0 + ln * S - 0.02 * S], fill=(240, 255, 200, 230))
    return out


def chocolates(S=1024):
    out = blank(S, S)
    pts = []
    for i in range(400):
        t = 2 * math.pi * i / 400
        hx = 16 * math.sin(t) ** 3
        hy = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((0.5 * S + hx * 0.027 * S, 0.48 * S + hy * 0.027 * S))
    hm, hd = mask(S, S)
    hd.polygon(pts, fill=255)
    out = over(out, glow(solid((S, S), (255, 80, 140), hm), S * 0.03, (255, 60, 140), 1.2))
    out = over(out, solid((S, S), (255, 200, 70), grow(hm, 0.04 * S)))
    out = over(out, solid((S, S), (90, 0, 20), grow(hm, 0.01 * S)))
    x, y = coords(S, S)
    out = over(out, layer_from(mix((235, 20, 70), (140, 0, 40), np.clip(y * 1.2 - 0.1, 0, 1)), hm))
    d = ImageDraw.Draw(out)
    spots = [(0.35, 0.36), (0.5, 0.47), (0.65, 0.36), (0.37, 0.55), (0.63, 0.55), (0.5, 0.67), (0.5, 0.3)]
    for i, (cx, cy) in enumerate(spots):
        r = 0.075 * S
        d.ellipse([cx * S - r * 1.15, cy * S - r * 1.15, cx * S + r * 1.15, cy * S + r * 1.15], fill=(220, 170, 60, 255))
        col = [(80, 40, 18), (110, 60, 25), (60, 28, 12)][i % 3]
        d.ellipse([cx * S - r, cy * S - r, cx * S + r, cy * S + r], fill=col + (255,))
        d.arc([cx * S - r * 0.6, cy * S - r * 0.6, cx * S + r * 0.6, cy * S + r * 0.6], 200, 300,
              fill=(200, 150, 110, 255), width=int(0.012 * S))
    # bow
    bx, by = 0.3 * S, 0.2 * S
    d.ellipse([bx - 0.14 * S, by - 0.07 * S, bx, by + 0.06 * S], fill=(255, 220, 90, 255), outline=(120, 80, 0, 255), width=int(0.012 * S))
    d.ellipse([bx, by - 0.07 * S, bx + 0.14 * S, by + 0.06 * S], fill=(255, 220, 90, 255), outline=(120, 80, 0, 255), width=int(0.012 * S))
    d.ellipse([bx - 0.035 * S, by - 0.035 * S, bx + 0.035 * S, by + 0.035 * S], fill=(255, 180, 40, 255))
    return out


def cake(S=1024):
    out = blank(S, S)
    d = ImageDraw.Draw(out)
    d.ellipse([0.08 * S, 0.78 * S, 0.92 * S, 0.94 * S], fill=(90, 90, 110, 255))
    d.ellipse([0.1 * S, 0.77 * S, 0.9 * S, 0.91 * S], fill=(235, 235, 250, 255))
    cm, cd = mask(S, S)
    cd.rectangle([0.18 * S, 0.48 * S, 0.82 * S, 0.84 * S], fill=255)
    cd.ellipse([0.18 * S, 0.76 * S, 0.82 * S, 0.9 * S], fill=255)
    cd.ellipse([0.18 * S, 0.4 * S, 0.82 * S, 0.56 * S], fill=255)
    out = over(out, solid((S, S), (70, 20, 30), grow(cm, 0.02 * S)))
    x, y = coords(S, S)
    sponge = mix((130, 65, 30), (90, 40, 20), np.clip(np.abs(x - 0.5) * 3 - 0.3, 0, 1))
    cream = (np.abs(y - 0.66) < 0.025)
    sponge[cream] = (255, 170, 210)
    out = over(out, layer_from(sponge, cm))
    fm, fd = mask(S, S)
    fd.ellipse([0.17 * S, 0.39 * S, 0.83 * S, 0.57 * S], fill=255)
    for k in range(7):
        fx = 0.22 + k * 0.093
        fd.rounded_rectangle([fx * S - 0.03 * S, 0.48 * S, fx * S + 0.03 * S, (0.56 + 0.05 * ((k * 3) % 4)) * S], radius=0.03 * S, fill=255)
    out = over(out, layer_from(mix((255, 150, 200), (255, 210, 235), np.clip((0.5 - y) * 4, 0, 1)), fm))
    d = ImageDraw.Draw(out)
    for k, cx in enumerate((0.34, 0.5, 0.66)):
        d.rectangle([cx * S - 0.022 * S, 0.26 * S, cx * S + 0.022 * S, 0.47 * S], fill=(120, 200, 255, 255))
        for sy in (0.3, 0.37, 0.44):
            d.line([(cx * S - 0.022 * S, sy * S), (cx * S + 0.022 * S, (sy - 0.03) * S)], fill=(255, 255, 255, 255), width=int(0.012 * S))
        flm, fld = mask(S, S)
        fld.ellipse([cx * S - 0.035 * S, 0.15 * S, cx * S + 0.035 * S, 0.26 * S], fill=255)
        out = over(out, glow(solid((S, S), (255, 180, 0), flm), S * 0.04, (255, 160, 0), 1.5))
        out = over(out, solid((S, S), (255, 200, 40), flm))
        d = ImageDraw.Draw(out)
        d.ellipse([cx * S - 0.015 * S, 0.2 * S, cx * S + 0.015 * S, 0.25 * S], fill=(255, 255, 220, 255))
    for cx in (0.25, 0.75):
        d.ellipse([cx * S - 0.04 * S, 0.44 * S, cx * S + 0.04 * S, 0.52 * S], fill=(220, 0, 40, 255))
    return out


def smoke(S=256):
    """A thin wisp, not a puff.

    The particle painter adds it to the screen tinted light green (its alpha
    is 0), a dozen at a time over the can's middle: so the picture is dim and
    mostly empty, and its strands rise from the lower middle so that little
    of it ever lies over the label."""
    m = Image.new('L', (S, S), 0)
    d = ImageDraw.Draw(m)
    for k, (x0, amp, ph, w) in enumerate(((0.5, 0.14, 0.0, 0.07), (0.46, 0.1, 2.2, 0.05),
                                          (0.56, 0.08, 4.0, 0.04))):
        pts = []
        for i in range(60):
            t = i / 59
            pts.append(((x0 + amp * math.sin(ph + t * 5.5) * (0.3 + t)) * S, (0.56 - 0.48 * t) * S))
        d.line(pts, fill=int(255 * (1 - 0.25 * k)), width=int(w * S), joint='curve')
    m = m.filter(ImageFilter.GaussianBlur(S * 0.035))
    x, y = coords(S, S)
    fall = np.clip(1.0 - np.hypot(x - 0.5, (y - 0.4) * 1.1) / 0.45, 0, 1) ** 0.8
    a = np.asarray(m, np.float32) / 255.0 * fall
    a = a / max(float(a.max()), 1e-6) * 0.32
    rgb = mix((190, 200, 190), (255, 255, 255), value_noise(S, S, 4, 11))
    return layer_from(rgb, a)


# --- spinach -------------------------------------------------------------

def leaf_points(bx, by, ang, L, W, n=60):
    pts_l, pts_r = [], []
    ca, sa = math.cos(ang), math.sin(ang)
    for i in range(n + 1):
        t = i / n
        hw = W / 2 * (math.sin(math.pi * t) ** 0.75) * (1.0 - 0.25 * t)
        ax = t * L
        for sgn, arr in ((1, pts_l), (-1, pts_r)):
            px, py = ax, sgn * hw
            arr.append((bx + px * ca - py * sa, by + px * sa + py * ca))
    return pts_l + pts_r[::-1]


def spinach(S=512):
    out = blank(S, S)
    bx, by = 0.5 * S, 0.92 * S
    leaves = [(-122, 0.62, 0.34), (-58, 0.62, 0.34), (-90, 0.78, 0.42)]
    allm, ad = mask(S, S)
    for ang, L, W in leaves:
        ad.polygon(leaf_points(bx, by, math.radians(ang), L * S, W * S), fill=255)
    ad.line([(bx, by), (bx, 0.98 * S)], fill=255, width=int(0.06 * S))
    out = over(out, solid((S, S), (5, 45, 12), grow(allm, 0.06 * S)))
    for ang, L, W in leaves:
        lm, ld = mask(S, S)
        ld.polygon(leaf_points(bx, by, math.radians(ang), L * S, W * S), fill=255)
        out = over(out, solid((S, S), (5, 45, 12), grow(lm, 0.02 * S)))
        out = over(out, shaded_fill(lm, SPINACH, (15, 95, 35), 0.15))
        d = ImageDraw.Draw(out)
        a = math.radians(ang)
        tip = (bx + math.cos(a) * L * S * 0.9, by + math.sin(a) * L * S * 0.9)
        d.line([(bx, by), tip], fill=(150, 240, 150, 255), width=int(0.025 * S))
        for t in (0.3, 0.5, 0.7):
            px, py = bx + math.cos(a) * L * S * t, by + math.sin(a) * L * S * t
            for side in (1, -1):
                a2 = a + side * 0.9
                ln = W * S * 0.3 * (1 - abs(t - 0.45))
                d.line([(px, py), (px + math.cos(a2) * ln - math.cos(a) * ln * 0.3,
                                   py + math.sin(a2) * ln - math.sin(a) * ln * 0.3)],
                       fill=(110, 215, 120, 255), width=int(0.014 * S))
    d = ImageDraw.Draw(out)
    d.line([(bx, by - 0.02 * S), (bx, 0.98 * S)], fill=(60, 150, 60, 255), width=int(0.04 * S))
    # a mean little face: healthy food is the enemy here
    for ex, sgn in ((0.43, 1), (0.57, -1)):
        d.ellipse([ex * S - 0.035 * S, 0.42 * S, ex * S + 0.035 * S, 0.49 * S], fill=(255, 255, 255, 255))
        d.ellipse([ex * S - 0.018 * S, 0.44 * S, ex * S + 0.018 * S, 0.48 * S], fill=(0, 0, 0, 255))
        d.line([(ex * S - sgn * 0.05 * S, 0.37 * S), (ex * S + sgn * 0.04 * S, 0.41 * S)], fill=(0, 30, 0, 255), width=int(0.02 * S))
    return out


# --- wormhole ------------------------------------------------------------

def wormhole(S=512):
    """Seen closed at half a cell and half opacity over every ground, so it
    is mostly light: a white lip that shows on dark and on light ground, a
    thin dark edge, and inside it white and signature-blue arms swirling
    into a dark eye."""
    x, y = coords(S, S)
    dx, dy = x - 0.5, y - 0.5
    r = np.hypot(dx, dy) / 0.5
    th = np.arctan2(dy, dx)
    swirl = 0.5 + 0.5 * np.cos(3 * (th + 1.6 * np.log(r + 0.1)))
    rgb = mix(WORMHOLE, (240, 252, 255), np.clip((swirl - 0.3) * 10, 0, 1))
    rgb = mix(rgb, (255, 255, 255), np.clip((r - 0.7) / 0.03 + 0.5, 0, 1))
    rgb = mix(rgb, (255, 255, 255), np.exp(-((r - 0.17) / 0.04) ** 2))
    dark = (4, 18, 64)
    rgb = mix(rgb, dark, np.clip((0.12 - r) / 0.03 + 0.5, 0, 1))
    rgb = mix(rgb, dark, np.clip((r - 0.95) / 0.02 + 0.5, 0, 1))
    alpha = np.clip((1.0 - r) / 0.03, 0, 1)
    return layer_from(rgb, alpha)


# --- mystery boxes -------------------------------------------------------

def box(S=1024, colour=BOX, lid=(190, 120, 255), edge=(45, 0, 90), valentine=False):
    out = blank(S, S)
    m, d = mask(S, S)
    d.rounded_rectangle([0.14 * S, 0.36 * S, 0.86 * S, 0.9 * S], radius=0.04 * S, fill=255)
    lm, ld = mask(S, S)
    ld.rounded_rectangle([0.09 * S, 0.24 * S, 0.91 * S, 0.4 * S], radius=0.04 * S, fill=255)
    bow, bd = mask(S, S)
    bd.ellipse([0.28 * S, 0.07 * S, 0.5 * S, 0.27 * S], fill=255)
    bd.ellipse([0.5 * S, 0.07 * S, 0.72 * S, 0.27 * S], fill=255)
    allm = Image.fromarray(np.maximum(np.maximum(np.asarray(m), np.asarray(lm)), np.asarray(bow)))
    bow_col = (255, 60, 90) if valentine else LIME
    out = over(out, glow(solid((S, S), colour, allm), S * 0.05, colour, 1.3))
    out = over(out, solid((S, S), edge, grow(allm, 0.04 * S)))
    out = over(out, solid((S, S), bow_col, bow))
    d = ImageDraw.Draw(out)
    for cx in (0.39, 0.61):
        d.ellipse([cx * S - 0.05 * S, 0.12 * S, cx * S + 0.05 * S, 0.22 * S], fill=edge + (255,))
    out = over(out, shaded_fill(m, colour, tuple(int(c * 0.55) for c in colour), 0.1))
    out = over(out, shaded_fill(lm, lid, tuple(int(c * 0.6) for c in lid), 0.15))
    d = ImageDraw.Draw(out)
    if valentine:
        for hx, hy in ((0.25, 0.5), (0.75, 0.5), (0.27, 0.8), (0.73, 0.8)):
            r = 0.04 * S
            d.ellipse([hx * S - r, hy * S - r, hx * S, hy * S], fill=(255, 230, 240, 255))
            d.ellipse([hx * S, hy * S - r, hx * S + r, hy * S], fill=(255, 230, 240, 255))
            d.polygon([(hx * S - r, hy * S - r * 0.45), (hx * S + r, hy * S - r * 0.45), (hx * S, hy * S + r * 0.9)], fill=(255, 230, 240, 255))
    f = font(0.5 * S)
    qfill = (255, 255, 255) if valentine else (255, 235, 40)
    q = blank(S, S)
    ImageDraw.Draw(q).text((0.5 * S, 0.64 * S), '?', font=f, fill=qfill + (255,), anchor='mm',
                           stroke_width=int(0.025 * S), stroke_fill=(30, 0, 40, 255))
    out = over(out, glow(q, S * 0.03, qfill, 0.9), q)
    # sheen
    hm, hd = mask(S, S)
    hd.polygon([(0.18 * S, 0.4 * S), (0.34 * S, 0.4 * S), (0.2 * S, 0.7 * S), (0.18 * S, 0.7 * S)], fill=90)
    out = over(out, clip(solid((S, S), (255, 255, 255), hm), m))
    return out


# --- small interface pictures -------------------------------------------

def atom(S=1024):
    out = blank(S, S)
    orb = blank(S, S)
    d = ImageDraw.Draw(orb)
    d.ellipse([0.04 * S, 0.34 * S, 0.96 * S, 0.66 * S], outline=(170, 245, 255, 255), width=int(0.02 * S))
    el = blank(S, S)
    ed = ImageDraw.Draw(el)
    r = 0.035 * S
    ed.ellipse([0.96 * S - r, 0.5 * S - r, 0.96 * S + r, 0.5 * S + r], fill=(255, 255, 255, 255))
    for k in range(3):
        o = orb.rotate(k * 60, resample=Image.BICUBIC)
        e = el.rotate(k * 60 + 35, resample=Image.BICUBIC)
        out = over(out, glow(o, S * 0.02, (0, 200, 255), 2.0), o, glow(e, S * 0.03, (150, 255, 255), 2.0), e)
    nuc = blank(S, S)
    nd = ImageDraw.Draw(nuc)
    balls = [(0, 0), (0.06, 0.02), (-0.05, 0.04), (0.02, -0.06), (-0.04, -0.04), (0.05, -0.03), (0.0, 0.07)]
    for i, (bx, by) in enumerate(balls):
        c = (150, 255, 40) if i % 2 == 0 else (255, 150, 0)
        rr = 0.055 * S
        cx, cy = 0.5 * S + bx * S, 0.5 * S + by * S
        nd.ellipse([cx - rr, cy - rr, cx + rr, cy + rr], fill=(30, 30, 10, 255))
        nd.ellipse([cx - rr * 0.88, cy - rr * 0.88, cx + rr * 0.88, cy + rr * 0.88], fill=c + (255,))
        nd.ellipse([cx - rr * 0.5, cy - rr * 0.6, cx - rr * 0.05, cy - rr * 0.2], fill=(255, 255, 230, 200))
    out = over(out, glow(nuc, S * 0.05, (180, 255, 60), 1.5), nuc)
    return out


def pause_icon(S=240):
    out = blank(S, S)
    m, d = mask(S, S)
    d.rounded_rectangle([0.2 * S, 0.14 * S, 0.42 * S, 0.86 * S], radius=0.05 * S, fill=255)
    d.rounded_rectangle([0.58 * S, 0.14 * S, 0.8 * S, 0.86 * S], radius=0.05 * S, fill=255)
    out = over(out, solid((S, S), (0, 0, 0, 200), grow(m, 0.09 * S)))
    x, y = coords(S, S)
    out = over(out, layer_from(mix((255, 255, 255), (190, 255, 120), y), m))
    return out


def arrow_icon(S=256):
    out = blank(S, S)
    m, d = mask(S, S)
    d.polygon([(0.12 * S, 0.38 * S), (0.5 * S, 0.38 * S), (0.5 * S, 0.14 * S), (0.9 * S, 0.5 * S),
               (0.5 * S, 0.86 * S), (0.5 * S, 0.62 * S), (0.12 * S, 0.62 * S)], fill=255)
    out = over(out, solid((S, S), (10, 30, 0, 210), grow(m, 0.08 * S)))
    x, y = coords(S, S)
    out = over(out, layer_from(mix((220, 255, 120), (120, 220, 0), y), m))
    return out


def make():
    body = body1()
    save_png(body, 'body1', (512, 512))
    save_png(face1(), 'face1', (512, 512))
    save_png(super_overlay(head=True), 'super_head', (512, 512))
    save_png(super_overlay(head=False), 'super_body', (512, 512))
    b1 = barrel(1)
    save_png(b1, 'toxicwaste1', (64, 64))
    save_png(barrel(6), 'toxicwaste6', (64, 64))
    save_png(b1, 'smallToxic', (32, 32))
    save_png(chocolates(), 'chocolates', (256, 256))
    save_png(cake(), 'cake', (256, 256))
    save_png(smoke(), 'XO Deathsmoke', (32, 32))
    save_png(spinach(), 'spinach2', (64, 64))
    save_png(wormhole(), 'Wormhole', (64, 64))
    save_png(box(), 'mystery', (256, 256))
    save_png(box(colour=(255, 70, 130), lid=(255, 140, 180), edge=(90, 0, 30), valentine=True), 'mysval', (256, 256))
    save_png(atom(), 'atom', (512, 512))
    save_png(pause_icon(), 'pause', (30, 30))
    a = arrow_icon()
    # right, down, left, up
    for name, rot in (('arrow1', 0), ('arrow2', -90), ('arrow3', 180), ('arrow4', 90)):
        save_png(a.rotate(rot), name, (32, 32))


if __name__ == '__main__':
    make()
