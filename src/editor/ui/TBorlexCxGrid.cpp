/*
 * Shows the focused table view of a grid controller as a Qt table and carries what the user does
 * back to that view. RefreshGrid pushes the view's state outward through the rows model, level
 * tabs, columns, current cell and surrounding bars. Edits travel inward: EditorStarted ties an
 * editor to its cell, commitData has the view check the text, and an accepted text goes through
 * the delegate into the model. FSyncing marks changes the grid makes itself, so that their signals
 * are not taken for the user's. FRefused, FValidatingEditor and FClosedEditor carry an editor's
 * fate from commitData to the separate closeEditor call.
 */
#include "editor/ui/TBorlexCxGrid.h"

#include "editor/grid/TBorlexCxDataSource.h"
#include "editor/grid/TBorlexCxTableView.h"
#include "editor/grid/TW_BorlexCxUserView.h"
#include "editor/grid/TW_BorlexCxView.h"
#include "editor/ui/TBorlexCxColumnDelegate.h"
#include "editor/ui/TBorlexCxRowsModel.h"
#include "editor/ui/TDlg_Edit_DuplicateRecord.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexAlignment.h"
#include "gui/TBorlexPxButtonEdit.h"
#include "gui/TDlgInputNameSimple.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace TBorlexCxGridDetail {

// Dynamic properties of an editor: the record and field of its cell.
constexpr const char* EditorRecordProperty = "borlexEditorRecord";
// UpdateFrozenColumns reads the field as well, to tell whether the edited column lies in the fixed
// band.
constexpr const char* EditorFieldProperty = "borlexEditorField";

// The footer: the summaries of the columns, under their columns.
class TFooterBar : public QWidget
{
public:
    explicit TFooterBar(TBorlexCxGrid* grid) : QWidget(grid), FGrid(grid) {}

protected:
    // Reads the summaries from the view at each paint and keeps no copy. Whatever changes a column
    // width, the horizontal scroll position or a summary therefore has to call update() on the
    // bar.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Button));
        TBorlexCxTableView* view = FGrid->ShownView();
        if (!view)
            return;
        const QHeaderView* header = FGrid->horizontalHeader();
        // Section positions count from the left edge of the rows' viewport, while the painter
        // counts from the left edge of the bar; the difference of the two x positions converts one
        // into the other.
        const int offset = FGrid->viewport()->x() - x();
        for (const TBorlexCxSummaryItem& item : view->SummaryItems()) {
            // A hidden section has no place on the screen, so its summary is passed over but stays
            // in the view's list.
            if (header->isSectionHidden(item.FieldIndex))
                continue;
            // A section at position 40 that is 100 wide gives, with offset 0, a cell from 40 of
            // width 100. The text is drawn 3 pixels inside both edges, in a width of 94.
            const QRect cell(header->sectionViewportPosition(item.FieldIndex) + offset, 0,
                             header->sectionSize(item.FieldIndex), height());
            painter.drawText(cell.adjusted(3, 0, -3, 0), int(Qt::AlignRight | Qt::AlignVCenter),
                             view->FooterSummaryText(item));
        }
    }

private:
    TBorlexCxGrid* FGrid;
};

// The group-by box: the grouped columns; its menu removes the grouping.
class TGroupByBox : public QLabel
{
public:
    explicit TGroupByBox(TBorlexCxGrid* grid) : QLabel(grid), FGrid(grid)
    {
        setObjectName(u"GroupByBox"_s);
        setAutoFillBackground(true);
        setContextMenuPolicy(Qt::CustomContextMenu);
        connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
            TBorlexCxTableView* view = FGrid->ShownView();
            if (!view)
                return;
            QMenu menu;
            // The menu is filled at each request, so it matches the grouping of that moment. The
            // field index is copied into the action, because the loop variable is gone when the
            // action runs.
            for (const TBorlexCxColumn& column : view->Columns())
                if (column.GroupIndex >= 0)
                    menu.addAction(column.Caption, this, [view, field = column.FieldIndex] {
                        // A group index below 0 stands for a column that is not grouped, as the
                        // tests for >= 0 here and in SyncColumns show.
                        view->SetColumnGroupIndex(field, -1);
                    });
            // Without a grouped column there is no entry, and no empty menu pops up.
            if (!menu.isEmpty())
                menu.exec(mapToGlobal(at));
        });
    }
    void Refresh()
    {
        TBorlexCxTableView* view = FGrid->ShownView();
        std::vector<const TBorlexCxColumn*> grouped;
        if (view)
            for (const TBorlexCxColumn& column : view->Columns())
                if (column.GroupIndex >= 0)
                    grouped.push_back(&column);
        // The box shows nesting order, not column order. Columns City with group index 1 and
        // Country with 0 give "[Country] > [City]".
        std::sort(grouped.begin(), grouped.end(), [](const TBorlexCxColumn* a, const TBorlexCxColumn* b) {
            return a->GroupIndex < b->GroupIndex;
        });
        QStringList names;
        for (const TBorlexCxColumn* column : grouped)
            names.append(u'[' + column->Caption + u']');
        setText(names.isEmpty() ? QString() : names.join(u" > "_s));
    }

private:
    TBorlexCxGrid* FGrid;
};

// Height in pixels of the tab bar, the group-by box and the footer alike; LayoutBars reserves it
// once for each bar shown.
constexpr int BarHeight = 24;
// Room beside a column's caption for the sort mark and the section line.
constexpr int CaptionSpare = 12;

} // namespace TBorlexCxGridDetail

using namespace TBorlexCxGridDetail;

