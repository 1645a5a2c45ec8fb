/*
 * Builds the data-source page and keeps it in step with an import helper that it reads but does
 * not own. User input goes to the callbacks given to Bind; most of them pass through Run, which
 * afterwards refills the controls from the helper and then reports the change. While the page sets
 * its own controls, FInSetup is true and silences the handlers, so a refill does not start another
 * action. Bind has to come first, since without a helper the page shows nothing and the file
 * dialog does not open. The static functions use no page state and serve other grids and lists as
 * well.
 */
#include "import/ui/TBorlexImportFilePreview.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_RunThen.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "import/sources/TBorlexImportHelper.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TBorlexImportFilePreviewDetail {

constexpr uint16_t TextOpenFile = 11656;
constexpr uint16_t TextFirstLineHeader = 11657;
constexpr uint16_t TextDateFormat = 11658;
constexpr uint16_t TextFormatOptions = 8969;

} // namespace TBorlexImportFilePreviewDetail

TBorlexImportFilePreview::TBorlexImportFilePreview(QWidget* parent, const QString& registryKey,
                                                   bool withDateFormat)
    : QWidget(parent), FRegistryKey(registryKey)
{
    using namespace TBorlexImportFilePreviewDetail;
    setObjectName(u"ImportFilePreview"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* fileRow = new QHBoxLayout();
    fileRow->addWidget(new QLabel(LocalizedString(1708), this));
    FEDFile = new QLineEdit(this);
    FEDFile->setObjectName(u"EDFile"_s);
    fileRow->addWidget(FEDFile, 1);
    TBorlexButton* openButton = TBorlexButton::AddToRow(this, *fileRow, u"BTOpenFile"_s, TextOpenFile, GlyphI_FileOpen);
    // In a dialog, push buttons are auto-default, so Return in the file field could also press
    // this button and open the file dialog on top of loading the typed name.
    openButton->setAutoDefault(false);
    layout->addLayout(fileRow);
    auto* tableRow = new QHBoxLayout();
    tableRow->addWidget(new QLabel(LocalizedStringColon(1946), this));
    FCBSourceTable = new QComboBox(this);
    FCBSourceTable->setObjectName(u"CBSourceTable"_s);
    tableRow->addWidget(FCBSourceTable, 1);
    FCBHeader = new QCheckBox(LocalizedString(TextFirstLineHeader), this);
    FCBHeader->setObjectName(u"CBHeader"_s);
    tableRow->addWidget(FCBHeader);
    // Without this option FEDDateFormat stays null, which is why SetDateFormat tests the pointer
    // before using it.
    if (withDateFormat) {
        tableRow->addWidget(new QLabel(LocalizedStringColon(TextDateFormat), this));
        FEDDateFormat = new QLineEdit(this);
        FEDDateFormat->setObjectName(u"EDDateFormat"_s);
        tableRow->addWidget(FEDDateFormat);
        // Every change is taken at once, so that a configuration saved next holds it.
        connect(FEDDateFormat, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (!FInSetup && FActions.SetDateFormat)
                ApplicationRunGuarded([this, text] { FActions.SetDateFormat(text.trimmed()); });
        });
    }
    FBTFormatOptions = TBorlexButton::AddToRow(this, *tableRow, u"BTFormatOptions"_s, TextFormatOptions,
                                               GlyphI_QVConfig);
    // The button stays hidden and disabled until Refill finds a FormatOptions callback (visible)
    // and import data (enabled).
    FBTFormatOptions->setText(LocalizedString(TextFormatOptions) + u"..."_s);
    FBTFormatOptions->setAutoDefault(false);
    FBTFormatOptions->hide();
    FBTFormatOptions->setEnabled(false);
    connect(FBTFormatOptions, &QPushButton::clicked, this, [this] {
        if (FInSetup || !FActions.FormatOptions || !FHelper || !FHelper->HasImportData())
            return;
        // The guard is outside and Run inside, so an error in the action still leads to a refill
        // before the guard deals with it. The other handlers that change the data use the same
        // nesting.
        ApplicationRunGuarded([this] { Run([this] { FActions.FormatOptions(); }); });
    });
    layout->addLayout(tableRow);
    FGrid = new QTableWidget(this);
    FGrid->setObjectName(u"GRSource"_s);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(FGrid, 1);
    connect(FEDFile, &QLineEdit::returnPressed, this,
            [this] { ApplicationRunGuarded([this] { OpenFile(FEDFile->text().trimmed()); }); });
    connect(openButton, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { ChooseFile(); }); });
    // Rows deleted here take no part in the import; the file stays as it is.
    auto* deleteRows = new QShortcut(QKeySequence::Delete, FGrid, nullptr, nullptr, Qt::WidgetShortcut);
    // The shortcut has the WidgetShortcut context, so it fires only while the grid itself has the
    // focus; Delete in the file or date field still edits text.
    connect(deleteRows, &QShortcut::activated, this,
            [this] { ApplicationRunGuarded([this] { DeleteSelectedRows(); }); });
    // Fires for each change of the current entry, also when the list is cleared and filled by
    // code. FInSetup stops those cases, and the test for empty text stops a list that has no
    // entry.
    connect(FCBSourceTable, &QComboBox::currentTextChanged, this, [this](const QString& table) {
        if (FInSetup || table.isEmpty() || !FActions.SelectTable)
            return;
        ApplicationRunGuarded([this, table] { Run([this, table] { FActions.SelectTable(table); }); });
    });
    connect(FCBHeader, &QCheckBox::toggled, this, [this](bool checked) {
        if (FInSetup || !FActions.SetFirstLineHeader)
            return;
        ApplicationRunGuarded([this, checked] { Run([this, checked] { FActions.SetFirstLineHeader(checked); }); });
    });
}

