// Checks the game's compiled-in art, music and sounds: that every file the
// scene asks for is there under its resource path, in the form the toolkit
// can use (a PNG with alpha for a sprite, a one-frame GIF for a background,
// a 16-bit PCM WAV for a SoundEffect, a decodable MP3 for an Audio), and
// that the pictures keep the properties the game and its screenshot tests
// rely on: fixed pixel sizes, the five signature colours, calm backgrounds;
// and that the sounds are fit to hear: one loudness for the effects, no
// clicks, a music mix that small speakers can play.

#include <QAudioDeviceInfo>
#include <QColor>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QSet>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "decoding.h"
#include "soundmeter.h"

namespace {

enum class Kind { Png, Gif, Jpeg, Wav, Mp3 };

struct Asset {
    const char *path;    // relative to /res/
    Kind kind;
    int width;           // 0: the game does not depend on the size
    int height;
    bool sprite;         // drawn over the field: needs a transparent surround
    double seconds;      // rough length of a sound, 0 for pictures
};

const Asset assets[] = {
    {"gfx/body1.png", Kind::Png, 512, 512, true, 0},
    {"gfx/face1.png", Kind::Png, 512, 512, true, 0},
    {"gfx/super_head.png", Kind::Png, 512, 512, true, 0},
    {"gfx/super_body.png", Kind::Png, 512, 512, true, 0},
    {"gfx/toxicwaste1.png", Kind::Png, 64, 64, true, 0},
    {"gfx/toxicwaste6.png", Kind::Png, 64, 64, true, 0},
    {"gfx/chocolates.png", Kind::Png, 256, 256, true, 0},
    {"gfx/cake.png", Kind::Png, 256, 256, true, 0},
    // a faint particle, not a sprite: smokeIsFaint checks its surround and ink
    {"gfx/XO Deathsmoke.png", Kind::Png, 32, 32, false, 0},
    {"gfx/spinach2.png", Kind::Png, 64, 64, true, 0},
    {"gfx/Wormhole.png", Kind::Png, 64, 64, true, 0},
    {"gfx/mystery.png", Kind::Png, 256, 256, true, 0},
    {"gfx/mysval.png", Kind::Png, 256, 256, true, 0},
    {"gfx/atom.png", Kind::Png, 512, 512, true, 0},
    {"gfx/smallToxic.png", Kind::Png, 32, 32, true, 0},
    {"gfx/pause.png", Kind::Png, 30, 30, true, 0},
    {"gfx/arrow1.png", Kind::Png, 32, 32, true, 0},
    {"gfx/arrow2.png", Kind::Png, 32, 32, true, 0},
    {"gfx/arrow3.png", Kind::Png, 32, 32, true, 0},
    {"gfx/arrow4.png", Kind::Png, 32, 32, true, 0},
    {"gfx/fog.png", Kind::Png, 480, 300, false, 0},
    {"gfx/Ouroboros-Tirel.png", Kind::Png, 512, 548, true, 0},
    {"gfx/mossfenlogo.png", Kind::Png, 1000, 674, true, 0},
    {"gfx/VorpidTitle.png", Kind::Png, 600, 400, true, 0},
    {"gfx/help.png", Kind::Png, 1280, 800, false, 0},
    {"gfx/arrowkeys.png", Kind::Png, 512, 512, true, 0},
    {"gfx/dpad.png", Kind::Png, 512, 512, true, 0},
    {"gfx/VG2.png", Kind::Png, 736, 448, false, 0},
    {"gfx/LevelComplete.png", Kind::Png, 600, 400, true, 0},
    {"gfx/presents.png", Kind::Png, 0, 0, true, 0},
    {"gfx/wrapped_present.png", Kind::Png, 0, 0, true, 0},
    {"gfx/cloud.png", Kind::Png, 0, 0, true, 0},
    {"gfx/contract.png", Kind::Png, 0, 0, true, 0},
    {"gfx/expand.png", Kind::Png, 0, 0, true, 0},
    {"gfx/scramble.png", Kind::Png, 0, 0, true, 0},
    {"gfx/waves.png", Kind::Png, 0, 0, true, 0},
    {"gfx/perspective.png", Kind::Png, 0, 0, true, 0},
    {"gfx/white_scissors.png", Kind::Png, 0, 0, true, 0},
    {"gfx/skull.png", Kind::Png, 0, 0, true, 0},
    {"Backgrounds/Nature.jpg", Kind::Jpeg, 3840, 1200, false, 0},
    {"audio/Road Trip.mp3", Kind::Mp3, 0, 0, false, 87.0},
    {"audio/SEfunny.mp3", Kind::Mp3, 0, 0, false, 19.6},
    {"audio/SEspooky.mp3", Kind::Mp3, 0, 0, false, 27.6},
    {"audio/SEScissors.mp3", Kind::Mp3, 0, 0, false, 0.9},
    {"audio/SEwavyIn.mp3", Kind::Mp3, 0, 0, false, 8.7},
    {"audio/SEwavyOut.mp3", Kind::Mp3, 0, 0, false, 2.1},
    {"audio/SEnyah.mp3", Kind::Mp3, 0, 0, false, 7.4},
    {"audio/SEFoghorn.wav", Kind::Wav, 0, 0, false, 2.3},
    {"audio/SEpartyhorn.wav", Kind::Wav, 0, 0, false, 1.4},
    {"audio/SEbagpop.wav", Kind::Wav, 0, 0, false, 0.8},
    {"audio/SEoctavedrop.wav", Kind::Wav, 0, 0, false, 3.8},
    {"audio/SEBad01.wav", Kind::Wav, 0, 0, false, 2.1},
    {"audio/SEupbeat.wav", Kind::Wav, 0, 0, false, 1.1},
    {"audio/SEcombo.wav", Kind::Wav, 0, 0, false, 1.1},
    {"audio/SEcomboLost.wav", Kind::Wav, 0, 0, false, 1.5},
    {"audio/SEcongrats.wav", Kind::Wav, 0, 0, false, 2.5},
    {"audio/SEwarp.wav", Kind::Wav, 0, 0, false, 4.9},
    {"audio/SEbump.wav", Kind::Wav, 0, 0, false, 1.0},
    {"audio/SEMetalUp.wav", Kind::Wav, 0, 0, false, 1.6},
    {"audio/SEMetalDown.wav", Kind::Wav, 0, 0, false, 1.6},
    {"audio/SECrash.wav", Kind::Wav, 0, 0, false, 1.1},
    {"audio/SEMysbox.wav", Kind::Wav, 0, 0, false, 1.0},
    {"audio/SEMysboxSpec.wav", Kind::Wav, 0, 0, false, 1.2},
    {"audio/SEperspective.wav", Kind::Wav, 0, 0, false, 2.0},
    {"audio/SEperspecClose.wav", Kind::Wav, 0, 0, false, 3.0},
    {"audio/SEexpand.wav", Kind::Wav, 0, 0, false, 2.0},
    {"audio/SEcontract.wav", Kind::Wav, 0, 0, false, 2.0},
};

QVector<Asset> allAssets()
{
    QVector<Asset> out(std::begin(assets), std::end(assets));
    // The level backgrounds, named the way the level builder names them.
    static QVector<QByteArray> names;
    if (names.isEmpty()) {
        for (int k = 1; k <= 30; ++k)
            names.append(QByteArray("Backgrounds/Background-(") + QByteArray::number(k) + ").gif");
    }
    for (const QByteArray &n : names)
        out.append({n.constData(), Kind::Gif, 960, 540, false, 0});
    return out;
}

QString resourcePath(const char *path) { return QStringLiteral(":/res/") + QString::fromUtf8(path); }

// The colours the player (and the screenshot tests) tell the grid things by.
struct Signature {
    const char *what;
    QColor colour;
    QVector<const char *> pictures;
};

const QVector<Signature> &signatures()
{
    static const QVector<Signature> s = {
        {"head", QColor(255, 48, 192), {"gfx/body1.png"}},
        {"can", QColor(255, 214, 0), {"gfx/toxicwaste1.png", "gfx/toxicwaste6.png", "gfx/smallToxic.png"}},
        {"spinach", QColor(34, 170, 60), {"gfx/spinach2.png"}},
        {"box", QColor(160, 64, 255), {"gfx/mystery.png"}},
        {"wormhole", QColor(0, 200, 255), {"gfx/Wormhole.png"}},
    };
    return s;
}

double distance(QRgb a, const QColor &b)
{
    const double dr = qRed(a) - b.red(), dg = qGreen(a) - b.green(), db = qBlue(a) - b.blue();
    return std::sqrt(dr * dr + dg * dg + db * db);
}

double luminance(QRgb p) { return (0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p)) / 255.0; }

