#pragma once

#include "gui/TBorlexDlgForm.h"

#include <cstdint>
#include <memory>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class TBorlexButton;
class TBorlexFrameHandler;
class TQV_ThumbView;
class TWClass_Database;
class TWClass_DocumentItem;
class TWClass_DocumentStructureNode;
class TWClass_DocumentsOfObject;
class TWClass_Graphic;
class TWClass_QVLayout;
class TWClass_QVLayoutFolder;
class TWClass_QVLayouts;
class TWClass_VEZO_Map;
class TWFRM_VEZO_PrintLayout;
class TWL_GraphicPaintBox;

// The document set of the map's root folder (the level of its document's owner) as the archive
// holds it now.
std::unique_ptr<TWClass_DocumentsOfObject> ReadMapRootFolder(TWClass_Database& database,
                                                             const TWClass_DocumentItem& mapADC);

// The print of a map: every layout that can carry the map in one tree (the print templates stored
// next to the map in the archive, the configured folder of further templates and the generated
// page formats of the full map and of the current view), a folder previewed as thumbnails and a
// layout as its page. The selected layout's page prints it.
class TDlg_VEZO_Print : public TBorlexDlgForm
{
public:
    explicit TDlg_VEZO_Print(QWidget* parent = nullptr);
    ~TDlg_VEZO_Print() override;

    int32_t GetHelpID() const override { return 7494; }

    // The map to print with its document item, the document set of the map's root folder and the
    // folder node holding the map's document (none owned).
    TWClass_VEZO_Map* FBorlexMap = nullptr;
    TWClass_DocumentItem* FMapADC = nullptr;
    TWClass_DocumentsOfObject* FDocumentsOfObject = nullptr;
    TWClass_DocumentStructureNode* FMapFolder = nullptr;

    // False without a dialog when the map has no database or its document is not in a folder of
    // the map's root folder; else shows the dialog modally: true when it was closed with OK.
    static bool ShowMapPrintDialog(TWClass_VEZO_Map& map, TWClass_DocumentItem& mapADC, QWidget* parent = nullptr);

    // Prepares the map for drawing and builds the tree, once (before the first showing).
    void FirstActivation();
    // The map goes into a layout once: a generated page or a folder template gets the map, is
    // calculated and marked VEZOPrintCalculated; an archive template has it already.
    void CheckLayoutPreview(TWClass_QVLayout& layout);

    TWClass_QVLayouts* QVLayouts() const { return FQVLayouts.get(); }
    QTreeWidget* LayoutTree() const { return FTree; }
    TQV_ThumbView* QVThumbView() const { return FQVThumbView; }
    TWL_GraphicPaintBox* GraphicBox() const { return FGraphicBox; }
    TWFRM_VEZO_PrintLayout* LayoutPage() const { return FLayoutPage; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonHelp() const { return FButtonHelp; }
    // The tree node of a layout or a folder; none.
    QTreeWidgetItem* NodeOf(const TWClass_QVLayout* layout) const;
    QTreeWidgetItem* NodeOf(const TWClass_QVLayoutFolder* folder) const;
    // How often a layout got the map put into it.
    int CalculatedLayouts() const { return FCalculatedLayouts; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PreparePrintLayouts();
    void AddTemplatesOfMapFolder(TWClass_QVLayoutFolder& folder);
    void HandleTVChange();
    void BuildFolderPreview(TWClass_QVLayoutFolder& folder);
    void HandlePropChange(uint16_t code);
    // Hands the layout to the graphics window, asking first for a layout that is no archive
    // document; true when the dialog is done (it then closes).
    bool EditGraphic(TWClass_QVLayout& layout);
    // Stores the graphic as a new document of the map's folder through the archive's dialog and
    // reads the folder's documents again: the new document's item, none when cancelled.
    TWClass_DocumentItem* AddTemplateToDocuments(TWClass_Graphic& graphic, const QString& name);
    // A copy of the layout's graphic for the graphics window, whose map frames read the map's
    // owner themselves (the print's map is the map window's and goes with the dialog).
    std::unique_ptr<TWClass_Graphic> GraphicForEditing(TWClass_QVLayout& layout) const;
    TWClass_QVLayout* SelectedLayout() const;

    std::unique_ptr<TWClass_QVLayouts> FQVLayouts;
    std::unique_ptr<TBorlexFrameHandler> FFrameHandler;
    bool FFirstActivate = true;
    int FCalculatedLayouts = 0;
    QTreeWidget* FTree = nullptr;
    QLabel* FHint = nullptr;
    TWFRM_VEZO_PrintLayout* FLayoutPage = nullptr;
    TQV_ThumbView* FQVThumbView = nullptr;
    TWL_GraphicPaintBox* FGraphicBox = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
