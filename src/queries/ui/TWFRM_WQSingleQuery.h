#pragma once

#include "gui/TW3PropertyFrame.h"

class QLineEdit;
class TBorlexButton;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexMemo;
class TBorlexRadioButton;

// The frame of a sub-query: its name, whether it is a structured template or the user's own
// statement, its description and how its conditions combine; the SQL preview shows the statement
// of a template below a project and below the database.
class TWFRM_WQSingleQuery : public TW3PropertyFrame
{
public:
    explicit TWFRM_WQSingleQuery(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    QLineEdit* EDName() const { return FEDName; }
    TBorlexRadioButton* RBTemplate() const { return FRBTemplate; }
    TBorlexRadioButton* RBUserSQL() const { return FRBUserSQL; }
    TBorlexMemo* EDDescription() const { return FEDDescription; }
    TBorlexGroupBox* GBTree() const { return FGBTree; }
    TBorlexRadioButton* RBOr() const { return FRBOr; }
    TBorlexRadioButton* RBAnd() const { return FRBAnd; }
    // None in the frame of a frame query.
    TBorlexButton* BTSQL1() const { return FBTSQL1; }

    // The statement of the template below a project and below the database, as the preview shows
    // them.
    QStringList PreviewLines() const;
    void ShowPreview();

protected:
    // The frame of a frame query: a remark instead of a description, no preview, the name edited
    // through the name dialog.
    TWFRM_WQSingleQuery(QWidget* owner, bool graphicFrame);

private:
    void Build(bool graphicFrame);
    void UpdateEnabling();
    void StoreType(bool userSQL);
    void StoreAndTree(bool andTree);

    QLineEdit* FEDName = nullptr;
    TBorlexRadioButton* FRBTemplate = nullptr;
    TBorlexRadioButton* FRBUserSQL = nullptr;
    TBorlexMemo* FEDDescription = nullptr;
    TBorlexGroupBox* FGBTree = nullptr;
    TBorlexRadioButton* FRBOr = nullptr;
    TBorlexRadioButton* FRBAnd = nullptr;
    TBorlexButton* FBTSQL1 = nullptr;
};
