/*
 * Decodes a compressed resource through QAudioDecoder into one float channel. A local event loop
 * runs until the decoder finishes, fails or a 60-second guard fires. monoPcm gives the format it
 * requests.
 */
#include "decoding.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

QAudioFormat monoPcm(int rate)
{
    QAudioFormat fmt;
    fmt.setCodec(QStringLiteral("audio/pcm"));
    fmt.setSampleType(QAudioFormat::SignedInt);
    fmt.setSampleSize(16);
    fmt.setByteOrder(QAudioFormat::LittleEndian);
    fmt.setChannelCount(1);
    fmt.setSampleRate(rate);
    return fmt;
}

Decoded decode(const QString &resource)
{
    Decoded out;
    // The decoder reads files; hand it a copy of the compiled-in bytes.
    QTemporaryDir dir;
    // The temporary directory and its copy are removed when decode returns, after the decoder has
    // stopped.
    const QString copy = dir.path() + QStringLiteral("/sound.mp3");
    if (!QFile::copy(resource, copy)) {
        out.error = QStringLiteral("cannot copy resource");
        return out;
    }
    QAudioDecoder decoder;
    decoder.setAudioFormat(monoPcm());
    decoder.setSourceFilename(copy);

    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, [&] {
        out.error = QStringLiteral("decoding timed out");
        loop.quit();
    });
    // Drains every waiting buffer and reads each buffer's own format rather than the requested
    // one; a sample in any format other than the four handled adds 0.
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &loop, [&] {
        while (decoder.bufferAvailable()) {
            const QAudioBuffer b = decoder.read();
            const QAudioFormat f = b.format();
            // The rate of the last buffer read.
            out.rate = f.sampleRate();
            const int ch = qMax(1, f.channelCount());
            const int frames = b.frameCount();
            for (int i = 0; i < frames; ++i) {
                float sum = 0;
                for (int c = 0; c < ch; ++c) {
                    const int idx = i * ch + c;
                    if (f.sampleType() == QAudioFormat::Float && f.sampleSize() == 32)
                        sum += b.constData<float>()[idx];
                    else if (f.sampleType() == QAudioFormat::SignedInt && f.sampleSize() == 16)
                        sum += b.constData<qint16>()[idx] / 32768.0f;
                    else if (f.sampleType() == QAudioFormat::SignedInt && f.sampleSize() == 32)
                        sum += b.constData<qint32>()[idx] / 2147483648.0f;
                    else if (f.sampleType() == QAudioFormat::UnSignedInt && f.sampleSize() == 8)
                        sum += (b.constData<quint8>()[idx] - 128) / 128.0f;
                }
                // Channels are averaged: a 16-bit stereo frame of 16384 and 0 gives (0.5 + 0) / 2
                // = 0.25.
                out.mono.append(sum / ch);
            }
        }
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, &loop, &QEventLoop::quit);
    QObject::connect(&decoder, QOverload<QAudioDecoder::Error>::of(&QAudioDecoder::error), &loop,
                     [&](QAudioDecoder::Error) {
                         // An error with an empty message still sets a non-empty error, since
                         // callers test error.isEmpty() for success.
                         out.error = decoder.errorString();
                         if (out.error.isEmpty())
                             out.error = QStringLiteral("decoder error");
                         loop.quit();
                     });
    // On timeout or error, mono keeps the samples decoded so far.
    guard.start(60000);
    decoder.start();
    loop.exec();
    decoder.stop();
    return out;
}