// The model, the tabs and both bars get the grid as their parent, so Qt deletes them with it and
// the destructor has no delete for them.
TBorlexCxGrid::TBorlexCxGrid(QWidget* parent)
    : TBorlexDataGrid(parent), TBorlexCxGridControl(this), FModel(new TBorlexCxRowsModel(this)),
      FTabs(new QTabBar(this)), FGroupBox(new TGroupByBox(this)), FFooter(new TFooterBar(this))
{
    setModel(FModel);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The base class opens an editor just for the triggers listed here. TypeIntoFocusedCell
    // depends on AnyKeyPressed and DoubleClicked being among them.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    setGridStyle(Qt::SolidLine);
    FTabs->setObjectName(u"LevelTabs"_s);
    FTabs->hide();
    FGroupBox->hide();
    FFooter->setObjectName(u"FooterBar"_s);
    FFooter->hide();
    // A tab's index is the index of its view in AllTableViews; SyncLevels keeps the two lists in
    // step.
    connect(FTabs, &QTabBar::currentChanged, this, [this](int index) {
        // Tabs added or selected by SyncLevels raise this signal too, and an empty tab bar reports
        // -1; neither is a choice of the user.
        if (FSyncing || index < 0)
            return;
        const std::vector<TBorlexCxTableView*> views = AllTableViews();
        if (index < int(views.size()))
            SetFocusedTableView(views[size_t(index)]);
        RefreshGrid();
    });
    // The signal comes after the move, so the header already has the new order when the loop below
    // reads it. Moves made by SyncColumns are left out, since they carry the view's order to the
    // header and not back.
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, [this](int logical, int, int newVisual) {
        TBorlexCxTableView* view = ShownView();
        if (FSyncing || !view)
            return;
        // The logical number of a section is the field index, because the model has one column for
        // each field.
        const TBorlexCxColumn* column = view->ColumnByField(logical);
        if (!column)
            return;
        // The position among the visible columns of the same band.
        int position = 0;
        for (int visual = 0; visual < newVisual; ++visual) {
            const TBorlexCxColumn* other = view->ColumnByField(horizontalHeader()->logicalIndex(visual));
            // With the bands 0, 0, 1, 1 from left to right, a column of band 1 dropped at visual
            // place 3 finds one other column of band 1 before it and gets position 1.
            if (other && other->Band == column->Band)
                ++position;
        }
        view->MoveColumn(logical, position);
    });
    // Just a width dragged by the user is stored in the view. SyncColumns may show a column wider
    // than its stored width, and without the FSyncing test that wider value would replace the
    // stored one.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        if (!FSyncing && ShownView())
            ShownView()->SetColumnWidth(logical, size);
        // Needed after a resize of either origin, since the footer cells follow the section
        // positions.
        FFooter->update();
    });
    // A click sorts an unsorted column ascending and then switches between ascending and
    // descending. Taking the sorting away again is left to the header menu.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int logical) {
        if (!FViewCustomizing)
            return;
        TBorlexCxTableView* view = ShownView();
        const TBorlexCxColumn* column = view ? view->ColumnByField(logical) : nullptr;
        if (column)
            view->SortByColumn(logical,
                               column->SortOrder == gcx_soAscending ? gcx_soDescending : gcx_soAscending);
    });
    connect(horizontalHeader(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (!FViewCustomizing)
            return;
        // The menu has the grid as its parent but belongs to the caller. Without the unique_ptr
        // each right click would leave one more menu alive until the grid goes. Beside the columns
        // the result is null and nothing opens.
        std::unique_ptr<QMenu> menu(CreateHeaderMenu(horizontalHeader()->logicalIndexAt(at)));
        if (menu)
            menu->exec(horizontalHeader()->mapToGlobal(at));
    });
    WireFrameEvents();
    OnClipboardCommand = [this](TClipBoardCommand command) {
        // The cast gives null both when no editor is open and when the editor is no line edit, so
        // the command does nothing in either case. Every command other than cut and copy pastes.
        auto* line = dynamic_cast<QLineEdit*>(OpenEditor());
        if (!line)
            return;
        if (command == clpcm_Cut)
            line->cut();
        else if (command == clpcm_Copy)
            line->copy();
        else
            line->paste();
    };
}

// The editor goes first, while model and view are still connected. Then the model lets go of the
// view and the table of the model. SetUI(nullptr) comes last and takes the grid away from the
// controller, whose base part is destroyed after this body.
TBorlexCxGrid::~TBorlexCxGrid()
{
    FClosing = true;
    DropOpenEditor();
    FModel->SetView(nullptr);
    setModel(nullptr);
    SetUI(nullptr);
}

// The view on screen: the focused one, or the main view as long as none has the focus. Editing,
// drawing and menus go through here, while most of the frames' methods at the end address MainView
// directly.
TBorlexCxTableView* TBorlexCxGrid::ShownView() const
{
    TBorlexCxTableView* view = FocusedTableView();
    return view ? view : MainView();
}

// The frame interface speaks of records and fields; the controller's events carry the view too.
void TBorlexCxGrid::WireFrameEvents()
{
    // The handlers are set on the main view alone. Each looks at the frame's callback when it
    // fires and not now, so a frame can set its callbacks after the grid is built.
    TBorlexCxTableView* view = MainView();
    // The frame can narrow the permission but not widen it: a cell already refused is not offered
    // to it.
    view->OnCanEditCell = [this](TBorlexCxTableView*, TWClass_Record* record, int fieldIndex, bool& allow) {
        if (allow && OnCanEditCell)
            allow = OnCanEditCell(record, fieldIndex);
    };
    // Without a callback, or when it returns true, the info stays as it was passed in.
    view->OnCellValidate = [this](TBorlexCxTableView*, TWClass_Record* record, int fieldIndex, QString& text,
                                  double, TTW_ValidInfo& info) {
        if (OnValidateValue && !OnValidateValue(record, fieldIndex, text)) {
            // The owner said why.
            info.IsValid = false;
            info.ErrorMessage.clear();
        }
    };
    view->OnRecordPost = [this](TBorlexCxTableView*, TWClass_Record* record, TBorlexCxGrid_PostType) {
        if (OnRecordPost)
            OnRecordPost(record);
    };
    view->OnAfterInsertRecord = [this](TBorlexCxTableView*, TWClass_Record* record, bool) {
        if (OnAfterInsertRecord)
            OnAfterInsertRecord(record);
    };
    view->OnAfterDeleteRecord = [this](TBorlexCxTableView*) {
        if (OnAfterDeleteRecord)
            OnAfterDeleteRecord();
    };
    view->OnFocusedRecordChanged = [this](TBorlexCxTableView*, TWClass_Record* record, int) {
        if (OnFocusedRecordChanged)
            OnFocusedRecordChanged(record);
    };
    // An invalid colour, such as a default QColor(), means that the frame has no wish for this
    // cell, and the background handed in stays. The other drawing values are left alone.
    view->OnCellDrawOptions = [this](TBorlexCxTableView*, TWClass_Record* record, TWClass_FieldDef*,
                                     int fieldIndex, bool, QColor& background, QColor&, QString&, int&) {
        if (OnCellBackground) {
            const QColor color = OnCellBackground(record, fieldIndex);
            if (color.isValid())
                background = color;
        }
    };
}

// ---- Showing the controller --------------------------------------------------------------------------

TBorlexCxColumnDelegate* TBorlexCxGrid::DelegateFor(int kind, bool fixedBand)
{
    // The grid and the fixed band have separate sets, because the commit and close signals of a
    // delegate reach each view it is set on; a shared one would report the grid's editors to the
    // band as well.
    std::vector<TBorlexCxColumnDelegate*>& delegates = fixedBand ? FFixedBandDelegates : FDelegates;
    // Built at first use, in the order of the kinds, so that the kind can serve as the index.
    if (delegates.empty())
        for (int k = gek_Text; k <= gek_Time; ++k)
            delegates.push_back(new TBorlexCxColumnDelegate(this, TBorlexCxEditorKind(k)));
    // A kind outside the list takes the nearest delegate: -1 gives the first, one past the end
    // gives the last.
    return delegates[size_t(std::clamp(kind, 0, int(delegates.size()) - 1))];
}

void TBorlexCxGrid::RefreshGrid()
{
    // The steps below may make the view report a change, which can lead back here; the nested call
    // returns at once and the outer one finishes the work.
    if (FInLayout)
        return;
    FInLayout = true;
    // The order matters: SyncColumns takes its number of columns from the model, SyncFocus needs
    // to know which columns are hidden, and LayoutBars needs the tabs.
    FModel->SetView(ShownView());
    SyncLevels();
    SyncColumns();
    SyncFocus();
    LayoutBars();
    FInLayout = false;
}

