/*
 * Measures mono float samples in three ways: K-weighted loudness in LUFS with absolute and
 * relative gates, the sharpest isolated step by second difference, and the share of energy below
 * or above a frequency. Filtering runs the whole signal through biquad cascades. filtered takes
 * its stages by value, so each measurement starts from zero filter state.
 */
#include "soundmeter.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace {

// Transposed direct form II: z1 and z2 carry state from sample to sample, so an instance must see
// one signal, in order.
struct Biquad {
    double b0, b1, b2, a1, a2;  // normalised: a0 = 1
    double z1 = 0, z2 = 0;

    double operator()(double x)
    {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two K-weighting stages from their analogue prototypes, so that they
// hold at any sample rate (at 48 kHz they are the coefficients of the
// recommendation itself).
std::vector<Biquad> kWeighting(int rate)
{
    double f0 = 1681.974450955533, q = 0.7071752369554196;
    const double gain = 3.999843853973347;
    double k = std::tan(M_PI * f0 / rate);
    const double vh = std::pow(10.0, gain / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    const Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                       2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    f0 = 38.13547087602444;
    q = 0.5003270373238773;
    k = std::tan(M_PI * f0 / rate);
    a0 = 1 + k / q + k * k;
    const Biquad rumble{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    return {shelf, rumble};
}

// 4th-order Butterworth as two biquads (the cookbook's bilinear form).
std::vector<Biquad> butterworth4(int rate, double hz, bool highPass)
{
    std::vector<Biquad> out;
    const double w0 = 2 * M_PI * hz / rate;
    const double c = std::cos(w0);
    for (double q : {0.5411961001461970, 1.3065629648763766}) {
        const double alpha = std::sin(w0) / (2 * q);
        const double a0 = 1 + alpha;
        const double b0 = (highPass ? (1 + c) : (1 - c)) / 2 / a0;
        out.push_back({b0, (highPass ? -2 : 2) * b0, b0, -2 * c / a0, (1 - alpha) / a0});
    }
    return out;
}

std::vector<double> filtered(const QVector<float> &x, std::vector<Biquad> stages)
{
    // Stages run one after another over the whole signal; an empty list gives the plain copy that
    // the share functions divide by.
    std::vector<double> y(x.begin(), x.end());
    for (Biquad &s : stages)
        for (double &v : y)
            v = s(v);
    return y;
}

double energy(const std::vector<double> &v)
{
    double e = 0;
    for (double s : v)
        e += s * s;
    return e;
}

// A mean square of 1 gives -0.691 LUFS; 0.1 gives -10.691.
double lufs(double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); }

double mean(const std::vector<double> &v)
{
    double s = 0;
    for (double p : v)
        s += p;
    return s / v.size();
}

// For each i, the largest d[k] with k in [i - reach, i - gap - 1].
std::vector<double> maxBefore(const std::vector<double> &d, int gap, int reach)
{
    std::vector<double> out(d.size(), 0.0);
    std::deque<int> window;  // indices, their values falling
    for (int i = 0; i < int(d.size()); ++i) {
        // Index k enters once i = k + gap + 1 and leaves once i > k + reach. With gap 3 and reach
        // 441, out[500] is the largest of d[59..496], and out[i] stays 0 for i <= 3.
        const int in = i - gap - 1;
        if (in >= 0) {
            while (!window.empty() && d[window.back()] <= d[in])
                window.pop_back();
            window.push_back(in);
        }
        while (!window.empty() && window.front() < i - reach)
            window.pop_front();
        if (!window.empty())
            out[i] = d[window.front()];
    }
    return out;
}

}  // namespace

namespace SoundMeter {

double loudness(const QVector<float> &mono, int rate)
{
    std::vector<double> z = filtered(mono, kWeighting(rate));
    for (double &v : z)
        v *= v;
    // At 44100 Hz these are 17640-sample blocks every 4410 samples, overlapping by three quarters;
    // prefix sums give each block's mean square in constant time.
    const int block = int(0.4 * rate), hop = int(0.1 * rate);
    std::vector<double> power;
    if (int(z.size()) <= block) {
        power.push_back(mean(z));
    } else {
        std::vector<double> sum(z.size() + 1, 0.0);
        for (size_t i = 0; i < z.size(); ++i)
            sum[i + 1] = sum[i] + z[i];
        for (size_t start = 0; start + block <= z.size(); start += hop)
            power.push_back((sum[start + block] - sum[start]) / block);
    }
    std::vector<double> gated;
    // p > 0 keeps log10 defined; blocks at or below -70 LUFS are dropped.
    for (double p : power)
        if (p > 0 && lufs(p) > -70)
            gated.push_back(p);
    if (gated.empty())
        return -INFINITY;
    const double relative = lufs(mean(gated)) - 10;
    std::vector<double> kept;
    // kept is never empty: the loudest gated block is at least their mean, which lies 10 LU above
    // this gate.
    for (double p : gated)
        if (lufs(p) > relative)
            kept.push_back(p);
    return lufs(mean(kept));
}

Step worstStep(const QVector<float> &mono, int rate, bool loops)
{
    // Second differences below this are too small to hear at any volume the
    // game plays at.
    const double floor = 0.003;
    const int gap = 3, reach = rate / 100;
    const int n = mono.size();
    if (n < 4)
        return {};
    std::vector<double> x;
    x.reserve(n + 4);
    // Two padding samples go at each end. When the track loops they are its other end, so the join
    // is judged like any other spot. Otherwise they are silence, so starting or ending on a loud
    // sample counts as a step.
    for (int k = 2; k > 0; --k)
        x.push_back(loops ? mono[n - k] : 0.0);
    x.insert(x.end(), mono.begin(), mono.end());
    for (int k = 0; k < 2; ++k)
        x.push_back(loops ? mono[k] : 0.0);
    std::vector<double> d(n + 2);
    // d[j] is centred on x[j + 1], which is mono sample j - 1, hence the time below.
    for (int j = 0; j < n + 2; ++j)
        d[j] = std::abs(x[j + 2] - 2 * x[j + 1] + x[j]);
    const std::vector<double> before = maxBefore(d, gap, reach);
    std::vector<double> reversed(d.rbegin(), d.rend());
    // The same window looking forward: for each j, the largest d over [j + gap + 1, j + reach].
    std::vector<double> after = maxBefore(reversed, gap, reach);
    std::reverse(after.begin(), after.end());
    Step worst;
    for (int j = 0; j < n + 2; ++j) {
        if (d[j] < floor)
            continue;
        // Each step is judged against the largest second difference within 10 ms on either side,
        // skipping the 3 nearest each way: 0.3 among neighbours no larger than 0.01 scores about
        // 30.
        const double ratio = d[j] / (std::max(before[j], after[j]) + 1e-12);
        if (ratio > worst.ratio)
            worst = {ratio, std::max(0, j - 1) / double(rate)};
    }
    return worst;
}

double shareBelow(const QVector<float> &mono, int rate, double hz)
{
    // The fraction of the signal's energy left after a 4th-order low-pass at hz; shareAbove does
    // the same with the high-pass.
    return energy(filtered(mono, butterworth4(rate, hz, false))) / energy(filtered(mono, {}));
}

double shareAbove(const QVector<float> &mono, int rate, double hz)
{
    return energy(filtered(mono, butterworth4(rate, hz, true))) / energy(filtered(mono, {}));
}

}  // namespace SoundMeter
