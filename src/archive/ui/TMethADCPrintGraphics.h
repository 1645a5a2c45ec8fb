#pragma once

#include "archive/commands/TPrintGraphicsRun.h"
#include "gui/TBorlexMethodForm.h"

#include <QStringList>

#include <functional>

class QComboBox;
class QGroupBox;
class QTreeWidget;
class TADCPreviewMonitor;
class TBorlexButton;
class TBorlexLabel;
class TWClass_Database;
class TWClass_DocumentsOfObject;
class TWOM_Elementar;

// What the output of archived graphics needs of a tree node: its database, its document set and
// the ids of its graphic documents in the order of the folder tree.
struct TADCPrintGraphicsNode
{
    TWClass_Database* Database = nullptr;
    TWClass_DocumentsOfObject* Documents = nullptr;
    QStringList GraphicIDs;
};

// Prints the checked graphic documents below a tree node as one job, or writes each as a DXF or
// EMF file into a chosen folder.
class TMethADCPrintGraphics : public TBorlexMethodForm
{
public:
    explicit TMethADCPrintGraphics(QWidget* parent = nullptr);

    using TNodeReader = std::function<TADCPrintGraphicsNode(TWOM_Elementar* node)>;
    static TNodeReader SetNodeReader(TNodeReader reader);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void InitAfterShow() override;
    void ExecuteModalOK(bool& treeFocus) override { treeFocus = false; }

    void BuildGraphicList();
    // The output of the checked entries; the window closes when it ran.
    void Output();

    QTreeWidget* LV() const { return FLV; }
    QComboBox* CBDest() const { return FCBDest; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }
    TADCPreviewMonitor* PreviewBox() const { return FPreviewBox; }

private:
    void ShowSelectedPreview();
    void UpdateOKButton();

    TWClass_Database* FCurrentDataBase = nullptr;
    TWClass_DocumentsOfObject* FCurrentADCObjects = nullptr;
    QStringList FCurrentADCIds;
    bool FInSetup = true;
    bool FInBuildList = false;
    TBorlexLabel* FTracingCaption = nullptr;
    TBorlexLabel* FLBHelp = nullptr;
    TBorlexLabel* FLBHint = nullptr;
    TBorlexLabel* FLBP = nullptr;
    QTreeWidget* FLV = nullptr;
    TADCPreviewMonitor* FPreviewBox = nullptr;
    QGroupBox* FGBDest = nullptr;
    QComboBox* FCBDest = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};
