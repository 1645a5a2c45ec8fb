#pragma once

#include "gui/TBorlexMethodForm.h"
#include "import/commands/TW_QueryMethod_ImportDataSequences.h"
#include "import/ui/TImportNodeTarget.h"

#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;
class TBorlexButton;
class TWClass_DataSeqImportFilter;
class TWClass_ObjectTypeDefinitions;

// "Import data sequences" (a new object per file, on an objects or database node) and "Update data
// sequences" (the objects of a query node, each given the file its link field names).
class TMethImportSon2Loc : public TBorlexMethodForm
{
public:
    explicit TMethImportSon2Loc(QWidget* parent = nullptr);

    int32_t GetHelpID() const override { return FMode == ImportDataSeq_UpdateObjects ? 10809 : 2148; }
    bool AcceptWOMClass() override;
    // The pictures of the help: the filters, a folder as the choice and, for mode 1, the new-objects
    // view with the object types, else the update view; no database.
    void SetHelpCtrlClassMode(int32_t helpCtrlClassMode) override;

    TImportDataSeqType Mode() const { return FMode; }
    const QStringList& Files() const { return FChoice.Files; }
    const QString& FileMask() const { return FFileMask; }
    const QString& FileFilter() const { return FFilter; }

private:
    void ShowChoice();
    void ShowMode(const TWClass_ObjectTypeDefinitions* fieldDefinitions);
    void FilterSelected();
    void ObjectTypeSelected();
    // The filter of the run with the reduction and the base line set; none without one, or when the
    // user cancelled the base-line dialog.
    TWClass_DataSeqImportFilter* PrepareFilter();
    void PerformImport(bool checkOnly);
    void UpdateButtons();

    TImportNodeTarget FNode;
    TImportDataSeqType FMode = ImportDataSeq_NewObjects;
    TImportFileChoice FChoice;
    QString FFilter;
    QString FFileMask = QStringLiteral("*.*");
    QString FImpDesc;
    QString FImpFilt;
    QString FObjectLinkFieldName;
    QLabel* FLBChoice = nullptr;
    QListWidget* FLBObjectTypes = nullptr;
    QWidget* FNewObjectsArea = nullptr;
    QWidget* FUpdateArea = nullptr;
    QRadioButton* FRBSIUnits = nullptr;
    QRadioButton* FRBUSUnits = nullptr;
    QTreeWidget* FLVFields = nullptr;
    QRadioButton* FRBOverwrite = nullptr;
    QRadioButton* FRBKeep = nullptr;
    QListWidget* FLBFilters = nullptr;
    QSpinBox* FSEReduction = nullptr;
    TBorlexButton* FBTCheckLinks = nullptr;
    TBorlexButton* FBTImport = nullptr;
    QLabel* FLBHeading = nullptr;
    QLabel* FLBHelp = nullptr;
};