// Existing tabs are reused and not built anew. With three tabs and two views left, the last tab is
// removed and the other two get their captions again.
void TBorlexCxGrid::SyncLevels()
{
    const std::vector<TBorlexCxTableView*> views = AllTableViews();
    FSyncing = true;
    while (FTabs->count() > int(views.size()))
        FTabs->removeTab(FTabs->count() - 1);
    for (size_t i = 0; i < views.size(); ++i) {
        const TWClass_Table* table = views[i]->BorlexTable();
        // A view without a table is labelled with its number, counted from 1.
        const QString caption = table ? table->DisplayName() : QString::number(i + 1);
        if (int(i) < FTabs->count())
            FTabs->setTabText(int(i), caption);
        else
            FTabs->addTab(caption);
        if (views[i] == ShownView())
            FTabs->setCurrentIndex(int(i));
    }
    // A single level needs no choice, so the tabs show from two views on.
    FTabs->setVisible(views.size() > 1);
    FSyncing = false;
}

// Carries visibility, editors, widths and order of the view's columns to the header. FSyncing is
// on meanwhile, because hiding, resizing and moving sections raise the same signals as the user's
// mouse.
void TBorlexCxGrid::SyncColumns()
{
    TBorlexCxTableView* view = ShownView();
    QHeaderView* header = horizontalHeader();
    FSyncing = true;
    const int count = FModel->columnCount();
    for (int field = 0; field < count; ++field) {
        const TBorlexCxColumn* column = view ? view->ColumnByField(field) : nullptr;
        // A grouped column is named in the group-by box and leaves the rows; a field without a
        // column in the view is hidden too.
        setColumnHidden(field, !column || !column->Visible || column->GroupIndex >= 0);
        setItemDelegateForColumn(field, column ? DelegateFor(column->EditorKind) : nullptr);
        // A column is at least as wide as its caption: the long name is read whole.
        if (column && column->Width > 0) {
            // A stored width of 0 or less never gets here, and the section keeps the size it has.
            const QString caption = FModel->headerData(field, Qt::Horizontal, Qt::DisplayRole).toString();
            // With a stored width of 60, a caption 80 pixels wide and a header margin of 4, the
            // section becomes 80 + 8 + 12 = 100 wide, while the view keeps its 60.
            const int captionWidth = header->fontMetrics().horizontalAdvance(caption) +
                                     2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) +
                                     CaptionSpare;
            setColumnWidth(field, std::max(column->Width, captionWidth));
        }
    }
    if (view) {
        // Places are filled from the left, so a section once put in place is not disturbed by
        // later moves. For a header A B C and the view's order C A B, C moves from 2 to 0, and A
        // and B are then already right. Fields without a column end up behind.
        int place = 0;
        for (const TBorlexCxColumn& column : view->Columns()) {
            const int visual = header->visualIndex(column.FieldIndex);
            if (visual >= 0 && visual != place)
                header->moveSection(visual, place);
            ++place;
        }
        // Rows are at least 20 pixels high; a larger default height stays.
        const int height = std::max(20, verticalHeader()->defaultSectionSize());
        verticalHeader()->setDefaultSectionSize(height);
    }
    FSyncing = false;
    // The constructor puts a TGroupByBox behind this pointer, so the cast holds.
    static_cast<TGroupByBox*>(FGroupBox)->Refresh();
    // Has to follow the loops above, because the band copies widths and visual places from the
    // finished header.
    UpdateFrozenColumns();
    FFooter->update();
}

// Moves the table's current cell to the view's focus. Data flows back to the view in one case
// only: when its focused field is not shown and another has to take its place.
void TBorlexCxGrid::SyncFocus()
{
    TBorlexCxTableView* view = ShownView();
    // (A hidden editor is one the view is letting go already.)
    if (view && state() == QAbstractItemView::EditingState && FEditor && FEditor->isVisible() &&
        !FValidatingEditor && !EditorOnFocusedCell(FEditor)) {
        // The view moved its focus away from the edited cell (a new record, a deletion): the
        // editor of the old cell goes without writing anything.
        QWidget* stale = FEditor;
        // The base method is called directly, past the override below, which would keep the editor
        // open if a refused value were still noted.
        QTableView::closeEditor(stale, QAbstractItemDelegate::NoHint);
        FEditor = nullptr;
        // Its focus-out closes it once more.
        FClosedEditor = stale;
    }
    // An editor still open at this point belongs to the focused cell or is on its way out. Moving
    // the current cell now would disturb it.
    if (!view || state() == QAbstractItemView::EditingState)
        return;
    const int row = view->FocusedRow();
    int column = view->FocusedFieldIndex();
    if (column < 0 || isColumnHidden(column)) {
        // The first shown column in the view's order takes over. If there is none, column stays -1
        // and the grid ends up without a current cell.
        column = -1;
        for (const int field : view->VisibleFieldIndexes()) {
            if (!isColumnHidden(field)) {
                column = field;
                break;
            }
        }
        // The view focuses the cell the grid shows as current, so that an editor opened there
        // belongs to the view's focused cell (the cell it had is not shown: nothing is left).
        if (row >= 0 && column >= 0 && column != view->FocusedFieldIndex())
            view->SetFocusedFieldIndex(column);
    }
    // Without the flag currentChanged would take this move for one of the user and send it to the
    // view again.
    FSyncing = true;
    if (row >= 0 && column >= 0)
        setCurrentIndex(FModel->index(row, column));
    else
        setCurrentIndex(QModelIndex());
    FSyncing = false;
}

// Reserves room for the bars with the viewport margins and then puts each bar into its strip, from
// top to bottom: tabs, group-by box, column header, rows, footer.
void TBorlexCxGrid::LayoutBars()
{
    TBorlexCxTableView* view = ShownView();
    // isVisible() is false for a child as long as the grid itself is not on the screen, so the
    // number of levels is asked as well.
    const bool tabs = FTabs->isVisible() || AllTableViews().size() > 1;
    const bool groupBox = FViewCustomizing && view && view->GroupByBoxVisible && view->IsTopLevel();
    const bool footer = view && view->FooterVisible;
    // With tabs and group-by box this is 48; a header of 25 pixels then makes a top margin of 73.
    const int top = (tabs ? BarHeight : 0) + (groupBox ? BarHeight : 0);
    // The column header keeps its place between the bars and the rows: the margins the table
    // gives it are the bars' too.
    QHeaderView* header = horizontalHeader();
    const int headerHeight =
        header->isHidden() ? 0 : std::max(header->minimumHeight(), header->sizeHint().height());
    setViewportMargins(0, top + headerHeight, 0, footer ? BarHeight : 0);
    // Read after the margins are set, because they decide where the viewport lies; the header is
    // placed directly above it.
    const QRect rows = viewport()->geometry();
    if (!header->isHidden())
        header->setGeometry(rows.left(), rows.top() - headerHeight, rows.width(), headerHeight);
    const QRect area = contentsRect();
    int y = area.top();
    if (tabs) {
        FTabs->setGeometry(area.left(), y, area.width(), BarHeight);
        y += BarHeight;
    }
    FGroupBox->setVisible(groupBox);
    if (groupBox)
        FGroupBox->setGeometry(area.left(), y, area.width(), BarHeight);
    FFooter->setVisible(footer);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. In an area from 0 with
    // height 300 it is 299, and the footer covers 276 to 299.
    if (footer)
        FFooter->setGeometry(area.left(), area.bottom() - BarHeight + 1, area.width(), BarHeight);
    if (FFrozen && FFrozen->isVisible()) {
        // The band is as wide as the grid's own columns that it repeats, so its right edge meets
        // the first column that scrolls.
        int width = 0;
        for (int field = 0; field < FModel->columnCount(); ++field)
            if (!FFrozen->isColumnHidden(field))
                width += columnWidth(field);
        // The band has a header of its own, so it starts one header height above the rows and is
        // taller by the same amount.
        FFrozen->setGeometry(viewport()->x(), viewport()->y() - horizontalHeader()->height(),
                             width + frameWidth(), viewport()->height() + horizontalHeader()->height());
    }
}