// Share of the picture's opaque pixels that are within tol of a colour.
double colourShare(const QImage &img, const QColor &c, double tol, bool opaqueOnly = true)
{
    qint64 hit = 0, total = 0;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (opaqueOnly && qAlpha(line[x]) < 200)
                continue;
            ++total;
            if (distance(line[x], c) < tol)
                ++hit;
        }
    }
    return total ? double(hit) / total : 0.0;
}

QImage loadArgb(const QString &path)
{
    QImageReader r(path);
    return r.read().convertToFormat(QImage::Format_ARGB32);
}

// --- WAV header ------------------------------------------------------------

struct WavInfo {
    bool riffWave = false;
    bool haveFmt = false;
    bool haveData = false;
    quint16 format = 0;
    quint16 channels = 0;
    quint32 rate = 0;
    quint16 bits = 0;
    quint16 blockAlign = 0;
    QByteArray data;
};

WavInfo parseWav(const QByteArray &bytes)
{
    WavInfo w;
    if (bytes.size() < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE")
        return w;
    w.riffWave = true;
    int pos = 12;
    while (pos + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(pos, 4);
        const quint32 len = qFromLittleEndian<quint32>(bytes.constData() + pos + 4);
        const int body = pos + 8;
        if (quint64(body) + len > quint64(bytes.size()))
            break;
        if (id == "fmt " && len >= 16) {
            const char *p = bytes.constData() + body;
            w.format = qFromLittleEndian<quint16>(p);
            w.channels = qFromLittleEndian<quint16>(p + 2);
            w.rate = qFromLittleEndian<quint32>(p + 4);
            w.blockAlign = qFromLittleEndian<quint16>(p + 12);
            w.bits = qFromLittleEndian<quint16>(p + 14);
            w.haveFmt = true;
        } else if (id == "data") {
            w.data = bytes.mid(body, int(len));
            w.haveData = true;
        }
        pos = body + int(len) + int(len & 1);
    }
    return w;
}

// Every effect is made to this loudness (LUFS); the volumes of the items
// apply on top of it.
const double effectLoudness = -16.0;
const double effectLoudnessTolerance = 2.0;
// A step this many times sharper than anything within 10 ms is a click.
const double clickRatio = 3.0;

const char musicPath[] = "audio/Road Trip.mp3";

Decoded pcmMono(const WavInfo &w)
{
    Decoded out;
    out.rate = int(w.rate);
    const int frames = w.data.size() / w.blockAlign;
    out.mono.reserve(frames);
    for (int i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < w.channels; ++c) {
            const char *p = w.data.constData() + i * w.blockAlign + c * (w.bits / 8);
            sum += w.bits == 16 ? qFromLittleEndian<qint16>(p) / 32768.0f : (quint8(*p) - 128) / 128.0f;
        }
        out.mono.append(sum / w.channels);
    }
    return out;
}

// A sound as the game hears it: a WAV's own samples, an MP3 decoded by the
// toolkit.  Decoded once per run, since several checks read the same file.
const Decoded &samplesOf(const QString &resource)
{
    static QHash<QString, Decoded> cache;
    auto it = cache.find(resource);
    if (it == cache.end()) {
        Decoded d;
        if (resource.endsWith(QLatin1String(".wav"))) {
            QFile f(resource);
            if (f.open(QIODevice::ReadOnly))
                d = pcmMono(parseWav(f.readAll()));
            else
                d.error = f.errorString();
        } else {
            d = decode(resource);
        }
        it = cache.insert(resource, d);
    }
    return *it;
}

double rms(const QVector<float> &v, int from, int count)
{
    double s = 0;
    const int end = qMin(v.size(), from + count);
    for (int i = qMax(0, from); i < end; ++i)
        s += double(v[i]) * v[i];
    return end > from ? std::sqrt(s / (end - from)) : 0.0;
}

// --- how the art reads on screen ----------------------------------------------

// The pictures below are judged where they are seen: in a 1920 x 1080 window,
// on the grid every level starts with, 22 x 13 cells of 83 pixels with the
// field centred.
constexpr int screenW = 1920;
constexpr int screenH = 1080;
constexpr int cell = 83;
constexpr int fieldX = (screenW - 22 * cell) / 2;

struct Lab {
    double L, a, b;
};

