""""Road Trip": the looping background track.

40 bars of 4/4 in A minor at 110.3 bpm, exactly 87.0 s.  Everything is
mixed onto a circular timeline, so echoes and cymbal tails that run past
the last bar land on the first one and the loop has no seam.  The tempo
is moderate and the drums sparse enough that the track still grooves when
later levels play it up to twice as fast.
"""
import functools
import os

import numpy as np

import synth as S
from common import AUDIO

BARS = 40
LENGTH = 87.0
BAR = LENGTH / BARS
STEP = BAR / 16          # one sixteenth
N = int(round(LENGTH * S.SR))

CHORDS = {
    'Am': (45, (57, 60, 64)), 'F': (41, (57, 60, 65)), 'C': (48, (55, 60, 64)),
    'G': (43, (55, 59, 62)), 'Dm': (38, (57, 62, 65)), 'E': (40, (56, 59, 64)),
}
P1 = ['Am', 'F', 'C', 'G'] * 2
P2 = ['F', 'G', 'Am', 'Am', 'F', 'G', 'E', 'E']
PROG = P1 + P1 + P2 + P1 + P1

# melody phrases: (bar, start sixteenth, length in sixteenths, midi note)
MEL_A = [
    (0, 0, 4, 76), (0, 4, 2, 74), (0, 6, 2, 72), (0, 8, 4, 69), (0, 12, 2, 72), (0, 14, 2, 76),
    (1, 0, 6, 77), (1, 6, 2, 76), (1, 8, 4, 72), (1, 12, 4, 69),
    (2, 0, 4, 79), (2, 4, 2, 76), (2, 6, 2, 72), (2, 8, 2, 67), (2, 10, 2, 72), (2, 12, 4, 76),
    (3, 0, 6, 74), (3, 6, 2, 71), (3, 8, 4, 67), (3, 12, 2, 71), (3, 14, 2, 74),
    (4, 0, 4, 76), (4, 4, 2, 74), (4, 6, 2, 72), (4, 8, 4, 69), (4, 12, 2, 72), (4, 14, 2, 76),
    (5, 0, 6, 77), (5, 6, 2, 76), (5, 8, 4, 72), (5, 12, 4, 81),
    (6, 0, 4, 79), (6, 4, 2, 76), (6, 6, 2, 79), (6, 8, 4, 84), (6, 12, 4, 79),
    (7, 0, 4, 74), (7, 4, 4, 76), (7, 8, 8, 79),
]
MEL_B = [
    (0, 0, 4, 81), (0, 4, 4, 79), (0, 8, 4, 77), (0, 12, 4, 76),
    (1, 0, 4, 74), (1, 4, 4, 76), (1, 8, 8, 79),
    (2, 0, 6, 81), (2, 6, 2, 79), (2, 8, 8, 76),
    (3, 0, 4, 72), (3, 4, 4, 74), (3, 8, 8, 76),
    (4, 0, 4, 81), (4, 4, 4, 84), (4, 8, 4, 81), (4, 12, 4, 77),
    (5, 0, 4, 79), (5, 4, 4, 83), (5, 8, 8, 86),
    (6, 0, 8, 80), (6, 8, 8, 83),
    (7, 0, 6, 76), (7, 6, 2, 80), (7, 8, 8, 83),
]
MEL_C = [
    (0, 0, 12, 81), (0, 12, 4, 79), (1, 0, 16, 77), (2, 0, 8, 76), (2, 8, 8, 79), (3, 0, 16, 74),
    (4, 0, 12, 72), (4, 12, 4, 71), (5, 0, 16, 69), (6, 0, 8, 67), (6, 8, 8, 72), (7, 0, 8, 71), (7, 8, 8, 74),
]


@functools.lru_cache(maxsize=None)
def lead_note(m, steps):
    dur = steps * STEP
    n = int((dur + 0.25) * S.SR)
    t = np.arange(n) / S.SR
    vib = 1 + 0.012 * np.sin(2 * np.pi * 5.5 * t) * np.clip((t - 0.15) / 0.2, 0, 1)
    f = S.midi_hz(m) * vib
    x = 0.5 * S.saw(f * 1.004, n) + 0.5 * S.saw(f * 0.996, n) + 0.3 * S.square(f * 0.5, n, 0.3)
    x = S.lowpass(x, 7000)
    return x * S.adsr(n, 0.012, 0.18, 0.65, 0.2, hold=dur * 0.92)


@functools.lru_cache(maxsize=None)
def bass_note(m):
    dur = STEP * 2
    n = int((dur + 0.05) * S.SR)
    f = S.midi_hz(m)
    x = 0.6 * S.square(f, n, 0.5) + 0.5 * S.saw(f, n)
    x = S.lowpass(x, 1200) + 0.3 * S.sine(f, n)
    return x * S.adsr(n, 0.004, 0.12, 0.55, 0.05, hold=dur * 0.85)


@functools.lru_cache(maxsize=None)
def arp_note(m):
    n = int(0.3 * S.SR)
    x = S.square(S.midi_hz(m), n, 0.25)
    return S.lowpass(x, 6000) * S.decay(n, 0.07)


