"""Screens and effect pictures: fog, ouroboros, logo, title, help, credits,
level complete, the help icons and the burst pictures of the box kinds."""
import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from common import (BOX, CAN, GOO, HEAD, LIME, blank, coords, font, glow, grow,
                    layer_from, mask, mix, over, poly_star, save_png, solid,
                    value_noise)
from sprites import barrel, body1, clip, face1, spinach, wormhole


def fog():
    W, H = 480, 300
    x, y = coords(W, H)
    n = value_noise(W, H, 5, 21, octaves=5)
    # the clear patch is an eighth of the picture across, so it stays round
    # once the picture is stretched over the field
    d = np.hypot((x - 0.5) * 16, (y - 0.5) * 16)
    a = 0.15 + (0.86 - 0.15) * np.clip((d - 0.6) / 1.4, 0, 1) ** 1.2
    a = np.clip(a + (n - 0.5) * 0.12 * np.clip(d - 1, 0, 1), 0, 1)
    rgb = mix((120, 128, 132), (200, 205, 210), n)
    return layer_from(rgb, a)


def ouroboros():
    W, H = 1024, 1096
    cx, cy, R = W / 2, H / 2 + 20, 372
    out = blank(W, H)
    th_head = math.radians(-90)
    th0 = th_head + math.radians(16)
    pts = []
    n = 700
    for i in range(n + 1):
        t = i / n
        th = th0 + t * math.radians(330)
        w = 18 + 72 * (t ** 0.6)
        pts.append((cx + R * math.cos(th), cy + R * math.sin(th), w, t))
    ring, rd = mask(W, H)
    for px, py, w, t in pts:
        rd.ellipse([px - w, py - w, px + w, py + w], fill=255)
    out = over(out, glow(solid((W, H), GOO, ring), 30, GOO, 1.0))
    out = over(out, solid((W, H), (50, 0, 40), grow(ring, 14)))
    body = blank(W, H)
    bd = ImageDraw.Draw(body)
    for px, py, w, t in pts:
        band = int(t * 60) % 6 == 0
        c = LIME if band else HEAD
        bd.ellipse([px - w, py - w, px + w, py + w], fill=c + (255,))
    out = over(out, body)
    # belly line along the inside of the ring
    d = ImageDraw.Draw(out)
    for px, py, w, t in pts[::6]:
        ix, iy = px - (px - cx) / R * w * 0.45, py - (py - cy) / R * w * 0.45
        r = w * 0.22
        d.ellipse([ix - r, iy - r, ix + r, iy + r], fill=(255, 150, 225, 255))
    # the head, drawn pointing right and turned onto the ring
    HS = 340
    head = blank(HS, HS)
    hm, hd = mask(HS, HS)
    hd.ellipse([40, 80, 260, 260], fill=255)
    hd.polygon([(150, 100), (330, 70), (330, 130), (200, 170)], fill=255)   # upper jaw
    hd.polygon([(150, 250), (320, 270), (320, 230), (200, 190)], fill=255)  # lower jaw
    cut, cd = mask(HS, HS)
    cd.polygon([(215, 170), (340, 125), (340, 235)], fill=255)
    hm = Image.fromarray(np.clip(np.asarray(hm, np.int16) - np.asarray(cut, np.int16), 0, 255).astype(np.uint8))
    head = over(head, solid((HS, HS), (50, 0, 40), grow(hm, 14)))
    head = over(head, solid((HS, HS), HEAD, hm))
    hdr = ImageDraw.Draw(head)
    hdr.ellipse([150, 110, 210, 165], fill=(20, 0, 20, 255))
    hdr.ellipse([156, 116, 204, 159], fill=(150, 255, 0, 255))
    hdr.ellipse([176, 118, 186, 157], fill=(0, 0, 0, 255))
    hdr.polygon([(300, 120), (318, 122), (312, 140)], fill=(255, 255, 255, 255))
    hdr.polygon([(300, 242), (316, 238), (308, 222)], fill=(255, 255, 255, 255))
    tx, ty = -math.sin(th_head), math.cos(th_head)
    ang = math.degrees(math.atan2(-ty, tx))
    head = head.rotate(ang, resample=Image.BICUBIC)
    hx = cx + R * math.cos(th_head) - HS / 2 - tx * 40
    hy = cy + R * math.sin(th_head) - HS / 2 - ty * 40
    layer = blank(W, H)
    layer.alpha_composite(head, (int(hx), int(hy)))
    out = over(out, layer)
    return out.resize((512, 548), Image.LANCZOS)


