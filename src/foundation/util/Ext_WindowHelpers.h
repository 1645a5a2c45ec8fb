#pragma once

#include <QChar>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

class QAction;

// Placement, menu and icon helpers of the window layer that need no widgets.

// Places a window of width x height at the point: mode 2 centres it on the point, any other mode
// but 0 puts its top-left corner there. The window is kept inside the desktop and within the
// main form's right and bottom edges (less 5 pixels); without a main form the desktop's bottom
// edge counts. Negative coordinates become 0. False, with pos untouched, for mode 0 or a point
// with a negative coordinate.
bool FitWindowToScreen(const QPoint& point, int mode, int width, int height, QPoint& pos,
                       const QSize& desktop, const std::optional<QRect>& mainForm);

// "Caption|sShortcut" sets the caption and the shortcut read from its portable text (Ctrl+S);
// a text without "|s" is the caption alone and clears the shortcut. An empty text changes nothing.
void SetMenuItemCaptionShortCut(QAction& item, const QString& text);
// The same with the text of the text number.
void SetMenuItemTextByID(QAction& item, uint16_t textId);

// The decimal separator of the user's number format.
QChar Ext_LocaleDecimalSeparator();

// The picture of an icon (or any picture) file at its own size; a null image on any failure.
QImage IconFileBitmap(const QString& fileName);
// A 32 x 32 picture of the program's icon: the icon of the desktop entry that starts the program
// (its Exec or TryExec naming the file); a null image when no entry names it or its icon cannot
// be loaded, and for an empty name.
QImage ExeIconBitmap(const QString& fileName);
