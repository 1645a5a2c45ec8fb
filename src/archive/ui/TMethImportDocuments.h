#pragma once

#include "archive/commands/TDocumentImportController.h"
#include "gui/TBorlexMethodForm.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class TBorlexButton;
class TBorlexLabel;
class TBorlexSpeedButton;
class TWClass_Database;
class TWClass_DocumentImportRegExStandards;
class TWClass_WQQuery;
class TWOM_Elementar;

// What the bulk document import needs of a tree node: an object query or a measuring-point query
// with its database, the object type of an object query, the query run when needed, and the
// refresh of the node after the import.
struct TDocumentImportNode
{
    TWClass_Database* Database = nullptr;
    bool IsQuery = false;
    bool IsTargetObject = true;
    QString ObjectDescriptor;
    // The node's query, run when it has not been run; none when the node has none.
    std::function<TWClass_WQQuery*()> ExecutedQuery;
    std::function<void()> Refresh;
};

// Imports the files of a folder into the archive of the objects of a query: the files, how they
// are given to the objects, and the description type, name and folder of the documents, on three
// pages; OK runs the import and shows its protocol.
class TMethImportDocuments : public TBorlexMethodForm
{
public:
    explicit TMethImportDocuments(QWidget* parent = nullptr);
    ~TMethImportDocuments() override;

    using TNodeReader = std::function<TDocumentImportNode(TWOM_Elementar* node)>;
    static TNodeReader SetNodeReader(TNodeReader reader);
    // The address the missing standards file is downloaded from: the update server's address
    // followed by "/borlex/CoreRegEx.cfg"; throws (5661) without an update server.
    static QString StandardsDownloadURL();

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void InitAfterShow() override;
    void ExecuteModalOK(bool& treeFocus) override { treeFocus = true; }
    int32_t GetHelpID() const override;

    const TDocumentImportController& Controller() const { return FController; }
    // The file of the standards in the configuration folder.
    static QString StandardsFileName();

    TBorlexButton* BtnFiles() const { return FBtnFiles; }
    TBorlexButton* BtnMapping() const { return FBtnMapping; }
    TBorlexButton* BtnDocuments() const { return FBtnDocuments; }
    QStackedWidget* Pages() const { return FPages; }
    QLineEdit* TbxFileType() const { return FTbxFileType; }
    TBorlexSpeedButton* SpdFileType() const { return FSpdFileType; }
    TBorlexSpeedButton* SpeedSelDir() const { return FSpeedSelDir; }
    TBorlexLabel* LblChose() const { return FLblChose; }
    TBorlexLabel* LblFileCount() const { return FLblFileCount; }
    TBorlexLabel* LblFileTypeError() const { return FLblFileTypeError; }
    QCheckBox* CbxSubFolders() const { return FCbxSubFolders; }
    QCheckBox* CbxMultipleFiles() const { return FCbxMultipleFiles; }
    QCheckBox* CbxDepth() const { return FCbxDepth; }
    QComboBox* DdlRegExStandards() const { return FDdlRegExStandards; }
    TBorlexSpeedButton* SpdInfo() const { return FSpdInfo; }
    TBorlexSpeedButton* SpdSetDefaultRegEx() const { return FSpdSetDefaultRegEx; }
    QTreeWidget* DestFields() const { return FDestFields; }
    QCheckBox* CbxUserDefinedFields() const { return FCbxUserDefinedFields; }
    QTreeWidget* DescView() const { return FDescView; }
    TBorlexLabel* LblRegisterDocDescr() const { return FLblRegisterDocDescr; }
    TBorlexButton* BtnRegisterDocDescr() const { return FBtnRegisterDocDescr; }
    QLineEdit* TbxDocName() const { return FTbxDocName; }
    QLineEdit* TbxPath() const { return FTbxPath; }
    QRadioButton* RbtSaveAsFile() const { return FRbtSaveAsFile; }
    QRadioButton* RbtSaveAsLink() const { return FRbtSaveAsLink; }
    QCheckBox* CbxZip() const { return FCbxZip; }
    QCheckBox* CbxOverwrite() const { return FCbxOverwrite; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }

private:
    void BuildFilesPage(QWidget* page);
    void BuildMappingPage(QWidget* page);
    void BuildDocumentsPage(QWidget* page);
    void ShowPage(int index);
    void FileTypeTyped();
    void EditFileType();
    void ChooseFolder();
    void ScanFiles();
    void UpdateTypeInfo();
    void MultipleFilesToggled();
    void DepthToggled();
    // Asks for the missing standards file and downloads it.
    void OfferStandardsDownload();
    void FillStandardsList();
    void EditStandards();
    void ShowResults();
    void FillFieldList();
    void RegisterDescriptions();
    void UpdateControls();
    void RunImport();

    TDocumentImportController FController;
    std::unique_ptr<TWClass_DocumentImportRegExStandards> FRegExStandards;
    TDocumentImportNode FNode;
    QString FSourceDir;
    bool FInCreate = true;

    TBorlexLabel* FTracingCaption = nullptr;
    TBorlexLabel* FLBHelp = nullptr;
    TBorlexLabel* FMethodIcon = nullptr;
    TBorlexButton* FBtnFiles = nullptr;
    TBorlexButton* FBtnMapping = nullptr;
    TBorlexButton* FBtnDocuments = nullptr;
    TBorlexLabel* FStepLabels[3] = {};
    TBorlexLabel* FStepHints[3] = {};
    QStackedWidget* FPages = nullptr;

    QGroupBox* FGbFiles = nullptr;
    TBorlexLabel* FLblFileType = nullptr;
    QLineEdit* FTbxFileType = nullptr;
    TBorlexSpeedButton* FSpdFileType = nullptr;
    TBorlexSpeedButton* FSpeedSelDir = nullptr;
    TBorlexLabel* FLblChose = nullptr;
    QCheckBox* FCbxSubFolders = nullptr;
    TBorlexLabel* FLblFileCount = nullptr;
    TBorlexLabel* FLblFileTypeError = nullptr;
    QGroupBox* FGbMultiple = nullptr;
    QCheckBox* FCbxMultipleFiles = nullptr;
    QCheckBox* FCbxDepth = nullptr;
    TBorlexLabel* FLblImportFormat = nullptr;
    QComboBox* FDdlRegExStandards = nullptr;
    TBorlexSpeedButton* FSpdInfo = nullptr;
    TBorlexSpeedButton* FSpdSetDefaultRegEx = nullptr;

    TBorlexLabel* FLblMappingHint = nullptr;
    QGroupBox* FGbGeneralData = nullptr;
    QTreeWidget* FDestFields = nullptr;
    QCheckBox* FCbxUserDefinedFields = nullptr;

    QGroupBox* FGbDescription = nullptr;
    QTreeWidget* FDescView = nullptr;
    TBorlexLabel* FLblRegisterDocDescr = nullptr;
    TBorlexButton* FBtnRegisterDocDescr = nullptr;
    QGroupBox* FGbSaveAs = nullptr;
    TBorlexLabel* FLblDocName = nullptr;
    QLineEdit* FTbxDocName = nullptr;
    TBorlexLabel* FLblPath = nullptr;
    QLineEdit* FTbxPath = nullptr;
    QRadioButton* FRbtSaveAsFile = nullptr;
    QRadioButton* FRbtSaveAsLink = nullptr;
    QCheckBox* FCbxZip = nullptr;
    QCheckBox* FCbxOverwrite = nullptr;

    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
