#pragma once

#include "gui/TBorlexToolDlg.h"

#include <cstdint>
#include <vector>

class QCheckBox;
class QLabel;
class QTreeWidget;
class TBorlexButton;
class TWClass_DocumentItem;
class TWClass_VEZO_Map;

// The choice of the documents of a document folder dropped on the map: the layer documents of
// the folder, checked, of which the checked ones become layers; graphics of cross sections may
// become one layer together. For a dropped web service, the choice of its layers.
class TDlgVEZODragDropHelper : public TBorlexToolDlg
{
public:
    enum TWorkMode : uint8_t
    {
        wmode_Unknown,
        wmode_Folder,
        wmode_WMS,
    };

    explicit TDlgVEZODragDropHelper(QWidget* parent = nullptr);

    void SetupEdits(TWClass_VEZO_Map* map);
    // The rows of the folder's documents (not owned; they outlive the dialog) whose type the map
    // takes from a folder; true when there is at least one, so that the dialog is to run.
    bool FillFromFolder(const std::vector<const TWClass_DocumentItem*>& documents);
    // The checked rows become layers; the dialog closes.
    void BtnRunClick();
    // A single dropped document as a layer: a graphic ("WGF") as a cross-section layer, a GIS file
    // as its layer; false for another type.
    static bool AddDroppedDocument(TWClass_VEZO_Map& map, const TWClass_DocumentItem& document);
    // A dropped web-service document ("URL"): the layers its server offers become rows; true when
    // there are several to choose from, so that the dialog is to run. A single layer is added at
    // once; a server that offers none raises that, naming the document's address.
    bool ListWMSLayers(const TWClass_DocumentItem& document);
    static bool IsWebService(const TWClass_DocumentItem& document);
    // The document types a dropped folder offers, and those a document dropped alone may have: the
    // same and pictures ("PNG").
    static bool FolderDocumentType(const QString& type);
    static bool DroppedDocumentType(const QString& type);

    TWorkMode WorkMode() const { return FWorkMode; }

    QLabel* LB_HelpText = nullptr;
    QTreeWidget* ListView = nullptr;
    QWidget* Panel_ExecOptions = nullptr;
    QCheckBox* CB_CombineWGFs = nullptr;
    TBorlexButton* BtnRun = nullptr;

private:
    void AddCheckedDocuments();
    void AddCheckedWMSLayers();

    TWClass_VEZO_Map* FMap = nullptr;
    TWorkMode FWorkMode = wmode_Unknown;
    std::vector<const TWClass_DocumentItem*> FDocuments;
};