void TBorlexCxGrid::UpdateFrozenColumns()
{
    TBorlexCxTableView* view = ShownView();
    // The number serves just as a switch here: above 0 the band is shown. Which columns it holds
    // is decided below by their Band being 0.
    const int fixed = view ? view->FixedEditCols : 0;
    if (fixed <= 0) {
        // The band is hidden and not deleted, so that a later layout with fixed columns can use it
        // again.
        if (FFrozen)
            FFrozen->hide();
        return;
    }
    // The fixed band: a second table view over the same rows shows only its columns and stays at
    // the left while the grid scrolls.
    if (!FFrozen) {
        FFrozen = new QTableView(this);
        FFrozen->setObjectName(u"FixedBand"_s);
        FFrozen->setModel(FModel);
        // With the selection model shared, selection and current cell look the same on both sides
        // of the band's edge.
        FFrozen->setSelectionModel(selectionModel());
        FFrozen->setFocusPolicy(Qt::NoFocus);
        // The band only shows its columns: clicks go through to the grid's cells below it, where
        // the cells are edited and checked.
        FFrozen->setEditTriggers(QAbstractItemView::NoEditTriggers);
        FFrozen->setAttribute(Qt::WA_TransparentForMouseEvents);
        FFrozen->verticalHeader()->hide();
        FFrozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        FFrozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FFrozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FFrozen->setStyleSheet(u"QTableView { border: none; }"_s);
        // One direction is enough: the band takes neither mouse nor focus, so it does not scroll
        // by itself.
        connect(verticalScrollBar(), &QAbstractSlider::valueChanged, FFrozen->verticalScrollBar(),
                &QAbstractSlider::setValue);
    }
    for (int field = 0; field < FModel->columnCount(); ++field) {
        const TBorlexCxColumn* column = view->ColumnByField(field);
        // The same test as in SyncColumns, narrowed to band 0. The grid keeps these columns too,
        // under the band, and edits them there.
        const bool shown = column && column->Band == 0 && column->Visible && column->GroupIndex < 0;
        FFrozen->setColumnHidden(field, !shown);
        FFrozen->setItemDelegateForColumn(field, column ? DelegateFor(column->EditorKind, true) : nullptr);
        FFrozen->setColumnWidth(field, columnWidth(field));
        if (shown)
            FFrozen->horizontalHeader()->moveSection(FFrozen->horizontalHeader()->visualIndex(field),
                                                     horizontalHeader()->visualIndex(field));
    }
    // Row heights have to be equal, or the rows of the band would drift away from those beside
    // them.
    FFrozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    // The band lies over the grid's cells and would cover an editor opened in one of its columns.
    // It therefore stays hidden while such a column is edited and shows in all other cases.
    ShowFixedBand(state() != QAbstractItemView::EditingState || !FEditor ||
                  FFrozen->isColumnHidden(FEditor->property(EditorFieldProperty).toInt()));
}

void TBorlexCxGrid::ShowFixedBand(bool shown)
{
    if (!FFrozen)
        return;
    const TBorlexCxTableView* view = ShownView();
    // A wish to show the band holds only if the view has fixed columns; callers can pass true
    // without asking first.
    FFrozen->setVisible(shown && view && view->FixedEditCols > 0);
    if (FFrozen->isVisible())
        FFrozen->raise();
}

// ---- IBorlexCxGridUI ----------------------------------------------------------------------------------

void TBorlexCxGrid::ViewLayoutChanged(TBorlexCxTableView* view)
{
    // A change in a view that is not on screen matters just when a level was added or removed,
    // which shows in a number of tabs that differs from the number of views.
    if (view == ShownView() || AllTableViews().size() != size_t(FTabs->count()))
        RefreshGrid();
}

void TBorlexCxGrid::FocusChanged(TBorlexCxTableView* view)
{
    // When another level came to the front, the model may still hold the rows of the former one,
    // so moving the current cell is not enough.
    if (view != ShownView() || FModel->View() != view) {
        RefreshGrid();
        return;
    }
    SyncFocus();
}

// An editor left on a cell that the view no longer focuses counts as not open. PostEditor,
// EditorModified and EditorText rely on this and leave such an editor alone.
QWidget* TBorlexCxGrid::OpenEditor() const
{
    if (state() != QAbstractItemView::EditingState || !FEditor)
        return nullptr;
    return EditorOnFocusedCell(FEditor) ? FEditor.data() : nullptr;
}

bool TBorlexCxGrid::EditorOnFocusedCell(const QWidget* editor) const
{
    const TBorlexCxTableView* view = ShownView();
    if (!view || !editor)
        return false;
    const QVariant record = editor->property(EditorRecordProperty);
    if (!record.isValid())
        return true; // not started through the delegate: taken as the focused cell's
    // Record and field have to match both, since the same field in another record is another cell.
    return record.value<quintptr>() == quintptr(view->FocusedBorlexRecord()) &&
           editor->property(EditorFieldProperty).toInt() == view->FocusedFieldIndex();
}

bool TBorlexCxGrid::EditorOpen() const
{
    return OpenEditor() != nullptr;
}

// Compares with the text at the start, so a value typed and then restored counts as unmodified.
bool TBorlexCxGrid::EditorModified() const
{
    QWidget* editor = OpenEditor();
    return editor && TBorlexCxColumnDelegate::EditorText(editor) != FEditorInitialText;
}

QString TBorlexCxGrid::EditorText() const
{
    QWidget* editor = OpenEditor();
    return editor ? TBorlexCxColumnDelegate::EditorText(editor) : QString();
}

void TBorlexCxGrid::EditorStarted(QWidget* editor, const QModelIndex& index)
{
    FEditor = editor;
    if (FClosedEditor == editor)
        FClosedEditor = nullptr; // a new editor at the address of a deleted one
    // Kept as the editor shows it, not as the record stores it. commitData and EditorModified
    // compare against exactly this form.
    FEditorInitialText = TBorlexCxColumnDelegate::EditorText(editor);
    const TBorlexCxTableView* view = ShownView();
    // A cell once noted stays. If the same editor is reported again after the focus moved, it is
    // not tied to the new row.
    if (view && index.isValid() && !editor->property(EditorRecordProperty).isValid()) {
        // The cell the editor writes into, from its start on (compared, never read through).
        editor->setProperty(EditorRecordProperty,
                            QVariant::fromValue(quintptr(view->RecordOfRow(index.row()))));
        editor->setProperty(EditorFieldProperty, index.column());
    }
}

