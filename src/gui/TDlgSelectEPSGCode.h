#pragma once

#include "foundation/geo/TW_CoordinateSystems.h"
#include "gui/TBorlexDlgForm.h"

#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QWidget;
class TBorlexButton;

// The choice of a coordinate system, its EPSG code the result. In easy mode the user searches one
// list of every system by name; in detailed mode the kind is chosen first (projected, geographic,
// the user's own systems of the ".PRJ" files, or none) and the system from that kind's drop-down.
// The check box (offered only where the caller does not insist on the dialog) stops it from
// coming up again.
class TDlgSelectEPSGCode : public TBorlexDlgForm
{
public:
    enum TKind : uint8_t
    {
        sk_Projected,
        sk_Geographic,
        sk_UserDefined,
        sk_None,
    };

    TDlgSelectEPSGCode(uint16_t informationText, bool alwaysShow, int32_t code, bool easyMode,
                       QWidget* parent = nullptr);

    QLabel* Information() const { return FInformation; }
    QRadioButton* EasyModeButton() const { return FEasy; }
    QRadioButton* DetailedModeButton() const { return FDetailed; }
    QLineEdit* SearchEdit() const { return FSearch; }
    // The list of every system (easy mode); each entry's data is its code.
    QListWidget* SystemList() const { return FList; }
    QRadioButton* KindButton(TKind kind) const { return FKindButtons[kind]; }
    // The drop-down of a kind; none for sk_None.
    QComboBox* KindList(TKind kind) const { return kind == sk_None ? nullptr : FKindLists[kind]; }
    // The kind whose button is checked.
    TKind CheckedKind() const;
    QWidget* EasyPanel() const { return FEasyPanel; }
    QWidget* DetailedPanel() const { return FDetailedPanel; }
    QCheckBox* DontShowAgain() const { return FDontShow; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    // The accepted code (0: no coordinate system); before OK the one the dialog opened with.
    int32_t Code() const { return FAccepted; }
    bool EasyMode() const;

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill();
    void Preselect(int32_t code);
    void ModeChanged();
    void KindChanged();
    void Search(const QString& text);
    void UpdateOK();

    QLabel* FInformation = nullptr;
    QRadioButton* FEasy = nullptr;
    QRadioButton* FDetailed = nullptr;
    QWidget* FEasyPanel = nullptr;
    QWidget* FDetailedPanel = nullptr;
    QLineEdit* FSearch = nullptr;
    QListWidget* FList = nullptr;
    QRadioButton* FKindButtons[4] = {};
    QComboBox* FKindLists[3] = {};
    QCheckBox* FDontShow = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    int32_t FAccepted = 0;
    // The user's ".PRJ" systems, read as the dialog opens.
    std::vector<TVEZOCoordinateSystem> FUserSystems;
};

// The coordinate system chosen by the user, remembered for the next time. Unless alwaysShow is
// set, a user who asked not to see the dialog again gets the remembered code (EPSG 31467 at
// first) at once. True with the code on OK (0 for no coordinate system), false on Cancel.
bool SelectEPSGCodeDialog(uint16_t informationText, bool alwaysShow, int32_t& code);
