"""A tiny deterministic synthesiser: oscillators, envelopes, filters, drums.

Sample rate is fixed at 44.1 kHz.  Every random source takes a seed so the
generated audio is byte-for-byte repeatable.
"""
import functools
import subprocess
import wave

import numpy as np
from scipy import signal

SR = 44100


def times(dur):
    return np.arange(int(round(dur * SR))) / SR


def midi_hz(m):
    return 440.0 * 2 ** ((np.asarray(m, np.float64) - 69) / 12.0)


def phase_of(freq, n):
    f = np.broadcast_to(np.asarray(freq, np.float64), (n,))
    return np.cumsum(f) / SR


def _blep(t, dt):
    out = np.zeros_like(t)
    a = t < dt
    x = t[a] / dt[a] if np.ndim(dt) else t[a] / dt
    out[a] = 2 * x - x * x - 1
    b = t > 1 - dt
    x = (t[b] - 1) / (dt[b] if np.ndim(dt) else dt)
    out[b] = x * x + 2 * x + 1
    return out


def saw(freq, n):
    ph = phase_of(freq, n)
    t = np.mod(ph, 1.0)
    dt = np.broadcast_to(np.asarray(freq, np.float64), (n,)) / SR
    return 2 * t - 1 - _blep(t, dt)


def square(freq, n, duty=0.5):
    ph = phase_of(freq, n)
    dt = np.broadcast_to(np.asarray(freq, np.float64), (n,)) / SR
    t1 = np.mod(ph, 1.0)
    t2 = np.mod(ph + (1 - duty), 1.0)
    s1 = 2 * t1 - 1 - _blep(t1, dt)
    s2 = 2 * t2 - 1 - _blep(t2, dt)
    return (s1 - s2) * 0.5


def sine(freq, n):
    return np.sin(2 * np.pi * phase_of(freq, n))


def tri(freq, n):
    t = np.mod(phase_of(freq, n), 1.0)
    return 4 * np.abs(t - 0.5) - 1


def noise(n, seed):
    return np.random.default_rng(seed).uniform(-1, 1, n)


def adsr(n, a=0.01, d=0.1, s=0.7, r=0.1, hold=None):
    """Envelope of n samples; the note is held for `hold` s, then released."""
    t = np.arange(n) / SR
    hold = (n / SR - r) if hold is None else hold
    env = np.where(t < a, t / max(a, 1e-6), s + (1 - s) * np.exp(-(t - a) / max(d, 1e-6)))
    level_at_release = np.interp(hold, t, env) if n else 0
    rel = t >= hold
    env[rel] = level_at_release * np.exp(-(t[rel] - hold) / max(r / 4, 1e-6))
    return env


def decay(n, tau):
    return np.exp(-np.arange(n) / SR / tau)


def fade(x, fin=0.005, fout=0.02):
    """Fades in and out along half a cosine: a straight ramp would leave a
    kink at each of its ends, and a kink clicks too."""
    x = x.copy()
    a, b = min(int(fin * SR), len(x) // 2), min(int(fout * SR), len(x) // 2)
    if a:
        x[:a] *= 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, a))
    if b:
        x[-b:] *= 0.5 + 0.5 * np.cos(np.linspace(0, np.pi, b))
    return x


@functools.lru_cache(maxsize=None)
def _sos(kind, f, order=2, f2=None):
    if kind == 'bandpass':
        return signal.butter(order, [f / (SR / 2), f2 / (SR / 2)], btype='band', output='sos')
    return signal.butter(order, min(f, SR / 2 - 100) / (SR / 2), btype=kind, output='sos')


def lowpass(x, f, order=2):
    return signal.sosfilt(_sos('low', float(f), order), x)


def highpass(x, f, order=2, axis=-1):
    return signal.sosfilt(_sos('high', float(f), order), x, axis=axis)


def bandpass(x, f1, f2, order=2):
    return signal.sosfilt(_sos('bandpass', float(f1), order, float(f2)), x)


def sweep_lowpass(x, f_start, f_end, blocks=64):
    """A moving low-pass, done block by block with carried filter state."""
    out = np.zeros_like(x)
    edges = np.linspace(0, len(x), blocks + 1).astype(int)
    zi = None
    for i in range(blocks):
        f = f_start * (f_end / f_start) ** (i / max(1, blocks - 1))
        sos = signal.butter(2, min(f, SR / 2 - 200) / (SR / 2), output='sos')
        if zi is None:
            zi = np.zeros((sos.shape[0], 2))
        out[edges[i]:edges[i + 1]], zi = signal.sosfilt(sos, x[edges[i]:edges[i + 1]], zi=zi)
    return out


def varying_lowpass(x, cutoff, block=512):
    """Low-pass whose cutoff follows an array (one value per sample), with
    the filter state carried across blocks so the changes do not click."""
    out = np.zeros_like(x)
    zi = np.zeros((1, 2))
    for k in range(0, len(x), block):
        f = float(np.clip(cutoff[min(k, len(cutoff) - 1)], 40, SR / 2 - 200))
        sos = signal.butter(2, f / (SR / 2), output='sos')
        out[k:k + block], zi = signal.sosfilt(sos, x[k:k + block], zi=zi)
    return out


def echo(x, delay, feedback=0.35, taps=4, circular=False):
    out = x.copy()
    d = int(delay * SR)
    g = 1.0
    for k in range(1, taps + 1):
        g *= feedback
        if circular:
            out += g * np.roll(x, d * k)
        else:
            if d * k >= len(x):
                break
            out[d * k:] += g * x[:-d * k]
    return out


