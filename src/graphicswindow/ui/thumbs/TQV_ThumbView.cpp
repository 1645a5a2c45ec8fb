#include "graphicswindow/ui/thumbs/TQV_ThumbView.h"

#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexImageList.h"

#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace TQVThumbViewDetail {

// The cell colours (colour values 0xBBGGRR of the quick view's design).
const QColor SelectedFill(0x63, 0x9C, 0xCE);
const QColor NormalFill(0xCE, 0xEF, 0xFF);
constexpr int QVImageSize = 32;
constexpr int32_t FolderImage = 129;
constexpr int32_t ReportImage = 266;

// The quick view's own pictures: 0 a folder, 1 loading, 2 a report.
QPixmap QVImage(int index)
{
    QPixmap picture(QVImageSize, QVImageSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (index) {
    case 0: {
        painter.setPen(QPen(QColor(0x8A, 0x6A, 0x10), 1.5));
        painter.setBrush(QColor(0xF2, 0xC8, 0x4B));
        QPainterPath folder;
        folder.moveTo(2, 8);
        folder.lineTo(12, 8);
        folder.lineTo(15, 11);
        folder.lineTo(30, 11);
        folder.lineTo(30, 27);
        folder.lineTo(2, 27);
        folder.closeSubpath();
        painter.drawPath(folder);
        break;
    }
    case 1: {
        // Eight dots on a circle, fading: the picture of work going on.
        for (int i = 0; i < 8; ++i) {
            painter.save();
            painter.translate(16, 16);
            painter.rotate(45.0 * i);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0x30, 0x60, 0xC0, 60 + i * 24));
            painter.drawEllipse(QPointF(0, -11), 3.2, 3.2);
            painter.restore();
        }
        break;
    }
    case 2: {
        painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.2));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(9, 3, 18, 24));
        painter.drawRect(QRectF(5, 6, 18, 24));
        painter.setPen(QPen(QColor(0x30, 0x60, 0xC0), 1.5));
        for (int y = 12; y <= 24; y += 4)
            painter.drawLine(QPointF(8, y), QPointF(20, y));
        break;
    }
    default:
        break;
    }
    return picture;
}

QColor FillOf(bool selected)
{
    return selected ? SelectedFill : NormalFill;
}

} // namespace TQVThumbViewDetail

// An item of the view: the object it shows, and the list item a quick-view layout refreshes when
// its loader is done.
class TQV_ThumbView::TItem : public QListWidgetItem, public IQVListItem
{
public:
    TItem(const TQVThumbObject& object, int position) : FObject(object)
    {
        setText(QString::number(position));
        setData(Qt::UserRole, position);
    }
    const TQVThumbObject& Object() const { return FObject; }
    void SetCaption(const QString& caption) override { setData(Qt::UserRole + 1, caption); }
    void Repaint() override
    {
        if (QListWidget* view = listWidget())
            view->viewport()->update(view->visualItemRect(this));
    }

private:
    TQVThumbObject FObject;
};

// Draws the cells; the default drawing of the items is not used.
class TQV_ThumbView::TDelegate : public QStyledItemDelegate
{
public:
    explicit TDelegate(TQV_ThumbView& view) : QStyledItemDelegate(&view), FView(view) {}

    QSize sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& /*index*/) const override
    {
        return QSize(FView.FThumbSize, FView.FThumbSize);
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        TItem* item = FView.ItemAt(index.row());
        if (!item)
            return;
        // A cell that cannot be drawn stays as it is: the view goes on with the others.
        try {
            FView.PaintCell(*painter, *item, option.rect.topLeft(), (option.state & QStyle::State_Selected) != 0);
        } catch (...) {
        }
    }

private:
    TQV_ThumbView& FView;
};

