/*
 * Shows the shapes of the active vector layer in a grid and lets the user filter, select, zoom and
 * search them. The layer is asked of FMap anew for each action, so without a map or an active
 * vector layer the layer actions do nothing. Filter and selection are written to the layer first,
 * then the table or the selection listeners are told, and MapChanged comes last to redraw the view
 * and call OnMapChanged. Searching stays within the grid and leaves the layer alone. SetupEdits
 * works only on a visible window, so show it first.
 */
#include "gis/ui/tools/TDlgVEZOAttributeTable.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisShape.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/tools/TVEZOAttributeTable.h"
#include "gis/ui/TW_GisToolButton.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgVEZOAttributeTableDetail {

constexpr uint16_t TextCaption = 2814;       // "Attributes"
constexpr uint16_t TextSearch = 3338;        // "Search"
constexpr uint16_t TextZoomToObject = 8169;  // "Zoom to object"
constexpr uint16_t TextHelp = 3297;          // "Borlex Help"
constexpr uint16_t TextResetFilter = 11733;  // "Reset filter"
constexpr uint16_t TextSelectVisible = 11734; // "Select: all visible"
constexpr uint16_t TextFilterHint = 11322;   // "The condition the rows hold (Enter applies it)"
constexpr uint16_t TextNext = 1656;
constexpr uint16_t TextPrevious = 1655;
constexpr uint16_t TextClose = 2730;
constexpr TGisToolButtonLook FlatLook{.AutoRaise = true};

} // namespace TDlgVEZOAttributeTableDetail