// The helper is kept as a plain pointer and must stay alive as long as the page uses it. The page
// is filled at once, but Changed is not called for this first fill.
void TBorlexImportFilePreview::Bind(const TBorlexImportHelper* helper, TActions actions)
{
    FHelper = helper;
    FActions = std::move(actions);
    Refill();
}

void TBorlexImportFilePreview::Run(const std::function<void()>& action)
{
    // Refill comes before Changed, so the window's callback finds a grid that already matches the
    // helper.
    RunThen(action, [this] {
        Refill();
        if (FActions.Changed)
            FActions.Changed();
    });
}

void TBorlexImportFilePreview::Refill()
{
    if (!FHelper)
        return;
    // clear, addItems, setCurrentText and setChecked all emit the signals that a user's choice
    // emits. Without the flag each refill would call SelectTable or SetFirstLineHeader, whose Run
    // would refill again.
    FInSetup = true;
    FCBSourceTable->clear();
    FCBSourceTable->addItems(FHelper->TableNames());
    // The combo box is not editable, so a name missing from the list selects nothing new and the
    // first entry, chosen by addItems, stays current.
    FCBSourceTable->setCurrentText(FHelper->SelectedTable());
    FCBHeader->setChecked(FHelper->FirstLineHeader());
    FInSetup = false;
    const TWClass_Table* rows = FHelper->HasImportData() ? FHelper->ImportData() : nullptr;
    // All records are listed in order, so here a grid row number equals the record position;
    // DeleteSelectedRows relies on this.
    FillGrid(*FGrid, rows, AllRows(rows), AllColumns(rows));
    FBTFormatOptions->setVisible(bool(FActions.FormatOptions));
    FBTFormatOptions->setEnabled(rows != nullptr);
}

void TBorlexImportFilePreview::SetDateFormat(const QString& dateFormat)
{
    if (!FEDDateFormat)
        return;
    // The flag keeps a format set by the program from being sent back through the SetDateFormat
    // callback.
    FInSetup = true;
    FEDDateFormat->setText(dateFormat);
    FInSetup = false;
}

void TBorlexImportFilePreview::ChooseFile()
{
    // The variable carries the current text into the dialog and the chosen file out of it.
    QString file = FEDFile->text();
    if (FHelper && ExecuteOpenFileDialog(TBorlexImportHelper::FileFilter(), file, FRegistryKey))
        OpenFile(file);
}

void TBorlexImportFilePreview::OpenFile(const QString& fileName)
{
    // The name is shown before the file is opened, so it remains in the field for correction if
    // opening fails. Setting the text does not emit returnPressed and so does not open the file
    // twice.
    FEDFile->setText(fileName);
    if (FActions.OpenFile)
        Run([this, fileName] { FActions.OpenFile(fileName); });
}

