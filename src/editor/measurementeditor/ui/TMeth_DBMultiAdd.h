#pragma once

#include "editor/measurementeditor/TMesEditDateList.h"
#include "editor/measurementeditor/TMesEditorNode.h"
#include "gui/TBorlexMethodForm.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class TBorlexButton;
class TBorlexDateEdit;
class TWClass_Record;

// Adds empty records of one data type at many dates: for a measuring point, or for every point of a
// measurement query whose investigation type has the data type. The dates are entered one by one or
// loaded from a date list file; each record gets the point's name (or the presets' sample name), the
// date with the common sample time, and the presets' values.
class TDatList : public TBorlexMethodForm
{
public:
    explicit TDatList(QWidget* parent = nullptr);
    ~TDatList() override;

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void SetControlStatus() override;
    int32_t GetHelpID() const override { return 3902; }

    // ---- What the window shows
    QComboBox* DataTypeBox() const { return FDataTypes; }
    QLineEdit* TimeEdit() const { return FSmpTime; }
    TBorlexDateEdit* DateEdit() const { return FDate; }
    QListWidget* DateList() const { return FDateList; }
    QComboBox* DefaultsBox() const { return FDefaults; }
    TBorlexButton* PresetsButton() const { return FBtnMaske; }
    TBorlexButton* AddButton() const { return FBtnAdd; }
    TBorlexButton* DeleteButton() const { return FBtnDelete; }
    TBorlexButton* LoadButton() const { return FBtnLoad; }
    TBorlexButton* SaveButton() const { return FBtnSave; }
    TBorlexButton* ProceedButton() const { return FBtnProceed; }
    TBorlexButton* CloseButton() const { return FBtnClose; }
    TBorlexButton* HelpButton() const { return FBtnHelp; }
    const TMesEditDateList& Dates() const { return FDateList_; }

private:
    void ShowDates(int selected);
    void AddClick();
    void DeleteClick();
    void LoadClick();
    void SaveClick();
    void PresetsClick();
    void DataTypeChanged();
    bool TimeLeft();
    void ProceedClick();
    void CloseClick();

    TMesEditorNode FNode;
    QStringList FDatTypList;
    std::vector<std::unique_ptr<TWClass_Record>> FDefaultsTab;
    QString FDatTypDesc;
    TMesEditDateList FDateList_;

    QComboBox* FDataTypes = nullptr;
    QLineEdit* FSmpTime = nullptr;
    TBorlexDateEdit* FDate = nullptr;
    QListWidget* FDateList = nullptr;
    QComboBox* FDefaults = nullptr;
    TBorlexButton* FBtnMaske = nullptr;
    TBorlexButton* FBtnAdd = nullptr;
    TBorlexButton* FBtnDelete = nullptr;
    TBorlexButton* FBtnLoad = nullptr;
    TBorlexButton* FBtnSave = nullptr;
    TBorlexButton* FBtnProceed = nullptr;
    TBorlexButton* FBtnClose = nullptr;
    TBorlexButton* FBtnHelp = nullptr;
};