double linear(double v)
{
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// CIE L*a*b* (D65) of an 8-bit sRGB colour, the way the screen holds it.
Lab toLab(int r, int g, int b)
{
    static const QVector<double> lin = [] {
        QVector<double> t(256);
        for (int v = 0; v < 256; ++v)
            t[v] = linear(v);
        return t;
    }();
    const double lr = lin[r], lg = lin[g], lb = lin[b];
    const double x = (0.4124 * lr + 0.3576 * lg + 0.1805 * lb) / 0.95047;
    const double y = 0.2126 * lr + 0.7152 * lg + 0.0722 * lb;
    const double z = (0.0193 * lr + 0.1192 * lg + 0.9505 * lb) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

// CIE94 colour difference (graphic-arts weights) of x from the reference.
double deltaE94(const Lab &ref, const Lab &x)
{
    const double dL = x.L - ref.L;
    const double c1 = std::hypot(ref.a, ref.b);
    const double dC = std::hypot(x.a, x.b) - c1;
    const double da = x.a - ref.a, db = x.b - ref.b;
    const double dH2 = std::max(0.0, da * da + db * db - dC * dC);
    const double sC = 1.0 + 0.045 * c1, sH = 1.0 + 0.015 * c1;
    return std::sqrt(dL * dL + (dC / sC) * (dC / sC) + dH2 / (sH * sH));
}

// WCAG relative luminance and contrast ratio.
double relativeLuminance(double r, double g, double b)
{
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double contrastRatio(double l1, double l2) { return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05); }

QImage stretched(const QImage &img, const QSize &size)
{
    return img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
}

// How much a closed wormhole (half a cell across, half opaque) changes the
// ground on each cell it can stand on: the mean CIE94 difference between the
// ground with and without it, over the picture's footprint, one figure a cell.
QVector<double> wormholeContrasts(const QImage &wormhole, const QImage &ground)
{
    const int side = cell / 2 + 1;
    const QImage hole = stretched(wormhole, QSize(side, side));
    const int inset = (cell - side) / 2;
    const int left = ground.width() == screenW ? fieldX : 0;
    QVector<double> out;
    for (int top = 0; top + cell <= ground.height(); top += cell) {
        for (int cx = left; cx + cell <= ground.width(); cx += cell) {
            double sum = 0, weight = 0;
            for (int y = 0; y < side; ++y) {
                const int gy = top + inset + y;
                const QRgb *g = reinterpret_cast<const QRgb *>(ground.constScanLine(gy));
                const QRgb *h = reinterpret_cast<const QRgb *>(hole.constScanLine(y));
                for (int x = 0; x < side; ++x) {
                    const double cover = qAlpha(h[x]) / 255.0;
                    if (cover <= 0)
                        continue;
                    const int gx = cx + inset + x;
                    const double a = 0.5 * cover;
                    auto blend = [a](int under, int over) { return int(std::lround(under * (1 - a) + over * a)); };
                    const Lab mixed = toLab(blend(qRed(g[gx]), qRed(h[x])), blend(qGreen(g[gx]), qGreen(h[x])),
                                            blend(qBlue(g[gx]), qBlue(h[x])));
                    sum += cover * deltaE94(toLab(qRed(g[gx]), qGreen(g[gx]), qBlue(g[gx])), mixed);
                    weight += cover;
                }
            }
            out.append(sum / weight);
        }
    }
    return out;
}

// The light that a can's smoke adds over the can, as the particle painter
// draws it: its alpha is 0, so each particle adds its picture (premultiplied)
// tinted light green. Twelve particles live at once (two a second, six
// seconds each), born at the can's centre half a cell tall, shrinking to
// 5 pixels, drifting up at 0 to 8 pixels a second, faded in over the first
// tenth of their life and out over the last quarter. Averaged over the drift.
QVector<double> smokeLight(const QImage &smoke)
{
    QVector<double> light(cell * cell * 3, 0.0);
    const double green[3] = {144 / 255.0, 238 / 255.0, 144 / 255.0};
    const double drifts[] = {-8, -6, -4, -2, 0};
    const int nDrifts = int(sizeof drifts / sizeof drifts[0]);
    for (int k = 0; k < 12; ++k) {
        const double t = (k + 0.5) * 0.5, u = t / 6.0;
        const double fade = std::min(u * 10, 1.0) * (1.0 - std::clamp((u - 0.75) * 4, 0.0, 1.0));
        const int side = std::max(1, int(std::lround(cell / 2.0 + (5 - cell / 2.0) * u)));
        const QImage p = smoke.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (double vy : drifts) {
            const int x0 = int(std::lround(cell / 2.0 - side / 2.0));
            const int y0 = int(std::lround(cell / 2.0 + vy * t - side / 2.0));
            for (int y = 0; y < side; ++y) {
                const int cy = y0 + y;
                if (cy < 0 || cy >= cell)
                    continue;
                const QRgb *line = reinterpret_cast<const QRgb *>(p.constScanLine(y));
                for (int x = 0; x < side; ++x) {
                    const int cx = x0 + x;
                    if (cx < 0 || cx >= cell)
                        continue;
                    const int c[3] = {qRed(line[x]), qGreen(line[x]), qBlue(line[x])};
                    for (int ch = 0; ch < 3; ++ch)
                        light[(cy * cell + cx) * 3 + ch] += c[ch] * green[ch] * fade / nDrifts;
                }
            }
        }
    }
    return light;
}

// Contrast ratio between the dark ink and the yellow paint of a can's label
// (the middle of the can), with the given light added.
double labelContrast(const QImage &can, const QVector<double> &light)
{
    double ink = 0, paint = 0;
    int nInk = 0, nPaint = 0;
    for (int y = int(0.37 * cell); y < int(0.78 * cell); ++y)
        for (int x = int(0.22 * cell); x < int(0.78 * cell); ++x) {
            const QRgb p = can.pixel(x, y);
            if (qAlpha(p) < 230)
                continue;
            const double clean = relativeLuminance(qRed(p), qGreen(p), qBlue(p));
            const double *l = light.constData() + (y * cell + x) * 3;
            const double lit = relativeLuminance(std::min(255.0, qRed(p) + l[0]), std::min(255.0, qGreen(p) + l[1]),
                                                 std::min(255.0, qBlue(p) + l[2]));
            if (clean < 0.05) {
                ink += lit;
                ++nInk;
            } else if (clean > 0.3) {
                paint += lit;
                ++nPaint;
            }
        }
    return nInk && nPaint ? contrastRatio(paint / nPaint, ink / nInk) : 0.0;
}

// Where the help panel draws its key and pad pictures on a window of the given
// size: H/6 square, 0.08 W in from the side, bottom 0.05 H above the bottom.
QRectF helpIcon(const QSize &screen, bool right)
{
    const double side = screen.height() / 6.0;
    const double x = right ? screen.width() - 0.08 * screen.width() - side : 0.08 * screen.width();
    return QRectF(x, screen.height() - 0.05 * screen.height() - side, side, side);
}

}  // namespace

class tst_Assets : public QObject
{
    Q_OBJECT

private slots:
    void compiledInListIsComplete();
    void sourceTreeMatchesCompiledIn_data();
    void sourceTreeMatchesCompiledIn();
    void pictures_data();
    void pictures();
    void signatureColours_data();
    void signatureColours();
    void signatureColoursAreDistinct();
    void backgroundsAreDistinct();
    void backgroundsStayBehind_data();
    void backgroundsStayBehind();
    void fogHasClearCentre();
    void arrowsPointTheirWay_data();
    void arrowsPointTheirWay();
    void faceLooksRight();
    void wavs_data();
    void wavs();
    void mp3sDecode_data();
    void mp3sDecode();
    void musicLoopsWithoutSeam();
    void loudnessMeter_data();
    void loudnessMeter();
    void clickFinder_data();
    void clickFinder();
    void effectsShareOneLoudness_data();
    void effectsShareOneLoudness();
    void soundsHaveNoClicks_data();
    void soundsHaveNoClicks();
    void musicMixSuitsSmallSpeakers();
    void crashIsNoHiss();
    void soundItemsLoad_data();
    void soundItemsLoad();
    void applicationIcon();
    void totalSizeIsModest();
    void wormholeStandsOut_data();
    void wormholeStandsOut();
    void smokeIsFaint_data();
    void smokeIsFaint();
    void smokeLeavesLabelReadable_data();
    void smokeLeavesLabelReadable();
    void helpStatusStripIsCalm_data();
    void helpStatusStripIsCalm();
    void helpPuddlesUnderIcons_data();
    void helpPuddlesUnderIcons();
    void helpPictureKeepsItsShape_data();
    void helpPictureKeepsItsShape();
};

void tst_Assets::compiledInListIsComplete()
{
    QSet<QString> expected;
    for (const Asset &a : allAssets())
        expected.insert(resourcePath(a.path));
    QSet<QString> found;
    for (const char *dir : {":/res/gfx", ":/res/audio", ":/res/Backgrounds"}) {
        QDirIterator it(QString::fromLatin1(dir), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.insert(it.next());
    }
    const QSet<QString> missing = expected - found;
    const QSet<QString> stray = found - expected;
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing: ") + QStringList(missing.values()).join(", ")));
    QVERIFY2(stray.isEmpty(), qPrintable(QStringLiteral("not named by the game: ") + QStringList(stray.values()).join(", ")));
}

void tst_Assets::sourceTreeMatchesCompiledIn_data()
{
    QTest::addColumn<QString>("path");
    for (const Asset &a : allAssets())
        QTest::newRow(a.path) << QString::fromUtf8(a.path);
}

void tst_Assets::sourceTreeMatchesCompiledIn()
{
    // A stale build would carry different bytes than the committed file.
    QFETCH(QString, path);
    QFile src(QStringLiteral(ASSET_SOURCE_DIR "/") + path);
    QFile res(QStringLiteral(":/res/") + path);
    QVERIFY2(src.open(QIODevice::ReadOnly), qPrintable(src.fileName()));
    QVERIFY2(res.open(QIODevice::ReadOnly), qPrintable(res.fileName()));
    QCOMPARE(QCryptographicHash::hash(res.readAll(), QCryptographicHash::Sha1),
             QCryptographicHash::hash(src.readAll(), QCryptographicHash::Sha1));
}

void tst_Assets::pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("sprite");
    for (const Asset &a : allAssets()) {
        QByteArray fmt;
        switch (a.kind) {
        case Kind::Png: fmt = "png"; break;
        case Kind::Gif: fmt = "gif"; break;
        case Kind::Jpeg: fmt = "jpeg"; break;
        default: continue;
        }
        QTest::newRow(a.path) << resourcePath(a.path) << fmt << QSize(a.width, a.height) << a.sprite;
    }
}

void tst_Assets::pictures()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(bool, sprite);

    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    QCOMPARE(reader.format(), format);
    if (format == "gif") {
        // The level backgrounds are still pictures, not animations.
        QCOMPARE(reader.imageCount(), 1);
    }
    const QImage img = reader.read();
    QVERIFY2(!img.isNull(), qPrintable(reader.errorString()));
    if (size.isValid() && !size.isEmpty())
        QCOMPARE(img.size(), size);
    else
        QVERIFY(img.width() >= 64 && img.height() >= 64);

    if (sprite) {
        QVERIFY2(img.hasAlphaChannel(), "a sprite needs alpha");
        const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
        // drawn over the field: the corners show the ground through ...
        for (const QPoint &p : {QPoint(0, 0), QPoint(argb.width() - 1, 0), QPoint(0, argb.height() - 1),
                                QPoint(argb.width() - 1, argb.height() - 1)})
            QVERIFY2(qAlpha(argb.pixel(p)) < 40, qPrintable(QStringLiteral("corner %1,%2 is opaque").arg(p.x()).arg(p.y())));
        // ... and there is something to see
        qint64 opaque = 0;
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                opaque += qAlpha(argb.pixel(x, y)) > 128;
        QVERIFY2(opaque > qint64(argb.width()) * argb.height() / 20, "sprite is nearly empty");
    }
}