void TBorlexImportFilePreview::DeleteSelectedRows()
{
    TWClass_Table* rows = FHelper && FHelper->HasImportData() ? FHelper->ImportData() : nullptr;
    if (!rows)
        return;
    std::vector<int> selected;
    for (const QModelIndex& index : FGrid->selectionModel()->selectedRows())
        selected.push_back(index.row());
    // With no complete row selected, the row holding the cursor is deleted instead; currentRow is
    // -1 when there is none.
    if (selected.empty() && FGrid->currentRow() >= 0)
        selected.push_back(FGrid->currentRow());
    // Sorting through reverse iterators gives descending order, because each deletion moves the
    // later records up. With rows 1 and 3 selected, 3 goes first and then 1; the other way round,
    // the former record 3 would already be at 2 and row 3 would hit the former record 4.
    std::sort(selected.rbegin(), selected.rend());
    for (int row : selected)
        if (row < rows->RecordCount())
            rows->DeleteRecord(row);
    Run([this] {
        if (FActions.RowsDeleted)
            FActions.RowsDeleted();
    });
}

void TBorlexImportFilePreview::FillGrid(QTableWidget& grid, const TWClass_Table* table, const std::vector<int>& rows,
                                        const std::vector<qsizetype>& columns)
{
    // clear drops headers and items but keeps the dimensions, so the rows are removed separately.
    // A null table therefore leaves an empty grid without columns.
    grid.clear();
    grid.setRowCount(0);
    const TWClass_FieldDefs* fields = table ? table->TableStructure()->FieldDefs() : nullptr;
    grid.setColumnCount(fields ? int(columns.size()) : 0);
    if (!fields)
        return;
    QStringList headers;
    for (qsizetype c : columns)
        headers.append(fields->FieldDef(c)->Field_LongDisplay());
    grid.setHorizontalHeaderLabels(headers);
    grid.setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const TWClass_Record& record = *table->GetRecord(rows[r]);
        for (int c = 0; c < int(columns.size()); ++c) {
            auto* item = new QTableWidgetItem(record.GetValue(columns[c]));
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            // Grid row and record position differ when only some records are shown. With rows {4,
            // 7}, the cells of grid row 1 carry 7, which leads back to the right record.
            item->setData(Qt::UserRole, rows[r]);
            grid.setItem(r, c, item);
        }
    }
}

// Gives the positions 0 to RecordCount - 1, for example {0, 1, 2} for three records, and an empty
// list for a null table.
std::vector<int> TBorlexImportFilePreview::AllRows(const TWClass_Table* table)
{
    std::vector<int> rows(table ? size_t(table->RecordCount()) : 0);
    for (size_t r = 0; r < rows.size(); ++r)
        rows[r] = int(r);
    return rows;
}

std::vector<qsizetype> TBorlexImportFilePreview::AllColumns(const TWClass_Table* table)
{
    std::vector<qsizetype> columns(table ? size_t(table->TableStructure()->FieldDefs()->Count()) : 0);
    for (size_t c = 0; c < columns.size(); ++c)
        columns[c] = qsizetype(c);
    return columns;
}

void TBorlexImportFilePreview::AnswerLinkDrag(QEvent* event, const QObject* otherList)
{
    // The cast is unchecked, so callers may pass only drag enter, drag move or drop events, which
    // all derive from QDropEvent. Any other event type would be read as the wrong class.
    auto* drag = static_cast<QDropEvent*>(event);
    const QObject* source = drag->source();
    // A drag from outside the program has no source here.
    const bool fromOther = source == otherList || !source;
    if (fromOther && drag->mimeData()->hasFormat(u"application/x-qabstractitemmodeldatalist"_s))
        drag->acceptProposedAction();
    else
        drag->ignore();
}

void TBorlexImportFilePreview::BuildPreview(QWidget& grid, const std::function<void()>& build,
                                            const std::function<void()>& done)
{
    auto* waiting = new QLabel(LocalizedString(8919), &grid);
    waiting->setObjectName(u"LBBuildPreview"_s);
    // A child widget created after its parent is visible stays hidden until it is shown
    // explicitly.
    waiting->show();
    // The continuation captures the label and done by reference, so it has to run before this
    // function returns. The label is removed first, so done works on an uncovered grid.
    RunThen(build, [&] {
        delete waiting;
        done();
    });
}

QToolButton* TBorlexImportFilePreview::AddPageButton(QWidget* parent, QBoxLayout& row, const QString& name,
                                                     uint16_t text, int32_t glyph)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setCheckable(true);
    // Auto-exclusive works among checkable buttons with the same parent, not the same layout.
    // Buttons meant to switch pages together must therefore be given one common parent.
    button->setAutoExclusive(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setText(LocalizedString(text));
    button->setToolTip(LocalizedString(text));
    button->setIcon(GlyphButtonIcon(glyph));
    row.addWidget(button);
    return button;
}
