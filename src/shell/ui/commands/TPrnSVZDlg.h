#pragma once

#include "editor/dialogs/TDin4022Print.h"
#include "gui/TBorlexMethodForm.h"

#include <QString>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class TBorlexButton;
class TBorlexLabel;
class TBorlexSpinEdit;
class TWOMDB_Object;
class TWOMDB_ObjectQuery;

// Prints the DIN 4022 layer-description sheets of one object or of the chosen objects of an
// object query. Only objects whose object type has a table marked for the DIN 4022 print are
// listed. The options are kept per user; the sheets themselves are not drawn yet, so confirming
// the print dialog says that printing is not available and prints nothing.
class TPrnSVZDlg : public TBorlexMethodForm
{
public:
    explicit TPrnSVZDlg(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    // An object node (with the nearest object query above it) or an object-query node.
    bool AcceptWOMClass() override;
    // The list of printable objects and the tables; the note of the objects left out.
    void InitAfterShow() override;
    int32_t GetHelpID() const override { return 151; }

    // The options from the controls.
    TDin4022Options Options() const;
    // Writes the options; with a chosen object runs the print dialog, then closes.
    void BtnOKClick();

    const TDin4022PrintList& PrintList() const { return FPrintList; }
    QListWidget* ObjectList() const { return FObjectList; }
    QComboBox* TableList() const { return FTableList; }
    QLineEdit* ProjectEdit() const { return FProjectEdit; }
    QLineEdit* LocationEdit() const { return FLocationEdit; }
    QLineEdit* PageEdit() const { return FPageEdit; }
    TBorlexSpinEdit* FontSizeEdit() const { return FFontSize; }
    TBorlexSpinEdit* DecimalsEdit() const { return FDecimals; }
    QCheckBox* CommentsCheck() const { return FComments; }
    TBorlexButton* ButtonOK() const { return FBtnOK; }
    TBorlexButton* ButtonAll() const { return FBtnAll; }
    TBorlexButton* ButtonCancel() const { return FBtnCancel; }

private:
    void ShowOptions(const TDin4022Options& options);
    void ChooseLogoFile();
    void SetControlStatus() override;

    TWOMDB_ObjectQuery* FQueryNode = nullptr;
    TWOMDB_Object* FObjectNode = nullptr;
    TDin4022PrintList FPrintList;
    bool FListBuilt = false;
    QString FLogoFileName;

    QListWidget* FObjectList = nullptr;
    QComboBox* FTableList = nullptr;
    QLineEdit* FProjectEdit = nullptr;
    QLineEdit* FLocationEdit = nullptr;
    QLineEdit* FPageEdit = nullptr;
    QCheckBox* FDrawPage = nullptr;
    QLineEdit* FLevelEdit = nullptr;
    QCheckBox* FDrawLevel = nullptr;
    QLineEdit* FSampleTypesEdit = nullptr;
    QCheckBox* FComments = nullptr;
    QCheckBox* FDrawLogo = nullptr;
    TBorlexLabel* FLogoLabel = nullptr;
    TBorlexSpinEdit* FFontSize = nullptr;
    TBorlexSpinEdit* FDecimals = nullptr;
    TBorlexButton* FBtnLogo = nullptr;
    TBorlexButton* FBtnAll = nullptr;
    TBorlexButton* FBtnOK = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
    TBorlexButton* FBtnHelp = nullptr;
};