void tst_Assets::signatureColours_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("what");
    for (const Signature &s : signatures())
        for (const char *p : s.pictures)
            QTest::newRow(p) << resourcePath(p) << s.colour << QString::fromLatin1(s.what);
}

void tst_Assets::signatureColours()
{
    // Each grid thing has one colour that covers a good part of it, and it is
    // its own: no other thing's colour covers it as much.
    QFETCH(QString, path);
    QFETCH(QColor, colour);
    QFETCH(QString, what);
    const QImage img = loadArgb(path);
    QVERIFY(!img.isNull());
    const double own = colourShare(img, colour, 40);
    QVERIFY2(own >= 0.12, qPrintable(QStringLiteral("%1 covers only %2 of %3").arg(what).arg(own).arg(path)));
    for (const Signature &other : signatures()) {
        if (QString::fromLatin1(other.what) == what)
            continue;
        const double theirs = colourShare(img, other.colour, 40);
        QVERIFY2(theirs < own / 4, qPrintable(QStringLiteral("%1 colour shows in %2").arg(other.what, path)));
    }
}

void tst_Assets::signatureColoursAreDistinct()
{
    const auto &s = signatures();
    for (int i = 0; i < s.size(); ++i)
        for (int j = i + 1; j < s.size(); ++j)
            QVERIFY2(distance(s[i].colour.rgb(), s[j].colour) > 100,
                     qPrintable(QStringLiteral("%1 and %2 are too alike").arg(s[i].what, s[j].what)));
}

void tst_Assets::backgroundsAreDistinct()
{
    // Compared small, so a near copy with a few changed pixels counts as the same.
    QVector<QImage> thumbs;
    for (int k = 1; k <= 30; ++k) {
        const QImage img = loadArgb(QStringLiteral(":/res/Backgrounds/Background-(%1).gif").arg(k));
        QVERIFY(!img.isNull());
        thumbs.append(img.scaled(48, 27, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    for (int i = 0; i < thumbs.size(); ++i) {
        for (int j = i + 1; j < thumbs.size(); ++j) {
            double diff = 0;
            for (int y = 0; y < 27; ++y)
                for (int x = 0; x < 48; ++x)
                    diff += distance(thumbs[i].pixel(x, y), QColor(thumbs[j].pixel(x, y)));
            diff /= 48 * 27;
            QVERIFY2(diff > 12, qPrintable(QStringLiteral("backgrounds %1 and %2 look the same").arg(i + 1).arg(j + 1)));
        }
    }
}

void tst_Assets::backgroundsStayBehind_data()
{
    QTest::addColumn<QString>("path");
    for (const Asset &a : allAssets())
        if (a.kind == Kind::Gif || a.kind == Kind::Jpeg)
            QTest::newRow(a.path) << resourcePath(a.path);
}

void tst_Assets::backgroundsStayBehind()
{
    // The status texts are light (#D7FA3F, orange, lightgreen) along the top
    // edge, and the sprites are bright: the ground must stay dark and must not
    // contain the sprites' signature colours.
    QFETCH(QString, path);
    const QImage img = loadArgb(path);
    QVERIFY(!img.isNull());
    double all = 0, top = 0;
    const int band = img.height() / 12;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const double l = luminance(img.pixel(x, y));
            all += l;
            if (y < band)
                top += l;
        }
    all /= double(img.width()) * img.height();
    top /= double(img.width()) * band;
    QVERIFY2(all < 0.32, qPrintable(QStringLiteral("mean luminance %1").arg(all)));
    QVERIFY2(top < 0.22, qPrintable(QStringLiteral("status band luminance %1").arg(top)));
    for (const Signature &s : signatures()) {
        const double share = colourShare(img, s.colour, 60, false);
        QVERIFY2(share < 0.005, qPrintable(QStringLiteral("%1 colour covers %2").arg(s.what).arg(share)));
    }
}

void tst_Assets::fogHasClearCentre()
{
    // Mostly opaque grey with a see-through patch in the middle, where the head is.
    const QImage fog = loadArgb(QStringLiteral(":/res/gfx/fog.png"));
    QVERIFY(!fog.isNull());
    const int centre = qAlpha(fog.pixel(fog.width() / 2, fog.height() / 2));
    QVERIFY2(centre < 70, qPrintable(QString::number(centre)));
    qint64 sum = 0, n = 0;
    for (int y = 0; y < fog.height(); y += 3)
        for (int x = 0; x < fog.width(); x += 3) {
            sum += qAlpha(fog.pixel(x, y));
            const QColor c(fog.pixel(x, y));
            QVERIFY2(c.hsvSaturationF() < 0.2, "fog is grey");
            ++n;
        }
    const double mean = double(sum) / n / 255.0;
    QVERIFY2(mean > 0.7 && mean < 0.95, qPrintable(QString::number(mean)));
    QVERIFY(qAlpha(fog.pixel(5, 5)) > 180);
}

void tst_Assets::arrowsPointTheirWay_data()
{
    // The files are right, down, left, up (the ids on screen swap 3 and 4).
    QTest::addColumn<QString>("path");
    QTest::addColumn<QPoint>("direction");
    QTest::newRow("arrow1 right") << QStringLiteral(":/res/gfx/arrow1.png") << QPoint(1, 0);
    QTest::newRow("arrow2 down") << QStringLiteral(":/res/gfx/arrow2.png") << QPoint(0, 1);
    QTest::newRow("arrow3 left") << QStringLiteral(":/res/gfx/arrow3.png") << QPoint(-1, 0);
    QTest::newRow("arrow4 up") << QStringLiteral(":/res/gfx/arrow4.png") << QPoint(0, -1);
}

void tst_Assets::arrowsPointTheirWay()
{
    // An arrow's head is wide: across the arrow, the ink spans further on the
    // side it points to than on the tail side.
    QFETCH(QString, path);
    QFETCH(QPoint, direction);
    const QImage img = loadArgb(path);
    QVERIFY(!img.isNull());
    const int w = img.width();
    auto spanAt = [&](int along) {
        int span = 0;
        for (int across = 0; across < w; ++across) {
            const int x = direction.x() ? along : across;
            const int y = direction.x() ? across : along;
            span += qAlpha(img.pixel(x, y)) > 128;
        }
        return span;
    };
    const int front = (direction.x() + direction.y()) > 0 ? w * 5 / 8 : w * 3 / 8;
    const int back = (direction.x() + direction.y()) > 0 ? w * 2 / 8 : w * 6 / 8;
    QVERIFY2(spanAt(front) > spanAt(back) + 3,
             qPrintable(QStringLiteral("front %1 back %2").arg(spanAt(front)).arg(spanAt(back))));
}

void tst_Assets::faceLooksRight()
{
    // At rotation 0 the face looks to the right: its features sit right of centre.
    const QImage face = loadArgb(QStringLiteral(":/res/gfx/face1.png"));
    QVERIFY(!face.isNull());
    qint64 left = 0, right = 0;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) {
            const int a = qAlpha(face.pixel(x, y));
            (x < face.width() / 2 ? left : right) += a;
        }
    QVERIFY2(right > 2 * left, qPrintable(QStringLiteral("left %1 right %2").arg(left).arg(right)));
}

// One row per sound of the given kind: its resource path and its length.
static void addSoundRows(Kind kind)
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<double>("seconds");
    for (const Asset &a : allAssets())
        if (a.kind == kind)
            QTest::newRow(a.path) << resourcePath(a.path) << a.seconds;
}

