#pragma once
#include <Qt>

class QKeyEvent;
class QMouseEvent;

namespace vl::ui {

// Shift argument of key and mouse events.
enum ShiftMask : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
// Button argument of mouse events.
enum MouseButtonMask : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

// The key codes the system's keyboard handlers compare with.
enum KeyCode : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyPause = 19,
    vbKeyCapital = 20,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKey0 = 48,
    vbKeyA = 65,
    vbKeyNumpad0 = 96,
    vbKeyMultiply = 106,
    vbKeyAdd = 107,
    vbKeySubtract = 109,
    vbKeyDecimal = 110,
    vbKeyDivide = 111,
    vbKeyF1 = 112,
    vbKeyF12 = 123,
};

// The key code of a Qt key press (0 when the key has none).
int vbKeyCode(const QKeyEvent& event);
int vbKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
// The Qt key of a key code (the inverse for the keys above), for handlers that
// change KeyCode and for tests that send keys.
int qtKeyFromVbKeyCode(int keyCode);
int vbShift(Qt::KeyboardModifiers modifiers);
int vbButton(Qt::MouseButtons buttons);

} // namespace vl::ui
