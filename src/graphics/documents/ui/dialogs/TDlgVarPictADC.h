#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QString>

#include <cstdint>
#include <memory>

enum TGraphPictureADCLink : uint8_t;

class QGroupBox;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class TBorlexButton;
class TBorlexPanel;
class TWClass_Database;
class TWClass_GraphicElementar;
class TWClass_DocumentsOfObject;
class TWClass_LoadedBorlexObject;
class TWClass_PictureDataSource;
class TWClass_ProjectParams;

// The choice of a document or document folder of the archive for a variable picture: the level
// the documents belong to (database, project, the element's object or its measuring point) and,
// in the tree of that level's folders and documents, the document or folder whose name becomes
// the picture's macro. Only a document or a folder can be confirmed.
class TDlgVarPictADC : public TBorlexDlgForm
{
public:
    explicit TDlgVarPictADC(QWidget* parent = nullptr);
    ~TDlgVarPictADC() override;

    int32_t GetHelpID() const override { return 1293; }

    // ---- State
    // The data source being edited (not owned).
    TWClass_PictureDataSource* WorkDP = nullptr;
    // The documents of the level shown; replaced at every change of level.
    std::unique_ptr<TWClass_DocumentsOfObject> ADCObjects;
    bool FirstActivate = true;
    bool InActivate = false;
    // The macro chosen on OK.
    QString NewMacro;
    // Of the data source's element, each none when it has none.
    TWClass_Database* Database = nullptr;
    TWClass_LoadedBorlexObject* CurrentObject = nullptr;
    QString WorkINVID;
    const TWClass_ProjectParams* WorkPrj = nullptr;

    // The element's database, object and project are taken and the stored level is shown; only
    // the first time the dialog is shown.
    void Activate();
    // A document node gives its name, a folder node its full folder name, anything else nothing.
    QString SelectionMacro() const;
    // The level of the checked radio button.
    TGraphPictureADCLink CheckedLevel() const;

    // ---- Controls
    QGroupBox* GBADC() const { return FGBADC; }
    TBorlexPanel* PNSel() const { return FPNSel; }
    QRadioButton* RBADCDB() const { return FRBADCDB; }
    QRadioButton* RBADCPrj() const { return FRBADCPrj; }
    QRadioButton* RBADCLoc() const { return FRBADCLoc; }
    QRadioButton* RBADCInv() const { return FRBADCInv; }
    QTreeWidget* ADCTreeView() const { return FADCTreeView; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }
    TBorlexButton* ButtonHelp() const { return FButtonHelp; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    TWClass_GraphicElementar* Element() const;
    void LevelClicked();
    void ShowDocuments(TGraphPictureADCLink level);
    // The level's owner node of the tree; none when the level has no owner.
    QTreeWidgetItem* AddRootNode(TGraphPictureADCLink level);
    void Confirm();

    QGroupBox* FGBADC = nullptr;
    TBorlexPanel* FPNSel = nullptr;
    QRadioButton* FRBADCDB = nullptr;
    QRadioButton* FRBADCPrj = nullptr;
    QRadioButton* FRBADCLoc = nullptr;
    QRadioButton* FRBADCInv = nullptr;
    QTreeWidget* FADCTreeView = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};

// The archive dialog for the data source, centred on the active window, with the level choice
// when showLevels; on OK the chosen macro becomes the source's macro (and the chosen level its
// archive link) and the answer is true.
bool EditVarPictureADCDialog(TWClass_PictureDataSource& source, bool showLevels);
