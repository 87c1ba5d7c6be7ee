// Copy and paste by the physical key on any layout; a chord never types.
#include "native_keys.h"
#include "platform/keys.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

using tt::platform::clipboardCommand;
using tt::platform::isCommandChord;
using tt::platform::KeyCommand;

namespace {

using namespace native_keys;

struct Press {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 code;
    const char16_t* text;
    KeyCommand command;
    bool chord;
};

QKeyEvent eventOf(const Press& p) {
    return keyEvent(QEvent::KeyPress, p.key, p.modifiers, p.code, QString::fromUtf16(p.text));
}

class KeyPresses : public testing::TestWithParam<Press> {};

TEST_P(KeyPresses, AreToldApart) {
    const QKeyEvent event = eventOf(GetParam());
    EXPECT_EQ(clipboardCommand(event), GetParam().command);
    EXPECT_EQ(isCommandChord(event), GetParam().chord);
}

// On an Arabic layout the key marked C gives ؤ (U+0624), V gives ر (U+0631)
// and B gives لا; on the Urdu layout C gives چ (U+0686) and V gives ط.
const Press Presses[] = {
    {"ctrl_c_latin", Qt::Key_C, Qt::ControlModifier, KeyC, u"\x03", KeyCommand::Copy, true},
    {"ctrl_v_latin", Qt::Key_V, Qt::ControlModifier, KeyV, u"\x16", KeyCommand::Paste, true},
    {"ctrl_c_arabic", 0x0624, Qt::ControlModifier, KeyC, u"\u0624", KeyCommand::Copy, true},
    {"ctrl_v_arabic", 0x0631, Qt::ControlModifier, KeyV, u"\u0631", KeyCommand::Paste, true},
    {"ctrl_c_urdu", 0x0686, Qt::ControlModifier, KeyC, u"\u0686", KeyCommand::Copy, true},
    {"ctrl_v_urdu", 0x0637, Qt::ControlModifier, KeyV, u"\u0637", KeyCommand::Paste, true},
    {"ctrl_b_arabic", 0x0644, Qt::ControlModifier, KeyB, u"\u0644\u0627", KeyCommand::None, true},
    {"ctrl_insert", Qt::Key_Insert, Qt::ControlModifier, KeyInsert, u"", KeyCommand::Copy, true},
    {"shift_insert", Qt::Key_Insert, Qt::ShiftModifier, KeyInsert, u"", KeyCommand::Paste, false},
    {"c_alone_arabic", 0x0624, Qt::NoModifier, KeyC, u"\u0624", KeyCommand::None, false},
    {"shift_c_arabic", 0x0626, Qt::ShiftModifier, KeyC, u"\u0626", KeyCommand::None, false},
    {"ctrl_shift_c", 0x0624, Qt::ControlModifier | Qt::ShiftModifier, KeyC, u"", KeyCommand::None,
     true},
    {"alt_c_arabic", 0x0624, Qt::AltModifier, KeyC, u"\u0624", KeyCommand::None, true},
    {"alt_v_arabic", 0x0631, Qt::AltModifier, KeyV, u"\u0631", KeyCommand::None, true},
    {"logo_c", 0x0624, Qt::MetaModifier, KeyC, u"\u0624", KeyCommand::None, true},
#ifdef Q_OS_WIN
    // Windows reports AltGr, which types letters on many layouts, as Ctrl+Alt.
    {"altgr_c", 0x0624, Qt::ControlModifier | Qt::AltModifier, KeyC, u"\u0624", KeyCommand::None,
     false},
#else
    {"ctrl_alt_c", 0x0624, Qt::ControlModifier | Qt::AltModifier, KeyC, u"\u0624", KeyCommand::None,
     true},
#endif
    // The keypad's Enter carries the keypad flag, which is no chord.
    {"keypad_enter", Qt::Key_Enter, Qt::KeypadModifier, KeypadEnter, u"\r", KeyCommand::None,
     false},
    // A window system that gives no native code leaves the letter to decide.
    {"ctrl_arabic_no_code", 0x0624, Qt::ControlModifier, 0, u"\u0624", KeyCommand::None, true},
};

INSTANTIATE_TEST_SUITE_P(Layouts, KeyPresses, testing::ValuesIn(Presses),
                         [](const auto& p) { return std::string(p.param.what); });

} // namespace
