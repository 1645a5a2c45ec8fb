#pragma once

#include "editor/objecteditor/TLayerTextEditorController.h"

#include "gui/TBorlexCodeEdit.h"

#include <memory>

class QMenu;

// The layer text editor: a plain text control with a line-number gutter and the colours of the
// coded fields, over the controller that binds it to a layer table of the object. The window hosts
// it on its layer page and talks to Controller(); the widget forwards keys and caret moves.
class TSynLayerEdit : public TBorlexCodeEdit, public ILayerTextEditorView
{
public:
    explicit TSynLayerEdit(QWidget* owner = nullptr, bool allowEdit = true);
    ~TSynLayerEdit() override;

    TLayerTextEditorController& Controller() const { return *FController; }

    // ---- ILayerTextEditorView
    QTextDocument& Document() override { return *document(); }
    QTextCursor TextCursor() const override { return textCursor(); }
    void SetTextCursor(const QTextCursor& cursor) override;
    void SetReadOnly(bool readOnly) override { setReadOnly(readOnly); }
    void ClipboardCommand(TClipBoardCommand command) override;
    void AppearanceChanged() override;

    // The font of the shared settings (stored names map to fonts that exist here).
    void ApplyFontSettings();
    // The context menu with its one item "PopCmdFont".
    QMenu* PopupMenu() const { return FPopup; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    class THighlighter;
    THighlighter* FHighlighter = nullptr;
    QMenu* FPopup = nullptr;
    std::unique_ptr<TLayerTextEditorController> FController;
};
