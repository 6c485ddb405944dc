"""The game's sound effects, each built to sound like its event.

The short ones are 16-bit PCM WAV (the low-latency player takes nothing
else); the long ones, and the scissors, are MP3 like the music.
"""
import os

import numpy as np

import synth as S
from common import AUDIO

SR = S.SR


def n_of(d):
    return int(round(d * SR))


def glide(f0, f1, d, curve='exp'):
    t = np.linspace(0, 1, n_of(d))
    if curve == 'exp':
        return f0 * (f1 / f0) ** t
    return f0 + (f1 - f0) * t


def fit(x, d):
    """Exactly d seconds: pad with silence or cut, with a short fade out."""
    n = n_of(d)
    if len(x) < n:
        x = np.concatenate([x, np.zeros(n - len(x))])
    return S.fade(x[:n], 0.002, 0.03)


# --- WAV effects -----------------------------------------------------------

def foghorn():
    d = 2.3
    n = n_of(d)
    out = np.zeros(n)
    for f, g in ((73.4, 1.0), (110.0, 0.7), (146.8, 0.3)):
        wob = 1 + 0.004 * np.sin(2 * np.pi * 0.8 * np.arange(n) / SR)
        out += g * (0.6 * S.saw(f * wob, n) + 0.4 * S.square(f * wob, n, 0.4))
    out = S.lowpass(out, 600, 4)
    env = S.adsr(n, 0.25, 0.6, 0.85, 0.6, hold=1.6)
    out = S.reverb(out * env, seed=11, size=1.2, mix=0.35)
    return fit(out, d)


def partyhorn():
    d = 1.4
    n = n_of(d)
    t = np.arange(n) / SR
    # the paper tube unrolls: a quick rising squawk, a wobbly hold, a droop
    f = np.interp(t, [0, 0.12, 0.9, 1.2, 1.4], [300, 520, 540, 470, 430])
    f = f * (1 + 0.03 * np.sin(2 * np.pi * 11 * t))
    reed = S.square(f, n, 0.2) + 0.5 * S.saw(f * 2, n)
    buzz = S.bandpass(S.noise(n, 21), 1500, 5000) * 0.25
    x = S.bandpass(reed, 350, 4500) + buzz
    env = S.adsr(n, 0.03, 0.2, 0.8, 0.25, hold=1.1)
    return fit(x * env, d)


def bagpop():
    d = 0.8
    n = n_of(d)
    crack = S.highpass(S.noise(n, 31), 600) * S.decay(n, 0.012)
    thump = S.sine(glide(180, 60, d), n) * S.decay(n, 0.05)
    x = crack + 0.8 * thump
    x = S.reverb(x, seed=12, size=0.6, mix=0.3)
    return fit(x, d)


def octavedrop():
    d = 3.8
    n = n_of(d)
    f = glide(880, 110, d)
    x = 0.6 * S.sine(f, n) + 0.3 * S.tri(f * 1.5, n) + 0.2 * S.square(f * 0.5, n, 0.3)
    x = S.lowpass(x, 3000)
    x = x * S.adsr(n, 0.02, 1.0, 0.7, 1.0, hold=2.6)
    x = S.echo(x, 0.18, 0.45, 6)
    return fit(x, d)


def bad01():
    # wah, wah, wah, waaah: a muted trombone sliding down
    d = 2.1
    out = np.zeros(n_of(d))
    notes = [(0.0, 0.38, 58), (0.42, 0.38, 57), (0.84, 0.38, 56), (1.26, 0.84, 55)]
    for t0, ln, m in notes:
        n = n_of(ln)
        t = np.arange(n) / SR
        f = S.midi_hz(m) * (1 - 0.02 * (t / ln)) * (1 + (0.02 * np.sin(2 * np.pi * 6 * t) if ln > 0.5 else 0))
        x = S.saw(f, n)
        wah = np.interp(t, [0, ln * 0.3, ln], [400, 1800, 500])
        y = S.varying_lowpass(x, wah)
        y *= S.adsr(n, 0.03, 0.2, 0.8, 0.08, hold=ln - 0.06)
        place(out, t0, y)
    return fit(S.reverb(out, seed=13, size=0.5, mix=0.2), d)


