#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexSpinEdit;

// The page of the portal service's root: the administration port, shown only (the service's INI
// file sets it), and whether the HTTP server starts with the service.
class TWFRM_BorlexService : public TW3PropertyFrame
{
public:
    explicit TWFRM_BorlexService(QWidget* owner = nullptr);

    TBorlexSpinEdit* EditAdminPort() const { return FEditAdminPort; }
    TBorlexCheckBox* CbxAutostartHTTP() const { return FCbxAutostartHTTP; }

private:
    TBorlexSpinEdit* FEditAdminPort = nullptr;
    TBorlexCheckBox* FCbxAutostartHTTP = nullptr;
};
