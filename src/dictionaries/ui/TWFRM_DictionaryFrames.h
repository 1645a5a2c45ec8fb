#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QString>
#include <QStringList>

class TBorlexSpinEdit;
class QCheckBox;
class QLabel;
class QRadioButton;
class QTreeWidgetItem;
class TBorlexButton;
class TBorlexButtonEdit;
class TBorlexCBDropDownList;
class TBorlexCxTreeList;
class TBorlexEdit;
class TBorlexGDIComboBox;
class TBorlexPaintBox;
class TSignBox;
class TWClass_Dictionary;
class TWClass_DictionaryCode;
class TWClass_DictionaryCodeDef;
class TWClass_DictionaryCodeSign;
class TWClass_DictionaryDescription;
class TWClass_DictionaryRegistrationItem;
class TWClass_DictionaryTree;
class TWClass_DictionaryTreeNode;

// The property frames of dictionaries, their codes, code trees and registration.

// A dictionary: its descriptor and name (shown only) and its separators (hidden).
class TWFRM_DictionaryDescription : public TW3PropertyFrame
{
public:
    explicit TWFRM_DictionaryDescription(QWidget* owner = nullptr);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;
    TWClass_DictionaryDescription* Description() const;

    TBorlexEdit* EDDesc() const { return FEDDesc; }
    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexEdit* EDDelis() const { return FEDDelis; }

private:
    TBorlexEdit* FEDDesc = nullptr;
    TBorlexEdit* FEDName = nullptr;
    TBorlexEdit* FEDDelis = nullptr;
};

// A code: its code, DB-code and default long text.
class TWFRM_DictionaryCode : public TW3PropertyFrame
{
public:
    explicit TWFRM_DictionaryCode(QWidget* owner = nullptr);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EDCode() const { return FEDCode; }
    TBorlexEdit* EDCodeDB() const { return FEDCodeDB; }
    TBorlexEdit* EDLong() const { return FEDLong; }

private:
    TBorlexEdit* FEDCode = nullptr;
    TBorlexEdit* FEDCodeDB = nullptr;
    TBorlexEdit* FEDLong = nullptr;
};

// A code definition: its long text.
class TWFRM_DictionaryCodeDef : public TW3PropertyFrame
{
public:
    explicit TWFRM_DictionaryCodeDef(QWidget* owner = nullptr);
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;
    TBorlexEdit* EDLong() const { return FEDLong; }

private:
    TBorlexEdit* FEDLong = nullptr;
};

// The fill sign of a code definition: two signs of its sign table, the colours, the intensity and
// the definition's norm text.
class TWFRM_DictionaryCodeSign : public TW3PropertyFrame
{
public:
    explicit TWFRM_DictionaryCodeSign(QWidget* owner = nullptr);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;
    TWClass_DictionaryCodeSign* Sign() const;
    TWClass_DictionaryCodeDef* OwnerCodeDef() const;
    void UpdateSignControls();
    void ApplyStandardColors();

    QString SignTab;
    QRadioButton* RBS1() const { return FRBS1; }
    QRadioButton* RBS2() const { return FRBS2; }
    QRadioButton* RBDefault() const { return FRBDefault; }
    QRadioButton* RBUser() const { return FRBUser; }
    TSignBox* TheSignBox() const { return FSignBox; }
    TBorlexGDIComboBox* BackColBox() const { return FBackColBox; }
    TBorlexGDIComboBox* SignColBox() const { return FSignColBox; }
    TBorlexPaintBox* MonBox() const { return FMonBox; }
    TBorlexSpinEdit* EdInt() const { return FEdInt; }
    TBorlexEdit* EdNormText() const { return FEdNormText; }

private:
    void SignChosen(int32_t number);
    // The sign box at the sign of that number, without a choice.
    void ShowSignNumber(int32_t number);
    void ShowColors();

    QRadioButton* FRBS1 = nullptr;
    QRadioButton* FRBS2 = nullptr;
    QRadioButton* FRBDefault = nullptr;
    QRadioButton* FRBUser = nullptr;
    TSignBox* FSignBox = nullptr;
    TBorlexGDIComboBox* FBackColBox = nullptr;
    TBorlexGDIComboBox* FSignColBox = nullptr;
    QLabel* FLBBackCol = nullptr;
    QLabel* FLBSignCol = nullptr;
    TBorlexPaintBox* FMonBox = nullptr;
    TBorlexSpinEdit* FEdInt = nullptr;
    TBorlexEdit* FEdNormText = nullptr;
};

