#pragma once

#include "archive/commands/TAddDocumentController.h"
#include "gui/TBorlexDlgForm.h"

#include <QList>
#include <QString>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTreeWidget;
class TBorlexButton;
class TBorlexLabel;
class TBorlexMaskEditor;
class TWClass_Database;
class TWClass_DocumentItem;
class TWClass_DocumentStructureNode;
class TWClass_DocumentsOfObject;
class TW_Borlex;
struct TADCAddGraphic;

// Adds a document to an owner's archive, or replaces a document's data, in three steps: the
// document and the way it is kept, its description type, its description.
class TDlgAddADC : public TBorlexDlgForm
{
public:
    // handed: a graphic another window hands over in place of the graphics window's page; the
    // dialog then starts with "current graphic" chosen.
    TDlgAddADC(TWClass_Database& database, TWClass_DocumentsOfObject& documents, TWClass_DocumentItem* oldItem,
               QWidget* parent = nullptr, std::unique_ptr<TADCAddGraphic> handed = nullptr);
    ~TDlgAddADC() override;

    void CreateHintsAndTags() override;
    int32_t GetHelpID() const override { return 2016; }

    TAddDocumentController& Controller() { return *FController; }
    // The id written, -1 before.
    int32_t NewID() const { return FNewID; }

    // ---- Controls, as tests reach them
    QRadioButton* RBFile() const { return FRBFile; }
    QRadioButton* RBGrafik() const { return FRBGrafik; }
    QRadioButton* RBLayout() const { return FRBLayout; }
    QRadioButton* RBNew() const { return FRBNew; }
    QRadioButton* RBURL() const { return FRBURL; }
    QRadioButton* RBADCL() const { return FRBADCL; }
    QRadioButton* RBNULL() const { return FRBNULL; }
    TBorlexButton* SD_File() const { return FSDFile; }
    TBorlexLabel* LBSelected() const { return FLBSelected; }
    QLineEdit* EdName() const { return FEdName; }
    QLineEdit* EDADCL() const { return FEDADCL; }
    TBorlexLabel* LBTypeName() const { return FLBTypeName; }
    QRadioButton* RBDataBase() const { return FRBDataBase; }
    QRadioButton* RBLink() const { return FRBLink; }
    QCheckBox* CBZip() const { return FCBZip; }
    TBorlexLabel* LBSaveHint() const { return FLBSaveHint; }
    TBorlexLabel* LBLinkName() const { return FLBLinkName; }
    TBorlexButton* BTPfade() const { return FBTPfade; }
    QWidget* PanelStep1() const { return FPanelStep1; }
    QWidget* PanelStep2() const { return FPanelStep2; }
    QTreeWidget* DescView() const { return FDescView; }
    TBorlexButton* BTInstall() const { return FBTInstall; }
    QWidget* EditPanel() const { return FEditPanel; }
    TBorlexMaskEditor* EditNote() const { return FEditNote; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }

private:
    void BuildWindow();
    void KindClicked();
    void SelectClicked();
    void NameChanged();
    void StorageClicked();
    void FileSelectEvent();
    // The selection display of the current graphic or layout.
    void GraphicSelectEvent();
    // A document is chosen: the storage choice as the rules allow it, and OK.
    void ShowStorageChoice();
    void OKClicked();
    void FillDescriptions();
    void DescriptionSelected();
    void FreeEditor();

    std::unique_ptr<TAddDocumentController> FController;
    int32_t FNewID = -1;
    bool FInStep2 = false;

    QWidget* FPanelStep1 = nullptr;
    QGroupBox* FGBSelectFile = nullptr;
    QRadioButton* FRBFile = nullptr;
    QRadioButton* FRBGrafik = nullptr;
    QRadioButton* FRBLayout = nullptr;
    QRadioButton* FRBNew = nullptr;
    QRadioButton* FRBURL = nullptr;
    QRadioButton* FRBADCL = nullptr;
    QRadioButton* FRBNULL = nullptr;
    TBorlexButton* FSDFile = nullptr;
    TBorlexLabel* FLBSelected = nullptr;
    TBorlexLabel* FLBName = nullptr;
    QLineEdit* FEdName = nullptr;
    TBorlexLabel* FLBADCL = nullptr;
    QLineEdit* FEDADCL = nullptr;
    TBorlexLabel* FLBTyp = nullptr;
    TBorlexLabel* FLBTypeName = nullptr;
    TBorlexLabel* FLBSave = nullptr;
    QRadioButton* FRBDataBase = nullptr;
    QCheckBox* FCBZip = nullptr;
    QRadioButton* FRBLink = nullptr;
    TBorlexLabel* FLBSaveHint = nullptr;
    TBorlexLabel* FLBLink = nullptr;
    TBorlexLabel* FLBLinkName = nullptr;
    TBorlexButton* FBTPfade = nullptr;
    QWidget* FPanelStep2 = nullptr;
    QGroupBox* FGBSelectLocType = nullptr;
    QTreeWidget* FDescView = nullptr;
    TBorlexButton* FBTInstall = nullptr;
    QGroupBox* FGBDesc = nullptr;
    QWidget* FEditPanel = nullptr;
    TBorlexMaskEditor* FEditNote = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};

// What an added graphic tells its window: it was the current graphic or layout, and whether it
// was a new graphic.
struct TAddedGraphic
{
    bool IsGraphic = false;
    bool WasNewGraphic = false;
};

// The dialog, modal, centred on the parent: the new document's id, or -1 when cancelled; ids
// receives the ids of all documents written, graphic what an added graphic tells its window.
int32_t ExecuteAddDocumentDialog(TWClass_Database& database, TWClass_DocumentsOfObject& documents,
                                 TWClass_DocumentItem* oldItem, QList<int32_t>* ids, QWidget* parent,
                                 TAddedGraphic* graphic = nullptr);

// Stores a graphic as a new document of the archive folder through the dialog, with "current
// graphic" chosen and the name proposed: the new document's id, or -1 when the user cancelled. The
// document and its place in the folder are written in one transaction; the graphic itself is
// not changed (the dialog stores a copy).
int32_t AddGraphicToArchiveFolder(TW_Borlex& database, TWClass_DocumentsOfObject& documents,
                                  TWClass_DocumentStructureNode& folder, TW_Borlex& graphic,
                                  const QString& proposedName);
