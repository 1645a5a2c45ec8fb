#pragma once

class QWidget;

// Moves a dialog that is about to show so that it is centred on the focused control of the
// active program window (on that window without one, on the screen without either), kept on the
// desktop and within the main form (FitWindowToScreen).
void PlaceDialogAtActiveControl(QWidget* dialog);
