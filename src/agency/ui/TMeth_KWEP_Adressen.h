#pragma once

#include "agency/ui/TAgencyTableEditorDlg.h"

// "Manage addresses": the firms (FIRMEN) of a chosen database with their addresses (ADRESSEN) as
// the grid's detail level.
class TMeth_KWEP_Adressen : public TAgencyTableEditorDlg
{
public:
    explicit TMeth_KWEP_Adressen(QWidget* parent = nullptr) : TAgencyTableEditorDlg(TAgencyAddressEditor::Firms, parent)
    {
    }
};