TQV_ThumbView::TQV_ThumbView(QWidget* parent) : QListWidget(parent)
{
    setObjectName(u"QVThumbView"_s);
    setViewMode(QListView::IconMode);
    setMovement(QListView::Free);
    setDragEnabled(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setFrameShape(QFrame::NoFrame);
    setUniformItemSizes(true);
    setSpacing(0);
    setResizeMode(QListView::Fixed);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setItemDelegate(new TDelegate(*this));
}

TQV_ThumbView::~TQV_ThumbView()
{
    DetachItems();
}

void TQV_ThumbView::SetThumbSize(int value)
{
    if (value == FThumbSize || value < 16)
        return;
    FThumbSize = value;
    ArangeItems();
}

TQV_ThumbView::TItem* TQV_ThumbView::ItemAt(int row) const
{
    return dynamic_cast<TItem*>(item(row));
}

TQVThumbObject TQV_ThumbView::ObjectOf(const QListWidgetItem* listItem) const
{
    const auto* thumb = dynamic_cast<const TItem*>(listItem);
    return thumb ? thumb->Object() : TQVThumbObject();
}

void TQV_ThumbView::DetachItems()
{
    for (int row = 0; row < count(); ++row)
        if (TItem* thumb = ItemAt(row); thumb && thumb->Object().Layout)
            thumb->Object().Layout->RemoveFromListItem();
}

void TQV_ThumbView::SetQVObject(TWClass_QVLayoutFolder* folder)
{
    const TQVThumbObject object{nullptr, folder};
    if (object == FQVObject && !FQVModel)
        return;
    Fill(object, nullptr);
}

void TQV_ThumbView::SetQVObject(TWClass_QVLayouts* model)
{
    if (model == FQVModel && FQVObject == TQVThumbObject())
        return;
    Fill(TQVThumbObject(), model);
}

void TQV_ThumbView::ClearQVObject()
{
    if (!FQVModel && FQVObject == TQVThumbObject())
        return;
    Fill(TQVThumbObject(), nullptr);
}

void TQV_ThumbView::Fill(const TQVThumbObject& object, TWClass_QVLayouts* model)
{
    ++FFillCount;
    setUpdatesEnabled(false);
    // A loader finishing later must not reach an item that is gone.
    DetachItems();
    clear();
    FQVObject = object;
    FQVModel = model;
    int position = 0;
    const auto add = [&](const TQVThumbObject& thumb) { addItem(new TItem(thumb, position++)); };
    if (object.Folder) {
        for (const TWClass_QVLayoutFolder::TChild& child : object.Folder->FolderObjects())
            add(TQVThumbObject{child.Layout.get(), child.Folder.get()});
    } else if (model) {
        if (model->ShowFavouredLayouts) {
            for (const TWClass_QVLayouts::TFavouredItem& favoured : model->ActiveFavouredLayouts)
                if (favoured.Layout || favoured.Report)
                    add(TQVThumbObject{favoured.Layout, favoured.Layout ? nullptr : favoured.Report});
        } else {
            for (const auto& folder : model->LayoutFolders())
                add(TQVThumbObject{nullptr, folder.get()});
        }
    }
    scrollToTop();
    ArangeItems();
    setUpdatesEnabled(true);
    // The list shows at once; the loaders start one after the other from their retry timers.
    TWClass_QVLayout::LoaderPause = true;
}

std::vector<QPoint> TQV_ThumbView::ArrangePositions(int viewWidth, int scrollBarWidth, int thumbSize, int count)
{
    std::vector<QPoint> positions;
    positions.reserve(static_cast<size_t>(std::max(count, 0)));
    const int columns = thumbSize > 0 ? (viewWidth - scrollBarWidth) / thumbSize : 0;
    int column = 0;
    int row = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && (columns < 2 || column >= columns)) {
            column = 0;
            ++row;
        }
        positions.emplace_back(column * thumbSize, row * thumbSize);
        ++column;
    }
    return positions;
}