def chime(m, ln, bright=1.0, seed=0):
    n = n_of(ln)
    f = S.midi_hz(m)
    x = S.sine(f, n) + 0.4 * S.sine(f * 2, n) * S.decay(n, 0.1) + 0.2 * bright * S.sine(f * 3.01, n) * S.decay(n, 0.05)
    return x * S.decay(n, ln / 3) * np.clip(np.arange(n) / (0.003 * SR), 0, 1)


def place(out, t0, x, g=1.0):
    """Mixes x in at t0 s.  Its edges are faded, so a segment that starts or
    is cut off mid-wave does not step: a step is a click."""
    i = n_of(t0)
    k = min(len(x), len(out) - i)
    if k > 0:
        out[i:i + k] += g * S.fade(x[:k], 0.002, 0.01)


def upbeat():
    d = 1.1
    out = np.zeros(n_of(d))
    for i, m in enumerate((72, 76, 79, 84)):
        n = n_of(0.5)
        f = S.midi_hz(m)
        x = S.lowpass(S.square(f, n, 0.3), 4000) * S.decay(n, 0.12) * 0.5 + chime(m + 12, 0.5) * 0.4
        place(out, i * 0.07, x)
    return fit(S.reverb(out, seed=14, size=0.5, mix=0.2), d)


def combo():
    d = 1.1
    out = np.zeros(n_of(d))
    for i, m in enumerate((84, 88, 91, 96, 100)):
        place(out, i * 0.05, chime(m, 0.7, 1.5), 0.5)
    sparkle = S.highpass(S.noise(n_of(d), 41), 6000) * S.decay(n_of(d), 0.2) * 0.15
    return fit(S.reverb(out + sparkle, seed=15, size=0.7, mix=0.3), d)


def combolost():
    d = 1.5
    n = n_of(d)
    f = glide(520, 90, d)
    x = 0.5 * S.saw(f, n) + 0.5 * S.saw(f * 1.03, n)
    x = S.sweep_lowpass(x, 3000, 300) * S.adsr(n, 0.01, 0.6, 0.6, 0.4, hold=1.0)
    return fit(x, d)


def congrats():
    # a little brass fanfare: da-da-da-daaa on a major chord
    d = 2.5
    out = np.zeros(n_of(d))
    seq = [(0.0, 0.15, 67), (0.17, 0.15, 67), (0.34, 0.15, 67), (0.52, 1.6, 72)]
    for t0, ln, m in seq:
        for iv, g in ((0, 1.0), (4, 0.6), (7, 0.6)):
            if ln < 1 and iv:
                continue
            n = n_of(ln + 0.3)
            f = S.midi_hz(m + iv) * (1 + 0.006 * np.sin(2 * np.pi * 5 * np.arange(n) / SR))
            x = S.lowpass(S.saw(f, n) + 0.5 * S.square(f, n, 0.4), 2500)
            place(out, t0, x * S.adsr(n, 0.03, 0.2, 0.75, 0.3, hold=ln) * g * 0.4)
    place(out, 0.52, S.crash(d, 42), 0.08)
    return fit(S.reverb(out, seed=16, size=0.9, mix=0.3), d)


def warp():
    d = 4.9
    n = n_of(d)
    t = np.arange(n) / SR
    f = glide(80, 1600, d)
    x = S.saw(f, n) * 0.4 + S.saw(f * 1.5 * (1 + 0.01 * np.sin(2 * np.pi * 0.5 * t)), n) * 0.3
    x = S.sweep_lowpass(x, 300, 8000)
    whoosh = S.sweep_lowpass(S.noise(n, 51), 400, 9000) * 0.5
    trem = 0.6 + 0.4 * np.sin(2 * np.pi * np.cumsum(glide(4, 22, d)) / SR)
    y = (x + whoosh) * trem * S.adsr(n, 0.5, 1, 1, 0.7, hold=4.1)
    return fit(S.echo(y, 0.11, 0.4, 5), d)


def bump():
    d = 1.0
    n = n_of(d)
    f = glide(220, 70, 0.3)
    x = np.zeros(n)
    k = len(f)
    place(x, 0, S.sine(f, k) * S.decay(k, 0.08) + S.lowpass(S.noise(k, 61), 800) * S.decay(k, 0.015) * 0.5)
    # a small spring wobble after the thud
    m = n_of(0.6)
    w = S.sine(160 * (1 + 0.15 * np.sin(2 * np.pi * 18 * np.arange(m) / SR)), m) * S.decay(m, 0.12) * 0.3
    place(x, 0.04, w)
    return fit(x, d)


