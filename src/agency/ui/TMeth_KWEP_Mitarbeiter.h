#pragma once

#include "agency/ui/TAgencyTableEditorDlg.h"

// "Manage co-workers": the staff table MITARBEITER of a chosen database.
class TMeth_KWEP_Mitarbeiter : public TAgencyTableEditorDlg
{
public:
    explicit TMeth_KWEP_Mitarbeiter(QWidget* parent = nullptr)
        : TAgencyTableEditorDlg(TAgencyAddressEditor::Staff, parent)
    {
    }
};