void TBorlexCxGrid::PostEditor()
{
    if (QWidget* editor = OpenEditor()) {
        // closeEditor follows in any case. If the value was refused, commitData has set FRefused,
        // and closeEditor then leaves the editor open.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QPoint TBorlexCxGrid::FocusedCellScreenCorner() const
{
    return viewport()->mapToGlobal(visualRect(currentIndex()).bottomRight());
}

int TBorlexCxGrid::ClientWidth() const
{
    // Before the first layout the viewport can have no width yet; the width of the grid stands in
    // for it.
    return viewport()->width() > 0 ? viewport()->width() : width();
}

int TBorlexCxGrid::VerticalScrollBarWidth() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

bool TBorlexCxGrid::ExecuteDuplicateRecordDialog(bool showDetails, bool& asLast, bool& withDetails)
{
    // The leading :: picks the free function. Without it the method would be found first, as in
    // the two dialogs below.
    return ::ExecuteDuplicateRecordDialog(this, showDetails, asLast, withDetails);
}

bool TBorlexCxGrid::InputNameDialogSimple(uint16_t captionId, QString& name, const QString& defaultName,
                                          int maxLength, bool required)
{
    return ::InputNameDialogSimple(captionId, name, defaultName, maxLength, required);
}

bool TBorlexCxGrid::ExecuteSaveDialog(const QStringList& filters, QString& fileName, const QString& regKey)
{
    return ::ExecuteSaveDialog(filters, fileName, regKey, false);
}

// ---- Editing ------------------------------------------------------------------------------------------

void TBorlexCxGrid::commitData(QWidget* editor)
{
    // EditorValidate further down may show a message, and the loss of focus brings Qt here a
    // second time. The nested call must not start another check of the same text.
    if (FValidatingEditor) {
        // The refusal message took the focus from the editor: the editor stays as it is.
        FRefused = editor == FValidatingEditor;
        return;
    }
    TBorlexCxTableView* view = ShownView();
    // Cleared before the early returns, so that the closeEditor call that follows does not act on
    // the outcome of an earlier commit.
    FCommitAccepted = false;
    FRefused = false;
    // An editor left open on a cell the view no longer focuses would write into the focused one.
    if (!view || !EditorOnFocusedCell(editor))
        return;
    // A cell left as it was shown writes nothing: a stored text the editor cannot show in its own
    // form stays as it is.
    if (editor == FEditor && TBorlexCxColumnDelegate::EditorText(editor) == FEditorInitialText)
        return;
    // The check can end with the editor deleted. The guarded pointer then turns null, and the
    // plain pointer is good for comparing addresses and nothing else.
    const QPointer<QWidget> alive(editor);
    FValidatingEditor = editor;
    // Text "12" left as "12" never gets this far; "12" changed to "13" is checked here and written
    // below if the view accepts it.
    const bool accepted = view->EditorValidate(TBorlexCxColumnDelegate::EditorText(editor));
    FValidatingEditor = nullptr;
    if (!alive) {
        // The editor went while the refusal was shown: nothing is left to keep open or to close.
        FClosedEditor = editor;
        return;
    }
    if (!accepted) {
        // A refused value keeps the editor open.
        FRefused = true;
        return;
    }
    // True just while the base call lets the delegate write the text into the model, so a write
    // outside an accepted commit can be told apart.
    FCommitAccepted = true;
    QTableView::commitData(editor);
    FCommitAccepted = false;
}

void TBorlexCxGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The message shown during the check takes the focus, which makes Qt ask for the editor to be
    // closed; it has to survive until the answer is known.
    if (FValidatingEditor == editor)
        return;
    if (FClosedEditor == editor) {
        // Already deleted: only the address is compared.
        FClosedEditor = nullptr;
        FRefused = false;
        return;
    }
    // The refusal holds for one close request. It is used up here, so the next request is judged
    // by its own commit.
    if (FRefused) {
        FRefused = false;
        // The refused value stays in its editor; the focus comes back only to one that shows.
        if (editor->isVisible())
            editor->setFocus();
        return;
    }
    QTableView::closeEditor(editor, hint);
    // Closing may have opened the editor of the next cell already: that one stays the open one.
    if (FEditor == editor)
        FEditor = nullptr;
    // edit may have hidden the band for an editor in a fixed column; with the editor gone the band
    // comes back.
    ShowFixedBand(true);
}

bool TBorlexCxGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!QTableView::edit(index, trigger, event))
        return false;
    // The editor sits in the grid's own cell, which for a fixed column lies under the band. The
    // band gives way only after the editor has really opened.
    if (FFrozen && FFrozen->isVisible() && index.isValid() && !FFrozen->isColumnHidden(index.column()))
        ShowFixedBand(false);
    return true;
}

void TBorlexCxGrid::EditorImmediateChange(const QString& text)
{
    if (TBorlexCxTableView* view = ShownView())
        view->ImmediateChange(text);
}

// Lets the view handle the button of the focused cell, by the editor kind of its column. A result
// of false leaves editor and record as they are.
void TBorlexCxGrid::CellButtonClick(TBorlexPxButtonEdit* editor)
{
    TBorlexCxTableView* view = ShownView();
    const TBorlexCxColumn* column = view ? view->ColumnByField(view->FocusedFieldIndex()) : nullptr;
    if (!column || !editor)
        return;
    QString text = editor->text();
    bool changed = false;
    if (column->EditorKind == gek_DictButton) {
        // Without a selection the place is the cursor with length 0: in "abc" with the cursor
        // after "b", start is 2 and length 0.
        int start = editor->hasSelectedText() ? editor->selectionStart() : editor->cursorPosition();
        int length = int(editor->selectedText().size());
        changed = view->DictionaryButtonClick(text, start, length);
        if (changed) {
            const bool readOnly = editor->isReadOnly();
            editor->setReadOnly(false);
            editor->setText(text);
            editor->setReadOnly(readOnly);
            editor->setSelection(start, length);
        }
    } else if (column->EditorKind == gek_LinkButton) {
        changed = view->LinkButtonClick(text);
    } else {
        changed = view->UserButtonClick(text);
    }
    if (changed) {
        editor->setText(text);
        // This text comes from the view's own button handling and not from typing, so it goes to
        // the model through the base call and does not pass EditorValidate.
        FCommitAccepted = true;
        QTableView::commitData(editor);
        FCommitAccepted = false;
        // The new text becomes the starting point. Leaving the cell afterwards writes nothing
        // more, and EditorModified is false again.
        FEditorInitialText = text;
    }
}

// ---- Keys, focus and mouse ----------------------------------------------------------------------------

