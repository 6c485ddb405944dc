"""Write host/assets.qrc from what is under res/gfx, res/audio and
res/Backgrounds, so a new asset cannot be forgotten in the resource list."""
import os
from xml.sax.saxutils import escape

from common import RES, ROOT

DIRS = ('gfx', 'audio', 'Backgrounds')


def make():
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/res">']
    for sub in DIRS:
        for name in sorted(os.listdir(os.path.join(RES, sub))):
            rel = sub + '/' + name
            lines.append('    <file alias="%s">../res/%s</file>' % (escape(rel, {'"': '&quot;'}), escape(rel)))
    lines += ['</qresource>', '</RCC>', '']
    with open(os.path.join(ROOT, 'host', 'assets.qrc'), 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines))


if __name__ == '__main__':
    make()
