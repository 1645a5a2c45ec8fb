#pragma once

#include "gui/TBorlexDlgForm.h"

#include <cstdint>

class QGroupBox;
class QRadioButton;
class TBorlexButton;
class TBorlexCheckBox;
class TBorlexPanel;

// How a record is duplicated: as the last record or right after its source, with or without the
// records below it.
class TDlg_Edit_DuplicateRecord : public TBorlexDlgForm
{
public:
    TDlg_Edit_DuplicateRecord(bool showDetails, QWidget* parent = nullptr);

    QGroupBox* GB = nullptr;
    QRadioButton* RBLast = nullptr;
    QRadioButton* RBNext = nullptr;
    TBorlexCheckBox* CBDetails = nullptr;
    TBorlexPanel* PNButtons = nullptr;
    TBorlexButton* ButtonOK = nullptr;
    TBorlexButton* ButtonCancel = nullptr;
};

// Shows the dialog centred on its parent; true on OK with the choices.
// captionId names the window (the record or the layer that is duplicated).
bool ExecuteDuplicateRecordDialog(QWidget* parent, bool showDetails, bool& asLast, bool& withDetails,
                                  uint16_t captionId = 2668);
