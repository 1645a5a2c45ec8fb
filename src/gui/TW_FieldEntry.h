#pragma once

class QEvent;

// The user went into a field: focus by Tab, Backtab, the mouse or a shortcut (with mousePress
// also a mouse press on it). A window that gets active again and hands the field its focus, or a
// dialog that gives it back on closing, does not count, so that such a field opens its dialog
// only when the user asks for it.
bool FieldEnteredByUser(const QEvent* event, bool mousePress = false);