def reverb(x, seed=5, size=0.6, mix=0.25):
    """Cheap room: convolve with a decaying noise burst."""
    n = int(size * SR)
    ir = noise(n, seed) * decay(n, size / 5)
    ir = lowpass(ir, 5000)
    ir[0] = 0
    wet = signal.fftconvolve(x, ir)[:len(x)]
    wet /= (np.max(np.abs(wet)) + 1e-9)
    dry_peak = np.max(np.abs(x)) + 1e-9
    return x + mix * wet * dry_peak


# --- drums ---------------------------------------------------------------

def kick(dur=0.3):
    """A punchy kick that small speakers can still play: the body settles at
    58 Hz and dies quickly, and the beater's click carries the beat."""
    n = int(dur * SR)
    t = np.arange(n) / SR
    f = 58 + 120 * np.exp(-t / 0.03)
    body = sine(f, n) * decay(n, 0.09)
    click = bandpass(noise(n, 1), 1500, 6000) * decay(n, 0.006)
    return fade(np.tanh((body + 0.6 * click) * 1.4), 0.0005, 0.03)


def snare(dur=0.3, seed=2):
    n = int(dur * SR)
    nz = bandpass(noise(n, seed), 1200, 7000) * decay(n, 0.07)
    tone = sine(190 * (1 + 0.2 * decay(n, 0.02)), n) * decay(n, 0.05)
    return 0.9 * nz + 0.6 * tone


def hat(dur=0.06, seed=3, tau=0.018):
    n = int(dur * SR)
    return highpass(noise(n, seed), 7000) * decay(n, tau)


def shaker(dur=0.09, seed=7):
    """Beads in a tube: a soft-fronted hiss in the upper mids."""
    n = int(dur * SR)
    return bandpass(noise(n, seed), 2500, 8000) * fade(decay(n, 0.025), 0.004, 0.01)


def crash(dur=1.8, seed=4):
    n = int(dur * SR)
    return highpass(noise(n, seed), 3500) * decay(n, 0.55)


# --- loudness ------------------------------------------------------------
#
# Loudness as ITU-R BS.1770 measures it: K-weighting (a high shelf for the
# head, a high-pass for the ear's deafness to sub-bass), mean square over
# 400 ms blocks a quarter apart, an absolute gate at -70 LUFS and a relative
# one 10 LU below the ungated level.  The test suite measures the committed
# files the same way, so both must stay in step.

LOUDNESS_TARGET = -16.0     # LUFS for every effect; the item volumes apply on top


def k_weighting(sr=SR):
    """The two biquads, from their analogue prototypes, for any sample rate."""
    f0, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = np.tan(np.pi * f0 / sr)
    vh = 10 ** (gain / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
             1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    f0, q = 38.13547087602444, 0.5003270373238773
    k = np.tan(np.pi * f0 / sr)
    a0 = 1 + k / q + k * k
    rumble = [1, -2, 1, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return np.array([shelf, rumble])


def loudness(x, sr=SR):
    """Integrated loudness in LUFS of x, (n,) or (n, channels).  A sound
    shorter than one block is measured as a single block: its K-weighted
    mean square, the RMS equivalent."""
    x = np.asarray(x, np.float64)
    x = x[:, None] if x.ndim == 1 else x
    z = signal.sosfilt(k_weighting(sr), x, axis=0) ** 2
    block, hop = int(0.4 * sr), int(0.1 * sr)
    if len(z) <= block:
        power = np.array([z.mean(axis=0).sum()])
    else:
        c = np.concatenate([np.zeros((1, z.shape[1])), np.cumsum(z, axis=0)])
        starts = np.arange(0, len(z) - block + 1, hop)
        power = ((c[starts + block] - c[starts]) / block).sum(axis=1)
    lufs = lambda p: -0.691 + 10 * np.log10(p)
    power = power[power > 10 ** ((-70 + 0.691) / 10)]
    if not len(power):
        return -np.inf
    power = power[lufs(power) > lufs(power.mean()) - 10]
    return lufs(power.mean())


def to_loudness(x, target=LOUDNESS_TARGET, ceiling=0.89):
    """Gain to the target loudness; a sound too peaky to get there under the
    ceiling has its peaks rounded off (softly, so no step appears) and is
    measured again."""
    for _ in range(12):
        x = x * 10 ** ((target - loudness(x)) / 20)
        if np.max(np.abs(x)) <= ceiling:
            break
        x = soft_limit(x, ceiling)
    return x


# --- output --------------------------------------------------------------

def soft_limit(x, ceiling):
    return ceiling * np.tanh(x / ceiling)


def write_wav(path, x, channels=1):
    """16-bit PCM WAV; x is (n,) or (n, 2)."""
    x = np.asarray(x)
    if channels == 2 and x.ndim == 1:
        x = np.stack([x, x], axis=1)
    pcm = np.clip(np.round(x * 32767), -32768, 32767).astype('<i2')
    with wave.open(path, 'wb') as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm.tobytes())


def write_mp3(path, x, channels=1, bitrate=128, tmp=None):
    tmp = tmp or path + '.tmp.wav'
    write_wav(tmp, x, channels)
    try:
        subprocess.run(['lame', '--quiet', '--noreplaygain', '-q', '2', '-b', str(bitrate),
                        '-m', 'j' if channels == 2 else 'm', tmp, path], check=True)
    finally:
        import os
        os.remove(tmp)