@functools.lru_cache(maxsize=None)
def pad_chord(notes):
    dur = BAR
    n = int((dur + 0.6) * S.SR)
    x = np.zeros(n)
    for m in notes:
        f = S.midi_hz(m)
        for det in (0.994, 1.0, 1.006):
            x += S.saw(f * det, n)
    x = S.lowpass(x, 1400)
    return x * S.adsr(n, 0.35, 0.5, 0.8, 0.6, hold=dur) / 9.0


class Bus:
    """One mixer channel on the circular timeline, with its own stereo pan."""

    def __init__(self, pan=0.0):
        self.x = np.zeros(N)
        self.pan = pan

    def add(self, t, sig, gain=1.0):
        # faded edges: a note cut off mid-wave would click
        sig = S.fade(sig, 0.001, 0.01)
        i = int(round(t * S.SR)) % N
        n = len(sig)
        end = i + n
        if end <= N:
            self.x[i:end] += gain * sig
        else:
            k = N - i
            self.x[i:] += gain * sig[:k]
            rest = sig[k:]
            while len(rest):
                m = min(len(rest), N)
                self.x[:m] += gain * rest[:m]
                rest = rest[m:]

    def stereo(self):
        l = np.cos((self.pan + 1) * np.pi / 4)
        r = np.sin((self.pan + 1) * np.pi / 4)
        return np.stack([self.x * l, self.x * r], axis=1) * np.sqrt(2)


def section(bar):
    return bar // 8


def render():
    drums, bass, lead, harm, arp_l, arp_r, pad = (Bus(0), Bus(0), Bus(0.05), Bus(-0.3), Bus(-0.5), Bus(0.5), Bus(0))
    K, SN, HC, HO, CR, SH = S.kick(), S.snare(), S.hat(), S.hat(0.3, 6, 0.09), S.crash(), S.shaker()
    for bar in range(BARS):
        t0 = bar * BAR
        sec = section(bar)
        root, tones = CHORDS[PROG[bar]]
        half_time = sec == 4
        # drums
        if bar % 8 == 0:
            drums.add(t0, CR, 0.35)
        for beat in range(4):
            tb = t0 + beat * 4 * STEP
            if not half_time or beat in (0, 2):
                drums.add(tb, K, 0.45)
            if (beat in (1, 3) and not half_time) or (half_time and beat == 2):
                drums.add(tb, SN, 0.45)
        for s in range(16):
            if s % 2 == 1:
                drums.add(t0 + s * STEP, HC, 0.18)
            elif not half_time and s % 4 == 2:
                drums.add(t0 + s * STEP, HC, 0.08)
        for s in range(0 if half_time else 16):
            drums.add(t0 + s * STEP, SH, 0.16 if s % 4 == 2 else 0.08)
        if bar % 4 == 3 and not half_time:
            drums.add(t0 + 14 * STEP, HO, 0.15)
        if bar == BARS - 1:
            # fill back into the top of the loop
            for s in range(8, 16):
                drums.add(t0 + s * STEP, SN, 0.25 + 0.04 * (s - 8))
        # bass: driving eighths with an octave kick on the offbeats
        pattern = [0, 0, 12, 0, 0, 12, 0, 7]
        for e, iv in enumerate(pattern):
            if half_time and e % 2 == 1:
                continue
            bass.add(t0 + e * 2 * STEP, bass_note(root + iv), 0.36)
        # arpeggio
        seq = [tones[0], tones[1], tones[2], tones[0] + 12, tones[2], tones[1], tones[0] + 12, tones[2] + 12]
        for s in range(16):
            m = seq[s % 8] + 12
            (arp_l if s % 2 == 0 else arp_r).add(t0 + s * STEP, arp_note(m), 0.2 if sec != 2 else 0.14)
        # pad from the second section on
        if sec >= 1:
            pad.add(t0, pad_chord(tones), 0.55 if sec in (2, 4) else 0.35)
    melodies = {1: MEL_A, 2: MEL_B, 3: MEL_A, 4: MEL_C}
    for sec, mel in melodies.items():
        for b, s, ln, m in mel:
            t = (sec * 8 + b) * BAR + s * STEP
            up = 12 if sec == 3 and m < 76 else 0
            lead.add(t, lead_note(m + up, ln), 0.45)
            if sec == 3:
                harm.add(t, lead_note(m + up - 5 if m % 12 in (0, 5, 7) else m + up - 3, ln), 0.13)
    # echoes wrap round the loop too
    lead.x = S.echo(lead.x, 3 * STEP, 0.3, 3, circular=True)
    harm.x = S.echo(harm.x, 3 * STEP, 0.3, 3, circular=True)
    mixdown = sum(b.stereo() for b in (drums, bass, lead, harm, arp_l, arp_r, pad))
    # Below 40 Hz laptops play nothing but rattle.  The filter starts from the
    # loop's last second, which is what it follows when the track repeats.
    pre = S.SR
    mixdown = S.highpass(np.concatenate([mixdown[-pre:], mixdown]), 40, order=4, axis=0)[pre:]
    return S.to_loudness(mixdown)


def make():
    os.makedirs(AUDIO, exist_ok=True)
    x = render()
    S.write_mp3(os.path.join(AUDIO, 'Road Trip.mp3'), x, channels=2, bitrate=128)


if __name__ == '__main__':
    make()