def neon_text(size, text, fnt, xy, fill, edge, glow_col, anchor='mm', stroke=6, gl=14):
    t = blank(*size)
    ImageDraw.Draw(t).text(xy, text, font=fnt, fill=fill + (255,), anchor=anchor,
                           stroke_width=stroke, stroke_fill=edge + (255,))
    return over(glow(t, gl, glow_col, 1.6), t)


def gradient_text(size, text, fnt, xy, top, bottom, edge, glow_col, stroke=8, gl=16, anchor='mm'):
    W, H = size
    m, d = mask(W, H)
    d.text(xy, text, font=fnt, fill=255, anchor=anchor)
    e, ed = mask(W, H)
    ed.text(xy, text, font=fnt, fill=255, anchor=anchor, stroke_width=stroke)
    x, y = coords(W, H)
    bb = m.getbbox() or (0, 0, W, H)
    t = np.clip((y * H - bb[1]) / max(1, bb[3] - bb[1]), 0, 1)
    out = blank(W, H)
    out = over(out, glow(solid(size, glow_col, e), gl, glow_col, 1.5))
    out = over(out, solid(size, edge, e))
    out = over(out, layer_from(mix(top, bottom, t), m))
    return out


def drips(W, H, x0, x1, y, seed, col=GOO, n=9, maxlen=60):
    rng = np.random.default_rng(seed)
    m, d = mask(W, H)
    d.rounded_rectangle([x0, y - 10, x1, y + 12], radius=11, fill=255)
    for _ in range(n):
        dx = rng.uniform(x0 + 10, x1 - 10)
        ln = rng.uniform(0.3, 1.0) * maxlen
        w = rng.uniform(6, 12)
        d.rounded_rectangle([dx - w, y, dx + w, y + ln], radius=w, fill=255)
        d.ellipse([dx - w * 1.3, y + ln - w * 2, dx + w * 1.3, y + ln + w * 0.6], fill=255)
    out = blank(W, H)
    out = over(out, glow(solid((W, H), col, m), 10, col, 1.2))
    out = over(out, solid((W, H), (20, 60, 0), grow(m, 4)))
    out = over(out, solid((W, H), col, m))
    return out


