#include "editor/objecteditor/ui/TLayerPreviewCxGrid.h"

#include "editor/objecteditor/ILayerPreviewGraphic.h"
#include "foundation/resources/LocalizedString.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Table.h"

#include <QAbstractTableModel>
#include <QBitmap>
#include <QHeaderView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QWheelEvent>

// The rows of the data source; only the text column takes an editor (to scroll and select).
class TLayerPreviewCxGrid::TModel : public QAbstractTableModel
{
public:
    TModel(TLayerPreviewCxDataSource& source, QObject* parent) : QAbstractTableModel(parent), FSource(source)
    {
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : FSource.RowCount();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : 3;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return FSource.DisplayText(index.row(), index.column());
        if (role == Qt::TextAlignmentRole && index.column() == 0)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignBottom);
        return QVariant();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 3)
            return Captions[section];
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags flags = QAbstractTableModel::flags(index);
        if (index.column() == 2)
            flags |= Qt::ItemIsEditable;
        return flags;
    }
    void Reset()
    {
        beginResetModel();
        endResetModel();
    }

    QString Captions[3];

private:
    TLayerPreviewCxDataSource& FSource;
};

// The selected row bold on light blue, the others on white; the strip of the layer in column 1.
class TLayerPreviewCxGrid::TDelegate : public QStyledItemDelegate
{
public:
    explicit TDelegate(TLayerPreviewCxGrid& grid) : QStyledItemDelegate(&grid), FGrid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!FGrid.HasLayerData()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem cell(option);
        const bool selected = FGrid.currentIndex().row() == index.row();
        cell.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        cell.font.setBold(selected);
        cell.palette.setColor(QPalette::Text, Qt::black);
        painter->fillRect(option.rect, selected ? QColor(216, 220, 237) : QColor(Qt::white));
        QStyledItemDelegate::paint(painter, cell, index);
        if (index.column() != 1)
            return;
        // The row height, grid line included, is what the page follows.
        const QImage strip = FGrid.PreviewStrip(index.row(), FGrid.rowHeight(index.row()));
        if (strip.isNull())
            return;
        QPixmap picture = QPixmap::fromImage(strip);
        picture.setMask(picture.createMaskFromColor(QColor(254, 255, 255)));
        painter->drawPixmap(option.rect.topLeft(), picture);
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* memo = new QPlainTextEdit(parent);
        memo->setReadOnly(true);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        return memo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<QPlainTextEdit*>(editor)->setPlainText(index.data().toString());
    }
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

private:
    TLayerPreviewCxGrid& FGrid;
};

// Asks the owner before a row gets the focus.
class TLayerPreviewCxGrid::TSelection : public QItemSelectionModel
{
public:
    TSelection(QAbstractItemModel* model, TLayerPreviewCxGrid& grid)
        : QItemSelectionModel(model, &grid), FGrid(grid)
    {
    }
    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override
    {
        if (index.row() != currentIndex().row() && !FGrid.CanFocus())
            return;
        QItemSelectionModel::setCurrentIndex(index, command);
    }

private:
    TLayerPreviewCxGrid& FGrid;
};

TLayerPreviewCxGrid::TLayerPreviewCxGrid(QWidget* owner) : QTableView(owner)
{
    FModel = new TModel(FDataSource, this);
    setModel(FModel);
    setSelectionModel(new TSelection(FModel, *this));
    setItemDelegate(new TDelegate(*this));
    setFrameShape(QFrame::NoFrame);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    QFont header = bold;
    header.setPointSize(7);
    horizontalHeader()->setFont(header);
    setShowGrid(true);
    setStyleSheet(QStringLiteral("QTableView { gridline-color: palette(midlight); }"));
    setSortingEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setDefaultSectionSize(70);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setColumnWidth(0, 60);
    setColumnWidth(1, 60);
    UpdateColumnCaptions();
    ILayerPreviewGraphic::Current().LayerPreview_Prepare();
}

TLayerPreviewCxGrid::~TLayerPreviewCxGrid() = default;

void TLayerPreviewCxGrid::UpdateColumnCaptions()
{
    FModel->Captions[0] = LocalizedString(1130);
    FModel->Captions[1] = LocalizedString(1561);
    FModel->Captions[2] = LocalizedString(8590);
    FModel->headerDataChanged(Qt::Horizontal, 0, 2);
}

void TLayerPreviewCxGrid::InitLayerPreview(TWClass_BorlexObject* object, const QString& drawTableDescriptor)
{
    FDrawTableDescriptor = drawTableDescriptor;
    ILayerPreviewGraphic::Current().LayerPreview_Init(object, drawTableDescriptor, TranslateDataPreview);
}

void TLayerPreviewCxGrid::ShowLayerTable(TWClass_BorlexObject* object, const QString& tableDescriptor,
                                         TWClass_Record* record)
{
    TWClass_Table* table = object ? object->TABLES_FindTable(tableDescriptor) : nullptr;
    if (!table) {
        ClearPreview();
        return;
    }
    FTableDescriptor = tableDescriptor;
    FDataSource.SetSource(object, table, ILayerPreviewGraphic::Current().LayerPreview_GetMacro());
    Refresh();
    FocusLayerRecord(record);
}

void TLayerPreviewCxGrid::ClearPreview()
{
    FDataSource.Clear();
    FLastFocused = nullptr;
    Refresh();
}

void TLayerPreviewCxGrid::Refresh()
{
    FModel->Reset();
    viewport()->update();
}

void TLayerPreviewCxGrid::FocusLayerRecord(TWClass_Record* record)
{
    const int row = FDataSource.RowOfRecord(record);
    if (row < 0 || row >= FModel->rowCount())
        return;
    setCurrentIndex(FModel->index(row, 0));
}

void TLayerPreviewCxGrid::MoveFocusByWheel(int wheelDelta)
{
    const int row = currentIndex().row() + (wheelDelta < 0 ? 1 : -1);
    if (row >= 0 && row < FModel->rowCount())
        setCurrentIndex(FModel->index(row, std::max(0, currentIndex().column())));
}

bool TLayerPreviewCxGrid::CanFocus()
{
    bool allow = true;
    if (OnPreviewCanFocus)
        OnPreviewCanFocus(this, FDataSource.RowRecord(currentIndex().row()), allow);
    return allow;
}

void TLayerPreviewCxGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    viewport()->update();
    TWClass_Record* record = FDataSource.RowRecord(current.row());
    if (record == FLastFocused)
        return;
    FLastFocused = record;
    if (OnPreviewFocusChanged)
        OnPreviewFocusChanged(this, record);
}

void TLayerPreviewCxGrid::wheelEvent(QWheelEvent* event)
{
    MoveFocusByWheel(event->angleDelta().y());
    event->accept();
}

QImage TLayerPreviewCxGrid::PreviewStrip(int row, int cellHeight) const
{
    if (!FDataSource.HasData())
        return QImage();
    return ILayerPreviewGraphic::Current().LayerPreview_Change(
        TLayerPreviewCxDataSource::PreviewPageHeight(cellHeight), FDataSource.BorlexObject(),
        FTableDescriptor, TranslateDataPreview, row, FDrawTableDescriptor, cellHeight);
}