void TBorlexCxGrid::keyPressEvent(QKeyEvent* event)
{
    // The view has the first choice of a key, then typing into the cell, and last the table's own
    // handling. The table must come last, because it would use printable keys to search the rows.
    TBorlexCxTableView* view = ShownView();
    if (view && view->HandleKey(event->key(), event->modifiers(), false)) {
        event->accept();
        return;
    }
    if (TypeIntoFocusedCell(event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool TBorlexCxGrid::TypeIntoFocusedCell(QKeyEvent* event)
{
    const QModelIndex index = currentIndex();
    const QString text = event->text();
    // Just printable text typed without Ctrl, Alt or Meta starts an editor. Shift is not tested,
    // so capital letters work.
    if (text.isEmpty() || !text.front().isPrint() ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ||
        state() == QAbstractItemView::EditingState || !index.isValid() ||
        !(model()->flags(index) & Qt::ItemIsEditable))
        return false;
    if (edit(index, QAbstractItemView::AnyKeyPressed, event))
        return true;
    // A click on the focused cell makes the view wait whether a double click follows before it
    // opens the editor; what is typed meanwhile would search the rows. The editor opens at once
    // (as a double click opens it, which ends the wait) and takes the key.
    if (!edit(index, QAbstractItemView::DoubleClicked, nullptr) || !FEditor)
        return false;
    // An editor made of several widgets passes its focus to an inner one, and the key has to reach
    // the widget that takes the text.
    QWidget* editor = FEditor->focusProxy() ? FEditor->focusProxy() : FEditor.data();
    QApplication::sendEvent(editor, event);
    return true;
}

// Catches an editor that gets the focus without having been registered. The current index is taken
// as its cell.
bool TBorlexCxGrid::eventFilter(QObject* watched, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::FocusIn && editor && editor != FEditor && state() == EditingState)
        EditorStarted(editor, currentIndex());
    return QTableView::eventFilter(watched, event);
}

// Handles the keys that leave a cell while its editor has the focus. True means the key is used
// up, false leaves it to the editor.
bool TBorlexCxGrid::EditorKeyPress(QWidget* editor, QKeyEvent* key)
{
    TBorlexCxTableView* view = ShownView();
    if (!view)
        return false;
    // Other modifiers are masked out, so that Down on the numeric keypad, which carries a keypad
    // modifier, equals plain Down.
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    if (key->key() == Qt::Key_F6 && mods == Qt::NoModifier && dynamic_cast<TBorlexPxButtonEdit*>(editor)) {
        view->ShowInputTree(TBorlexCxColumnDelegate::EditorText(editor));
        return true;
    }
    // Ctrl+Home leaves the cell, while plain Home is not in the list and moves the cursor within
    // the editor.
    const bool navigation =
        key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
        ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) && mods == Qt::NoModifier) ||
        (mods == Qt::ControlModifier && (key->key() == Qt::Key_D || key->key() == Qt::Key_Delete ||
                                         key->key() == Qt::Key_Home || key->key() == Qt::Key_End)) ||
        (key->key() == Qt::Key_F3 && mods == Qt::NoModifier);
    if (!navigation)
        return false;
    // The value goes in first; a refused one keeps the editor.
    const QPointer<QWidget> alive(editor);
    commitData(editor);
    // closeEditor is skipped for a refused value, so the flag it would use up is cleared here;
    // otherwise it would hold back a later close.
    if (FRefused) {
        FRefused = false;
        return true;
    }
    // The check deleted the editor, and commitData noted its address for a close request. None is
    // made on this path, so the note is dropped.
    if (!alive) {
        FClosedEditor = nullptr;
        return true;
    }
    // No hint is given, because the view decides in HandleKey which cell comes next and not the
    // table.
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    view->HandleKey(key->key(), key->modifiers(), true);
    setFocus();
    return true;
}

void TBorlexCxGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    TBorlexCxTableView* view = ShownView();
    // Moves made by SyncFocus come from the view and need no way back.
    if (FSyncing || !view || !current.isValid())
        return;
    // Rows and records are counted apart, since group rows take up rows as well: with one group
    // row on top, the first record shown is in row 1. A negative result means that the row has no
    // record to focus.
    const int recordIndex = view->RecordIndexOfRow(current.row());
    bool moved = true;
    // The record goes first; the column is tried only if the view agreed to leave the old record.
    if (recordIndex >= 0 && recordIndex != view->FocusedBorlexRecordIndex())
        moved = view->SetFocusedBorlexRecordIndex(recordIndex);
    if (moved && current.column() != view->FocusedFieldIndex())
        moved = view->FocusColumn(current.column());
    // The view refused, but the table has already moved its current cell. SyncFocus brings it back
    // to where the view still is.
    if (!moved)
        SyncFocus();
}

void TBorlexCxGrid::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    // Looked up after the base call, which moves the current cell and may thereby change the rows;
    // an index taken before could be out of date.
    const QModelIndex index = indexAt(event->pos());
    if (event->button() == Qt::LeftButton && index.isValid() && ShownView()) {
        // A click on a group row opens or closes the group and is not passed on as a cell click.
        if (index.data(TBorlexCxRowsModel::GroupRowRole).toBool())
            ShownView()->SetGroupExpanded(index.row(), !ShownView()->GroupExpanded(index.row()));
        else
            ShownView()->CellClick(index.row(), index.column(), visualRect(index), false);
    }
}

void TBorlexCxGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (event->button() != Qt::LeftButton || !index.isValid() || !ShownView())
        return;
    // The press of the double click may have posted the row left and read the rows anew: the view
    // then no longer knows the cell pressed and takes the double click for a press. The cell opens
    // all the same.
    if (state() != QAbstractItemView::EditingState && currentIndex() == index)
        edit(index, QAbstractItemView::DoubleClicked, event);
    ShownView()->CellClick(index.row(), index.column(), visualRect(index), true);
}

bool TBorlexCxGrid::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && ShownView()) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        const QRect cell = visualRect(index);
        // The view gets the mouse position relative to the cell: at x 130 over a cell that starts
        // at 100 it is 30.
        const QString hint = index.isValid()
                                 ? ShownView()->CellHint(index.row(), index.column(),
                                                         help->pos() - cell.topLeft(), cell.width())
                                 : QString();
        // An empty hint also takes away the hint of the cell the mouse was on before.
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, viewport(), cell);
        return true;
    }
    return QTableView::viewportEvent(event);
}

void TBorlexCxGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    LayoutBars();
}

void TBorlexCxGrid::updateGeometries()
{
    QTableView::updateGeometries();
    // Has to follow the base call, which sets the margins for the table's headers alone and would
    // leave no room for the bars.
    LayoutBars();
}

void TBorlexCxGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // The footer lies outside the viewport and does not scroll with it, yet its cells follow the
    // scrolled sections.
    FFooter->update();
}

// ---- Menus --------------------------------------------------------------------------------------------