// A node of a code tree: its type, name, class data and its child nodes.
class TWFRM_DictionaryTreeNode : public TW3PropertyFrame
{
public:
    explicit TWFRM_DictionaryTreeNode(QWidget* owner = nullptr);
    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    TWClass_DictionaryTreeNode* Node() const;
    void ShowNodeTypeControls();
    // The code button: the code search of the dictionary above the node.
    void SearchCode();

    TWClass_DictionaryTree* DictionaryTree = nullptr;
    TW3PropertyFrame* CollectionFrame = nullptr;
    QRadioButton* RB1() const { return FRB1; }
    QRadioButton* RB2() const { return FRB2; }
    TBorlexButtonEdit* EDCode() const { return FEDCode; }
    TBorlexEdit* EDClassNode() const { return FEDClassNode; }
    TBorlexEdit* EDClassData() const { return FEDClassData; }
    QLabel* LBCap() const { return FLBCap; }

private:
    QRadioButton* FRB1 = nullptr;
    QRadioButton* FRB2 = nullptr;
    QLabel* FLBCap = nullptr;
    TBorlexButtonEdit* FEDCode = nullptr;
    TBorlexEdit* FEDClassNode = nullptr;
    QLabel* FLBClassData = nullptr;
    TBorlexEdit* FEDClassData = nullptr;
};

// One registration item: names, descriptor, language, options, the object types that use it, where
// it is used, and the source of a database dictionary. A changed descriptor renames the
// dictionary's file and then its references.
class TWFRM_DictionaryRegistrationItem : public TW3PropertyFrame
{
public:
    explicit TWFRM_DictionaryRegistrationItem(QWidget* owner = nullptr);
    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;
    TWClass_DictionaryRegistrationItem* Item() const;
    // The fixed texts of the option bits 0-12.
    static const QStringList& OptionTexts();

    TBorlexButtonEdit* TbxDisplayName() const { return FTbxDisplayName; }
    TBorlexEdit* TbxDesc() const { return FTbxDesc; }
    TBorlexCBDropDownList* DdlTRC() const { return FDdlTRC; }
    TBorlexCxTreeList* OptionsList() const { return FOptionsList; }
    TBorlexCxTreeList* OTList() const { return FOTList; }
    TBorlexCxTreeList* UseList() const { return FUseList; }
    QCheckBox* CbxIsDatabaseDictionary() const { return FCbxIsDatabaseDictionary; }
    QWidget* GrpIsDatabaseDictionary() const { return FGrpDatabase; }
    TBorlexButton* BtnCreate() const { return FBtnCreate; }
    QString OldDesc() const { return FOldDesc; }

private:
    void FillOptionsList();
    void FillObjectTypeList();
    void FillUsageList();
    void UpdateDatabaseGroup();
    bool RenameDictionary(const QString& oldDescriptor, const QString& newDescriptor, bool showErrorMessage);

    TBorlexButtonEdit* FTbxDisplayName = nullptr;
    TBorlexEdit* FTbxDesc = nullptr;
    TBorlexCBDropDownList* FDdlTRC = nullptr;
    TBorlexCxTreeList* FOptionsList = nullptr;
    TBorlexCxTreeList* FOTList = nullptr;
    TBorlexCxTreeList* FUseList = nullptr;
    QCheckBox* FCbxIsDatabaseDictionary = nullptr;
    QWidget* FGrpDatabase = nullptr;
    TBorlexEdit* FTbxDatabaseSource = nullptr;
    TBorlexEdit* FTbxDatabaseFieldCode = nullptr;
    TBorlexEdit* FTbxDatabaseFieldLong = nullptr;
    TBorlexEdit* FTbxDatabaseFieldNorm = nullptr;
    TBorlexButton* FBtnCreate = nullptr;
    QStringList FObjectDescriptors;
    QString FOldDesc;
};

// The registration items: their collection, and a button that writes an empty file for every
// dictionary that has none.
class TWFRM_DictionaryRegistrationItems : public TW3PropertyFrame
{
public:
    explicit TWFRM_DictionaryRegistrationItems(QWidget* owner = nullptr);
    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TW3PropertyFrame* CollectionFrame = nullptr;
    TBorlexButton* BtnCreate() const { return FBtnCreate; }

private:
    TBorlexButton* FBtnCreate = nullptr;
};
