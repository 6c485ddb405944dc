// Compressed sounds decoded the way the game's player decodes them: by the
// toolkit's own decoder.
#pragma once

#include <QAudioFormat>
#include <QString>
#include <QVector>

struct Decoded {
    QString error;
    int rate = 0;
    QVector<float> mono;  // mixed down, -1..1
    double seconds() const { return rate ? double(mono.size()) / rate : 0.0; }
};

// 16-bit signed mono PCM, the form the checks and the benchmarks read.
QAudioFormat monoPcm(int rate = 44100);

// Decodes a resource (copied to a file first: the decoder reads files),
// mixed down to mono.
Decoded decode(const QString &resource);
