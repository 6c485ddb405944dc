"""Contact sheet: every sprite at cell size over several level backgrounds.

Written to tools/assets/out/ (ignored by git) so the art can be judged the
way a player sees it, small and over busy ground.
"""
import glob
import os

from PIL import Image, ImageDraw

from common import BACKGROUNDS, GFX, OUT, blank, font

SPRITES = ['body1', 'face1', 'super_body', 'super_head', 'toxicwaste1', 'toxicwaste6',
           'chocolates', 'cake', 'spinach2', 'Wormhole', 'mystery', 'mysval', 'atom',
           'smallToxic', 'XO Deathsmoke', 'pause', 'arrow1', 'arrow2', 'arrow3', 'arrow4',
           'presents', 'wrapped_present', 'cloud', 'contract', 'expand', 'scramble',
           'waves', 'perspective', 'white_scissors', 'skull']


def closed(im, cell):
    """A wormhole as it waits on the field: half a cell across, half opaque."""
    half = im.resize((cell // 2, cell // 2), Image.LANCZOS)
    half.putalpha(half.split()[3].point(lambda a: a // 2))
    out = blank(cell, cell)
    out.alpha_composite(half, (cell // 4, cell // 4))
    return out


def load(name):
    p = os.path.join(GFX, name + '.png')
    return Image.open(p).convert('RGBA') if os.path.exists(p) else None


def grounds():
    out = [Image.new('RGBA', (960, 540), (80, 0, 0, 255))]
    for k in (1, 4, 9, 14, 19, 23, 28):
        p = os.path.join(BACKGROUNDS, 'Background-(%d).gif' % k)
        if os.path.exists(p):
            out.append(Image.open(p).convert('RGBA'))
    return out


def snake_row(cell, ground, x, y, rot=0, super_=False):
    body, face = load('body1'), load('face1')
    sb, sh = load('super_body'), load('super_head')
    for i in range(5):
        px = x + (4 - i) * cell
        seg = body.resize((cell, cell), Image.LANCZOS)
        ground.alpha_composite(seg, (px, y))
        if super_:
            ground.alpha_composite((sh if i == 0 else sb).resize((cell, cell), Image.LANCZOS), (px, y))
        if i == 0:
            ground.alpha_composite(face.resize((cell, cell), Image.LANCZOS).rotate(rot), (px, y))


def make():
    os.makedirs(OUT, exist_ok=True)
    imgs = [(n, load(n)) for n in SPRITES]
    imgs = [(n, i) for n, i in imgs if i is not None]
    tiles = []
    for g in grounds():
        for cell in (40, 64, 90):
            t = g.copy()
            x, y = 10, 10
            snake_row(cell, t, x, y)
            snake_row(cell, t, x + cell * 6, y, super_=True)
            y += cell + 10
            x = 10
            for n, im in imgs:
                if x + cell > t.width:
                    x = 10
                    y += cell + 10
                if y + cell > t.height:
                    break
                t.alpha_composite(im.resize((cell, cell), Image.LANCZOS), (x, y))
                x += cell + 8
                if n == 'Wormhole':
                    t.alpha_composite(closed(im, cell), (x, y))
                    x += cell + 8
            tiles.append(t)
    cols = 3
    rows = (len(tiles) + cols - 1) // cols
    sheet = Image.new('RGBA', (cols * 960, rows * 540), (0, 0, 0, 255))
    for i, t in enumerate(tiles):
        sheet.paste(t, ((i % cols) * 960, (i // cols) * 540))
    sheet = sheet.convert('RGB')
    sheet.save(os.path.join(OUT, 'contact-sheet.png'))
    # backgrounds overview with the status text colours on top
    bgs = sorted(glob.glob(os.path.join(BACKGROUNDS, 'Background-(*).gif')),
                 key=lambda p: int(p.split('(')[1].split(')')[0]))
    if bgs:
        th = Image.new('RGB', (6 * 320, 5 * 180), (0, 0, 0))
        f = font(14)
        for i, p in enumerate(bgs):
            im = Image.open(p).convert('RGB').resize((320, 180), Image.LANCZOS)
            d = ImageDraw.Draw(im)
            d.text((6, 4), 'Level %d' % (i + 1), font=f, fill=(0xD7, 0xFA, 0x3F))
            d.text((130, 4), '12345', font=f, fill=(255, 165, 0))
            d.text((230, 4), 'Cans Left: *7', font=f, fill=(144, 238, 144))
            th.paste(im, ((i % 6) * 320, (i // 6) * 180))
        th.save(os.path.join(OUT, 'backgrounds.png'))


if __name__ == '__main__':
    make()
