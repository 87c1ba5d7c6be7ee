#include "platform/tone.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QtEndian>
#include <cmath>
#include <numbers>

namespace tt::platform {

namespace {
// 22050 Hz sits exactly at the Nyquist limit of 44100 Hz, where a sampled
// sine is silent; 48000 Hz carries it.
constexpr int SampleRate = 48000;
constexpr double Loudness = 0.2;
} // namespace

Tone& Tone::instance() {
    static Tone tone;
    return tone;
}

Tone::~Tone() = default;

QByteArray Tone::samples(int hertz, int milliseconds, int sampleRate) {
    const int count = sampleRate * milliseconds / 1000;
    QByteArray out(count * 2, Qt::Uninitialized);
    auto* p = reinterpret_cast<qint16*>(out.data());
    for (int i = 0; i < count; ++i) {
        double v = std::sin(2.0 * std::numbers::pi * hertz * i / sampleRate) * Loudness;
        p[i] = qToLittleEndian(static_cast<qint16>(v * 32767));
    }
    return out;
}

bool Tone::ensureOutput() {
    if (sink_ || noDevice_)
        return sink_ != nullptr;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (device.isNull() || !device.isFormatSupported(format)) {
        noDevice_ = true;
        return false;
    }
    sink_ = std::make_unique<QAudioSink>(device, format);
    buffer_ = std::make_unique<QBuffer>();
    return true;
}

void Tone::play(int hertz, int milliseconds) {
    if (!ensureOutput())
        return;
    sink_->stop();
    buffer_->close();
    data_ = samples(hertz, milliseconds, SampleRate);
    buffer_->setData(data_);
    buffer_->open(QIODevice::ReadOnly);
    sink_->start(buffer_.get());
}

} // namespace tt::platform
