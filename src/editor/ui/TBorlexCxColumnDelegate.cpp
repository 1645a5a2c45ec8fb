/*
 * Creates, fills and commits the cell editors of a data grid and paints its cells. createEditor
 * picks the control from the column's editor kind and sets it up from the field's validation
 * options; setEditorData loads the record's value and then reports the open editor to the grid. On
 * a commit the grid decides whether setModelData may write, and eventFilter offers key presses to
 * the grid before Qt's own handling. The shown view is asked for again in each of these steps, so
 * nothing about it is kept here.
 */
#include "editor/ui/TBorlexCxColumnDelegate.h"

#include "editor/grid/TBorlexCxDataSource.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "editor/ui/TBorlexCxRowsModel.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/TBorlexCxNumericEdit.h"
#include "gui/TBorlexCxTextEdit.h"
#include "gui/TBorlexPxButtonEdit.h"
#include "gui/TBorlexPxComboBox.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldValidate.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPolygon>

using namespace Qt::StringLiterals;

TBorlexCxColumnDelegate::TBorlexCxColumnDelegate(TBorlexCxGrid* grid, TBorlexCxEditorKind kind)
    : QStyledItemDelegate(grid), FGrid(grid), FKind(kind)
{
}

QString TBorlexCxColumnDelegate::EditorText(const QWidget* editor)
{
    // The numeric, button and text editors are all line edits and are read by the last test.
    // cleanText leaves out a spin box's prefix and suffix. Any other widget gives a null string.
    if (const auto* combo = dynamic_cast<const QComboBox*>(editor))
        return combo->currentText();
    if (const auto* spin = dynamic_cast<const QDoubleSpinBox*>(editor))
        return spin->cleanText();
    if (const auto* line = dynamic_cast<const QLineEdit*>(editor))
        return line->text();
    return QString();
}

