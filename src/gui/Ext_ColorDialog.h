#pragma once

#include <QColor>

#include <cstdint>
#include <functional>

class QColorDialog;
class QWidget;

// A stored colour value 0x00BBGGRR as a QColor and back.
QColor BorlexColorToQColor(uint32_t color);
uint32_t QColorToBorlexColor(const QColor& color);

// The colour dialog starting at color with the program's 16 custom colours. Only when the user
// confirms are the chosen colour returned (true) and the custom colours, as the dialog left them,
// kept and written to the user's settings; otherwise color stays.
bool ChooseColorDlg(QWidget* owner, uint32_t& color);

// How the colour dialog is run: exec() by default. Tests answer in place of the user and return
// the dialog's result; the previous runner comes back.
using TColorDialogRun = std::function<int(QColorDialog& dialog)>;
TColorDialogRun SetColorDialogRun(TColorDialogRun run);