QMenu* TBorlexCxGrid::CreateHeaderMenu(int fieldIndex)
{
    // The caller owns the menu that is returned, and gets null where there is no column. The
    // entries hold the view's pointer, so the menu must not outlive the view.
    TBorlexCxTableView* view = ShownView();
    const TBorlexCxColumn* column = view ? view->ColumnByField(fieldIndex) : nullptr;
    if (!column)
        return nullptr;
    auto* menu = new QMenu(this);
    const TWClass_Table* table = view->BorlexTable();
    // Measurement tables switch the header texts here.
    if (table && table->TableStructure()->Description()->Tab_Type() == 17 &&
        view->BorlexCxUserView().FindView(CurrentUserViewName())) {
        const TWClass_BorlexCxView* current = view->BorlexCxUserView().ViewNeeded();
        QAction* names = menu->addAction(current->HeaderNamesMenuCaption(), this,
                                         [view] { view->SetHeaderShortNames(!view->HeaderShortNames()); });
        names->setObjectName(u"BorlexMenuLongShort"_s);
        QAction* units = menu->addAction(current->HeaderUnitsMenuCaption(), this,
                                         [view] { view->SetHeaderUnits(!view->HeaderUnits()); });
        units->setObjectName(u"BorlexMenuUnits"_s);
        // The entry is offered only if somebody handles the search; the handler is the whole
        // action.
        if (view->OnSearchColumnEvent) {
            QAction* search = menu->addAction(LocalizedStringEllipsis(6463), this,
                                              [view] { view->OnSearchColumnEvent(view); });
            search->setObjectName(u"BorlexMenuSearchCol"_s);
        }
        menu->addSeparator()->setObjectName(u"BorlexSeparator"_s);
    }
    // Each entry gets an object name, by which it can be found whatever its caption says.
    menu->addAction(u"Sort ascending"_s, this,
                    [view, fieldIndex] { view->SortByColumn(fieldIndex, gcx_soAscending); })
        ->setObjectName(u"SortAscending"_s);
    menu->addAction(u"Sort descending"_s, this,
                    [view, fieldIndex] { view->SortByColumn(fieldIndex, gcx_soDescending); })
        ->setObjectName(u"SortDescending"_s);
    menu->addAction(u"Clear sorting"_s, this,
                    [view, fieldIndex] { view->SortByColumn(fieldIndex, gcx_soNone); })
        ->setObjectName(u"SortNone"_s);
    menu->addSeparator();
    // One of the two entries is offered, depending on the grouping at the time the menu is built.
    if (column->GroupIndex < 0)
        menu->addAction(u"Group by this column"_s, this,
                        [view, fieldIndex] { view->SetColumnGroupIndex(fieldIndex, 1000); })
            ->setObjectName(u"GroupBy"_s);
    else
        menu->addAction(u"Ungroup"_s, this, [view, fieldIndex] { view->SetColumnGroupIndex(fieldIndex, -1); })
            ->setObjectName(u"Ungroup"_s);
    QAction* groupBox = menu->addAction(u"Group by box"_s, this, [this, view] {
        view->GroupByBoxVisible = !view->GroupByBoxVisible;
        // The flag is merely assigned, so the room for the box has to be laid out by a call from
        // here.
        LayoutBars();
    });
    groupBox->setCheckable(true);
    groupBox->setChecked(view->GroupByBoxVisible);
    groupBox->setObjectName(u"GroupByBoxVisible"_s);
    menu->addSeparator();
    menu->addAction(u"Filter..."_s, this,
                    [this, fieldIndex] {
                        // CreateFilterPopup returns a menu even without a view, so the pointer
                        // needs no test. exec blocks until the popup closes, and the menu is
                        // deleted after that.
                        std::unique_ptr<QMenu> popup(CreateFilterPopup(fieldIndex));
                        popup->exec(QCursor::pos());
                    })
        ->setObjectName(u"Filter"_s);
    QAction* clear = menu->addAction(u"Clear filter"_s, this, [view] { view->ClearFilter(); });
    clear->setObjectName(u"ClearFilter"_s);
    clear->setEnabled(view->State_HasActiveFilter());
    menu->addSeparator();
    QAction* footer = menu->addAction(u"Footer"_s, this, [this, view] {
        view->FooterVisible = !view->FooterVisible;
        LayoutBars();
    });
    footer->setCheckable(true);
    footer->setChecked(view->FooterVisible);
    footer->setObjectName(u"FooterVisible"_s);
    QMenu* sums = menu->addMenu(u"Footer summary"_s);
    sums->setObjectName(u"FooterSummary"_s);
    const std::pair<TBorlexCxSummaryKind, const char16_t*> kinds[] = {{gcx_skSum, u"Sum"},
                                                                      {gcx_skMin, u"Minimum"},
                                                                      {gcx_skMax, u"Maximum"},
                                                                      {gcx_skCount, u"Count"},
                                                                      {gcx_skAverage, u"Average"}};
    for (const auto& [kind, name] : kinds)
        sums->addAction(QString::fromUtf16(name), this,
                        [this, view, fieldIndex, kind = kind] {
                            // The footer is switched on together with the summary, which would
                            // otherwise be added without being seen.
                            view->AddFooterSummary(fieldIndex, kind);
                            view->FooterVisible = true;
                            LayoutBars();
                            FFooter->update();
                        })
            ->setObjectName(u"Summary"_s + QString::fromUtf16(name));
    sums->addAction(u"None"_s, this,
                    [this, view] {
                        // The call names no field, unlike the one that adds a summary. The footer
                        // itself stays visible.
                        view->ClearFooterSummaries();
                        FFooter->update();
                    })
        ->setObjectName(u"SummaryNone"_s);
    menu->addAction(u"Best fit"_s, this,
                    [this, view, column] {
                        view->ColumnApplyBestFit(column->FieldDef ? column->FieldDef->Field_Name()
                                                                  : QString());
                        // Brings the view's new width to the header, where the width of the
                        // caption still is the lower limit.
                        SyncColumns();
                    })
        ->setObjectName(u"BestFit"_s);
    return menu;
}

QMenu* TBorlexCxGrid::CreateFilterPopup(int fieldIndex)
{
    TBorlexCxTableView* view = ShownView();
    auto* menu = new QMenu(this);
    // Without a view the menu is empty but not null.
    if (!view)
        return menu;
    std::vector<QString> checked;
    for (const TBorlexCxFilterCondition& condition : view->Filter().Conditions)
        if (condition.FieldIndex == fieldIndex && condition.Operator == gcx_foEqual)
            checked.push_back(condition.DisplayValue);
    for (const QString& value : view->FilterValues(fieldIndex)) {
        QAction* action = menu->addAction(value.isEmpty() ? u"(Blanks)"_s : value);
        action->setCheckable(true);
        // Set before the signal is connected, so that ticking the present values does not change
        // the filter.
        action->setChecked(std::find(checked.begin(), checked.end(), value) != checked.end());
        connect(action, &QAction::toggled, this, [view, fieldIndex, value](bool on) {
            // Works on a copy and sets it back as a whole. With "A" and "B" ticked, unticking "A"
            // leaves "B"; ticking "C" then gives "B" and "C".
            TBorlexCxFilterCriteria filter = view->Filter();
            std::vector<TBorlexCxFilterCondition> conditions;
            // The toggled value is left out here in both cases and added below when it is switched
            // on, so it cannot appear twice.
            for (const TBorlexCxFilterCondition& condition : filter.Conditions)
                if (condition.FieldIndex == fieldIndex && condition.DisplayValue != value)
                    conditions.push_back(condition);
            // An empty value becomes a condition for blanks and not a comparison with an empty
            // text.
            if (on)
                conditions.push_back({fieldIndex, value.isEmpty() ? gcx_foBlanks : gcx_foEqual, value});
            filter.SetFieldConditions(fieldIndex, conditions);
            view->SetFilterCriteria(filter, true);
        });
    }
    return menu;
}

void TBorlexCxGrid::BindViewCombo(QComboBox* combo)
{
    // A null combo releases the one bound before, and FillViewCombo then does nothing.
    ViewCombo = combo;
    OnFillViewCombo = [this] { FillViewCombo(); };
    if (combo)
        connect(combo, &QComboBox::textActivated, this, [this](const QString& text) {
            ViewComboChange(text);
            // The choice may have changed the list or its selected entry, so both are read again.
            FillViewCombo();
        });
    FillViewCombo();
}

void TBorlexCxGrid::FillViewCombo()
{
    if (!ViewCombo)
        return;
    // Clearing and filling change the current entry several times; with the signals blocked nobody
    // takes that for a choice.
    const QSignalBlocker blocker(ViewCombo.data());
    // -1 selects nothing, which is what remains unless ViewComboItems names an entry.
    int current = -1;
    ViewCombo->clear();
    ViewCombo->addItems(ViewComboItems(current));
    ViewCombo->setCurrentIndex(current);
}