TDlgVEZOAttributeTable::TDlgVEZOAttributeTable(QWidget* parent) : TVEZOMapToolDlg(parent)
{
    using namespace TDlgVEZOAttributeTableDetail;
    setObjectName(u"DlgVEZOAttributeTable"_s);
    setWindowTitle(LocalizedString(TextCaption) + u"..."_s);
    setMinimumSize(450, 250);
    resize(900, 400);
    FTable = new TVEZOAttributeTable(this);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    TBtn_Search = GisToolButton(this, u"TBtn_Search"_s, TextSearch, GlyphI_Search, FlatLook);
    TBtn_ZoomToMap = GisToolButton(this, u"TBtn_ZoomToMap"_s, TextZoomToObject, GlyphI_ZoomIn, FlatLook);
    TBtn_Help = GisToolButton(this, u"TBtn_Help"_s, TextHelp, GlyphI_Help, FlatLook);
    TBtn_ClearFilter =
        GisToolButton(this, u"TBtn_ClearFilter"_s, TextResetFilter, GlyphI_FilterDelete, FlatLook);
    TBtn_FilterToSelection = GisToolButton(this, u"TBtn_FilterToSelection"_s, TextSelectVisible,
                                           GlyphI_FilterToSelection, FlatLook);
    Edit_Filter = new QLineEdit(this);
    Edit_Filter->setObjectName(u"Edit_Filter"_s);
    Edit_Filter->setToolTip(LocalizedString(TextFilterHint));
    Edit_Filter->setPlaceholderText(LocalizedString(TextFilterHint));
    for (QToolButton* button : {TBtn_Search, TBtn_ZoomToMap, TBtn_Help})
        bar->addWidget(button);
    bar->addWidget(Edit_Filter, 1);
    bar->addWidget(TBtn_ClearFilter);
    bar->addWidget(TBtn_FilterToSelection);
    layout->addLayout(bar);

    Panel_Search = new QWidget(this);
    Panel_Search->setObjectName(u"Panel_Search"_s);
    Panel_Search->setFixedHeight(32);
    auto* search = new QHBoxLayout(Panel_Search);
    search->setContentsMargins(0, 0, 0, 0);
    CB_Search = new QComboBox(Panel_Search);
    CB_Search->setObjectName(u"CB_Search"_s);
    CB_Search->setEditable(true);
    // SearchAttributeTable fills the list itself, so the combo box must not add entries on Enter
    // as well.
    CB_Search->setInsertPolicy(QComboBox::NoInsert);
    CB_Search->setToolTip(LocalizedString(TextSearch));
    // Both the combo box and its inner line edit are watched, because the line edit is a widget of
    // its own that receives the typed keys.
    CB_Search->installEventFilter(this);
    CB_Search->lineEdit()->installEventFilter(this);
    SBtn_SearchNext = GisToolButton(Panel_Search, u"SBtn_SearchNext"_s, TextNext, GlyphI_NextPage, FlatLook);
    SBtn_SearchPrev =
        GisToolButton(Panel_Search, u"SBtn_SearchPrev"_s, TextPrevious, GlyphI_PrevPage, FlatLook);
    SBtn_Close = GisToolButton(Panel_Search, u"SBtn_Close"_s, TextClose, GlyphI_CloseSmall, FlatLook);
    search->addWidget(CB_Search, 1);
    search->addWidget(SBtn_SearchNext);
    search->addWidget(SBtn_SearchPrev);
    search->addWidget(SBtn_Close);
    Panel_Search->hide();
    layout->addWidget(Panel_Search);

    Grid = new QTableView(this);
    Grid->setObjectName(u"Grid"_s);
    Grid->setModel(FTable);
    // With editing off, a double click is free to mean selecting the row's shape.
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One single cell is current at a time: its column is the one searched, its row the one zoomed
    // to.
    Grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->installEventFilter(this);
    layout->addWidget(Grid, 1);

    // Wraps an action so that its exceptions end in ApplicationRunGuarded instead of passing
    // through Qt's signal delivery.
    const auto guarded = [this](std::function<void()> action) {
        return [action = std::move(action)] { ApplicationRunGuarded(action); };
    };
    connect(TBtn_Search, &QToolButton::clicked, this, guarded([this] { ShowSearchBar(true); }));
    connect(TBtn_ZoomToMap, &QToolButton::clicked, this, guarded([this] { ZoomToMap(); }));
    connect(TBtn_Help, &QToolButton::clicked, this, guarded([this] { CallHelp(); }));
    connect(TBtn_ClearFilter, &QToolButton::clicked, this, guarded([this] { ClearFilter(); }));
    connect(TBtn_FilterToSelection, &QToolButton::clicked, this, guarded([this] { FilterToSelection(); }));
    connect(Edit_Filter, &QLineEdit::returnPressed, this, guarded([this] { ApplyFilter(); }));
    connect(SBtn_SearchNext, &QToolButton::clicked, this, guarded([this] { SearchAttributeTable(true); }));
    connect(SBtn_SearchPrev, &QToolButton::clicked, this, guarded([this] { SearchAttributeTable(false); }));
    connect(SBtn_Close, &QToolButton::clicked, this, guarded([this] { ShowSearchBar(!SearchBarShown()); }));
    // Any change of the text takes back the colour of the last search result, since that result no
    // longer belongs to the text.
    connect(CB_Search, &QComboBox::editTextChanged, this, [this] {
        QPalette palette = CB_Search->lineEdit()->palette();
        palette.setColor(QPalette::Text, QApplication::palette().color(QPalette::Text));
        CB_Search->lineEdit()->setPalette(palette);
    });
    connect(Grid, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { ApplicationRunGuarded([this, index] { SelectRow(index.row()); }); });
    // The selection model is created by setModel, so this connection has to come after it; setting
    // another model later would lose the connection.
    connect(Grid->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
            [this] { FFocusedColumnChanged = true; });
}

TDlgVEZOAttributeTable::~TDlgVEZOAttributeTable() = default;

TWClass_VEZO_LayerElementarVector* TDlgVEZOAttributeTable::ActiveVectorLayer() const
{
    return FMap ? FMap->ActiveBorlexLayerVector() : nullptr;
}