void tst_Assets::wavs_data()
{
    addSoundRows(Kind::Wav);
}

void tst_Assets::wavs()
{
    QFETCH(QString, path);
    QFETCH(double, seconds);
    QFile f(path);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
    const WavInfo w = parseWav(f.readAll());
    QVERIFY2(w.riffWave, "not RIFF/WAVE");
    QVERIFY2(w.haveFmt, "no fmt chunk");
    QVERIFY2(w.haveData, "no data chunk");
    // SoundEffect plays plain PCM only, 8 or 16 bits.
    QCOMPARE(w.format, quint16(1));
    QVERIFY2(w.bits == 8 || w.bits == 16, qPrintable(QString::number(w.bits)));
    QVERIFY(w.channels == 1 || w.channels == 2);
    QVERIFY(w.rate >= 22050 && w.rate <= 48000);
    QCOMPARE(int(w.blockAlign), w.channels * w.bits / 8);
    QCOMPARE(w.data.size() % w.blockAlign, 0);
    const double length = double(w.data.size()) / w.blockAlign / w.rate;
    QVERIFY2(std::abs(length - seconds) <= 0.15 * seconds + 0.05,
             qPrintable(QStringLiteral("%1 s, expected about %2 s").arg(length).arg(seconds)));

    // Audible, but not clipped.
    int peak = 0;
    qint64 fullScale = 0;
    const int samples = w.data.size() / (w.bits / 8);
    for (int i = 0; i < samples; ++i) {
        int v;
        if (w.bits == 16)
            v = qAbs(int(qFromLittleEndian<qint16>(w.data.constData() + 2 * i))) ;
        else
            v = qAbs(int(quint8(w.data[i])) - 128) * 256;
        peak = qMax(peak, v);
        fullScale += v >= 32700;
    }
    QVERIFY2(peak > 32768 / 4, qPrintable(QStringLiteral("peak %1").arg(peak)));
    QVERIFY2(fullScale < 4, qPrintable(QStringLiteral("%1 clipped samples").arg(fullScale)));
}

void tst_Assets::mp3sDecode_data()
{
    addSoundRows(Kind::Mp3);
}

void tst_Assets::mp3sDecode()
{
    QFETCH(QString, path);
    QFETCH(double, seconds);
    QFile f(path);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray head = f.read(4);
    // An MP3 starts with an ID3 tag or an MPEG frame sync.
    QVERIFY(head.startsWith("ID3") || (quint8(head[0]) == 0xFF && (quint8(head[1]) & 0xE0) == 0xE0));

    const Decoded d = decode(path);
    QVERIFY2(d.error.isEmpty(), qPrintable(d.error));
    QVERIFY(d.rate > 0);
    QVERIFY2(std::abs(d.seconds() - seconds) <= 0.12 * seconds + 0.1,
             qPrintable(QStringLiteral("%1 s, expected about %2 s").arg(d.seconds()).arg(seconds)));
    float peak = 0;
    for (float v : d.mono)
        peak = std::max(peak, std::abs(v));
    QVERIFY2(peak > 0.2f, qPrintable(QStringLiteral("peak %1").arg(peak)));
}

void tst_Assets::musicLoopsWithoutSeam()
{
    // The track loops for ever: its end must flow into its start, with no
    // fade-out, no silent tail and no jump in level at the join.
    const Decoded d = decode(QStringLiteral(":/res/audio/Road Trip.mp3"));
    QVERIFY2(d.error.isEmpty(), qPrintable(d.error));
    const int second = d.rate;
    // The encoder's delay and padding are marked in the file and the decoder
    // drops them: the loop is the tune to the sample, 40 bars at 110.3 bpm,
    // with no silence of its own at either end.
    QVERIFY2(std::abs(d.seconds() - 87.0) < 0.001, qPrintable(QStringLiteral("%1 s").arg(d.seconds(), 0, 'f', 4)));
    const double head = rms(d.mono, 0, second / 200), tail = rms(d.mono, d.mono.size() - second / 200, second / 200);
    QVERIFY2(head > 0.01 && tail > 0.01, qPrintable(QStringLiteral("first 5 ms %1, last 5 ms %2").arg(head).arg(tail)));
    const double start = rms(d.mono, second / 10, second);
    const double end = rms(d.mono, d.mono.size() - second - second / 20, second);
    QVERIFY2(start > 0.05 && end > 0.05, qPrintable(QStringLiteral("start %1 end %2").arg(start).arg(end)));
    QVERIFY2(end / start > 0.5 && end / start < 2.0, qPrintable(QStringLiteral("start %1 end %2").arg(start).arg(end)));
    // and no quiet stretch anywhere: it is music all the way through
    for (int s = 0; s + second <= d.mono.size(); s += second)
        QVERIFY2(rms(d.mono, s, second) > 0.03, qPrintable(QStringLiteral("quiet at %1 s").arg(s / second)));
}

// A test signal: a sine of the given peak, with `silent` seconds of silence
// and `quiet` seconds at a thousandth of its level (-60 dB) after it.
static QVector<float> sine(double hz, double peak, double seconds, double silent = 0, double quiet = 0)
{
    const int rate = 44100;
    QVector<float> x;
    for (int i = 0; i < int(seconds * rate); ++i)
        x.append(float(peak * std::sin(2 * M_PI * hz * i / rate)));
    x.append(QVector<float>(int(silent * rate), 0.0f));
    for (int i = 0; i < int(quiet * rate); ++i)
        x.append(float(peak / 1000 * std::sin(2 * M_PI * hz * i / rate)));
    return x;
}

