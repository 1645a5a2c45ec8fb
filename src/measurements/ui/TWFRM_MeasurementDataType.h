#pragma once

#include "gui/TW3PropertyFrame.h"

class QTreeWidgetItem;
class TBorlexButtonEdit;
class TBorlexCheckBox;
class TBorlexComboBox;
class TBorlexCxMaskEdit;
class TBorlexCxTreeList;
class TBorlexLabel;
class TBorlexPanel;
class TBorlexRadioButton;
class TWClass_MeasurementDataType;
class TWClass_MeasurementDescription;
class TWClass_ObjectTypeDefinitions;

// The frame of a data type of the system's measurement description: its name and short name,
// data model, sort order, shortcut, options and the measuring-point types it is assigned to. Every
// change is written into the data type at once, except the short name: it is applied when the edit
// is left (or the frame is confirmed), so that the assignments follow a typed rename.
class TWFRM_MeasurementDataType : public TW3PropertyFrame
{
public:
    explicit TWFRM_MeasurementDataType(QWidget* owner = nullptr);

    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // Fills a measuring-point type check list for the description and the data type's short name;
    // with object-type definitions the description first takes over their measuring-point types.
    static void FillInvTypesList(TWClass_MeasurementDescription& description, const QString& descriptor,
                                 const TWClass_ObjectTypeDefinitions* objectTypeDefinitions,
                                 TBorlexCxTreeList& list);
    // The first entry of the sort-field list: the default order by sample date and time.
    static QString DefaultSortText();

    TBorlexButtonEdit* TbxName() const { return FTbxName; }
    TBorlexCxMaskEdit* TbxDescriptor() const { return FTbxDescriptor; }
    TBorlexRadioButton* RbtSDM() const { return FRbtSDM; }
    TBorlexRadioButton* RbtLDM() const { return FRbtLDM; }
    TBorlexComboBox* CmbSortField() const { return FCmbSortField; }
    TBorlexCheckBox* CbxSortDown() const { return FCbxSortDown; }
    TBorlexComboBox* CmbCtrl() const { return FCmbCtrl; }
    TBorlexComboBox* CmbChar() const { return FCmbChar; }
    TBorlexCxTreeList* OptionsList() const { return FOptionsList; }
    TBorlexCxTreeList* InvTypesList() const { return FInvTypesList; }
    TBorlexPanel* PanTop() const { return FPanTop; }
    TBorlexPanel* PanInvTypes() const { return FPanInvTypes; }
    TBorlexLabel* LblNoSystemRights() const { return FLblNoSystemRights; }
    // The option node of the bit; none when it is not listed.
    QTreeWidgetItem* OptionNode(int bit) const;
    // Applies the short name typed into the edit (as leaving the edit does).
    void ApplyDescriptor();

protected:
    // F2 in the measuring-point type list opens the translations, as a double click does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWClass_MeasurementDataType* DataType() const;
    void BuildOptionsTree();
    void ApplyRights();
    void NameChanged();
    void NameButtonClick();
    void SortFieldChanged();
    void ShortCutChanged();
    void CharChanged();
    void OptionCheckChanged(QTreeWidgetItem* node);
    void InvTypeCheckChanged(QTreeWidgetItem* node);
    void InvTypeTranslations();

    bool FHelpMode = false;
    TBorlexPanel* FPanTop = nullptr;
    TBorlexLabel* FLblNoSystemRights = nullptr;
    TBorlexButtonEdit* FTbxName = nullptr;
    TBorlexCxMaskEdit* FTbxDescriptor = nullptr;
    TBorlexRadioButton* FRbtSDM = nullptr;
    TBorlexRadioButton* FRbtLDM = nullptr;
    TBorlexComboBox* FCmbSortField = nullptr;
    TBorlexCheckBox* FCbxSortDown = nullptr;
    TBorlexComboBox* FCmbCtrl = nullptr;
    TBorlexComboBox* FCmbChar = nullptr;
    TBorlexPanel* FPanOptions = nullptr;
    TBorlexCxTreeList* FOptionsList = nullptr;
    TBorlexPanel* FPanInvTypes = nullptr;
    TBorlexCxTreeList* FInvTypesList = nullptr;
};
