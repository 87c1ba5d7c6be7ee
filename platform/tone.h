// A short sine tone through Qt Multimedia. The audio output is created on the
// first tone, so a program that never beeps never opens the sound device.
#pragma once

#include <QByteArray>
#include <QObject>
#include <memory>

class QAudioSink;
class QBuffer;

namespace tt::platform {

class Tone : public QObject {
    Q_OBJECT
public:
    static Tone& instance();
    ~Tone() override;

    // Plays a tone; does nothing where no audio output exists.
    void play(int hertz, int milliseconds);

    // The 16-bit mono samples of a tone at the given sample rate, kept quiet.
    static QByteArray samples(int hertz, int milliseconds, int sampleRate);

private:
    Tone() = default;
    bool ensureOutput();

    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<QBuffer> buffer_;
    QByteArray data_;
    bool noDevice_ = false;
};

} // namespace tt::platform
