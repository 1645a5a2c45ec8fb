#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>

class TBorlexCxTableView;
enum TMsgDlgType : uint8_t;

// What the data grid's controller asks of its window: the open cell editor, sizes and fonts for
// the column widths, the grid's own dialogs and a repaint. The grid widget implements it; the quiet
// default (headless controllers) has no editor, a grid 800 pixels wide and answers every dialog
// with Cancel.
class IBorlexCxGridUI
{
public:
    IBorlexCxGridUI() = default;
    virtual ~IBorlexCxGridUI() = default;
    IBorlexCxGridUI(const IBorlexCxGridUI&) = delete;
    IBorlexCxGridUI& operator=(const IBorlexCxGridUI&) = delete;

    // ---- The cell editor of the focused cell
    virtual bool EditorOpen() const { return false; }
    virtual bool EditorModified() const { return false; }
    // The editor's value as text (empty for null).
    virtual QString EditorText() const { return QString(); }
    // The editor's value is written into the cell (through the checks) and the editor closes.
    virtual void PostEditor() {}
    // The bottom-right corner of the focused cell on the screen; (-1, -1) without a window.
    virtual QPoint FocusedCellScreenCorner() const { return QPoint(-1, -1); }

    // ---- Sizes
    virtual int ClientWidth() const { return 800; }
    virtual int VerticalScrollBarWidth() const { return 0; }
    // The font column widths are measured in (the grid's content style).
    virtual QFont ContentFont() const { return QFont(); }

    // ---- Dialogs; false for Cancel
    // The duplicate dialog: as last record or after the source, with or without underlying records.
    virtual bool ExecuteDuplicateRecordDialog(bool /*showDetails*/, bool& /*asLast*/, bool& /*withDetails*/)
    {
        return false;
    }
    // One line of text: caption text number, the text (in: default, out: entered), maximum length.
    virtual bool InputNameDialogSimple(uint16_t /*captionId*/, QString& /*name*/,
                                       const QString& /*defaultName*/, int /*maxLength*/, bool /*required*/)
    {
        return false;
    }
    // The save dialog of the export; true with the chosen name.
    virtual bool ExecuteSaveDialog(const QStringList& /*filters*/, QString& /*fileName*/,
                                   const QString& /*regKey*/)
    {
        return false;
    }

    // ---- Display
    // The view's rows, columns or captions changed.
    virtual void ViewLayoutChanged(TBorlexCxTableView* /*view*/) {}
    // The focused record or column of the view changed.
    virtual void FocusChanged(TBorlexCxTableView* /*view*/) {}

    // The quiet default.
    static IBorlexCxGridUI& Quiet();
};
