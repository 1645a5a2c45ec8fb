/*
 * Lets a tool window follow its owner, with FParentFormVisible false only between a HideMe that
 * really hid it and the next ShowMe.
 */
#include "gui/TBorlexToolDlg.h"

TBorlexToolDlg::TBorlexToolDlg(QWidget* parent) : TBorlexSubForm(parent) {}

void TBorlexToolDlg::AfterCreate()
{
    TBorlexSubForm::AfterCreate();
    FParentFormVisible = true;
    CreateHintsAndTags();
    SetControlText();
}

void TBorlexToolDlg::HideMe()
{
    if (!isVisible())
        return;
    FParentFormVisible = false;
    hide();
}

void TBorlexToolDlg::ShowMe()
{
    if (FParentFormVisible)
        return;
    show();
    FParentFormVisible = true;
}
