#pragma once

#include "gui/TBorlexMethodForm.h"
#include "import/ui/TImportNodeTarget.h"

#include <QStringList>

class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;
class TBorlexButton;

// "SEP import": SEP1 files, a folder of them or a SEP catalogue become new objects of the chosen
// type in the project of the objects node, optionally with their coordinates moved to another
// Gauss-Krueger strip and the original ones kept in two fields.
class TMethImport_SEP1 : public TBorlexMethodForm
{
public:
    explicit TMethImport_SEP1(QWidget* parent = nullptr);

    int32_t GetHelpID() const override { return 152; }
    bool AcceptWOMClass() override;
    void SetHelpCtrlClassMode(int32_t helpCtrlClassMode) override;

    // The chosen files, as the import takes them; the catalogue alone after "SEP-catalogue".
    const QStringList& Files() const { return FChoice.Files; }

private:
    void FillObjectTypes();
    void ObjectTypeSelected();
    void ShowChoice();
    void PerformImport();
    void UpdateButtons();

    TImportNodeTarget FNode;
    // Chosen files, a folder, or one catalogue file.
    TImportFileChoice FChoice;
    QString FImpDesc;
    QLabel* FLBChoice = nullptr;
    QListWidget* FLBObjectTypes = nullptr;
    QRadioButton* FMeridians[5] = {};
    QComboBox* FCBSaveX = nullptr;
    QComboBox* FCBSaveY = nullptr;
    TBorlexButton* FBTImport = nullptr;
};
