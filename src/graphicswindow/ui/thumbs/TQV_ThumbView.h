#pragma once

#include <QListWidget>
#include <QPoint>
#include <QImage>
#include <QStyledItemDelegate>

#include <cstdint>
#include <memory>
#include <vector>

class TWClass_QVLayout;
class TWClass_QVLayoutFolder;
class TWClass_QVLayouts;

// What a thumbnail item shows: a quick-view layout or a quick-view layout folder.
struct TQVThumbObject
{
    TWClass_QVLayout* Layout = nullptr;
    TWClass_QVLayoutFolder* Folder = nullptr;
    bool operator==(const TQVThumbObject&) const = default;
};

// The contents of the quick-view model as thumbnails: layouts with their picture and name,
// folders with their icon, name and preview text. Cells are ThumbSize pixels square, placed row by
// row; the picture inside is ThumbSize - 15 square. With UseThreads a layout not loaded yet shows
// the loading picture while the quick-view loader reads it, and its cell is drawn again when the
// loader is done.
class TQV_ThumbView : public QListWidget
{
public:
    explicit TQV_ThumbView(QWidget* parent = nullptr);
    ~TQV_ThumbView() override;

    // 255 after creation (a thumbnail of 240 and its margins).
    static constexpr int DefaultThumbSize = 255;

    int ThumbSize() const { return FThumbSize; }
    void SetThumbSize(int value);
    // The edge of the picture inside a cell.
    int InnerSize() const { return FThumbSize - 15; }
    bool UseThreads() const { return FUseThreads; }
    void SetUseThreads(bool value) { FUseThreads = value; }

    // The object shown: a layout folder, or the quick-view model itself (its favoured layouts
    // while it shows them, else its root folders). The same object again changes nothing.
    TQVThumbObject QVObject() const { return FQVObject; }
    void SetQVObject(TWClass_QVLayoutFolder* folder);
    void SetQVObject(TWClass_QVLayouts* model);
    // Nothing shown.
    void ClearQVObject();

    // The object of the item; none for none.
    TQVThumbObject ObjectOf(const QListWidgetItem* item) const;
    // Places the items row by row for the width of the view now.
    void ArangeItems();
    // The cell positions of count items in a view of that width: columns = (width - scroll bar
    // width) / thumb size; with fewer than two columns every item starts a row.
    static std::vector<QPoint> ArrangePositions(int viewWidth, int scrollBarWidth, int thumbSize, int count);
    // How often a fill of the items ran (the same object again fills nothing).
    int FillCount() const { return FFillCount; }

    // The cell of an item drawn as the view draws it (ThumbSize square on white).
    QImage RenderCell(int row, bool selected);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class TItem;
    class TDelegate;
    void Fill(const TQVThumbObject& object, TWClass_QVLayouts* model);
    void DetachItems();
    TItem* ItemAt(int row) const;
    void PaintCell(QPainter& painter, TItem& item, const QPoint& topLeft, bool selected);
    QImage CellPicture(TItem& item, bool selected);

    int FThumbSize = DefaultThumbSize;
    bool FUseThreads = false;
    TQVThumbObject FQVObject;
    TWClass_QVLayouts* FQVModel = nullptr;
    int FFillCount = 0;
    friend class TDelegate;
};