QWidget* TBorlexCxColumnDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                               const QModelIndex& index) const
{
    // Each link of this chain may be missing, so options can be null below and every use of it is
    // guarded.
    TBorlexCxTableView* view = FGrid->ShownView();
    TBorlexCxDataSource* source = view ? view->BorlexCxDataSource() : nullptr;
    const TWClass_FieldDef* field = source ? source->FieldDef(index.column()) : nullptr;
    const TWClass_FieldValidate* options = field ? field->ValidateOptions() : nullptr;
    // A maximum length of 0 or less means no limit of its own; 32767 is what QLineEdit uses by
    // default.
    const int maxLength = options && options->ValidateMaxLength() > 0 ? options->ValidateMaxLength() : 32767;
    QWidget* editor = nullptr;
    QLineEdit* line = nullptr;
    // The column's own kind decides; the kind given to the constructor serves only while no view
    // is shown.
    const TBorlexCxEditorKind kind = view ? view->ColumnByField(index.column())->EditorKind : FKind;
    switch (kind) {
    case gek_Numeric: {
        auto* numeric = new TBorlexCxNumericEdit(parent);
        // Only a real-number field gets decimals, sign and exponent from its options; any other,
        // also one without options, is edited as an integer.
        if (options && options->ValidateType() == VRealV)
            numeric->SetupNumericEdit(options->ValidateFloatMaxDec(), options->ValidateFloatSigned(), false,
                                      options->ValidateFloatExponent());
        else
            numeric->SetupNumericEditInteger();
        numeric->Properties().EmptyZero = false;
        // The cell check refuses what is no number, with its message.
        numeric->Properties().CheckedByOwner = true;
        line = numeric;
        editor = numeric;
        break;
    }
    case gek_Spin: {
        auto* spin = new QDoubleSpinBox(parent);
        // QDoubleSpinBox starts with a range of 0 to 99.99 and would cut larger or negative values
        // when the cell is loaded.
        spin->setRange(-1e15, 1e15);
        spin->setDecimals(options ? options->ValidateFloatMaxDec() : 0);
        editor = spin;
        break;
    }
    case gek_DictButton:
    case gek_LinkButton:
    case gek_UserButton: {
        auto* button = new TBorlexPxButtonEdit(parent);
        // A link or a user button opens its own choice.
        if (kind == gek_DictButton)
            button->SetCodeSearchButton();
        else
            button->SetButtonGlyph(btglyph_3Dots);
        // The grid receives the button itself, so it can tell which open editor asked for a
        // choice.
        button->OnButtonClick = [grid = FGrid, button](QObject*) { grid->CellButtonClick(button); };
        line = button;
        editor = button;
        break;
    }
    case gek_Combo: {
        auto* combo = new TBorlexPxComboBox(parent);
        if (options)
            combo->SetComboItems(options->DictionaryLongItems().ToQStringList());
        // Connected after the items are filled in, because inserting the first item already
        // changes the current text and would count as an input.
        if (options && options->ValidateImmediateChangeEvent())
            QObject::connect(combo, &QComboBox::currentTextChanged, FGrid,
                             [grid = FGrid](const QString& text) { grid->EditorImmediateChange(text); });
        editor = combo;
        break;
    }
    case gek_Date:
    case gek_DateTime:
    case gek_Time: {
        // The cell's check reads the user's date form, ISO dates and times.
        auto* text = new TBorlexCxTextEdit(parent);
        // Date and date-time cells share one name; the kinds differ in nothing else here.
        text->setObjectName(kind == gek_Time ? u"TimeCellEdit"_s : u"DateCellEdit"_s);
        line = text;
        editor = text;
        break;
    }
    default: {
        auto* text = new TBorlexCxTextEdit(parent);
        text->Properties().EditOnce = field && field->EditOnce();
        line = text;
        editor = text;
        break;
    }
    }
    // These settings reach the editors built on a line edit; line stays null for the spin box and
    // the combo box.
    if (line) {
        line->setMaxLength(maxLength);
        line->setReadOnly(options && options->ValidateFieldIsReadOnly());
        // textEdited comes from the user's typing only, not from setText, so loading the cell
        // reports no change.
        if (options && options->ValidateImmediateChangeEvent())
            QObject::connect(line, &QLineEdit::textEdited, FGrid,
                             [grid = FGrid](const QString& text) { grid->EditorImmediateChange(text); });
        if (options && options->InputCharCase() != miechc_Normal) {
            const bool upper = options->InputCharCase() == miechc_Uppercase;
            // setText sends no textEdited, so the handler does not call itself. It does move the
            // cursor to the end, hence the restore: typing b between A and C gives AbC with the
            // cursor at 2, which becomes ABC with the cursor still at 2.
            QObject::connect(line, &QLineEdit::textEdited, line, [line, upper](const QString& text) {
                const int cursor = line->cursorPosition();
                line->setText(upper ? text.toUpper() : text.toLower());
                line->setCursorPosition(cursor);
            });
        }
    }
    editor->installEventFilter(FGrid);
    return editor;
}

void TBorlexCxColumnDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    TBorlexCxTableView* view = FGrid->ShownView();
    TBorlexCxDataSource* source = view ? view->BorlexCxDataSource() : nullptr;
    // A row without a record leaves the editor unfilled, and the grid is not told that editing
    // started.
    const TWClass_Record* record = view ? view->RecordOfRow(index.row()) : nullptr;
    if (!source || !record)
        return;
    // A combo box gets the display text, which has to match its list entries; a line edit gets the
    // source's separate edit text.
    if (auto* combo = dynamic_cast<QComboBox*>(editor)) {
        combo->setCurrentText(source->DisplayText(record, index.column()));
    } else if (auto* spin = dynamic_cast<QDoubleSpinBox*>(editor)) {
        spin->setValue(source->GetValue(record, index.column()).toDouble());
    } else if (auto* line = dynamic_cast<QLineEdit*>(editor)) {
        line->setText(source->EditText(record, index.column()));
    }
    // Reported last, so the grid finds the editor with its loaded content.
    FGrid->EditorStarted(editor, index);
}

void TBorlexCxColumnDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                           const QModelIndex& index) const
{
    // The grid checked and stored the value when the editor was committed; the write the model
    // receives now is the one the data source skips.
    if (FGrid->CommitAccepted())
        model->setData(index, EditorText(editor), Qt::EditRole);
}

