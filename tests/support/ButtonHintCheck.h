#pragma once

#include <QStringList>

class QWidget;

// The buttons shown on a window that do not say what they do: push and tool buttons (also the
// buttons at the end of edits) whose text names nothing ("", "...", "…") and that have no tooltip or
// no picture. Each is listed by its object name (or that of the nearest named parent) with what is
// missing. Check boxes and radio buttons are named by their texts and are not listed.
QStringList ButtonsThatSayNothing(const QWidget& window);
