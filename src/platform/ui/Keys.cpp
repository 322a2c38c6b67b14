#include "platform/ui/Keys.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <array>
#include <utility>

namespace vl::ui {

namespace {

constexpr std::array<std::pair<int, int>, 30> fixedKeys{{
    {Qt::Key_Backspace, vbKeyBack},    {Qt::Key_Tab, vbKeyTab},
    {Qt::Key_Backtab, vbKeyTab},       {Qt::Key_Return, vbKeyReturn},
    {Qt::Key_Enter, vbKeyReturn},      {Qt::Key_Shift, vbKeyShift},
    {Qt::Key_Control, vbKeyControl},   {Qt::Key_Alt, vbKeyMenu},
    {Qt::Key_Pause, vbKeyPause},       {Qt::Key_CapsLock, vbKeyCapital},
    {Qt::Key_Escape, vbKeyEscape},     {Qt::Key_Space, vbKeySpace},
    {Qt::Key_PageUp, vbKeyPageUp},     {Qt::Key_PageDown, vbKeyPageDown},
    {Qt::Key_End, vbKeyEnd},           {Qt::Key_Home, vbKeyHome},
    {Qt::Key_Left, vbKeyLeft},         {Qt::Key_Up, vbKeyUp},
    {Qt::Key_Right, vbKeyRight},       {Qt::Key_Down, vbKeyDown},
    {Qt::Key_Insert, vbKeyInsert},     {Qt::Key_Delete, vbKeyDelete},
    {Qt::Key_Asterisk, vbKeyMultiply}, {Qt::Key_Plus, vbKeyAdd},
    {Qt::Key_Minus, vbKeySubtract},    {Qt::Key_Slash, vbKeyDivide},
    {Qt::Key_Period, vbKeyDecimal},    {Qt::Key_Comma, 188},
    {Qt::Key_Semicolon, 186},          {Qt::Key_Equal, 187},
}};

} // namespace

int vbKeyCode(int key, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return vbKeyA + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (keypad ? vbKeyNumpad0 : vbKey0) + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return vbKeyF1 + (key - Qt::Key_F1);
    // Outside the keypad these characters sit on the main block, with their own codes.
    if (!keypad) {
        if (key == Qt::Key_Minus)
            return 189;
        if (key == Qt::Key_Period)
            return 190;
        if (key == Qt::Key_Slash)
            return 191;
    }
    for (const auto& [qt, vb] : fixedKeys)
        if (qt == key)
            return vb;
    return 0;
}

int vbKeyCode(const QKeyEvent& event)
{
    return vbKeyCode(event.key(), event.modifiers());
}

int qtKeyFromVbKeyCode(int code)
{
    if (code >= vbKeyA && code < vbKeyA + 26)
        return Qt::Key_A + (code - vbKeyA);
    if (code >= vbKey0 && code <= vbKey0 + 9)
        return Qt::Key_0 + (code - vbKey0);
    if (code >= vbKeyNumpad0 && code <= vbKeyNumpad0 + 9)
        return Qt::Key_0 + (code - vbKeyNumpad0);
    if (code >= vbKeyF1 && code <= vbKeyF1 + 23)
        return Qt::Key_F1 + (code - vbKeyF1);
    for (const auto& [qt, vb] : fixedKeys)
        if (vb == code)
            return qt;
    return 0;
}

int vbShift(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        shift |= vbShiftMask;
    if (modifiers.testFlag(Qt::ControlModifier))
        shift |= vbCtrlMask;
    if (modifiers.testFlag(Qt::AltModifier))
        shift |= vbAltMask;
    return shift;
}

int vbButton(Qt::MouseButtons buttons)
{
    int b = 0;
    if (buttons.testFlag(Qt::LeftButton))
        b |= vbLeftButton;
    if (buttons.testFlag(Qt::RightButton))
        b |= vbRightButton;
    if (buttons.testFlag(Qt::MiddleButton))
        b |= vbMiddleButton;
    return b;
}

} // namespace vl::ui
