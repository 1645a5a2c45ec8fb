#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QString>
#include <QStringList>

class QTreeWidget;
class TBorlexButton;
class TBorlexLabel;
class TW_Borlex;

// One pair of compared elements: their properties side by side, the differing ones in red, a
// comment on their state and the action that brings the source's side over.
class TDlg_CompareProperties : public TBorlexDlgForm
{
public:
    explicit TDlg_CompareProperties(QWidget* parent = nullptr);

    // The result node of the target side, its counterpart and the text for the confirmation.
    void SetNodes(TW_Borlex* leftNode, TW_Borlex* rightNode, const QString& description);

    // The idents of the properties that differ, compared in both directions.
    const QStringList& DifferentProperties() const { return FDifferentProperties; }
    QTreeWidget* LeftProperties() const { return FLeftProperties; }
    QTreeWidget* RightProperties() const { return FRightProperties; }
    TBorlexLabel* Comment() const { return FLBComment; }
    TBorlexButton* ActionButton() const { return FBTAction; }

    void BTActionClick();

private:
    void FillSide(QTreeWidget* view, const TW_Borlex* element);

    TW_Borlex* FLeftNode = nullptr;
    TW_Borlex* FRightNode = nullptr;
    QString FDescription;
    QStringList FDifferentProperties;
    TBorlexLabel* FLBComment = nullptr;
    QTreeWidget* FLeftProperties = nullptr;
    QTreeWidget* FRightProperties = nullptr;
    TBorlexButton* FBTAction = nullptr;
};

// True when the user confirms the proposed action.
bool ComparePropertiesDialog(TW_Borlex* leftNode, TW_Borlex* rightNode, const QString& description,
                             QWidget* parent = nullptr);
