#pragma once

#include "gui/TBorlexMethodForm.h"
#include "import/commands/TW_QueryMethod_ImportGeneralData.h"
#include "import/ui/TImportNodeTarget.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QTreeWidget;
class QWidget;
class TBorlexButton;
class TBorlexImportFilePreview;
class TBorlexImportHelper;

// "Import general data": the rows of a file into the general data of new objects (on an objects
// or database node) or of the objects of a query (on a query or group node), by lines
// "FIELD=column"; a preview runs every step but the writing and shows the protocol.
class TMeth_Import_GeneralData : public TBorlexMethodForm
{
public:
    explicit TMeth_Import_GeneralData(QWidget* parent = nullptr);
    ~TMeth_Import_GeneralData() override;

    int32_t GetHelpID() const override { return 7174; }
    bool AcceptWOMClass() override;

    TImportGenDataType Mode() const { return FMode; }
    TBorlexImportHelper& Helper() const { return *FHelper; }
    // The rows of the file as the import takes them.
    TImportGenDataRows ImportRows() const;
    // The date format of the run: empty for Access, dBase and shape files.
    QString ImportDateFormat() const;
    // The lines "Automatic" makes from the two lists.
    static QStringList AutomaticLines(const QStringList& sourceColumns,
                                      const std::vector<std::pair<QString, QString>>& destinationFields);

private:
    void BuildWindow();
    void FillSourceList();
    void FillDestinationList();
    void RunImport(bool previewOnly);
    void SaveLinkFile();
    void LoadLinkFile();
    void UpdateButtons();
    QString SelectedField() const;
    QString SelectedColumn() const;

    TImportNodeTarget FNode;
    TImportGenDataType FMode = ImportGenData_NewObjects;
    std::unique_ptr<TBorlexImportHelper> FHelper;
    QString FDateFormat;
    TBorlexImportFilePreview* FFilePreview = nullptr;
    QListWidget* FLBoxSourceFields = nullptr;
    QTreeWidget* FLVDestination = nullptr;
    QWidget* FObjectTypeArea = nullptr;
    QComboBox* FCBObjectType = nullptr;
    QRadioButton* FRBSIUnits = nullptr;
    QRadioButton* FRBUSUnits = nullptr;
    QLabel* FLBObjectLink = nullptr;
    QLineEdit* FEDObjectLink = nullptr;
    TBorlexButton* FBTObjectLink = nullptr;
    QPlainTextEdit* FMMImportColumns = nullptr;
    TBorlexButton* FBTImportColumns = nullptr;
    TBorlexButton* FBTAutomatic = nullptr;
    TBorlexButton* FBTSave = nullptr;
    TBorlexButton* FBTLoad = nullptr;
    TBorlexButton* FBTImport = nullptr;
    TBorlexButton* FBTPreview = nullptr;
    QLabel* FLBHelp = nullptr;
};