bool TBorlexCxColumnDelegate::eventFilter(QObject* editor, QEvent* event)
{
    // The grid's keys come first: the delegate's own Tab would open the next cell's editor by
    // itself, around the grid's moves and checks.
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(editor);
        // A key the grid takes ends here. The others go on to the base class, which handles Enter,
        // Escape and Tab for editors.
        if (widget && FGrid->EditorKeyPress(widget, static_cast<QKeyEvent*>(event)))
            return true;
    }
    // A dialog or pop-up over the grid (a cell button's choice, a message) takes the focus for a
    // while only: the editor stays open with what the user typed.
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Returning false passes by the base class, whose focus-out handling would commit the text
        // and close the editor.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        // The user did not leave the cell when no control takes the focus (the window goes) or
        // when the view has hidden the editor (a reset of the rows, the grid going): the editor
        // is let go, writes nothing, shows no refusal and does not take the focus back.
        auto* widget = qobject_cast<QWidget*>(editor);
        if (!QApplication::focusWidget() || (widget && widget->isHidden()) || FGrid->Closing())
            return false;
    }
    // An ordinary move of the focus to another control ends here, and the base class commits and
    // closes the editor.
    return QStyledItemDelegate::eventFilter(editor, event);
}

void TBorlexCxColumnDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    TBorlexCxTableView* view = FGrid->ShownView();
    // Group rows have no cell of their own to describe and are drawn in Qt's standard way, as is
    // everything while no view is shown.
    if (!view || index.data(TBorlexCxRowsModel::GroupRowRole).toBool()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Colours, font and text come from the view. Of the option's state only the focus is used
    // below, so a selected cell looks different only if the view gives it other colours.
    const TBorlexCxCellDrawInfo info = view->CellDrawInfo(index.row(), index.column());
    painter->save();
    painter->fillRect(option.rect, info.BackgroundColor);
    QFont font = option.font;
    if (!info.FontName.isEmpty())
        font.setFamily(info.FontName);
    // The font style is a set of bits: 5, for example, is 1 + 4 and gives bold and underlined.
    font.setBold(info.FontStyle & 1);
    font.setItalic(info.FontStyle & 2);
    font.setUnderline(info.FontStyle & 4);
    font.setStrikeOut(info.FontStyle & 8);
    painter->setFont(font);
    painter->setPen(info.TextColor);
    const Qt::Alignment alignment = (view->ColumnByField(index.column()) &&
                                     view->ColumnByField(index.column())->EditorKind == gek_Numeric)
                                        ? Qt::AlignRight | Qt::AlignVCenter
                                        : Qt::AlignLeft | Qt::AlignVCenter;
    // The 3 pixels on each side keep the text off the cell's border.
    painter->drawText(option.rect.adjusted(3, 0, -3, 0), int(alignment), info.Text);
    const QRect r = option.rect;
    // An invalid colour means that the frame, and likewise the cross below, is not drawn.
    if (info.FrameColor.isValid()) {
        painter->setPen(info.FrameColor);
        // A one-pixel pen draws the right and bottom sides one pixel beyond the rectangle, so it
        // is made smaller to stay inside the cell.
        painter->drawRect(r.adjusted(0, 0, -1, -1));
    }
    if (info.XColor.isValid()) {
        painter->setPen(info.XColor);
        painter->drawLine(r.topLeft(), r.bottomRight());
        painter->drawLine(r.topRight(), r.bottomLeft());
    }
    if (info.CommentMarker) {
        painter->setPen(Qt::red);
        painter->setBrush(Qt::red);
        // A small triangle in the upper right corner: in a cell ending at x 99 with its top at 0,
        // the corners are (98, 0), (94, 0) and (98, 4).
        painter->drawPolygon(QPolygon({QPoint(r.right() - 1, r.top()), QPoint(r.right() - 5, r.top()),
                                       QPoint(r.right() - 1, r.top() + 4)}));
    }
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
        // The comment marker leaves a red brush behind; without this reset the focus rectangle
        // would fill the whole cell with it.
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(r.adjusted(0, 0, -1, -1));
    }
    // Gives the painter back as it came, since the view goes on to draw other cells with it.
    painter->restore();
}
