// The About box: the splash's look with an animated emblem. The emblem turns
// back and forth through the 27 frames of AniL; a click on the web address
// opens the maker's web page, a click on the background picture hides the box.
#pragma once

#include "forms/EmblemControls.h"
#include "platform/clocks.h"
#include "platform/pictures.h"
#include "platform/windowing.h"

#include <array>
#include <cstdint>

namespace tt::forms {

class Aboutfrm : public platform::PictureBox {
    Q_OBJECT
public:
    static constexpr int FrameCount = 27;
    // Ticks from a frame running one way back to the same frame and way.
    static constexpr int Cycle = 2 * (FrameCount - 1);

    Aboutfrm();

    platform::PictureBox* Picture1() const;
    platform::PictureBox* AllahImg() const;
    platform::PictureBox* Label1() const;
    platform::IntervalTimer* Timer1() { return &Timer1_; }
    // The AniL frame the emblem shows, 1 to 27, and the way it is running.
    int aniFrame() const { return AniFrame; }
    int aniStep() const { return AniStep; }

    // Shows the box (centred on the screen) and brings it to the front.
    void showWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape hides the box, as a click on it does.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Form_Activate();
    void Timer1_Timer();
    void nextFrame();
    void showFrame();
    void takeFrames();
    void letGoOfFrames();
    void catchUp(qint64 ticks);
    void Label1_Click();
    void Picture1_Click();

    // The window's controls, found once.
    EmblemControls ui_;
    platform::IntervalTimer Timer1_;
    // The frames, taken while the box is up: a tick only picks one.
    std::array<QPixmap, FrameCount> AniL_;
    std::int16_t AniFrame = 14;
    std::int16_t AniStep = -1;
    bool labelPressed_ = false;
};

} // namespace tt::forms
