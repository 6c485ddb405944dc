// What a listener would notice about a sound, measured on its samples (mono,
// -1..1): its loudness, its worst click and how its energy is spread.  The
// asset generators measure the same way (tools/assets/synth.py, measure.py).
#pragma once

#include <QVector>

namespace SoundMeter {

// Integrated loudness in LUFS after ITU-R BS.1770: K-weighting, 400 ms blocks
// a quarter apart, the absolute gate at -70 LUFS and the relative one 10 LU
// below.  A sound shorter than one block is one block (its K-weighted RMS).
double loudness(const QVector<float> &mono, int rate);

struct Step {
    double ratio = 0;    // how many times sharper than anything within 10 ms
    double seconds = 0;  // where
};

// The worst step or kink in the wave: a sample's second difference against
// the largest one within 10 ms either side (the nearest 3 samples left out),
// counted only where it is big enough to hear.  A step in a smooth wave
// stands out many times over; noise, square-wave edges and the sharp onset
// of a hit have neighbours as sharp as themselves.  The sound starts and
// ends in silence unless it loops, when its end runs into its start.
Step worstStep(const QVector<float> &mono, int rate, bool loops);

// Share of the energy that a 4th-order Butterworth low-pass (or high-pass)
// at the given frequency lets through.
double shareBelow(const QVector<float> &mono, int rate, double hz);
double shareAbove(const QVector<float> &mono, int rate, double hz);

}  // namespace SoundMeter