void TQV_ThumbView::ArangeItems()
{
    setGridSize(QSize(FThumbSize, FThumbSize));
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const std::vector<QPoint> positions = ArrangePositions(width(), scrollBar, FThumbSize, count());
    for (int row = 0; row < count(); ++row)
        setPositionForIndex(positions[static_cast<size_t>(row)], model()->index(row, 0));
    viewport()->update();
}

void TQV_ThumbView::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    ArangeItems();
}

void TQV_ThumbView::PaintCell(QPainter& painter, TItem& item, const QPoint& topLeft, bool selected)
{
    using namespace TQVThumbViewDetail;
    QRect cell(topLeft, QSize(FThumbSize, FThumbSize));
    cell.adjust(3, 3, -3, -3);
    painter.save();
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    cell.adjust(1, 1, -1, -1);
    painter.setPen(Qt::white);
    painter.drawLine(cell.topLeft(), cell.topRight());
    painter.drawLine(cell.topLeft(), cell.bottomLeft());
    painter.setPen(Qt::black);
    painter.drawLine(cell.topRight(), cell.bottomRight());
    painter.drawLine(cell.bottomLeft(), cell.bottomRight());
    cell.adjust(1, 1, -1, -1);
    painter.fillRect(cell, FillOf(selected));
    cell.adjust(2, 2, -2, -2);
    painter.drawImage(cell.topLeft(), CellPicture(item, selected));
    painter.restore();
}

QImage TQV_ThumbView::CellPicture(TItem& item, bool selected)
{
    using namespace TQVThumbViewDetail;
    const int inner = InnerSize();
    QImage picture(inner, inner, QImage::Format_RGB32);
    picture.fill(FillOf(selected));
    QPainter painter(&picture);
    const TQVThumbObject& object = item.Object();
    if (TWClass_QVLayout* layout = object.Layout) {
        const bool loading = FUseThreads && layout->ExecuteGraphicLoader(&item) > 0;
        if (loading) {
            painter.drawPixmap((inner - QVImageSize) / 2, (inner - QVImageSize) / 2, QVImage(1));
            return picture;
        }
        const QImage* thumb = layout->ThumbNeeded();
        if (thumb && !thumb->isNull()) {
            const QSize fitted = thumb->size().scaled(QSize(inner, inner - 40), Qt::KeepAspectRatio);
            const QRect target((inner - fitted.width()) / 2, 0, fitted.width(), fitted.height());
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(target, *thumb);
            painter.setPen(Qt::black);
            painter.drawText(QRect(QPoint(3, target.bottom() + 1), QPoint(inner - 3, inner - 1)),
                             Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, layout->GetUserClassName());
        } else {
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(QPen(Qt::red, 2));
            painter.drawLine(0, 0, inner - 1, inner - 1);
            painter.drawLine(inner - 1, 0, 0, inner - 1);
        }
        return picture;
    }
    if (TWClass_QVLayoutFolder* folder = object.Folder) {
        const int32_t image = folder->GetClassImageIndex();
        if (image == FolderImage)
            painter.drawPixmap(0, 0, QVImage(0));
        else if (image == ReportImage)
            painter.drawPixmap(0, 0, QVImage(2));
        else if (const TBorlexImageList* images = PropImages())
            painter.drawPixmap(QRect(0, 0, QVImageSize, QVImageSize), images->Pixmap(image));
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(40, 3), QPoint(inner - 3, inner - 1)), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         folder->GetUserClassName());
        bold.setBold(false);
        painter.setFont(bold);
        painter.drawText(QRect(QPoint(3, 43), QPoint(inner - 3, inner - 1)), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         folder->GetThumbPreviewText());
    }
    return picture;
}

QImage TQV_ThumbView::RenderCell(int row, bool selected)
{
    QImage cell(FThumbSize, FThumbSize, QImage::Format_RGB32);
    cell.fill(Qt::white);
    if (TItem* thumb = ItemAt(row)) {
        QPainter painter(&cell);
        PaintCell(painter, *thumb, QPoint(0, 0), selected);
    }
    return cell;
}