def metal(rise):
    d = 1.6
    n = n_of(d)
    # inharmonic partials of a struck steel plate
    base = 320.0
    clang = np.zeros(n)
    for r, g, tau in ((1.0, 1.0, 0.5), (2.76, 0.6, 0.35), (5.4, 0.4, 0.25), (8.93, 0.25, 0.15), (13.3, 0.15, 0.1)):
        clang += g * S.sine(base * r, n) * S.decay(n, tau)
    clang += S.highpass(S.noise(n, 71), 3000) * S.decay(n, 0.02) * 0.6
    f = glide(150, 900, d) if rise else glide(900, 150, d)
    sweep = (S.square(f, n, 0.25) * 0.35 + S.saw(f * 1.01, n) * 0.25)
    sweep = S.lowpass(sweep, 3500) * S.adsr(n, 0.05, 0.5, 0.8, 0.4, hold=1.2)
    x = clang * 0.6 + sweep
    if not rise:
        x = np.concatenate([np.zeros(n_of(0.05)), x])[:n]
    return fit(S.reverb(x, seed=17, size=0.8, mix=0.3), d)


def crash_fx():
    """The armoured snake smashes a spinach: a heavy hit, the crack of the
    stalks breaking and bits raining down; no cymbal hiss over it."""
    d = 1.1
    n = n_of(d)
    out = np.zeros(n)
    # the hit: a body that drops in pitch, with a few short inharmonic knocks
    k = n_of(0.45)
    hit = S.sine(glide(150, 48, 0.45), k) * S.decay(k, 0.09)
    for f, g, tau in ((240, 0.5, 0.05), (415, 0.35, 0.035), (730, 0.25, 0.025), (1180, 0.15, 0.018)):
        hit += g * S.sine(f, k) * S.decay(k, tau)
    place(out, 0, hit, 0.5)
    # the crack: a burst of mid-band noise, loudest at its start
    k = n_of(0.3)
    place(out, 0, S.bandpass(S.noise(k, 81), 500, 5000) * S.decay(k, 0.05), 1.8)
    # debris: short crunchy grains, thinning out and getting quieter
    rng = np.random.default_rng(83)
    t, g = 0.02, 1.2
    while t < 0.7:
        k = n_of(rng.uniform(0.008, 0.025))
        lo = rng.uniform(600, 1800)
        grain = S.bandpass(S.noise(k, int(t * 1e4)), lo, lo * 2.5) * S.decay(k, k / SR / 3)
        place(out, t, grain, g * rng.uniform(0.4, 1.0))
        t += rng.uniform(0.01, 0.03) + t * 0.08
        g *= 0.9
    return fit(np.tanh(out * 1.3), d)


def mysbox():
    d = 1.0
    out = np.zeros(n_of(d))
    place(out, 0.0, chime(88, 0.4, 1.2), 0.6)
    place(out, 0.08, chime(95, 0.8, 1.2), 0.6)
    return fit(S.reverb(out, seed=18, size=0.6, mix=0.25), d)


def mysboxspec():
    d = 1.2
    out = np.zeros(n_of(d))
    for i, m in enumerate((79, 83, 86, 91, 95, 98)):
        place(out, i * 0.06, chime(m, 0.6, 1.3), 0.45)
    place(out, 0.45, chime(103, 0.7, 1.0), 0.35)
    return fit(S.reverb(out, seed=19, size=0.8, mix=0.3), d)


def swoosh(d, up, seed):
    n = n_of(d)
    nz = S.noise(n, seed)
    x = S.sweep_lowpass(nz, 200 if up else 6000, 6000 if up else 200)
    f = glide(200, 1200, d) if up else glide(1200, 200, d)
    tone = S.sine(f, n) * 0.25 + S.tri(f * 0.5, n) * 0.15
    env = np.sin(np.pi * np.linspace(0, 1, n)) ** 1.5
    stereo_lfo = 0.5 + 0.5 * np.sin(2 * np.pi * 1.5 * np.arange(n) / SR)
    return (x * 0.7 + tone) * env * (0.7 + 0.3 * stereo_lfo)


def perspective():
    return fit(S.echo(swoosh(2.0, True, 91), 0.12, 0.3, 3), 2.0)


