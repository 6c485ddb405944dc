"""Prints what the ear would notice about every sound the game links: its
loudness, peak, the worst waveform step (a click), its spectral centroid and
how its energy splits across the bands that laptop speakers can and cannot
play.  A listening aid for the generators; tests/assets checks the same
figures on the compiled-in files.

    /usr/bin/python3 tools/assets/measure.py [FILE...]
"""
import glob
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np
from scipy import signal
from scipy.ndimage import maximum_filter1d

import synth as S
from common import AUDIO

STEP_FLOOR = 0.003    # second differences below this are inaudible anyway
STEP_REACH = 441      # 10 ms each side: what a step is compared with


def read(path):
    """Samples as (n, channels) floats; MP3s decoded by lame, which honours
    the encoder delay and padding that it wrote into the file."""
    if path.endswith('.mp3'):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, 'decoded.wav')
            subprocess.run(['lame', '--quiet', '--decode', path, out], check=True)
            return read(out)
    with wave.open(path) as w:
        pcm = np.frombuffer(w.readframes(w.getnframes()), '<i2')
        return pcm.reshape(-1, w.getnchannels()) / 32768.0


def step_ratio(mono, circular=False):
    """Worst ratio of a sample's second difference to the largest one within
    10 ms either side (the nearest 3 samples left out), where the step is big
    enough to hear.  A step or kink in an otherwise smooth wave stands out
    many times over; the edges of a square wave, noise and the sharp onset
    of a hit have neighbours as sharp as themselves.  The sound starts and
    ends in silence, unless it loops."""
    pad = (mono[-2:], mono[:2]) if circular else (np.zeros(2), np.zeros(2))
    x = np.concatenate([pad[0], mono, pad[1]])
    d = np.abs(x[2:] - 2 * x[1:-1] + x[:-2])
    gap, w = 3, STEP_REACH - 3
    before = np.zeros_like(d)
    after = np.zeros_like(d)
    before[gap + 1:] = maximum_filter1d(d, w, origin=(w - 1) // 2, mode='constant')[:-(gap + 1)]
    after[:-(gap + 1)] = maximum_filter1d(d, w, origin=-(w // 2), mode='constant')[gap + 1:]
    ratio = d / (np.maximum(before, after) + 1e-12)
    ratio[d < STEP_FLOOR] = 0
    worst = int(np.argmax(ratio))
    return ratio[worst], max(0, worst - 1) / S.SR


def band_shares(mono):
    """Share of the energy below 60 Hz, below 250 Hz, in 1-6 kHz, above 2 kHz
    and above 4 kHz, the loudest frequency and the spectral centroid."""
    f, p = signal.welch(mono, S.SR, nperseg=8192)
    total = p.sum()
    share = lambda lo, hi: p[(f >= lo) & (f < hi)].sum() / total
    return {
        '<60': share(0, 60), '<250': share(0, 250), '1-6k': share(1000, 6000),
        '>2k': share(2000, S.SR), '>4k': share(4000, S.SR),
        'peak Hz': f[np.argmax(p)], 'centroid': (f * p).sum() / total,
    }


def main(paths):
    print('%-18s %7s %6s %10s %8s %6s %6s %6s %6s %6s %7s' % (
        'file', 'LUFS', 'peak', 'step', 'centroid', '<60', '<250', '1-6k', '>2k', '>4k', 'peak Hz'))
    for path in paths:
        x = read(path)
        mono = x.mean(axis=1)
        ratio, at = step_ratio(mono, circular='Road Trip' in path)
        b = band_shares(mono)
        print('%-18s %7.2f %6.3f %4.1f@%5.2f %8.0f %6.3f %6.3f %6.3f %6.3f %6.3f %7.0f' % (
            os.path.basename(path)[:18], S.loudness(x), np.abs(x).max(), ratio, at, b['centroid'],
            b['<60'], b['<250'], b['1-6k'], b['>2k'], b['>4k'], b['peak Hz']))


if __name__ == '__main__':
    main(sys.argv[1:] or sorted(glob.glob(os.path.join(AUDIO, '*'))))