void tst_Assets::loudnessMeter_data()
{
    // The meter on signals of known loudness: 997 Hz at full scale reads
    // -3.01 LUFS by definition; the K-weighting takes 4.6 dB off 50 Hz and
    // adds 3.4 dB at 10 kHz.  Silence, or a stretch far below the sound, after
    // 2 s of tone: the gates leave out all but the three blocks that straddle
    // the end (a quarter, half and three quarters of them tone), which take
    // 0.34 dB off; counted in, the quiet would take off 8 dB.  A sound shorter
    // than one block still reads.
    QTest::addColumn<QVector<float>>("samples");
    QTest::addColumn<double>("lufs");
    QTest::newRow("997 Hz, full scale") << sine(997, 1.0, 5) << -3.01;
    QTest::newRow("997 Hz, -20 dB") << sine(997, 0.1, 5) << -23.01;
    QTest::newRow("50 Hz, -20 dB") << sine(50, 0.1, 5) << -27.63;
    QTest::newRow("10 kHz, -20 dB") << sine(10000, 0.1, 5) << -19.66;
    QTest::newRow("then 10 s of silence") << sine(997, 0.1, 2, 10) << -23.35;
    QTest::newRow("then 10 s 60 dB down") << sine(997, 0.1, 2, 0, 10) << -23.35;
    QTest::newRow("0.2 s only") << sine(997, 0.1, 0.2) << -23.01;
}

void tst_Assets::loudnessMeter()
{
    QFETCH(QVector<float>, samples);
    QFETCH(double, lufs);
    const double got = SoundMeter::loudness(samples, 44100);
    QVERIFY2(std::abs(got - lufs) < 0.1, qPrintable(QStringLiteral("%1 LUFS, expected %2").arg(got).arg(lufs)));
}

void tst_Assets::clickFinder_data()
{
    // What counts as a click and what does not.
    QTest::addColumn<QVector<float>>("samples");
    QTest::addColumn<bool>("loops");
    QTest::addColumn<bool>("click");
    const int rate = 44100;
    const QVector<float> tone = sine(440, 0.5, 1);

    QVector<float> stepped = tone;
    for (int i = rate / 2; i < stepped.size(); ++i)
        stepped[i] += 0.02f;
    QVector<float> cut = tone;
    cut.resize(rate / 2 + 40);  // stops mid-wave, then silence
    cut.append(QVector<float>(rate / 2, 0.0f));
    QVector<float> kinked(rate, 0.0f);  // a tone that starts at full level
    for (int i = rate / 2; i < rate; ++i)
        kinked[i] = float(0.5 * std::sin(2 * M_PI * 440 * (i - rate / 2) / rate));
    QVector<float> square(rate), hit(rate, 0.0f), faded = tone;
    for (int i = 0; i < rate; ++i)
        square[i] = (i / 50) % 2 ? 0.4f : -0.4f;
    quint32 seed = 1;
    for (int i = rate / 2; i < rate; ++i) {  // noise that bursts in from silence
        seed = seed * 1664525u + 1013904223u;
        hit[i] = float((seed >> 8) / double(1 << 24) - 0.5) * std::exp(-(i - rate / 2) / 4410.0f);
    }
    for (int i = 0; i < 441; ++i) {
        faded[i] *= float(0.5 - 0.5 * std::cos(M_PI * i / 441));
        faded[rate - 1 - i] *= float(0.5 - 0.5 * std::cos(M_PI * i / 441));
    }
    // 440.25 Hz does not fit a whole number of times in 1 s: looped, it jumps.
    const QVector<float> jumps = sine(440.25, 0.5, 1);

    QTest::newRow("a tone with a step") << stepped << false << true;
    QTest::newRow("a tone cut off mid-wave") << cut << false << true;
    QTest::newRow("a tone starting with a kink") << kinked << false << true;
    QTest::newRow("a tone ending at full level") << tone << false << true;
    QTest::newRow("a tone looped with a jump") << jumps << true << true;
    QTest::newRow("a faded tone") << faded << false << false;
    QTest::newRow("a tone that loops whole") << tone << true << false;
    QTest::newRow("a square wave") << square << true << false;
    QTest::newRow("a hit from silence") << hit << false << false;
}

void tst_Assets::clickFinder()
{
    QFETCH(QVector<float>, samples);
    QFETCH(bool, loops);
    QFETCH(bool, click);
    const SoundMeter::Step s = SoundMeter::worstStep(samples, 44100, loops);
    QVERIFY2((s.ratio >= clickRatio) == click,
             qPrintable(QStringLiteral("worst step %1 times its surround at %2 s").arg(s.ratio).arg(s.seconds)));
}

void tst_Assets::effectsShareOneLoudness_data()
{
    QTest::addColumn<QString>("path");
    for (const Asset &a : allAssets())
        if ((a.kind == Kind::Wav || a.kind == Kind::Mp3) && qstrcmp(a.path, musicPath) != 0)
            QTest::newRow(a.path) << resourcePath(a.path);
}

void tst_Assets::effectsShareOneLoudness()
{
    // One effect must not drown another at the same effects volume.
    QFETCH(QString, path);
    const Decoded &d = samplesOf(path);
    QVERIFY2(d.error.isEmpty(), qPrintable(d.error));
    const double lufs = SoundMeter::loudness(d.mono, d.rate);
    QVERIFY2(std::abs(lufs - effectLoudness) <= effectLoudnessTolerance,
             qPrintable(QStringLiteral("%1 LUFS, expected %2 +- %3").arg(lufs).arg(effectLoudness).arg(effectLoudnessTolerance)));
}

void tst_Assets::soundsHaveNoClicks_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("loops");
    for (const Asset &a : allAssets())
        if (a.kind == Kind::Wav || a.kind == Kind::Mp3)
            QTest::newRow(a.path) << resourcePath(a.path) << (qstrcmp(a.path, musicPath) == 0);
}

void tst_Assets::soundsHaveNoClicks()
{
    // Every segment of a sound fades in and out; the music's end runs into
    // its start.
    QFETCH(QString, path);
    QFETCH(bool, loops);
    const Decoded &d = samplesOf(path);
    QVERIFY2(d.error.isEmpty(), qPrintable(d.error));
    const SoundMeter::Step s = SoundMeter::worstStep(d.mono, d.rate, loops);
    QVERIFY2(s.ratio < clickRatio,
             qPrintable(QStringLiteral("a step %1 times its surround at %2 s").arg(s.ratio).arg(s.seconds)));
}

void tst_Assets::musicMixSuitsSmallSpeakers()
{
    // Laptop speakers play little below 150 Hz: a mix with its weight in the
    // sub-bass turns to mud there.  The beat and the tune must carry in the
    // upper mids.
    const Decoded &d = samplesOf(resourcePath(musicPath));
    QVERIFY2(d.error.isEmpty(), qPrintable(d.error));
    const double sub = SoundMeter::shareBelow(d.mono, d.rate, 60);
    const double upper = SoundMeter::shareAbove(d.mono, d.rate, 2000);
    QVERIFY2(sub < 0.12, qPrintable(QStringLiteral("%1 of the energy below 60 Hz").arg(sub)));
    QVERIFY2(upper > 0.05, qPrintable(QStringLiteral("%1 of the energy above 2 kHz").arg(upper)));
}

void tst_Assets::crashIsNoHiss()
{
    // The crash is a hit with a body, not a cymbal's or a radio's hiss.
    const Decoded &d = samplesOf(QStringLiteral(":/res/audio/SECrash.wav"));
    QVERIFY2(d.error.isEmpty(), qPrintable(d.error));
    const double hiss = SoundMeter::shareAbove(d.mono, d.rate, 4000);
    QVERIFY2(hiss < 0.3, qPrintable(QStringLiteral("%1 of the energy above 4 kHz").arg(hiss)));
}

void tst_Assets::soundItemsLoad_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("effect");
    for (const Asset &a : allAssets())
        if (a.kind == Kind::Wav || a.kind == Kind::Mp3)
            QTest::newRow(a.path) << (QStringLiteral("qrc:/res/") + QString::fromUtf8(a.path)) << (a.kind == Kind::Wav);
}

