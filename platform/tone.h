// A short sine tone through the sound layer every desktop has: ALSA on Linux
// (routed to PulseAudio or PipeWire where they run), the multimedia library's
// wave output on Windows. The sound library is loaded on the first tone only: most runs of the
// program never beep, and a program that never beeps neither maps it nor opens the sound device.
//
// Opening a sound device may take any time (a sound server that hangs, a
// device that waits for a reader), so the tone is played on a thread of its
// own and the window never waits for it.
#pragma once

#include <QByteArray>
#include <QString>
#include <future>
#include <memory>

namespace tt::platform {

class Tone {
public:
    static Tone& instance();
    // A tone through the given sound library and device of it.
    Tone(QString library, QByteArray device);
    ~Tone();
    Tone(const Tone&) = delete;
    Tone& operator=(const Tone&) = delete;

    // Starts a tone and returns at once; the result tells later whether the
    // device took it. Nothing sounds where the library or a device is
    // missing, then or on any later tone, nor while the tone before is still
    // on its way to a device that is slow to take it: tones do not pile up.
    std::future<bool> play(int hertz, int milliseconds);

    // The 16-bit mono samples of a tone at the given sample rate, kept quiet.
    static QByteArray samples(int hertz, int milliseconds, int sampleRate);

    // Returns once no tone is under way, or after two seconds.
    void awaitToneUnderWay() const;

private:
    struct Player;
    // Shared with the thread of the tone under way, which may outlive the tone.
    std::shared_ptr<Player> player_;
};

} // namespace tt::platform
