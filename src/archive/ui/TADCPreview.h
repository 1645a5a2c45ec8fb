#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

#include <functional>

class QTextEdit;
class TADCPreviewMonitor;
class TBorlexButton;
class TBorlexLabel;
class TWClass_Database;
class TWClass_DocumentItem;
class TWOM_Elementar;

// What the preview needs of a tree node: whether it is a document node, whether an open command
// window works on its document, its name and database, and its document after the node let go of
// what it had loaded (none without one).
struct TADCPreviewNode
{
    bool IsDocument = false;
    bool InUse = false;
    QString Name;
    TWClass_Database* Database = nullptr;
    // The node drops its loaded and prepared data and hands out its document.
    std::function<TWClass_DocumentItem*()> TakeDocument;
    // The node drops its loaded and prepared data.
    std::function<void()> CloseData;
};

// The preview of the document selected in the object tree: a picture, metafile or graphic drawn
// by the document, the text of an RTF document read-only, or the notice that a command window
// edits it. It follows the tree's selection while it is open.
class TADCPreview : public TBorlexMethodForm
{
public:
    explicit TADCPreview(QWidget* parent = nullptr);

    using TNodeReader = std::function<TADCPreviewNode(TWOM_Elementar* node)>;
    // The program installs the reader of its tree nodes at start-up; returns the one replaced.
    static TNodeReader SetNodeReader(TNodeReader reader);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
    void RemoveObjFromMethod() override;
    void HandleObjDataChange(TMethodIdent senderType) override;
    int32_t GetHelpID() const override { return 1984; }

    // The document now shown was loaded into a command window that edits it.
    void DocumentNowLoadedInDocumentMethod();
    void RefreshPreview();

    TWClass_DocumentItem* ADCObject() const { return FADCObject; }
    bool DocumentMethodActive() const { return FDocumentMethodActive; }
    TBorlexLabel* CaptionPanel() const { return FCaptionPanel; }
    TADCPreviewMonitor* PaintBoxPreview() const { return FPaintBox; }
    QTextEdit* PreviewRichEdit() const { return FRichEdit; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* BTExplorerPreview() const { return FBTExplorerPreview; }

private:
    TWClass_DocumentItem* FADCObject = nullptr;
    TWClass_Database* FDataBase = nullptr;
    bool FDocumentMethodActive = false;
    std::function<void()> FCloseData;
    TBorlexLabel* FCaptionPanel = nullptr;
    TADCPreviewMonitor* FPaintBox = nullptr;
    QTextEdit* FRichEdit = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FBTExplorerPreview = nullptr;
};