void tst_Assets::soundItemsLoad()
{
    // The game plays WAVs through SoundEffect and MP3s through Audio, straight
    // from the resources; both must load there.
    QFETCH(QString, url);
    QFETCH(bool, effect);
    if (QAudioDeviceInfo::availableDevices(QAudio::AudioOutput).isEmpty())
        QSKIP("no audio output (no sound server)");

    QQmlEngine engine;
    QQmlComponent component(&engine);
    const QString source = QString(url).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    const QByteArray qml = effect
        ? QStringLiteral(
              "import QtQuick 2.12\nimport QtMultimedia 5.12\n"
              "SoundEffect { source: \"%1\"\n"
              "  readonly property bool ready: status === SoundEffect.Ready\n"
              "  readonly property bool failed: status === SoundEffect.Error }\n")
              .arg(source).toUtf8()
        : QStringLiteral(
              "import QtQuick 2.12\nimport QtMultimedia 5.12\n"
              "Audio { source: \"%1\"; autoLoad: true; audioRole: Audio.GameRole\n"
              "  readonly property bool ready: status === Audio.Loaded || status === Audio.Buffered\n"
              "  readonly property bool failed: error !== Audio.NoError || status === Audio.InvalidMedia }\n")
              .arg(source).toUtf8();
    component.setData(qml, QUrl(QStringLiteral("qrc:/tst_sounds.qml")));
    QScopedPointer<QObject> item(component.create());
    QVERIFY2(item, qPrintable(component.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(item->property("ready").toBool() || item->property("failed").toBool(), 15000);
    QVERIFY2(!item->property("failed").toBool(),
             qPrintable(QStringLiteral("status %1 error %2")
                            .arg(item->property("status").toInt())
                            .arg(item->property("errorString").toString())));
}

void tst_Assets::applicationIcon()
{
    // The Windows icon: one 96 x 96 image at 32 bits per pixel.
    QFile ico(QStringLiteral(ICON_SOURCE_DIR "/glidewyrm.ico"));
    QVERIFY(ico.open(QIODevice::ReadOnly));
    const QByteArray b = ico.readAll();
    QVERIFY(b.size() > 6 + 16);
    QCOMPARE(qFromLittleEndian<quint16>(b.constData()), quint16(0));
    QCOMPARE(qFromLittleEndian<quint16>(b.constData() + 2), quint16(1));
    const int count = qFromLittleEndian<quint16>(b.constData() + 4);
    QVERIFY(count >= 1);
    bool found = false;
    for (int i = 0; i < count; ++i) {
        const char *e = b.constData() + 6 + 16 * i;
        const int w = quint8(e[0]) ? quint8(e[0]) : 256;
        const int h = quint8(e[1]) ? quint8(e[1]) : 256;
        const quint16 bpp = qFromLittleEndian<quint16>(e + 6);
        const quint32 offset = qFromLittleEndian<quint32>(e + 12);
        QVERIFY(offset + 40 <= quint32(b.size()));
        // the image itself agrees: a 32-bit DIB (or a PNG, which is 32-bit RGBA here)
        if (b.mid(int(offset), 4) != "\x89PNG") {
            QCOMPARE(qFromLittleEndian<quint16>(b.constData() + offset + 14), quint16(32));
        }
        if (w == 96 && h == 96 && bpp == 32)
            found = true;
    }
    QVERIFY2(found, "no 96 x 96 32-bit image in the icon");

    const QImage fromIco = QImage(ico.fileName()).convertToFormat(QImage::Format_ARGB32);
    const QImage png = QImage(QStringLiteral(ICON_SOURCE_DIR "/glidewyrm.png")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(png.size(), QSize(96, 96));
    QVERIFY(png.hasAlphaChannel());
    if (!fromIco.isNull()) {
        QCOMPARE(fromIco.size(), QSize(96, 96));
        // the same picture in both files
        int worst = 0;
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 96; ++x) {
                const QRgb a = fromIco.pixel(x, y), p = png.pixel(x, y);
                if (qAlpha(p) > 0)
                    worst = qMax(worst, int(distance(a, QColor(p))));
                worst = qMax(worst, qAbs(qAlpha(a) - qAlpha(p)));
            }
        QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
    }
}

void tst_Assets::totalSizeIsModest()
{
    qint64 total = 0;
    for (const Asset &a : allAssets())
        total += QFileInfo(resourcePath(a.path)).size();
    QVERIFY2(total < 30 * 1024 * 1024, qPrintable(QStringLiteral("%1 bytes").arg(total)));
}

// Thresholds for a closed wormhole, in mean CIE94 difference: nowhere may it
// change the ground under it by less than minWorst (about two greys 17 L*
// apart), and where it typically stands by less than minTypical. Half opaque,
// no picture does much better than 21 to 25 on the lightest patches of ground
// (a plain white disc); the faint dark-teal wormhole the game had before
// (fixtures/faint-wormhole.png) fell to 14 on level 30's light hexagons and
// 15 on level 5's flasks, and stayed near 26 typically on every ground.
constexpr double minWorst = 17.0;
constexpr double minTypical = 32.0;

void tst_Assets::wormholeStandsOut_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("ground");
    QTest::addColumn<bool>("standsOut");
    const QString game = QStringLiteral(":/res/gfx/Wormhole.png");
    for (const Asset &a : allAssets())
        if (a.kind == Kind::Gif || a.kind == Kind::Jpeg)
            QTest::newRow(a.path) << game << resourcePath(a.path) << true;
    // The threshold itself: the old picture fails where a player lost it.
    const QString faint = QStringLiteral(FIXTURE_DIR "/faint-wormhole.png");
    for (int level : {5, 10, 25, 30})
        QTest::addRow("faint wormhole, level %d", level)
            << faint << QStringLiteral(":/res/Backgrounds/Background-(%1).gif").arg(level) << false;
}

void tst_Assets::wormholeStandsOut()
{
    // Closed, a wormhole is drawn half a cell across at half opacity; it must
    // still show on every cell of every level's ground and of the landscape
    // (stretched to the window's height at its own width, as it scrolls).
    QFETCH(QString, picture);
    QFETCH(QString, ground);
    QFETCH(bool, standsOut);
    const QImage hole = loadArgb(picture);
    QVERIFY2(!hole.isNull(), qPrintable(picture));
    QImage back = loadArgb(ground);
    QVERIFY2(!back.isNull(), qPrintable(ground));
    // a level's ground fills the window; the landscape keeps its own width
    const bool landscape = back.width() > screenW;
    back = stretched(back, QSize(landscape ? back.width() : screenW, screenH));

    QVector<double> contrasts = wormholeContrasts(hole, back);
    QVERIFY(contrasts.size() >= 22 * 13);
    const double worst = *std::min_element(contrasts.cbegin(), contrasts.cend());
    std::nth_element(contrasts.begin(), contrasts.begin() + contrasts.size() / 2, contrasts.end());
    const double typical = contrasts[contrasts.size() / 2];
    const QString figures = QStringLiteral("worst cell %1, typical %2").arg(worst, 0, 'f', 1).arg(typical, 0, 'f', 1);
    QVERIFY2((worst >= minWorst && typical >= minTypical) == standsOut, qPrintable(figures));
}

void tst_Assets::smokeIsFaint_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("faint");
    QTest::newRow("game's smoke") << QStringLiteral(":/res/gfx/XO Deathsmoke.png") << true;
    QTest::newRow("white blob") << QStringLiteral(FIXTURE_DIR "/blob-smoke.png") << false;
}

