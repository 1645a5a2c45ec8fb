#pragma once

#include "editor/grid/TBorlexCxTableView.h"

#include <QStyledItemDelegate>

class TBorlexCxGrid;

// The in-place editor and the drawing of the data cells of one column kind: numbers, buttons of
// dictionary, link and user-button cells, drop-down lists, memos, dates, times and texts, each set
// up from the field's validation settings. Dates and times are edited as the text the cell shows,
// so that a stored text that is no date stays visible and unchanged until the user changes it.
class TBorlexCxColumnDelegate : public QStyledItemDelegate
{
public:
    TBorlexCxColumnDelegate(TBorlexCxGrid* grid, TBorlexCxEditorKind kind);

    TBorlexCxEditorKind Kind() const { return FKind; }
    // The text of an editor of any kind, as the cell checks read it.
    static QString EditorText(const QWidget* editor);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    TBorlexCxGrid* FGrid;
    TBorlexCxEditorKind FKind;
};
