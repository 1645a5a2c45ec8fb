#pragma once

#include "gui/TBorlexDlgForm.h"

class QComboBox;
class QLabel;
class TBorlexButton;
class TWClass_BorlexCxUserView;
class TWClass_BorlexCxView;

// "Save view as": a name for the current grid arrangement, new or one of the named views.
class TDlg_Allg_CxUserViewSave : public TBorlexDlgForm
{
public:
    explicit TDlg_Allg_CxUserViewSave(TWClass_BorlexCxUserView& userView, QWidget* parent = nullptr);

    // The checks of OK: an empty or reserved name is refused, an existing one replaced after a
    // question; the chosen view is CXView.
    void ButtonOKClick();

    QLabel* L1 = nullptr;
    QComboBox* DropD = nullptr;
    TBorlexButton* ButtonOK = nullptr;
    TBorlexButton* ButtonCancel = nullptr;
    TWClass_BorlexCxUserView& CXUserView;
    TWClass_BorlexCxView* CXView = nullptr;
};

// Shows the dialog with its top-left corner at the screen point; true with the chosen view.
bool ExecuteSaveUserViewDialog(TWClass_BorlexCxUserView& userView, TWClass_BorlexCxView*& view,
                               const QPoint& at);
