#pragma once

#include "gui/TBorlexSubForm.h"

#include <QPoint>
#include <QStringList>

#include <cstdint>

class TBorlexButton;
class TBorlexMemo;
class TBorlexPanel;

// A text shown read-only in a memo with a Close button.
class TDlgShowMemo : public TBorlexSubForm
{
public:
    explicit TDlgShowMemo(QWidget* parent = nullptr);

    TBorlexMemo* AMemo() const { return FAMemo; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }

    // Fills the form: the caption text, the lines, the size, centred on the screen point and kept
    // on the desktop.
    void Prepare(uint16_t captionText, const QStringList& lines, const QPoint& screenPoint, int height, int width);
    // The form modal.
    static void ShowModal(QWidget* parent, uint16_t captionText, const QStringList& lines, const QPoint& screenPoint,
                          int height, int width);

private:
    TBorlexPanel* Fpan_Memo = nullptr;
    TBorlexPanel* Fpan_Bottom = nullptr;
    TBorlexMemo* FAMemo = nullptr;
    TBorlexButton* FButtonOK = nullptr;
};