void tst_Assets::smokeIsFaint()
{
    // A particle is a soft wisp: mostly see-through, and dim even where it is
    // densest, since the painter adds a dozen of them up; but there is a wisp
    // to see, and no edge of its square shows.
    QFETCH(QString, picture);
    QFETCH(bool, faint);
    const QImage smoke = QImage(picture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY2(!smoke.isNull(), qPrintable(picture));
    double cover = 0, peak = 0;
    for (int y = 0; y < smoke.height(); ++y)
        for (int x = 0; x < smoke.width(); ++x) {
            const QRgb p = smoke.pixel(x, y);
            cover += qAlpha(p) / 255.0;
            peak = std::max(peak, (qRed(p) + qGreen(p) + qBlue(p)) / 3.0 / 255.0);
        }
    cover /= smoke.width() * smoke.height();
    QVERIFY2(peak >= 0.15, qPrintable(QStringLiteral("brightest %1").arg(peak)));
    for (int y : {0, smoke.height() - 1})
        for (int x = 0; x < smoke.width(); ++x)
            QVERIFY2(qAlpha(smoke.pixel(x, y)) < 10 && qAlpha(smoke.pixel(y, x)) < 10, "the square's edge shows");
    QVERIFY2((cover <= 0.06 && peak <= 0.4) == faint,
             qPrintable(QStringLiteral("mean cover %1, brightest %2").arg(cover).arg(peak)));
}

void tst_Assets::smokeLeavesLabelReadable_data()
{
    QTest::addColumn<QString>("smoke");
    QTest::addColumn<QString>("can");
    QTest::addColumn<bool>("readable");
    const QString game = QStringLiteral(":/res/gfx/XO Deathsmoke.png");
    const QString blob = QStringLiteral(FIXTURE_DIR "/blob-smoke.png");
    for (const char *can : {"gfx/toxicwaste1.png", "gfx/toxicwaste6.png"}) {
        QTest::addRow("%s", can) << game << resourcePath(can) << true;
        QTest::addRow("%s under a white blob", can) << blob << resourcePath(can) << false;
    }
}

void tst_Assets::smokeLeavesLabelReadable()
{
    // With the can's smoke over it, the label keeps the contrast asked of
    // text (4.5 to 1) between its dark marks and its yellow.
    QFETCH(QString, smoke);
    QFETCH(QString, can);
    QFETCH(bool, readable);
    const QImage puff = QImage(smoke);
    QVERIFY2(!puff.isNull(), qPrintable(smoke));
    const QImage barrel = stretched(loadArgb(can), QSize(cell, cell));
    const double clean = labelContrast(barrel, QVector<double>(cell * cell * 3, 0.0));
    QVERIFY2(clean >= 7, qPrintable(QStringLiteral("label contrast %1 without smoke").arg(clean)));
    const double smoky = labelContrast(barrel, smokeLight(puff));
    QVERIFY2((smoky >= 4.5) == readable, qPrintable(QStringLiteral("label contrast %1 under smoke").arg(smoky)));
}

static void addScreenRows()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("1280x720") << QSize(1280, 720);
}

void tst_Assets::helpStatusStripIsCalm_data()
{
    addScreenRows();
}

void tst_Assets::helpStatusStripIsCalm()
{
    // The level text (#D7FA3F) and the score (orange) stay on top of the help
    // picture: the strip under them is even and dark enough to read them on,
    // down to the score's largest size (the final score).
    QFETCH(QSize, screen);
    const QImage help = stretched(loadArgb(":/res/gfx/help.png"), screen);
    const int band = int(std::ceil(1.2 * (std::floor(screen.height() / 35.0) + 24)));
    double sum = 0, sum2 = 0, brightest = 0;
    for (int y = 0; y < band; ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const QRgb p = help.pixel(x, y);
            const double l = relativeLuminance(qRed(p), qGreen(p), qBlue(p));
            sum += l;
            sum2 += l * l;
            brightest = std::max(brightest, l);
        }
    const double n = double(band) * screen.width();
    const double spread = std::sqrt(std::max(0.0, sum2 / n - (sum / n) * (sum / n)));
    QVERIFY2(spread < 0.02, qPrintable(QStringLiteral("luminance spread %1").arg(spread)));
    for (const QColor &text : {QColor("#D7FA3F"), QColor("orange")}) {
        const double ratio = contrastRatio(relativeLuminance(text.red(), text.green(), text.blue()), brightest);
        QVERIFY2(ratio >= 7, qPrintable(QStringLiteral("%1 at contrast %2").arg(text.name()).arg(ratio)));
    }
}

void tst_Assets::helpPuddlesUnderIcons_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("right");
    for (const QSize &s : {QSize(1920, 1080), QSize(1280, 720)}) {
        QTest::addRow("keys %dx%d", s.width(), s.height()) << s << false;
        QTest::addRow("pad %dx%d", s.width(), s.height()) << s << true;
    }
}

void tst_Assets::helpPuddlesUnderIcons()
{
    // The key and pad pictures stand in the goo puddles of the help picture:
    // each puddle lies centred under its picture's lower half.
    QFETCH(QSize, screen);
    QFETCH(bool, right);
    const QImage help = stretched(loadArgb(":/res/gfx/help.png"), screen);
    const QRectF icon = helpIcon(screen, right);
    const QColor goo(120, 255, 0);
    double sx = 0, sy = 0;
    qint64 n = 0;
    for (int y = int(0.7 * screen.height()); y < screen.height(); ++y)
        for (int x = right ? screen.width() / 2 : 0; x < (right ? screen.width() : screen.width() / 2); ++x)
            if (distance(help.pixel(x, y), goo) < 60) {
                sx += x;
                sy += y;
                ++n;
            }
    QVERIFY2(n > icon.width() * icon.height() / 20, qPrintable(QStringLiteral("%1 goo pixels").arg(n)));
    const QPointF centre(sx / n, sy / n);
    const QString where = QStringLiteral("puddle centre %1,%2; picture %3,%4 %5x%5")
                              .arg(centre.x()).arg(centre.y()).arg(icon.x()).arg(icon.y()).arg(icon.width());
    QVERIFY2(std::abs(centre.x() - icon.center().x()) <= icon.width() / 4, qPrintable(where));
    QVERIFY2(centre.y() >= icon.center().y() && centre.y() <= icon.bottom() + icon.height() / 4, qPrintable(where));
}

void tst_Assets::helpPictureKeepsItsShape_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QColor>("badge");
    QTest::addColumn<bool>("right");
    for (const QSize &s : {QSize(1920, 1080), QSize(1280, 720)}) {
        QTest::addRow("tick %dx%d", s.width(), s.height()) << s << QColor(40, 170, 40) << false;
        QTest::addRow("cross %dx%d", s.width(), s.height()) << s << QColor(220, 30, 30) << true;
    }
}

void tst_Assets::helpPictureKeepsItsShape()
{
    // The 1280 x 800 picture is stretched over a 16:9 window; drawn for that,
    // the round badges by the can and the spinach (in the outer quarters, below
    // the title) are round on screen.
    QFETCH(QSize, screen);
    QFETCH(QColor, badge);
    QFETCH(bool, right);
    const QImage help = stretched(loadArgb(":/res/gfx/help.png"), screen);
    const int quarter = screen.width() / 4;
    QRect box;
    for (int y = screen.height() / 5; y < screen.height() / 2; ++y)
        for (int x = right ? 3 * quarter : 0; x < (right ? screen.width() : quarter); ++x)
            if (distance(help.pixel(x, y), badge) < 30)
                box |= QRect(x, y, 1, 1);
    QVERIFY2(box.height() > screen.height() / 40, qPrintable(QStringLiteral("badge %1 px high").arg(box.height())));
    const double aspect = double(box.width()) / box.height();
    QVERIFY2(std::abs(aspect - 1.0) < 0.06,
             qPrintable(QStringLiteral("badge %1 x %2 on screen").arg(box.width()).arg(box.height())));
}

QTEST_MAIN(tst_Assets)
#include "tst_assets.moc"