void TDlgVEZOAttributeTable::SetupEdits(TWClass_VEZO_Map* map)
{
    // A call on a hidden window leaves FMap, the table and the filter text as they were.
    if (!isVisible())
        return;
    FMap = map;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // While this is set, ApplyFilter, ClearFilter and SelectRow return at once. The scope guard
    // resets it and the cursor even when loading the layer throws.
    FInSetup = true;
    const auto restore = qScopeGuard([this] {
        FInSetup = false;
        QApplication::restoreOverrideCursor();
    });
    TWClass_VEZO_LayerElementarVector* layer = ActiveVectorLayer();
    FTable->SetLayer(layer ? layer->TatukVectorLayer() : nullptr);
    // Setting the text does not emit returnPressed, so showing the layer's condition does not
    // apply it again.
    Edit_Filter->setText(layer ? layer->ScopeCondition() : QString());
    Grid->resizeColumnsToContents();
}

void TDlgVEZOAttributeTable::ForgetMap()
{
    // With FMap null, ActiveVectorLayer returns null, so a later click on a button finds no layer
    // to work on.
    FMap = nullptr;
    FTable->SetLayer(nullptr);
    hide();
}

void TDlgVEZOAttributeTable::MapChanged()
{
    // The view may be missing while the callback is still due, so the two are checked separately.
    if (FMap && FMap->GISView())
        FMap->GISView()->NotifyChanged();
    if (OnMapChanged)
        OnMapChanged();
}

void TDlgVEZOAttributeTable::ApplyFilter()
{
    TWClass_VEZO_LayerElementarVector* layer = ActiveVectorLayer();
    if (FInSetup || !layer)
        return;
    // Blanks alone become an empty condition. If the layer refuses the text by an exception, the
    // lines below are skipped and neither the table nor the map is refreshed.
    layer->SetScopeCondition(Edit_Filter->text().trimmed());
    FTable->Refresh();
    MapChanged();
}

void TDlgVEZOAttributeTable::ClearFilter()
{
    if (FInSetup)
        return;
    // The typed text goes even when there is no layer whose condition could be cleared.
    Edit_Filter->clear();
    if (TWClass_VEZO_LayerElementarVector* layer = ActiveVectorLayer()) {
        layer->SetScopeCondition(QString());
        FTable->Refresh();
        MapChanged();
    }
}

void TDlgVEZOAttributeTable::FilterToSelection()
{
    TWClass_VEZO_LayerElementarVector* layer = ActiveVectorLayer();
    if (!layer)
        return;
    // Everything the filter shows is selected.
    const QString scope = layer->ScopeCondition();
    // The filter is reused word for word as the selection condition. An empty one names nothing to
    // select by, so the condition on GIS_Hidden stands in for it.
    layer->SetSelectCondition(scope.isEmpty() ? u"GIS_Hidden = False"_s : scope);
    FMap->FireMapSelectionChanged();
    MapChanged();
}

void TDlgVEZOAttributeTable::ZoomToMap()
{
    TWClass_VEZO_LayerElementarVector* layer = ActiveVectorLayer();
    // Without a current cell the row passed on is -1; a negative uid means that there is no shape
    // to show.
    const int64_t uid = FTable->UidOfRow(Grid->currentIndex().row());
    if (!layer || uid < 0 || !FMap->GISView())
        return;
    const TW_GisShape* shape = layer->TatukVectorLayer()->ShapeByUid(uid);
    if (!shape)
        return;
    TGisExtent extent = shape->Extent();
    // A point has no extent of its own: it is shown at the scale the view has.
    TW_GisViewer& viewer = *FMap->GISView();
    // Both sides must be empty to count as a point: a vertical line of width 0 and height 50 still
    // goes to SetVisibleExtent.
    if (extent.XMax - extent.XMin <= 0 && extent.YMax - extent.YMin <= 0)
        viewer.SetCenter(extent.XMin, extent.YMin);
    else
        viewer.SetVisibleExtent(extent);
    MapChanged();
}