def title():
    W, H = 1200, 800
    out = blank(W, H)
    # a neon snake winding under the name
    path = []
    for i in range(240):
        t = i / 239
        path.append((120 + t * 960, 560 + math.sin(t * math.pi * 3) * 70, 26 + 16 * t))
    sm, sd = mask(W, H)
    for px, py, w in path:
        sd.ellipse([px - w, py - w, px + w, py + w], fill=255)
    out = over(out, glow(solid((W, H), HEAD, sm), 24, HEAD, 1.4))
    out = over(out, solid((W, H), (60, 0, 45), grow(sm, 8)))
    body = blank(W, H)
    bd = ImageDraw.Draw(body)
    for i, (px, py, w) in enumerate(path):
        c = LIME if (i // 12) % 4 == 0 else HEAD
        bd.ellipse([px - w, py - w, px + w, py + w], fill=c + (255,))
    out = over(out, body)
    hx, hy, hw = path[-1]
    f = face1(256).resize((int(hw * 3.2), int(hw * 3.2)), Image.LANCZOS)
    out.alpha_composite(f, (int(hx - hw * 1.4), int(hy - hw * 1.6)))
    out = over(out, drips(W, H, 130, 1070, 380, 5, maxlen=90))
    out = over(out, gradient_text((W, H), 'GLIDEWYRM', font(150, 'DejaVuSans-BoldOblique.ttf'), (W / 2, 250),
                                  (250, 255, 150), (150, 255, 0), (30, 0, 40), HEAD, stroke=12, gl=22))
    out = over(out, neon_text((W, H), 'THE TOXIC WASTE SNAKE', font(56), (W / 2, 720), (255, 255, 255),
                              (40, 0, 60), (0, 200, 255), stroke=4, gl=10))
    b = barrel(1, 256).resize((150, 150), Image.LANCZOS)
    out.alpha_composite(b, (30, 620))
    out.alpha_composite(b.transpose(Image.FLIP_LEFT_RIGHT), (W - 180, 620))
    return out.resize((600, 400), Image.LANCZOS)


def mossfen_logo():
    W, H = 1000, 674
    out = blank(W, H)
    cx, cy, R = 500, 270, 235
    x, y = coords(W, H)
    dist = np.hypot(x * W - cx, y * H - cy)
    disc = np.clip((R - dist) / 2, 0, 1)
    sky = mix((10, 20, 60), (40, 120, 110), np.clip((y * H - (cy - R)) / (1.2 * R), 0, 1))
    out = over(out, glow(layer_from(sky, disc), 20, LIME, 1.0))
    out = over(out, layer_from(sky, disc))
    scene = blank(W, H)
    d = ImageDraw.Draw(scene)
    d.ellipse([cx + 40, cy - 170, cx + 140, cy - 70], fill=(235, 255, 190, 255))
    d.ellipse([cx + 62, cy - 180, cx + 162, cy - 80], fill=(20, 40, 80, 255))
    d.rectangle([cx - R, cy + 60, cx + R, cy + R], fill=(10, 40, 40, 255))
    for k in range(6):
        yy = cy + 80 + k * 22
        d.line([(cx - 180 + k * 15, yy), (cx - 60 + k * 10, yy)], fill=(120, 255, 180, 160), width=4)
        d.line([(cx + 20 - k * 10, yy + 8), (cx + 170 - k * 12, yy + 8)], fill=(120, 255, 180, 120), width=4)
    rng = np.random.default_rng(3)
    for k in range(22):
        bx = cx - 210 + k * 20 + rng.uniform(-6, 6)
        top = cy + 60 - rng.uniform(60, 190)
        lean = rng.uniform(-25, 25)
        d.line([(bx, cy + 80), (bx + lean, top)], fill=(15, 60, 20, 255), width=7)
        if k % 3 == 0:
            d.ellipse([bx + lean - 9, top - 10, bx + lean + 9, top + 34], fill=(90, 50, 20, 255))
    for k in range(5):
        mx = cx - 200 + k * 95
        d.pieslice([mx - 60, cy + 45, mx + 60, cy + 105], 180, 360, fill=(70, 150, 50, 255))
    scene.putalpha(Image.fromarray((np.minimum(np.asarray(scene.split()[3], np.float32) / 255.0, disc) * 255).astype(np.uint8)))
    out = over(out, scene)
    rm, rd = mask(W, H)
    rd.ellipse([cx - R - 6, cy - R - 6, cx + R + 6, cy + R + 6], outline=255, width=16)
    out = over(out, glow(solid((W, H), LIME, rm), 12, LIME, 1.5), solid((W, H), (200, 255, 120), rm))
    out = over(out, gradient_text((W, H), 'MOSS FEN WORKS', font(88), (W / 2, 590), (230, 255, 170),
                                  (110, 220, 40), (10, 30, 10), (0, 160, 80), stroke=8, gl=14))
    return out


def keycap(S, arrow_rot, label=None):
    out = blank(S, S)
    m, d = mask(S, S)
    d.rounded_rectangle([0.04 * S, 0.04 * S, 0.96 * S, 0.96 * S], radius=0.16 * S, fill=255)
    top, td = mask(S, S)
    td.rounded_rectangle([0.14 * S, 0.1 * S, 0.86 * S, 0.8 * S], radius=0.12 * S, fill=255)
    out = over(out, glow(solid((S, S), LIME, m), S * 0.05, LIME, 1.0))
    out = over(out, solid((S, S), (10, 10, 16), grow(m, 0.03 * S)))
    out = over(out, solid((S, S), (60, 64, 80), m))
    x, y = coords(S, S)
    out = over(out, layer_from(mix((140, 146, 170), (95, 100, 120), y), top))
    am, ad = mask(S, S)
    ad.polygon([(0.3 * S, 0.6 * S), (0.5 * S, 0.26 * S), (0.7 * S, 0.6 * S)], fill=255)
    am = am.rotate(arrow_rot, center=(0.5 * S, 0.45 * S), resample=Image.BICUBIC)
    out = over(out, solid((S, S), (230, 255, 200), am))
    return out


def arrowkeys():
    S = 1024
    out = blank(S, S)
    k = 300
    for (px, py), rot in (((362, 180), 0), ((52, 520), 90), ((362, 520), 180), ((672, 520), -90)):
        out.alpha_composite(keycap(k, rot), (px, py))
    return out.resize((512, 512), Image.LANCZOS)


def dpad():
    S = 1024
    out = blank(S, S)
    m, d = mask(S, S)
    a, b = 0.33 * S, 0.67 * S
    d.rounded_rectangle([a, 0.06 * S, b, 0.94 * S], radius=0.06 * S, fill=255)
    d.rounded_rectangle([0.06 * S, a, 0.94 * S, b], radius=0.06 * S, fill=255)
    out = over(out, glow(solid((S, S), (0, 200, 255), m), S * 0.04, (0, 200, 255), 1.0))
    out = over(out, solid((S, S), (8, 8, 14), grow(m, 0.03 * S)))
    x, y = coords(S, S)
    out = over(out, layer_from(mix((110, 115, 135), (45, 48, 60), np.clip(x * 0.5 + y * 0.5, 0, 1)), m))
    d = ImageDraw.Draw(out)
    r = 0.09 * S
    d.ellipse([0.5 * S - r, 0.5 * S - r, 0.5 * S + r, 0.5 * S + r], fill=(35, 38, 50, 255))
    d.ellipse([0.5 * S - r * 0.7, 0.5 * S - r * 0.7, 0.5 * S + r * 0.7, 0.5 * S + r * 0.7], fill=(70, 75, 95, 255))
    tri = [(0.5, 0.12), (0.59, 0.26), (0.41, 0.26)]
    for k in range(4):
        am, ad = mask(S, S)
        ad.polygon([(px * S, py * S) for px, py in tri], fill=255)
        am = am.rotate(k * 90, resample=Image.BICUBIC)
        out = over(out, solid((S, S), (200, 255, 120), am))
    return out.resize((512, 512), Image.LANCZOS)


# Where the help panel puts the key and pad pictures, as shares of the
# window: H/6 square, 0.08 W in from the side, 0.05 H up from the bottom.
# Every window the game targets is 16:9, so the shares hold on each.
HELP_ICON_SIDE = 0.08
HELP_ICON_BOTTOM = 0.05


def help_picture():
    """Drawn on a 16:9 canvas and squeezed into the 1280 x 800 file, so that
    the panel, which stretches it over a 16:9 window, gives it back its
    shape: grid squares stay square and round things round."""
    W, H = 1920, 1080
    x, y = coords(W, H)
    n = value_noise(W, H, 3, 31)
    rgb = mix((236, 255, 214), (214, 246, 190), n)
    gx = (np.mod(x * W, 54) < 3) | (np.mod(y * H, 54) < 3)
    rgb[gx] = rgb[gx] * 0.92
    # a calm dark strip under the level and score texts, which are light
    # yellow and orange; goo runs over its lower edge
    strip = int(0.095 * H)
    rgb[:strip] = mix((22, 40, 28), (12, 26, 18), y[:strip] / 0.095)
    out = layer_from(rgb, np.ones((H, W)))
    out = over(out, drips(W, H, -20, W + 20, strip + 8, 3, n=22, maxlen=48))
    d = ImageDraw.Draw(out)
    # thin hazard tape along the bottom edge
    y0, th = H - 30, 30
    d.rectangle([0, y0, W, H], fill=(255, 214, 0, 255))
    for k in range(-2, W // 60 + 3):
        d.polygon([(k * 60, y0), (k * 60 + 30, y0), (k * 60 + 30 + th, H), (k * 60 + th, H)], fill=(25, 20, 10, 255))
    d.line([(0, y0), (W, y0)], fill=(25, 20, 10, 255), width=4)
    # what to eat and what to avoid, in the top corners, with the wormholes
    # (real and fake alike) under them
    can = barrel(1, 512).resize((210, 210), Image.LANCZOS)
    out.alpha_composite(can, (100, 150))
    sp = spinach(512).resize((210, 210), Image.LANCZOS)
    out.alpha_composite(sp, (W - 310, 150))
    wh = wormhole(512).resize((130, 130), Image.LANCZOS)
    out.alpha_composite(wh, (90, 400))
    out.alpha_composite(wh, (W - 220, 400))
    d = ImageDraw.Draw(out)
    d.ellipse([270, 290, 354, 374], fill=(40, 170, 40, 255), outline=(10, 60, 10, 255), width=5)
    d.line([(288, 334), (306, 353), (337, 309)], fill=(255, 255, 255, 255), width=12)
    d.ellipse([W - 144, 290, W - 60, 374], fill=(220, 30, 30, 255), outline=(90, 0, 0, 255), width=5)
    d.line([(W - 124, 310), (W - 80, 354)], fill=(255, 255, 255, 255), width=12)
    d.line([(W - 80, 310), (W - 124, 354)], fill=(255, 255, 255, 255), width=12)
    # goo puddles right under the key and pad pictures, which stand in them
    side = H / 6
    for cx in (HELP_ICON_SIDE * W + side / 2, W - HELP_ICON_SIDE * W - side / 2):
        cy = H - HELP_ICON_BOTTOM * H - 0.12 * side
        pm, pd = mask(W, H)
        pd.ellipse([cx - 0.68 * side, cy - 0.2 * side, cx + 0.68 * side, cy + 0.2 * side], fill=255)
        out = over(out, solid((W, H), (20, 70, 0), grow(pm, 5)))
        out = over(out, solid((W, H), GOO, pm.filter(ImageFilter.GaussianBlur(3))))
    out = over(out, neon_text((W, H), 'HOW TO PLAY', font(90), (W / 2, 0.18 * H), (255, 255, 255), (0, 80, 0),
                              (0, 160, 0), stroke=8, gl=10))
    return out.resize((1280, 800), Image.LANCZOS)


def level_complete():
    W, H = 1200, 800
    out = blank(W, H)
    rays = blank(W, H)
    rd = ImageDraw.Draw(rays)
    for k in range(24):
        a0 = k * 15
        rd.pieslice([W / 2 - 900, H / 2 - 900, W / 2 + 900, H / 2 + 900], a0, a0 + 7,
                    fill=(255, 230, 80, 90) if k % 2 else (120, 255, 40, 90))
    x, y = coords(W, H)
    fade = np.clip(1 - np.hypot((x - 0.5) * 1.4, (y - 0.5) * 2.0) / 0.7, 0, 1)
    a = np.asarray(rays.split()[3], np.float32) * fade
    rays.putalpha(Image.fromarray(a.astype(np.uint8)))
    out = over(out, rays)
    # a soft sun where the rays meet hides their tips
    cm, cd = mask(W, H)
    cd.ellipse([W / 2 - 120, H / 2 - 80, W / 2 + 120, H / 2 + 80], fill=255)
    out = over(out, glow(solid((W, H), (255, 200, 80), cm), 40, (255, 200, 80), 0.8))
    rng = np.random.default_rng(9)
    d = ImageDraw.Draw(out)
    for _ in range(70):
        cx, cy = rng.uniform(60, W - 60), rng.uniform(40, H - 40)
        c = [(255, 60, 180), (0, 210, 255), (255, 230, 0), (140, 255, 0), (255, 140, 0)][rng.integers(5)]
        s = rng.uniform(8, 18)
        ang = rng.uniform(0, math.pi)
        d.polygon([(cx + s * math.cos(ang + q), cy + s * 0.5 * math.sin(ang + q)) for q in (0, 1.6, 3.14, 4.7)], fill=c + (255,))
    for sx, sy, r in ((160, 150, 60), (1040, 170, 70), (200, 650, 45), (1010, 640, 55)):
        sm, sd = mask(W, H)
        sd.polygon(poly_star(sx, sy, r, r * 0.45, 5), fill=255)
        out = over(out, glow(solid((W, H), (255, 220, 0), sm), 12, (255, 200, 0), 1.5), solid((W, H), (255, 240, 120), sm))
    out = over(out, gradient_text((W, H), 'LEVEL', font(200), (W / 2, 280), (255, 255, 200), (255, 200, 0),
                                  (60, 0, 50), HEAD, stroke=12, gl=20))
    out = over(out, gradient_text((W, H), 'COMPLETE!', font(170), (W / 2, 520), (220, 255, 170), (100, 230, 0),
                                  (60, 0, 50), HEAD, stroke=12, gl=20))
    return out.resize((600, 400), Image.LANCZOS)


def credits_picture():
    """A road trip into the glow: the snake cruising toward a toxic sunset."""
    W, H = 736, 448
    S = 2
    w, h = W * S, H * S
    x, y = coords(w, h)
    horizon = 0.56
    sky = mix((20, 0, 50), (255, 60, 150), np.clip(y / horizon, 0, 1) ** 1.6)
    sky = mix(sky, (255, 170, 40), np.clip((y - horizon + 0.12) / 0.12, 0, 1) * (y < horizon))
    out = layer_from(sky, np.ones((h, w)))
    # striped sun
    sun, sd = mask(w, h)
    r = 0.22 * h
    sd.ellipse([w / 2 - r, horizon * h - r * 1.2, w / 2 + r, horizon * h + r * 0.8], fill=255)
    sun_a = np.asarray(sun, np.float32) / 255.0
    stripes = (np.mod(y * h, 26) > 26 * np.clip((y - 0.3) / 0.3, 0, 0.8)) | (y < 0.42)
    out = over(out, glow(layer_from(np.full((h, w, 3), (255, 220, 60), np.float32), sun_a), 30, (255, 150, 60), 1.0))
    out = over(out, layer_from(mix((255, 245, 120), (255, 60, 140), np.clip((y - 0.3) / 0.3, 0, 1)), sun_a * stripes))
    # mountains
    d = ImageDraw.Draw(out)
    rng = np.random.default_rng(12)
    for layer, (col, base, amp) in enumerate((((70, 0, 90), horizon, 0.2), ((35, 0, 55), horizon, 0.12))):
        pts = [(0, h)]
        xs = np.linspace(0, w, 14)
        for xx in xs:
            pts.append((xx, (base - rng.uniform(0.02, amp)) * h))
        pts.append((w, h))
        d.polygon(pts, fill=col + (255,))
    # neon ground grid
    gy = horizon * h
    d.rectangle([0, gy, w, h], fill=(12, 0, 30, 255))
    for k in range(1, 14):
        t = (k / 13.0) ** 2.2
        yy = gy + t * (h - gy)
        d.line([(0, yy), (w, yy)], fill=(255, 50, 200, 255), width=2 + int(3 * t))
    for k in range(-16, 17):
        d.line([(w / 2 + k * 8, gy), (w / 2 + k * 150, h)], fill=(255, 50, 200, 255), width=3)
    # road
    d.polygon([(w / 2 - 12, gy), (w / 2 + 12, gy), (w / 2 + 380, h), (w / 2 - 380, h)], fill=(25, 20, 35, 255))
    for k in range(8):
        t0, t1 = (k / 8.0) ** 1.8, ((k + 0.5) / 8.0) ** 1.8
        y0, y1 = gy + t0 * (h - gy), gy + t1 * (h - gy)
        d.polygon([(w / 2 - 1 - 10 * t0, y0), (w / 2 + 1 + 10 * t0, y0), (w / 2 + 1 + 10 * t1, y1), (w / 2 - 1 - 10 * t1, y1)],
                  fill=(255, 230, 0, 255))
    # the snake slithering down the road toward us
    seg = body1(512)
    segs = []
    for k in range(9):
        t = 0.25 + k * 0.09
        yy = gy + t ** 1.5 * (h - gy)
        sz = 20 + 150 * t ** 1.5
        xx = w / 2 + math.sin(k * 0.9) * 90 * t
        segs.append((xx, yy, sz))
    for xx, yy, sz in segs:
        s = seg.resize((int(sz), int(sz)), Image.LANCZOS)
        out.alpha_composite(s, (int(xx - sz / 2), int(yy - sz / 2)))
    xx, yy, sz = segs[-1]
    f = face1(512).rotate(-90).resize((int(sz), int(sz)), Image.LANCZOS)
    out.alpha_composite(f, (int(xx - sz / 2), int(yy - sz / 2)))
    b = barrel(1, 256)
    for bx, by, bs in ((140, 700, 150), (1300, 720, 170), (260, 620, 80)):
        out.alpha_composite(b.resize((bs, bs), Image.LANCZOS), (bx, by))
    d = ImageDraw.Draw(out)
    d.rectangle([0, 0, w - 1, h - 1], outline=(0, 230, 255, 255), width=8)
    d.rectangle([8, 8, w - 9, h - 9], outline=(20, 0, 40, 255), width=4)
    return out.resize((W, H), Image.LANCZOS).convert('RGBA')


# --- burst pictures -------------------------------------------------------

def emblem(draw_fn, colour, S=768):
    """Draw a shape mask, then give it a dark edge and a coloured glow."""
    m, d = mask(S, S)
    draw_fn(d, S)
    out = blank(S, S)
    out = over(out, glow(solid((S, S), colour, m), S * 0.03, colour, 1.4))
    out = over(out, solid((S, S), (20, 10, 30), grow(m, S * 0.02)))
    return out, m


def finish(out, m, top, bottom):
    S = out.size[0]
    x, y = coords(S, S)
    return over(out, layer_from(mix(top, bottom, y), m))


def gift(S, colour, ribbon, bx, by, bw, bh):
    out = blank(S, S)
    m, d = mask(S, S)
    d.rectangle([bx, by + bh * 0.22, bx + bw, by + bh], fill=255)
    d.rectangle([bx - bw * 0.05, by, bx + bw * 1.05, by + bh * 0.26], fill=255)
    d.ellipse([bx + bw * 0.2, by - bh * 0.3, bx + bw * 0.5, by + bh * 0.05], fill=255)
    d.ellipse([bx + bw * 0.5, by - bh * 0.3, bx + bw * 0.8, by + bh * 0.05], fill=255)
    out = over(out, solid((S, S), (25, 10, 25), grow(m, S * 0.015)))
    out = over(out, solid((S, S), colour, m))
    rd = ImageDraw.Draw(out)
    rd.rectangle([bx + bw * 0.42, by, bx + bw * 0.58, by + bh], fill=ribbon + (255,))
    rd.rectangle([bx - bw * 0.05, by + bh * 0.08, bx + bw * 1.05, by + bh * 0.18], fill=ribbon + (255,))
    for ex in (0.35, 0.65):
        rd.ellipse([bx + bw * (ex - 0.1), by - bh * 0.2, bx + bw * (ex + 0.1), by - bh * 0.02], fill=ribbon + (255,))
    return out


def presents():
    S = 768
    out = blank(S, S)
    out = over(out, gift(S, (255, 120, 0), (255, 255, 255), 0.08 * S, 0.5 * S, 0.42 * S, 0.42 * S))
    out = over(out, gift(S, (0, 210, 255), (255, 230, 0), 0.52 * S, 0.46 * S, 0.4 * S, 0.46 * S))
    out = over(out, gift(S, (255, 60, 90), (140, 255, 40), 0.3 * S, 0.16 * S, 0.4 * S, 0.36 * S))
    return over(glow(out, S * 0.03, (255, 230, 120), 1.2), out)


def wrapped_present():
    S = 768
    g = gift(S, (255, 200, 0), (230, 20, 60), 0.18 * S, 0.3 * S, 0.64 * S, 0.6 * S)
    return over(glow(g, S * 0.04, (255, 220, 100), 1.3), g)


def cloud():
    def f(d, S):
        for cx, cy, r in ((0.32, 0.58, 0.17), (0.5, 0.45, 0.22), (0.68, 0.56, 0.18), (0.5, 0.62, 0.16)):
            d.ellipse([(cx - r) * S, (cy - r) * S, (cx + r) * S, (cy + r) * S], fill=255)
        d.rounded_rectangle([0.18 * S, 0.56 * S, 0.84 * S, 0.76 * S], radius=0.1 * S, fill=255)
    out, m = emblem(f, (200, 210, 220))
    return finish(out, m, (255, 255, 255), (170, 180, 195))


def four_arrows(inward):
    def f(d, S):
        for k in range(4):
            am, ad = mask(S, S)
            if inward:
                ad.polygon([(0.5 * S, 0.36 * S), (0.36 * S, 0.2 * S), (0.45 * S, 0.2 * S), (0.45 * S, 0.04 * S),
                            (0.55 * S, 0.04 * S), (0.55 * S, 0.2 * S), (0.64 * S, 0.2 * S)], fill=255)
            else:
                ad.polygon([(0.5 * S, 0.03 * S), (0.36 * S, 0.19 * S), (0.45 * S, 0.19 * S), (0.45 * S, 0.34 * S),
                            (0.55 * S, 0.34 * S), (0.55 * S, 0.19 * S), (0.64 * S, 0.19 * S)], fill=255)
            d.bitmap((0, 0), am.rotate(k * 90), fill=255)
        d.rectangle([0.42 * S, 0.42 * S, 0.58 * S, 0.58 * S], outline=255, width=int(0.03 * S))
    col = (255, 140, 0) if inward else (0, 255, 170)
    out, m = emblem(f, col)
    return finish(out, m, (255, 255, 255), col)


def scramble():
    def f(d, S):
        w = int(0.07 * S)
        d.line([(0.1 * S, 0.3 * S), (0.35 * S, 0.3 * S), (0.62 * S, 0.7 * S), (0.78 * S, 0.7 * S)], fill=255, width=w, joint='curve')
        d.line([(0.1 * S, 0.7 * S), (0.35 * S, 0.7 * S), (0.62 * S, 0.3 * S), (0.78 * S, 0.3 * S)], fill=255, width=w, joint='curve')
        for yy in (0.3, 0.7):
            d.polygon([(0.76 * S, (yy - 0.13) * S), (0.94 * S, yy * S), (0.76 * S, (yy + 0.13) * S)], fill=255)
    out, m = emblem(f, (255, 230, 0))
    return finish(out, m, (255, 255, 220), (255, 170, 0))


def waves():
    def f(d, S):
        for k in range(3):
            pts = [(S * (0.08 + 0.84 * i / 80), S * (0.3 + k * 0.2 + 0.07 * math.sin(i / 80 * 4 * math.pi))) for i in range(81)]
            d.line(pts, fill=255, width=int(0.06 * S), joint='curve')
    out, m = emblem(f, (0, 220, 255))
    return finish(out, m, (220, 255, 255), (0, 170, 255))


def perspective_pic():
    def f(d, S):
        tl, tr, br, bl = (0.3 * S, 0.2 * S), (0.7 * S, 0.2 * S), (0.95 * S, 0.85 * S), (0.05 * S, 0.85 * S)
        w = int(0.03 * S)
        for i in range(5):
            t = i / 4
            d.line([(tl[0] + (tr[0] - tl[0]) * t, tl[1]), (bl[0] + (br[0] - bl[0]) * t, bl[1])], fill=255, width=w)
            yy = t ** 1.5
            d.line([(tl[0] + (bl[0] - tl[0]) * yy, tl[1] + (bl[1] - tl[1]) * yy),
                    (tr[0] + (br[0] - tr[0]) * yy, tr[1] + (br[1] - tr[1]) * yy)], fill=255, width=w)
    out, m = emblem(f, (255, 80, 255))
    return finish(out, m, (255, 255, 255), (255, 120, 255))


def scissors():
    def f(d, S):
        w = int(0.06 * S)
        for sgn in (1, -1):
            cx, cy = 0.25 * S, (0.5 + sgn * 0.17) * S
            r = 0.12 * S
            d.ellipse([cx - r, cy - r, cx + r, cy + r], outline=255, width=w)
            d.polygon([(cx + r * 0.8, cy - sgn * r * 0.5), (0.95 * S, (0.5 - sgn * 0.2) * S),
                       (0.93 * S, (0.5 - sgn * 0.15) * S), (cx + r * 0.9, cy + sgn * r * 0.2)], fill=255)
        d.ellipse([0.46 * S, 0.46 * S, 0.54 * S, 0.54 * S], fill=255)
    out, m = emblem(f, (180, 220, 255))
    out = finish(out, m, (255, 255, 255), (225, 235, 245))
    return out


def skull():
    def f(d, S):
        d.ellipse([0.2 * S, 0.1 * S, 0.8 * S, 0.68 * S], fill=255)
        d.rounded_rectangle([0.32 * S, 0.5 * S, 0.68 * S, 0.86 * S], radius=0.06 * S, fill=255)
    out, m = emblem(f, (160, 255, 60))
    out = finish(out, m, (255, 255, 255), (210, 215, 200))
    d = ImageDraw.Draw(out)
    S = out.size[0]
    for ex in (0.37, 0.63):
        d.ellipse([(ex - 0.1) * S, 0.34 * S, (ex + 0.1) * S, 0.54 * S], fill=(20, 10, 30, 255))
        d.ellipse([(ex - 0.035) * S, 0.42 * S, (ex + 0.035) * S, 0.48 * S], fill=(160, 255, 60, 255))
    d.polygon([(0.5 * S, 0.56 * S), (0.45 * S, 0.66 * S), (0.55 * S, 0.66 * S)], fill=(20, 10, 30, 255))
    for k in range(4):
        xx = 0.38 + k * 0.08
        d.line([(xx * S, 0.74 * S), (xx * S, 0.86 * S)], fill=(20, 10, 30, 255), width=int(0.02 * S))
    return out


def make():
    save_png(fog(), 'fog', (480, 300))
    save_png(ouroboros(), 'Ouroboros-Tirel', (512, 548))
    save_png(mossfen_logo(), 'mossfenlogo', (1000, 674))
    save_png(title(), 'VorpidTitle', (600, 400))
    save_png(help_picture(), 'help', (1280, 800))
    save_png(arrowkeys(), 'arrowkeys', (512, 512))
    save_png(dpad(), 'dpad', (512, 512))
    save_png(credits_picture(), 'VG2', (736, 448))
    save_png(level_complete(), 'LevelComplete', (600, 400))
    for name, fn in (('presents', presents), ('wrapped_present', wrapped_present), ('cloud', cloud),
                     ('contract', lambda: four_arrows(True)), ('expand', lambda: four_arrows(False)),
                     ('scramble', scramble), ('waves', waves), ('perspective', perspective_pic),
                     ('white_scissors', scissors), ('skull', skull)):
        save_png(fn(), name, (256, 256))


if __name__ == '__main__':
    make()
