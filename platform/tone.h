// A short sine tone through ALSA, the sound layer every Linux desktop has
// (routed to PulseAudio or PipeWire where they run). The sound library is
// loaded on the first tone only: most runs of the program never beep, and a
// program that never beeps neither maps it nor opens the sound device.
#pragma once

#include <QByteArray>
#include <QLibrary>
#include <QString>
#include <memory>

namespace tt::platform {

class Tone {
public:
    static Tone& instance();
    // A tone through the given sound library and ALSA device.
    Tone(QString library, QByteArray device);
    ~Tone();
    Tone(const Tone&) = delete;
    Tone& operator=(const Tone&) = delete;

    // Plays a tone and returns whether the device took it. Does nothing
    // where the library or a device is missing, then or on any later tone.
    bool play(int hertz, int milliseconds);

    // The 16-bit mono samples of a tone at the given sample rate, kept quiet.
    static QByteArray samples(int hertz, int milliseconds, int sampleRate);

private:
    struct Output;
    bool ensureOutput();

    QLibrary library_;
    QByteArray device_;
    std::unique_ptr<Output> output_;
    QByteArray data_;
    bool unavailable_ = false;
};

} // namespace tt::platform