void TDlgVEZOAttributeTable::SelectRow(int row)
{
    TWClass_VEZO_LayerElementarVector* layer = ActiveVectorLayer();
    const int64_t uid = FTable->UidOfRow(row);
    if (FInSetup || !layer || uid < 0)
        return;
    // The layer's selection changes before the listeners are called, so they already see the new
    // state.
    layer->SelectShapeByID(uid, true);
    FMap->FireMapSelectionChanged();
    MapChanged();
}

bool TDlgVEZOAttributeTable::SearchBarShown() const
{
    // isHidden tells the bar's own state, whereas isVisible would also be false whenever the
    // window itself is not shown.
    return !Panel_Search->isHidden();
}

void TDlgVEZOAttributeTable::ShowSearchBar(bool show)
{
    Panel_Search->setVisible(show);
    // On closing, the focus goes back to the grid, where Ctrl+F is watched, so the bar can be
    // opened again from the keyboard.
    if (show)
        CB_Search->setFocus(Qt::ShortcutFocusReason);
    else
        Grid->setFocus(Qt::OtherFocusReason);
}

void TDlgVEZOAttributeTable::SearchAttributeTable(bool forward)
{
    const QString text = CB_Search->currentText();
    if (text.isEmpty())
        return;
    // Has to be worked out before FSearchText and the column flag are overwritten below. A changed
    // text or column makes the search a new one.
    const bool newSearch = text != FSearchText || FFocusedColumnChanged;
    // Each text enters the history once; the comparison is case-sensitive, so "Road" and "road"
    // are two entries.
    if (!FSearchHistory.contains(text)) {
        FSearchHistory.append(text);
        CB_Search->addItem(text);
        // A text change raised here resets the colour, so this must stay ahead of the colouring at
        // the end.
        CB_Search->setEditText(text);
    }
    FSearchText = text;
    FFocusedColumnChanged = false;
    const QModelIndex current = Grid->currentIndex();
    const int column = current.isValid() ? current.column() : 0;
    int start = current.isValid() ? current.row() : 0;
    // A new search includes the current row, a repeated one steps past it. From row 4 the repeated
    // search starts at 5 forward and at 3 backward; otherwise it would find the same cell again.
    if (!newSearch)
        start += forward ? 1 : -1;
    // When no cell was current, moving to the found one changes the column from none to 0 and sets
    // FFocusedColumnChanged, which is why the flag is cleared once more at the end.
    const int found = FTable->FindText(column, start, forward, text);
    if (found >= 0)
        Grid->setCurrentIndex(FTable->index(found, column));
    // The colour tells whether the text was found; typing makes it black again.
    QPalette palette = CB_Search->lineEdit()->palette();
    palette.setColor(QPalette::Text, found >= 0 ? QColor(0, 128, 0) : QColor(255, 0, 0));
    CB_Search->lineEdit()->setPalette(palette);
    CB_Search->lineEdit()->setCursorPosition(static_cast<int>(text.size()));
    // The new search's column is the one focused now.
    FFocusedColumnChanged = false;
}

bool TDlgVEZOAttributeTable::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only the Ctrl bit is tested, so Ctrl+Shift+F opens the bar too. Returning true keeps the
        // key from the grid.
        if (watched == Grid && key->key() == Qt::Key_F && key->modifiers() & Qt::ControlModifier) {
            ApplicationRunGuarded([this] { ShowSearchBar(true); });
            return true;
        }
        if ((watched == CB_Search || watched == CB_Search->lineEdit()) &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            ApplicationRunGuarded([this] { SearchAttributeTable(true); });
            return true;
        }
    }
    return TVEZOMapToolDlg::eventFilter(watched, event);
}

// With the bar open it takes two presses to hide the window: the first closes the bar, the second
// the window.
void TDlgVEZOAttributeTable::EscapePressed()
{
    // The search bar closes first.
    if (SearchBarShown())
        ShowSearchBar(false);
    else
        hide();
}
