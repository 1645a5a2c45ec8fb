#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QPoint>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class TBorlexSpinEdit;
class QCheckBox;
class QComboBox;
class QPainter;
class QRect;
class TBorlexPaintBox;
class QLabel;
class QLineEdit;
class TBorlexCxGrid;
class TBorlexCxTableView;
class TBorlexSpeedButton;
class TWClass_Dictionary;
class TWClass_DictionaryCode;
class TWClass_DictionaryCodeDef;
class TWClass_DictionaryParam;
class TWClass_DictionaryRegistrationItem;
class TWClass_DictionaryTypeParam;
class TWClass_Record;
class TWClass_Table;
class TTW_ValidInfo;

// The window in which a user views or edits one file dictionary of the system library: its codes,
// parameters and type parameters in a data grid, written back to its ".WSD" file. It follows the
// selected dictionary node; leaving a changed dictionary asks whether to save it.
class TMeth_EditDictionary : public TBorlexMethodForm
{
public:
    explicit TMeth_EditDictionary(QWidget* parent = nullptr);
    ~TMeth_EditDictionary() override;

    void CreateHintsAndTags() override;
    void SetControlText() override;
    int32_t GetHelpID() const override { return 3058; }
    void LanguageChanged() override;
    void SetControlStatus() override;
    void InitMethod() override;
    bool AcceptWOMClass() override;
    bool CanChangeNode(bool showMessage) override;
    bool CanDestroyMethod() override { return CanChangeNode(true); }
    void ClearMethod() override;
    void RemoveObjFromMethod() override;

    // The save button: saves and reports it; a failure is reported and the changes are kept.
    void DoFileSave();
    // The user may edit the bound dictionary / may also change its codes.
    bool CanEditCurrentDictionary() const;
    bool CanChangeCodes() const;
    bool DicChanged() const { return FDicChanged; }
    TWClass_Dictionary* CurrentDic() const { return FCurrentDic; }
    TBorlexCxGrid* EditGrid() const { return FEditGrid; }
    QLabel* CaptionPanel() const { return FCaptionPanel; }
    QLabel* LBHint() const { return FLBHint; }
    TBorlexSpeedButton* SBSave() const { return FSBSave; }
    TBorlexSpeedButton* SBInsertCode() const { return FSBInsertCode; }
    TBorlexSpeedButton* SBDeleteCode() const { return FSBDeleteCode; }
    TBorlexSpeedButton* SBSettings() const { return FSBSettings; }
    TBorlexSpeedButton* SBLanguages() const { return FSBLanguages; }
    TBorlexSpeedButton* SBTree() const { return FSBTree; }
    TBorlexSpeedButton* SBDependencies() const { return FSBDependencies; }
    TBorlexSpeedButton* BTCodeTypes() const { return FBTCodeTypes; }
    TBorlexSpeedButton* BTSigDlg() const { return FBTSigDlg; }
    // The panel below the grid with the focused row's options, norm text, graphic and grammar.
    QWidget* CodePanel() const { return FCodePanel; }
    TBorlexPaintBox* MonBox() const { return FMonBox; }
    QLineEdit* EDFilter() const { return FEDFilter; }
    // The language of the focused column (the class language for fields that have none); -1
    // without a grid.
    int32_t CurrentLanguage() const;

    // The toolbar's dialogs.
    void SB_SettingsClick();
    void SB_LanguagesClick();
    void SB_TreeClick();
    void SB_DependenciesClick();
    void BTCodeTypesClick();
    void BTSigDlgClick();
    // White, then the focused code's fill pattern or sign in the current language.
    void MonBoxPaint(QPainter& painter, const QRect& rect) const;
    // Shows the focused row in the code panel; nothing is written back meanwhile.
    void RefreshCodePanel();

private:
    bool AskSaveChanges();
    void SaveCurrentDictionary();
    void BuildEditGrid();
    void ReleaseEditGrid();
    void RebuildEditGrid();
    bool PostPendingEdit(bool showMessage);
    TWClass_DictionaryCode* FocusedCode() const;
    TWClass_DictionaryTypeParam* FocusedTypeParam() const;
    TWClass_DictionaryParam* FocusedParam() const;
    void BuildCodePanel();
    void SetCodePanelTexts();
    // Writes the panel control that changed into the focused row's object.
    void EditChange(QObject* control);
    void WriteCodeDefValue(QObject* control, TWClass_DictionaryCodeDef* def);
    void GridFilterRecord(TWClass_Record* record, bool& allow) const;
    void UpdateCodeButtons();
    QPoint BelowButton(const QWidget* button) const;
    void MarkChanged();

    void GridCanEditCell(TWClass_Record* record, int fieldIndex, bool& allow) const;
    void GridCellValidate(TWClass_Record* record, int fieldIndex, const QString& cellText,
                          TTW_ValidInfo& validInfo) const;
    void GridFieldContentChanged(TWClass_Record* record, int fieldIndex);
    void GridRecordPost(TWClass_Record* record);
    void GridBeforeDeleteRecord(TWClass_Record* record, bool& allow);

    TWClass_DictionaryRegistrationItem* FDicRegItem = nullptr;
    // The registration item as it was before unsaved settings.
    std::unique_ptr<TWClass_DictionaryRegistrationItem> FDicRegBackup;
    TWClass_Dictionary* FCurrentDic = nullptr;
    std::unique_ptr<TWClass_Table> FGridTable;
    TBorlexCxGrid* FEditGrid = nullptr;
    QString FCodeBefore;
    bool FDicChanged = false;
    bool FDicRegChanged = false;
    bool FInEditSet = false;

    QWidget* FGridPanel = nullptr;
    QLabel* FCaptionPanel = nullptr;
    QLabel* FLBHint = nullptr;
    TBorlexSpeedButton* FSBSave = nullptr;
    TBorlexSpeedButton* FSBInsertCode = nullptr;
    TBorlexSpeedButton* FSBDeleteCode = nullptr;
    TBorlexSpeedButton* FSBHelp = nullptr;
    TBorlexSpeedButton* FSBSettings = nullptr;
    TBorlexSpeedButton* FSBLanguages = nullptr;
    TBorlexSpeedButton* FSBTree = nullptr;
    TBorlexSpeedButton* FSBDependencies = nullptr;
    TBorlexSpeedButton* FBTCodeTypes = nullptr;
    TBorlexSpeedButton* FBTSigDlg = nullptr;
    QLabel* FLBFilter = nullptr;
    QLineEdit* FEDFilter = nullptr;

    QWidget* FCodePanel = nullptr;
    std::vector<std::pair<QLabel*, uint16_t>> FPanelLabels;
    QComboBox* FCBBTrNType = nullptr;
    // The eight option boxes in the order of their option bits.
    std::vector<QCheckBox*> FOptionBoxes;
    QComboBox* FCBGroup = nullptr;
    QComboBox* FCBSpezGraphic = nullptr;
    TBorlexSpinEdit* FEdInt = nullptr;
    QLineEdit* FEdNormText = nullptr;
    TBorlexSpinEdit* FREGrafikTyp = nullptr;
    TBorlexSpinEdit* FREGrfSymb = nullptr;
    TBorlexSpinEdit* FRELineType = nullptr;
    TBorlexSpinEdit* FREDrawOrder = nullptr;
    TBorlexSpinEdit* FRETextAlign = nullptr;
    TBorlexSpinEdit* FREProzentWert = nullptr;
    QLineEdit* FEdFormel = nullptr;
    QComboBox* FDDGram = nullptr;
    QCheckBox* FCBUseGram = nullptr;
    TBorlexPaintBox* FMonBox = nullptr;
};