void TBorlexCxGrid::ExecuteExportView(const QString& fileSaveRegKey)
{
    // Errors of the program's own kind are shown to the user; other exceptions pass through to the
    // caller.
    try {
        ShownView()->ExecuteExportView(fileSaveRegKey);
    } catch (const EBorlexError& error) {
        ApplicationShowException(error);
    }
}

// ---- The frames' interface ----------------------------------------------------------------------------

void TBorlexCxGrid::AlignClientWithMargins(QWidget* parent, int left, int top, int right, int bottom)
{
    setParent(parent);
    TBorlexAlignment::Apply(this, bal_Client, QMargins(left, top, right, bottom));
    // setParent hides a widget, so it has to be shown again.
    show();
}

void TBorlexCxGrid::Initialize(TWClass_Table* table)
{
    MainView()->Initialize(table, tuc_original, true);
    RefreshGrid();
}

void TBorlexCxGrid::SetHeaderUnits(bool headerUnits)
{
    MainView()->SetHeaderUnits(headerUnits);
}

void TBorlexCxGrid::DropOpenEditor()
{
    QWidget* editor = FEditor;
    // Cleared before anything else happens, so that calls coming back during the closing find no
    // open editor.
    FEditor = nullptr;
    FRefused = false;
    if (!editor)
        return;
    // The former value is restored at the end: in the destructor the flag is already set and must
    // stay so.
    const bool wasClosing = FClosing;
    FClosing = true;
    // The focus changes below must not reach eventFilter, which would register the editor again
    // because FEditor is already null.
    editor->removeEventFilter(this);
    if (QWidget* focus = QApplication::focusWidget();
        focus && (focus == editor || editor->isAncestorOf(focus))) {
        // The focus goes to the grid if the grid stays in use; during destruction or while hidden
        // it is just taken off the editor.
        if (!wasClosing && isVisible())
            setFocus(Qt::OtherFocusReason);
        else
            focus->clearFocus();
    }
    // The base method closes without commitData and without looking at a refusal, so the text is
    // dropped unwritten.
    if (state() == QAbstractItemView::EditingState)
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    FClosing = wasClosing;
    ShowFixedBand(true);
}

void TBorlexCxGrid::ReleaseViews()
{
    // The rows go: an open editor (a refused value) goes with them, unwritten.
    DropOpenEditor();
    TBorlexCxGridControl::ReleaseViews();
    FModel->SetView(nullptr);
}

TWClass_Table* TBorlexCxGrid::Table() const
{
    return MainView()->BorlexTable();
}

// The row counts the records of the data source, not the lines on screen, which can differ by
// sorting and grouping. Without a source the text is empty.
QString TBorlexCxGrid::CellText(int row, int column) const
{
    const TBorlexCxDataSource* source = MainView()->BorlexCxDataSource();
    return source ? source->DisplayText(source->GetRecord(row), column) : QString();
}

QColor TBorlexCxGrid::CellBackground(int row, int column) const
{
    const TBorlexCxDataSource* source = MainView()->BorlexCxDataSource();
    const TWClass_Record* record = source ? source->GetRecord(row) : nullptr;
    // An invalid colour is returned when there is no record or no callback, and means no
    // background of its own.
    return record && OnCellBackground ? OnCellBackground(record, column) : QColor();
}

void TBorlexCxGrid::ApplyBestFit()
{
    // Runs without FSyncing, so the sectionResized handler stores the new widths in the view
    // shown.
    for (const TBorlexCxColumn& column : MainView()->Columns())
        resizeColumnToContents(column.FieldIndex);
}

void TBorlexCxGrid::SetEditMode(bool editMode)
{
    SetDataEditFlag(editMode);
}

void TBorlexCxGrid::DisableViewCustomizing()
{
    // Header clicks, the header menu and the group-by box all test this flag; moving the sections
    // is the header's own doing and has to be switched off separately.
    FViewCustomizing = false;
    horizontalHeader()->setSectionsMovable(false);
    LayoutBars();
}

void TBorlexCxGrid::ShowFields(const std::vector<int>& fieldIndexes)
{
    MainView()->ShowFields(fieldIndexes);
    RefreshGrid();
}

// Changes a cell without opening an editor, in the order permission, check, posting. False can
// come from any of the three, but the message is shown here just for a value that the check
// refused.
bool TBorlexCxGrid::EditCell(int row, int fieldIndex, const QString& value)
{
    TBorlexCxTableView* view = MainView();
    TWClass_Record* record =
        view->BorlexCxDataSource() ? view->BorlexCxDataSource()->GetRecord(row) : nullptr;
    if (!record || !view->State_CanEditCell(record, fieldIndex))
        return false;
    if (!view->ApplyEditValue(record, fieldIndex, value)) {
        view->ShowValidationMessage();
        return false;
    }
    return view->PostEdit();
}

TWClass_Record* TBorlexCxGrid::AppendGridRecord()
{
    TWClass_Record* record = MainView()->AppendRecordCommand();
    RefreshGrid();
    return record;
}

std::vector<TWClass_Record*> TBorlexCxGrid::SelectedRecords() const
{
    std::vector<TWClass_Record*> records;
    MainView()->GetSelectedRecords(records);
    return records;
}

void TBorlexCxGrid::DeleteSelectedRecords()
{
    std::vector<TWClass_Record*> records;
    MainView()->GetSelectedRecords(records);
    DeleteMainViewRecords(records);
}

void TBorlexCxGrid::DeleteFocusedRecord()
{
    if (TWClass_Record* record = MainView()->FocusedBorlexRecord())
        DeleteMainViewRecords({record});
}

// Deletes straight in the table's data, past the view, and therefore has to tell the view
// afterwards. An empty list changes nothing and does not end a running edit.
void TBorlexCxGrid::DeleteMainViewRecords(const std::vector<TWClass_Record*>& records)
{
    if (records.empty())
        return;
    TBorlexCxTableView* view = MainView();
    // The record being edited may be among those deleted, so the edit is given up before its
    // record goes.
    if (view->IsEditing())
        view->CancelEdit();
    view->BorlexTable()->TableData()->DeleteRecords(records);
    view->DataChanged();
}

int TBorlexCxGrid::FocusedRow() const
{
    return MainView()->FocusedBorlexRecordIndex();
}

void TBorlexCxGrid::FocusRow(int row)
{
    TBorlexCxDataSource* source = MainView()->BorlexCxDataSource();
    // A row outside 0 to RecordCount() - 1 is ignored and the focus stays; RefreshView relies on
    // this when it passes -1.
    if (source && row >= 0 && row < source->RecordCount())
        MainView()->SetFocusedBorlexRecordIndex(row);
}

void TBorlexCxGrid::RefreshView()
{
    // Read before DataChanged, which may move the focus.
    const int row = FocusedRow();
    MainView()->DataChanged();
    // If row 9 was focused and 7 records are left, the last one, row 6, gets the focus. With no
    // records or no source the result is -1 and nothing is focused.
    FocusRow(std::min(
        row, MainView()->BorlexCxDataSource() ? MainView()->BorlexCxDataSource()->RecordCount() - 1 : -1));
}

void TBorlexCxGrid::PostEditValue()
{
    PostEditor();
}
