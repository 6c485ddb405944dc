// Measures the music's loop as a player hears it: "Road Trip" looping in an
// Audio item set up as the game's, recorded from the sound server's monitor.
// Prints how much silence the file itself carries at its ends (encoder delay
// and padding that the decoder leaves in) and, at each restart of the loop,
// how much of the end and of the start of the track goes unheard, how long
// the silence between them lasts and so how late the first downbeat comes.
//
//   bench_musicloop [RESTARTS]      (default 1; each takes one 87 s loop)
#include "audioonly.h"
#include "decoding.h"

#include <QAudioDeviceInfo>
#include <QAudioInput>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

const int rate = 44100;
const double nominalSeconds = 87.0;

// Where in ref[lo, hi) the piece x[at, at + len) fits best (normalised
// cross-correlation), as an index into ref, and how well (1 = exactly).
QPair<int, double> locate(const QVector<float> &x, int at, int len, const QVector<float> &ref, int lo, int hi)
{
    double xx = 0;
    for (int i = 0; i < len; ++i)
        xx += double(x[at + i]) * x[at + i];
    int best = lo;
    double bestScore = -2;
    for (int lag = std::max(0, lo); lag + len <= std::min(hi + len, int(ref.size())); ++lag) {
        double xr = 0, rr = 0;
        for (int i = 0; i < len; ++i) {
            xr += double(x[at + i]) * ref[lag + i];
            rr += double(ref[lag + i]) * ref[lag + i];
        }
        const double score = xr / (std::sqrt(xx * rr) + 1e-12);
        if (score > bestScore) {
            bestScore = score;
            best = lag;
        }
    }
    return {best, bestScore};
}

double ms(int samples) { return samples * 1000.0 / rate; }

}  // namespace

int main(int argc, char *argv[])
{
    makeMediaPlayersAudioOnly();
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    const int restarts = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 1;
    const QString resource = QStringLiteral(":/res/audio/Road Trip.mp3");

    // The file: what the toolkit's decoder makes of it.
    const Decoded decoded = decode(resource);
    if (!decoded.error.isEmpty() || decoded.rate != rate) {
        out << "music: cannot decode " << resource << ": " << decoded.error << "\n";
        return 1;
    }
    const QVector<float> &ref = decoded.mono;
    auto audible = [](float v) { return std::abs(v) > 1e-3f; };
    const int lead = int(std::find_if(ref.begin(), ref.end(), audible) - ref.begin());
    const int tail = int(std::find_if(ref.rbegin(), ref.rend(), audible) - ref.rbegin());
    out << QStringLiteral("file: %1 samples decoded = %2 s (the tune is %3 s); silent lead-in %4 ms, silent tail %5 ms\n")
               .arg(ref.size()).arg(double(ref.size()) / rate, 0, 'f', 4).arg(nominalSeconds, 0, 'f', 3)
               .arg(ms(lead), 0, 'f', 1).arg(ms(tail), 0, 'f', 1);

    // The recorder, on the monitor of the sound server's output.
    QAudioDeviceInfo monitor;
    for (const QAudioDeviceInfo &d : QAudioDeviceInfo::availableDevices(QAudio::AudioInput))
        if (d.deviceName().contains(QLatin1String("monitor")))
            monitor = d;
    if (monitor.isNull()) {
        out << "player: no monitor of the sound output to record from\n";
        return 1;
    }
    QAudioInput input(monitor, monoPcm(rate));
    QByteArray recorded;
    QIODevice *in = input.start();
    QObject::connect(in, &QIODevice::readyRead, [&] { recorded += in->readAll(); });

    // The player, set up as the game's music.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.12\nimport QtMultimedia 5.12\n"
                      "Audio { source: \"qrc:/res/audio/Road Trip.mp3\"; loops: Audio.Infinite;"
                      " audioRole: Audio.GameRole }\n",
                      QUrl(QStringLiteral("qrc:/bench_musicloop.qml")));
    QScopedPointer<QObject> music(component.create());
    if (!music) {
        out << "player: " << component.errorString() << "\n";
        return 1;
    }
    QTimer::singleShot(500, music.data(), [&] { QMetaObject::invokeMethod(music.data(), "play"); });
    QTimer::singleShot(int((0.5 + restarts * nominalSeconds + 3) * 1000), &app, &QCoreApplication::quit);
    app.exec();
    QMetaObject::invokeMethod(music.data(), "stop");
    input.stop();

    QVector<float> rec(recorded.size() / 2);
    for (int i = 0; i < rec.size(); ++i)
        rec[i] = reinterpret_cast<const qint16 *>(recorded.constData())[i] / 32768.0f;
    const int start = int(std::find_if(rec.begin(), rec.end(), audible) - rec.begin());
    if (start >= rec.size()) {
        out << "player: nothing recorded\n";
        return 1;
    }
    const int piece = rate / 10;
    for (int k = 1; k <= restarts; ++k) {
        // the longest run of digital silence near where the loop restarts
        const int expected = start + k * int(ref.size());
        const int from = std::max(piece, expected - 3 * rate / 2);
        const int to = std::min(int(rec.size()) - piece, expected + rate);
        int runStart = -1, runLength = 0;
        for (int i = from; i < to;) {
            int j = i;
            while (j < to && std::abs(rec[j]) < 3e-4f)
                ++j;
            if (j - i > runLength) {
                runStart = i;
                runLength = j - i;
            }
            i = j + 1;
        }
        if (runLength < rate / 1000) {
            out << QStringLiteral("restart %1: no silence\n").arg(k);
            continue;
        }
        const auto before = locate(rec, runStart - piece, piece, ref, int(ref.size()) - 3 * rate / 2, int(ref.size()));
        const auto after = locate(rec, runStart + runLength, piece, ref, 0, rate);
        const int tailLost = int(ref.size()) - (before.first + piece);
        const int headLost = after.first;
        out << QStringLiteral("restart %1: last %2 ms of the track unheard, %3 ms of silence, first %4 ms unheard: "
                              "the loop comes round %5 ms late (matches %6, %7)\n")
                   .arg(k).arg(ms(tailLost), 0, 'f', 1).arg(ms(runLength), 0, 'f', 1).arg(ms(headLost), 0, 'f', 1)
                   .arg(ms(runLength - headLost - tailLost), 0, 'f', 1)
                   .arg(before.second, 0, 'f', 3).arg(after.second, 0, 'f', 3);
    }
    return 0;
}
