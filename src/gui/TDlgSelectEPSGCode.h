#pragma once

#include "foundation/geo/TW_CoordinateSystems.h"
#include "gui/TBorlexDlgForm.h"

#include <QHash>

#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class TBorlexButton;

// The choice of a coordinate system by its EPSG code: the code is typed, the system's name shows
// beside it, and a code no coordinate-system library and no ".PRJ" file knows is refused at its
// field. An empty code or 0 stands for no coordinate system. The check box (offered only where the
// caller does not insist on the dialog) stops it from coming up again.
class TDlgSelectEPSGCode : public TBorlexDlgForm
{
public:
    TDlgSelectEPSGCode(uint16_t informationText, bool alwaysShow, int32_t code, QWidget* parent = nullptr);

    QLineEdit* CodeEdit() const { return FCode; }
    QLabel* NameLabel() const { return FName; }
    QCheckBox* DontShowAgain() const { return FDontShow; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    // The accepted code; before OK the one the dialog opened with.
    int32_t Code() const { return FAccepted; }

    void accept() override;

private:
    // The typed code, or -1 when it is no whole number.
    int32_t TypedCode() const;
    void ShowName();
    // The system of a code, looked up once per code the user types (an unknown code reads the
    // ".PRJ" files of the configuration folder).
    const TVEZOCoordinateSystem& SystemOf(int32_t code);

    QLabel* FInformation = nullptr;
    QLineEdit* FCode = nullptr;
    QLabel* FName = nullptr;
    QCheckBox* FDontShow = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    int32_t FAccepted = 0;
    QHash<int32_t, TVEZOCoordinateSystem> FSystems;
};

// The coordinate system chosen by the user, remembered for the next time. Unless alwaysShow is
// set, a user who asked not to see the dialog again gets the remembered code (EPSG 31467 at
// first) at once. True with the code on OK, false on Cancel.
bool SelectEPSGCodeDialog(uint16_t informationText, bool alwaysShow, int32_t& code);