def perspecclose():
    return fit(S.echo(swoosh(3.0, False, 92), 0.15, 0.35, 4), 3.0)


def boing(up, d=2.0):
    n = n_of(d)
    f = glide(110, 880, d) if up else glide(880, 110, d)
    wob = 1 + 0.05 * np.sin(2 * np.pi * 7 * np.arange(n) / SR)
    x = S.square(f * wob, n, 0.35) * 0.5 + S.sine(f * 0.5, n) * 0.5
    x = S.lowpass(x, 2500) * S.adsr(n, 0.02, 0.5, 0.8, 0.4, hold=d - 0.35)
    return fit(x, d)


# --- MP3 effects -----------------------------------------------------------

def funny():
    """Nightmare: a wonky fairground waltz, out of tune and slowing down."""
    d = 19.6
    out = np.zeros(n_of(d))
    beat = 0.42
    mel = [69, 72, 76, 75, 76, 72, 71, 74, 77, 76, 77, 74, 69, 72, 76, 81, 80, 76, 75, 71, 68, 69, 0, 0]
    bass = [45, 40, 40, 52, 47, 47, 45, 40, 40, 44, 40, 40]
    t = 0.0
    i = 0
    while t < d - 0.5:
        bar_pos = i % 3
        m = mel[i % len(mel)]
        stretch = 1 + 0.25 * (t / d) ** 2
        if m:
            n = n_of(beat * 1.5)
            detune = 1 + 0.015 * np.sin(i * 1.7)
            f = S.midi_hz(m) * detune * (1 + 0.01 * np.sin(2 * np.pi * 6 * np.arange(n) / SR))
            x = (S.square(f, n, 0.3) * 0.4 + S.tri(f * 2, n) * 0.3) * S.decay(n, 0.35)
            place(out, t, S.lowpass(x, 3000), 0.5)
        b = bass[(i // 3 * 3 + bar_pos) % len(bass)] if bar_pos == 0 else bass[(i // 3) % len(bass)] + 12
        n = n_of(beat)
        bx = S.lowpass(S.square(S.midi_hz(b), n, 0.5), 900) * S.decay(n, 0.12)
        place(out, t, bx, 0.45 if bar_pos == 0 else 0.25)
        if bar_pos != 0:
            place(out, t, S.hat(0.08, 200 + i, 0.03), 0.2)
        t += beat * stretch
        i += 1
    # a cackling laugh now and then: quick falling squeaks
    for t0 in (4.5, 11.0, 16.5):
        for k in range(5):
            n = n_of(0.09)
            f = glide(1400 - k * 120, 900 - k * 100, 0.09)
            place(out, t0 + k * 0.12, S.bandpass(S.saw(f, n), 500, 4000) * np.hanning(n), 0.35)
    return fit(S.reverb(out, seed=20, size=1.2, mix=0.25), d)


def spooky():
    """Fog: a wavering theremin over a low drone and wind."""
    d = 27.6
    n = n_of(d)
    t = np.arange(n) / SR
    wind = S.sweep_lowpass(S.noise(n, 101), 300, 900, 128) * (0.5 + 0.5 * np.sin(2 * np.pi * 0.07 * t)) * 0.6
    drone = (S.saw(55 * (1 + 0.003 * np.sin(2 * np.pi * 0.1 * t)), n) + S.saw(82.4 * 1.002, n)) * 0.2
    drone = S.lowpass(drone, 300)
    pts_t = np.arange(0, d + 1.8, 1.8)
    notes = np.array([69, 72, 71, 68, 69, 76, 75, 72, 74, 71, 69, 68, 64, 65, 69, 72, 71, 64][:len(pts_t)], float)
    pitch = np.interp(t, pts_t[:len(notes)], notes[:len(pts_t)])
    f = S.midi_hz(pitch) * (1 + 0.02 * np.sin(2 * np.pi * 5.5 * t))
    theremin = S.sine(f, n) * 0.35 + S.sine(f * 2, n) * 0.05
    swell = 0.55 + 0.45 * np.sin(2 * np.pi * t / 3.6) ** 2
    x = wind + drone + theremin * swell
    x *= np.clip(t / 1.5, 0, 1)
    return fit(S.reverb(x, seed=21, size=2.0, mix=0.4), d)


def scissors():
    d = 0.9
    out = np.zeros(n_of(d))
    for t0 in (0.05, 0.42):
        n = n_of(0.18)
        scrape = S.bandpass(S.noise(n, int(t0 * 100)), 2500, 9000) * np.linspace(0.3, 1, n) ** 2
        place(out, t0, scrape, 0.4)
        n2 = n_of(0.08)
        snip = S.highpass(S.noise(n2, 300 + int(t0 * 10)), 4000) * S.decay(n2, 0.008)
        ring = S.sine(4200, n2) * S.decay(n2, 0.02) * 0.3
        place(out, t0 + 0.18, snip + ring, 0.9)
    return fit(out, d)


def wavy(d, inward):
    n = n_of(d)
    t = np.arange(n) / SR
    depth = np.clip(t / 2.0, 0, 1) if inward else np.clip(1 - t / d, 0, 1)
    lfo = np.sin(2 * np.pi * 0.7 * t) * 0.6 * depth
    chord = (57, 60, 64, 67) if inward else (57, 60, 64, 69)
    x = np.zeros(n)
    for i, m in enumerate(chord):
        f = S.midi_hz(m + lfo * (1 + i * 0.2))
        x += S.saw(f, n) * 0.25 + S.sine(f * 0.5, n) * 0.2
    x = S.sweep_lowpass(x, 500, 2500) if inward else S.sweep_lowpass(x, 2500, 400)
    trem = 0.7 + 0.3 * np.sin(2 * np.pi * 3.0 * t)
    x = x * trem * S.adsr(n, 0.6 if inward else 0.02, 1, 1, 1.0, hold=d - 1.0)
    return fit(S.echo(x, 0.3, 0.4, 4), d)


def nyah():
    """The playground taunt, nyah-nyah, on a nasal buzzing synth."""
    d = 7.4
    out = np.zeros(n_of(d))
    phrase = [(0.0, 0.3, 79), (0.32, 0.2, 76), (0.54, 0.2, 81), (0.76, 0.3, 79), (1.08, 0.42, 76)]
    for rep, t_base in enumerate((0.1, 1.9, 3.7, 5.5)):
        shift = [0, 2, 4, 5][rep]
        for t0, ln, m in phrase:
            n = n_of(ln + 0.05)
            f = S.midi_hz(m + shift - 12) * (1 + 0.02 * np.sin(2 * np.pi * 7 * np.arange(n) / SR))
            x = S.square(f, n, 0.12) * 0.5 + S.saw(f * 1.005, n) * 0.3
            # vowel-ish formant: "nya"
            x = S.bandpass(x, 600, 2600) * S.adsr(n, 0.04, 0.1, 0.8, 0.06, hold=ln)
            place(out, t_base + t0, x, 0.7)
        place(out, t_base + 1.55, S.snare(0.2, 400 + rep), 0.3)
    return fit(out, d)


WAVS = {
    'SEFoghorn': foghorn, 'SEpartyhorn': partyhorn, 'SEbagpop': bagpop, 'SEoctavedrop': octavedrop,
    'SEBad01': bad01, 'SEupbeat': upbeat, 'SEcombo': combo, 'SEcomboLost': combolost,
    'SEcongrats': congrats, 'SEwarp': warp, 'SEbump': bump,
    'SEMetalUp': lambda: metal(True), 'SEMetalDown': lambda: metal(False), 'SECrash': crash_fx,
    'SEMysbox': mysbox, 'SEMysboxSpec': mysboxspec, 'SEperspective': perspective,
    'SEperspecClose': perspecclose, 'SEexpand': lambda: boing(True), 'SEcontract': lambda: boing(False),
}

MP3S = {
    'SEfunny': funny, 'SEspooky': spooky, 'SEScissors': scissors,
    'SEwavyIn': lambda: wavy(8.7, True), 'SEwavyOut': lambda: wavy(2.1, False), 'SEnyah': nyah,
}


def make():
    os.makedirs(AUDIO, exist_ok=True)
    # Every effect at one loudness, so the effects volume means the same for
    # each and none drowns the others.
    for name, fn in WAVS.items():
        S.write_wav(os.path.join(AUDIO, name + '.wav'), S.to_loudness(fn()))
    for name, fn in MP3S.items():
        S.write_mp3(os.path.join(AUDIO, name + '.mp3'), S.to_loudness(fn()), bitrate=96)


if __name__ == '__main__':
    make()
