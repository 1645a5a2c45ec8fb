/*
 * Shows model objects as tree rows and lets the user check them, search them and drop things on
 * them. TTreeDelegate paints the rows: LookOf gathers a key of what a row looks like, and paint
 * and sizeHint answer from two caches when the key is found, else they draw or measure anew. A
 * click on a state image or the Space key goes through ToggleNodeState, which changes the node,
 * spreads the change by TraverseUp and TraverseDown and then calls OnToggleNodeState. Mouse
 * presses and cursor keys ask CanChangeCurrent before the current node moves. The image lists are
 * borrowed pointers, while the view owns its handler and delegate.
 */
#include "gui/TBorlexTreeView.h"

#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_MetaClass.h"
#include "foundation/text/Ext_Strings.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexTreeViewNode.h"
#include "gui/TWE_ComCtrlTreeViewHandler.h"

#include <QApplication>
#include <QCache>
#include <QDragMoveEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidgetItemIterator>

#include <cmath>
#include <memory>

namespace TBorlexTreeViewDetail {

// A lower bound, not a fixed height: sizeHint lets a taller row keep its own height.
constexpr int ItemHeight = 17;
// The width sizeHint adds, PaintRow indents by and StateImageHit tests against; the three must
// agree, or clicks miss the check mark.
constexpr int StateImageWidth = 18;

// Everything a row's picture is made of: the option as the delegate fills it, the painter's
// settings, the view's background and the node's state image. Two rows that agree in all of it
// look the same, so a kept picture never shows anything but what painting would.
struct TRowLook
{
    QString Text;
    QFont Font;
    QFont PainterFont;
    QPen PainterPen;
    QBrush PainterBrush;
    QBrush Background;
    QBrush TextBrush;
    // Compared by address. It stays null until LookOf succeeds, which sizeHint uses as a sign that
    // the key is complete.
    const QStyle* Style = nullptr;
    qint64 IconKey = 0;
    qint64 PaletteKey = 0;
    qint64 StatePictureKey = 0;
    QSize Size;
    QSize DecorationSize;
    uint32_t State = 0;
    uint32_t Features = 0;
    int32_t DisplayAlignment = 0;
    int32_t DecorationAlignment = 0;
    int32_t DecorationPosition = 0;
    int32_t ElideMode = 0;
    int32_t CheckState = 0;
    int32_t ViewItemPosition = 0;
    int32_t Direction = 0;
    // -1 stands for a row without a state: no state image list is set or the item carries no
    // state.
    int32_t StateIndex = -1;
    int32_t RenderHints = 0;
    int32_t ColorGroup = 0;
    QRgb ViewBackground = 0;
    qreal PixelRatio = 1;
    bool ShowDecorationSelected = false;

    // Being defaulted, it compares every field, so a field added later takes part by itself.
    bool operator==(const TRowLook& other) const = default;
};

// Hashes only some of the fields. Equal looks still hash equally, and looks that differ only in a
// field left out here collide and are told apart by operator==.
size_t qHash(const TRowLook& look, size_t seed = 0)
{
    return qHashMulti(seed, look.Text, look.Font, look.IconKey, look.PaletteKey, look.StatePictureKey,
                      look.Size.width(), look.Size.height(), look.State, look.Features, look.StateIndex,
                      look.ViewBackground);
}

// Rows of the program's height, the node's state image before its own picture and caption.
// Laying out and eliding a caption is most of what painting a row costs, and a tree paints all its
// visible rows again whenever a node comes or goes: the pictures of rows and their sizes are kept,
// found by everything they are made of, so a row that only moved is copied, not drawn again.
class TTreeDelegate : public QStyledItemDelegate
{
public:
    // The two limits use different units: pictures are charged by their bytes, sizes by the
    // default cost of 1, so the second limit is a number of entries.
    explicit TTreeDelegate(TBorlexTreeView* view) : QStyledItemDelegate(view), FView(view)
    {
        FPictures.setMaxCost(MinKeptPictureBytes);
        FSizes.setMaxCost(KeptSizes);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        TRowLook look;
        if (!FView->KeepsRowPictures() || !LookOf(painter, option, index, look)) {
            PaintRow(painter, option, index);
            return;
        }
        // The cache owns the picture and may delete it at the next insert, so the pointer is used
        // at once and not stored.
        if (const QPixmap* kept = FPictures.object(look)) {
            painter->drawPixmap(option.rect.topLeft(), *kept);
            return;
        }
        // Drawn at the row's own place of a picture filled as the view fills the row's ground,
        // so that patterns and glyph positions fall on the same pixels.
        auto picture = std::make_unique<QPixmap>(option.rect.size() * look.PixelRatio);
        // With the ratio set, painting uses logical units: a 200 by 17 row at ratio 2 has 400 by
        // 34 pixels but still covers 200 by 17 when drawn.
        picture->setDevicePixelRatio(look.PixelRatio);
        picture->fill(QColor::fromRgba(look.ViewBackground));
        {
            // The enclosing block ends this painter before the picture is drawn or handed to the
            // cache; a pixmap must not be used as a source while a painter is still active on it.
            QPainter target(picture.get());
            // A new painter starts with defaults, so the settings of the view's painter are
            // carried over; those that affect the result are also part of the key.
            target.setRenderHints(painter->renderHints());
            target.setFont(painter->font());
            target.setPen(painter->pen());
            target.setBrush(painter->brush());
            target.setLayoutDirection(painter->layoutDirection());
            // Moves the row's corner to the picture's origin: a row at (0, 34) is drawn at (0, 0)
            // while the option keeps its real rectangle.
            target.translate(-option.rect.topLeft());
            // The opaque picture covers all that lies in the row's rectangle, so the row panel has
            // to be in it too. Selection is cleared in this copy only; PaintRow gets the unchanged
            // option.
            QStyleOptionViewItem ground(option);
            ground.state &= ~QStyle::State_Selected;
            look.Style->drawPrimitive(QStyle::PE_PanelItemViewRow, &ground, &target, FView);
            PaintRow(&target, option, index);
        }
        painter->drawPixmap(option.rect.topLeft(), *picture);
        // Pictures for three views full of rows: enough for rows that move, a bound for wide trees.
        const QSize view = FView->viewport()->size() * look.PixelRatio;
        // The limit follows the current viewport: 300 by 600 at ratio 1 gives 3 * 300 * 600 * 4 =
        // 2160000 bytes, above the floor of 1048576. Lowering it evicts older pictures at once.
        FPictures.setMaxCost(std::max(MinKeptPictureBytes, 3 * qsizetype(view.width()) * view.height() * 4));
        // Counts four bytes a pixel, so a 200 by 17 picture costs 13600. It is computed before
        // release() empties the pointer.
        const qsizetype bytes = qsizetype(picture->width()) * picture->height() * 4;
        // The cache takes ownership and deletes the picture at once if it costs more than the
        // limit, which is why the row was drawn from it before this call.
        FPictures.insert(look, picture.release(), bytes);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        TRowLook look;
        // Without a painter the painter fields of the key keep their defaults, so a size is found
        // again whatever painter draws the row.
        if (FView->KeepsRowPictures() && LookOf(nullptr, option, index, look)) {
            if (const QSize* kept = FSizes.object(look))
                return *kept;
        }
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Makes room for the state image: a row 80 wide becomes 98.
        if (FView->HasStateImages() && StateOf(index) >= 0)
            size.rwidth() += StateImageWidth;
        // A hint of 15 is raised to 17, one of 20 stays.
        size.setHeight(std::max(size.height(), ItemHeight));
        // Style is null when keeping is off or LookOf refused the row. Storing under such a
        // half-filled key would give one row's size to others.
        if (look.Style)
            FSizes.insert(look, new QSize(size));
        return size;
    }

private:
    static constexpr qsizetype MinKeptPictureBytes = 1024 * 1024;
    static constexpr qsizetype KeptSizes = 4096;

    void PaintRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        const TBorlexImageList* states = FView->StateImages();
        const int state = StateOf(index);
        // Without a list, or with an index outside it, the row is painted plainly and the caption
        // is not indented.
        if (!states || state < 0 || state >= states->Count()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QPixmap picture = states->Pixmap(state);
        const QRect box = option.rect;
        // Sits one pixel in from the left and is centred in height: a picture 13 high in a row 17
        // high starts 2 down.
        painter->drawPixmap(box.left() + 1, box.top() + (box.height() - picture.height()) / 2, picture);
        QStyleOptionViewItem rest(option);
        // setLeft keeps the right edge, so the rest of the row gets narrower instead of sliding
        // out, and a long caption is elided earlier.
        rest.rect.setLeft(box.left() + StateImageWidth);
        QStyledItemDelegate::paint(painter, rest, index);
    }

    // What the row is made of (for a size, without a painter); false where a kept picture could
    // differ from painting: a ground that is not one opaque colour, alternating rows, style sheets,
    // a painter that blends, scales or stands between whole pixels.
    bool LookOf(const QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                TRowLook& look) const
    {
        const QWidget* viewport = FView->viewport();
        const QBrush ground = viewport->palette().brush(viewport->backgroundRole());
        // All refusals come before the key is first written, so a false result leaves look
        // untouched.
        if (ground.style() != Qt::SolidPattern || ground.color().alpha() != 255 ||
            !viewport->autoFillBackground() || FView->alternatingRowColors() ||
            !FView->styleSheet().isEmpty() || !qApp->styleSheet().isEmpty())
            return false;
        if (painter &&
            (painter->opacity() != 1.0 ||
             painter->compositionMode() != QPainter::CompositionMode_SourceOver || !painter->device()))
            return false;
        // A picture is copied pixel for pixel only where the row's place falls on whole pixels.
        if (painter) {
            const QTransform& place = painter->worldTransform();
            const qreal ratio = painter->device()->devicePixelRatioF();
            // Transform types are ordered by complexity, so anything above a translation (scaling,
            // rotation, shear) is refused, as are offsets like 0.5 and ratios like 1.5.
            if (place.type() > QTransform::TxTranslate || place.dx() != std::round(place.dx()) ||
                place.dy() != std::round(place.dy()) || ratio != std::round(ratio))
                return false;
        }
        // Works on a copy filled from the index by the same initStyleOption the base class paints
        // with, so the key sees the text, icon, font and brushes that would be drawn.
        QStyleOptionViewItem filled(option);
        initStyleOption(&filled, index);
        look.Text = filled.text;
        look.Font = filled.font;
        look.Background = filled.backgroundBrush;
        look.Style = filled.widget ? filled.widget->style() : FView->style();
        look.IconKey = filled.icon.cacheKey();
        // The view's palette, as a row's own text colour would make a new palette at every painting.
        look.PaletteKey = option.palette.cacheKey();
        look.TextBrush = filled.palette.brush(QPalette::Text);
        look.ColorGroup = int32_t(filled.palette.currentColorGroup());
        // Only the size goes in, never the position; that is what lets a row that moved find its
        // picture again.
        look.Size = filled.rect.size();
        look.DecorationSize = filled.decorationSize;
        look.State = uint32_t(filled.state);
        look.Features = uint32_t(filled.features);
        look.DisplayAlignment = int32_t(filled.displayAlignment);
        look.DecorationAlignment = int32_t(filled.decorationAlignment);
        look.DecorationPosition = int32_t(filled.decorationPosition);
        look.ElideMode = int32_t(filled.textElideMode);
        look.CheckState = int32_t(filled.checkState);
        look.ViewItemPosition = int32_t(filled.viewItemPosition);
        look.Direction = int32_t(filled.direction);
        look.ShowDecorationSelected = filled.showDecorationSelected;
        look.ViewBackground = ground.color().rgba();
        const TBorlexImageList* states = FView->StateImages();
        look.StateIndex = states ? StateOf(index) : -1;
        // An index beyond the list keeps the key at 0, matching PaintRow, which draws no state
        // image then. The picture's own key makes a replaced image count as a new look.
        if (states && look.StateIndex >= 0 && look.StateIndex < states->Count())
            look.StatePictureKey = states->Pixmap(look.StateIndex).cacheKey();
        if (painter) {
            look.PainterFont = painter->font();
            look.PainterPen = painter->pen();
            look.PainterBrush = painter->brush();
            look.RenderHints = int32_t(painter->renderHints());
            look.PixelRatio = painter->device()->devicePixelRatioF();
        }
        return true;
    }

    // Gives -1 for an item that is not a TBorlexTreeViewNode.
    int StateOf(const QModelIndex& index) const
    {
        const TBorlexTreeViewNode* node = TBorlexTreeViewNode::Of(FView->itemFromIndex(index));
        return node ? node->StateIndex() : -1;
    }

    // Not owned; the view is this delegate's parent and so outlives its use.
    TBorlexTreeView* FView;
    // Mutable because paint and sizeHint are const in Qt's interface yet have to fill the caches.
    mutable QCache<TRowLook, QPixmap> FPictures;
    mutable QCache<TRowLook, QSize> FSizes;
};

// Checked states count for the check marks; 3 and 4 are the disabled forms.
bool IsToggleState(int32_t state)
{
    // Nodes in state -1 or 0 have no mark to hit, so a click there only selects.
    return state >= 1 && state <= 4;
}

// The node itself is skipped and only state 1 counts as checked. A top-level node has no parent
// and gives false.
bool ParentHasOtherChecked(QTreeWidgetItem* node)
{
    QTreeWidgetItem* parent = node->parent();
    if (!parent)
        return false;
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem* sibling = parent->child(i);
        if (sibling != node && TBorlexTreeView::StateIndex(sibling) == 1)
            return true;
    }
    return false;
}

// "Order" finds "Orders" only when complete is false. An empty prefix then fits every text, so a
// search with it stops at the first node it looks at.
bool StartsWithAsciiCase(const QString& text, const QString& prefix, bool complete, bool ignoreCase)
{
    if (complete)
        return ignoreCase ? Ext_SameTextAZ(text, prefix) : text == prefix;
    if (text.size() < prefix.size())
        return false;
    return ignoreCase ? Ext_SameTextAZ(text.left(prefix.size()), prefix) : text.startsWith(prefix);
}

} // namespace TBorlexTreeViewDetail

TBorlexTreeView::TBorlexTreeView(QWidget* parent)
    : QTreeWidget(parent), FTreeViewHandler(std::make_unique<TWE_ComCtrlTreeViewHandler>(this))
{
    setHeaderHidden(true);
    setColumnCount(1);
    // The view does not take ownership of a delegate by this call; passing this as the parent is
    // what gets it deleted.
    setItemDelegate(new TBorlexTreeViewDetail::TTreeDelegate(this));
    setIconSize(QSize(16, 16));
}

// Members are destroyed before the QTreeWidget base, so leaving the nodes to the base would delete
// them after FTreeViewHandler is gone.
TBorlexTreeView::~TBorlexTreeView()
{
    // The nodes go before the handler that the model objects may still reach.
    clear();
}

void TBorlexTreeView::SetImages(const TBorlexImageList* images)
{
    FImages = images;
    // Icons are stored in the nodes, so each one is set again; a null list clears them. Items of
    // another type keep theirs.
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        if (TBorlexTreeViewNode* node = TBorlexTreeViewNode::Of(*it))
            node->setIcon(0, images ? images->Icon(node->ImageIndex()) : QIcon());
    }
}

void TBorlexTreeView::SetKeepRowPictures(bool keep)
{
    // Pictures already kept are not dropped, only no longer looked up. They can serve again when
    // keeping is turned back on, as their keys still have to match.
    FKeepRowPictures = keep;
    viewport()->update();
}

void TBorlexTreeView::SetStateImages(const TBorlexImageList* images)
{
    // The delegate reads this list while painting, so a repaint is enough to show other state
    // images, unlike the icons in SetImages.
    FStateImages = images;
    viewport()->update();
}

TW_Borlex* TBorlexTreeView::NodeData(QTreeWidgetItem* node)
{
    const TBorlexTreeViewNode* borlexNode = TBorlexTreeViewNode::Of(node);
    return borlexNode ? borlexNode->Data() : nullptr;
}

bool TBorlexTreeView::NodeIsObjectClass(QTreeWidgetItem* node, const TW_MetaClass& cls)
{
    const TW_Borlex* data = NodeData(node);
    return data && data->ClassType().InheritsFrom(cls);
}

TW_Borlex* TBorlexTreeView::NodeObjectClass(QTreeWidgetItem* node, const TW_MetaClass& cls)
{
    return NodeIsObjectClass(node, cls) ? NodeData(node) : nullptr;
}

// "Selected" means the current item here and in the other Selected methods, not Qt's selection.
TW_Borlex* TBorlexTreeView::SelectedObjectClass(const TW_MetaClass& cls) const
{
    return NodeObjectClass(currentItem(), cls);
}

int32_t TBorlexTreeView::StateIndex(QTreeWidgetItem* node)
{
    const TBorlexTreeViewNode* borlexNode = TBorlexTreeViewNode::Of(node);
    return borlexNode ? borlexNode->StateIndex() : -1;
}

// Sets this one node and repaints its row. It neither spreads the state nor calls
// OnToggleNodeState; that is left to ToggleNodeState.
void TBorlexTreeView::SetStateIndex(QTreeWidgetItem* node, int32_t index)
{
    if (TBorlexTreeViewNode* borlexNode = TBorlexTreeViewNode::Of(node)) {
        borlexNode->SetStateIndex(index);
        update(indexFromItem(node));
    }
}

// Starts at the parent, so the node's own object is not considered. The result is the object, not
// the tree item carrying it.
TW_Borlex* TBorlexTreeView::GetParentClassNode(QTreeWidgetItem* node, const TW_MetaClass& cls)
{
    for (QTreeWidgetItem* parent = node ? node->parent() : nullptr; parent; parent = parent->parent()) {
        if (TW_Borlex* data = NodeObjectClass(parent, cls))
            return data;
    }
    return nullptr;
}

// Climbs to the root while prepending: C under B under A with '/' gives "A/B/C". A null node gives
// an empty string.
QString TBorlexTreeView::GetFullItemName(QTreeWidgetItem* node, QChar separator)
{
    QStringList parts;
    for (QTreeWidgetItem* item = node; item; item = item->parent())
        parts.prepend(item->text(0));
    return parts.join(separator);
}

QTreeWidgetItem* TBorlexTreeView::FindNodeByCaption(const QString& caption, bool completeCaption,
                                                    bool ignoreCase) const
{
    // The iterator takes only a non-const tree; nothing is changed through the cast here.
    for (QTreeWidgetItemIterator it(const_cast<TBorlexTreeView*>(this)); *it; ++it) {
        if (TBorlexTreeViewDetail::StartsWithAsciiCase((*it)->text(0), caption, completeCaption, ignoreCase))
            return *it;
    }
    return nullptr;
}

QTreeWidgetItem* TBorlexTreeView::FindChildNodeByCaption(QTreeWidgetItem* parentNode, const QString& caption,
                                                         bool completeCaption)
{
    if (!parentNode)
        return nullptr;
    for (int i = 0; i < parentNode->childCount(); ++i) {
        QTreeWidgetItem* child = parentNode->child(i);
        if (TBorlexTreeViewDetail::StartsWithAsciiCase(child->text(0), caption, completeCaption, false))
            return child;
    }
    return nullptr;
}

QTreeWidgetItem* TBorlexTreeView::FindSiblingNodeByCaption(QTreeWidgetItem* node, const QString& caption,
                                                           bool completeCaption, bool ignoreCurrentNode) const
{
    if (!node)
        return nullptr;
    QTreeWidgetItem* parent = node->parent();
    // Top-level items have no parent item, so their siblings are read from the tree itself.
    const int count = parent ? parent->childCount() : topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* sibling = parent ? parent->child(i) : topLevelItem(i);
        if (ignoreCurrentNode && sibling == node)
            continue;
        if (TBorlexTreeViewDetail::StartsWithAsciiCase(sibling->text(0), caption, completeCaption, false))
            return sibling;
    }
    return nullptr;
}

QTreeWidgetItem* TBorlexTreeView::SearchNode(TBorlexSearchOptions options, QTreeWidgetItem* parentNode,
                                             const TW_MetaClass* cls, const TW_Borlex* objectData,
                                             const QString& searchString) const
{
    // Selected tests must all pass and the others are skipped. With wso_ClassData a null
    // objectData matches the first node without an object, and with wso_ClassType a null cls
    // matches nothing.
    const auto matches = [&](QTreeWidgetItem* node) {
        if ((options & wso_ClassData) && NodeData(node) != objectData)
            return false;
        if ((options & wso_ClassType) && (!cls || !NodeIsObjectClass(node, *cls)))
            return false;
        if ((options & wso_Descriptor) && Ext_LastBracketContent(node->text(0), u'[', u']') != searchString)
            return false;
        return true;
    };
    // Looks one level deep only, at the top-level nodes when parentNode is null. In the whole-tree
    // search below parentNode plays no part.
    if (options & wso_SearchChildsOnly) {
        const int count = parentNode ? parentNode->childCount() : topLevelItemCount();
        for (int i = 0; i < count; ++i) {
            QTreeWidgetItem* child = parentNode ? parentNode->child(i) : topLevelItem(i);
            if (matches(child))
                return child;
        }
        return nullptr;
    }
    for (QTreeWidgetItemIterator it(const_cast<TBorlexTreeView*>(this)); *it; ++it) {
        if (matches(*it))
            return *it;
    }
    return nullptr;
}

QTreeWidgetItem* TBorlexTreeView::SearchNodeByData(const TW_Borlex* objectData, bool selectNode)
{
    QTreeWidgetItem* node = SearchNode(wso_ClassData, nullptr, nullptr, objectData, QString());
    // Selecting from code does not ask CanChangeCurrent; only mousePressEvent and moveCursor do.
    if (node && selectNode)
        setCurrentItem(node);
    return node;
}

QPoint TBorlexTreeView::NodeMethodPosition(QTreeWidgetItem* node) const
{
    if (!node)
        return viewport()->mapToGlobal(QPoint(0, 0));
    QRect text = visualItemRect(node);
    // The caption's own extent, not the whole row.
    const int captionWidth = fontMetrics().horizontalAdvance(node->text(0)) + iconSize().width() + 4;
    // In a row 300 wide, a caption of 60 with a 16 pixel icon gives 60 + 16 + 4 = 80, so a menu
    // opens near the text and not at the far edge.
    text.setWidth(std::min(text.width(), captionWidth));
    return viewport()->mapToGlobal(text.bottomRight());
}

QPoint TBorlexTreeView::SelectedNodeMethodPosition() const
{
    return NodeMethodPosition(currentItem());
}

void TBorlexTreeView::AddSelectedMacroParameter(QLineEdit* edit) const
{
    QTreeWidgetItem* node = currentItem();
    if (!edit || !node || node->childCount() > 0)
        return;
    // A caption "Speed [V12]" gives "$V12$".
    const QString parameter = u'$' + Ext_LastBracketContent(node->text(0), u'[', u']') + u'$';
    // Read before setText, which moves the cursor to the end. Inserting "$V12$" at 3 then leaves
    // the cursor at 3 + 5 = 8.
    const int position = edit->cursorPosition();
    QString text = edit->text();
    text.insert(position, parameter);
    edit->setText(text);
    edit->setCursorPosition(position + static_cast<int>(parameter.size()));
}

void TBorlexTreeView::FullExpand()
{
    expandAll();
}

int TBorlexTreeView::CheckedCount() const
{
    return GetStateSelectedCount(nullptr);
}

int TBorlexTreeView::GetStateSelectedCount(QTreeWidgetItem* startNode) const
{
    int count = 0;
    // Nodes with children are left out because their state only sums up or passes on that of
    // others; state 3 is not counted either.
    const auto countNode = [&count](QTreeWidgetItem* node) {
        if (node->childCount() == 0 && StateIndex(node) == 1)
            ++count;
    };
    if (!startNode) {
        for (QTreeWidgetItemIterator it(const_cast<TBorlexTreeView*>(this)); *it; ++it)
            countNode(*it);
        return count;
    }
    // A std::function, as the lambda has to call itself by name. The start node is not counted, so
    // a start node without children gives 0.
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* node) {
        for (int i = 0; i < node->childCount(); ++i) {
            countNode(node->child(i));
            walk(node->child(i));
        }
    };
    walk(startNode);
    return count;
}

// Only states 1 and 2 change, so disabled nodes keep theirs.
void TBorlexTreeView::TraverseDown(QTreeWidgetItem* node, bool checked)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QTreeWidgetItem* child = node->child(i);
        const int32_t state = StateIndex(child);
        if (checked && state == 2)
            SetStateIndex(child, 1);
        else if (!checked && state == 1)
            SetStateIndex(child, 2);
        // Goes on below a child that kept its state, so nodes under a disabled one are still
        // reached.
        TraverseDown(child, checked);
    }
}

void TBorlexTreeView::TraverseUp(QTreeWidgetItem* node, bool checked)
{
    using namespace TBorlexTreeViewDetail;
    // Checking a node checks its unchecked ancestors. Unchecking one of two checked children
    // leaves the parent at 1; unchecking the second turns it to 2, and the climb goes on from
    // there.
    for (QTreeWidgetItem* child = node; QTreeWidgetItem* parent = child->parent(); child = parent) {
        const int32_t state = StateIndex(parent);
        int32_t newState = state;
        if (checked && state == 2)
            newState = 1;
        else if (!checked && state == 1)
            newState = ParentHasOtherChecked(child) ? 1 : 2;
        // Ancestors above a parent that keeps its state are already in step.
        if (newState == state)
            return;
        SetStateIndex(parent, newState);
    }
}

void TBorlexTreeView::ToggleNodeState(QTreeWidgetItem* node)
{
    if (!node)
        return;
    const int32_t state = StateIndex(node);
    int32_t newState = state;
    if (state == 2)
        newState = 1;
    else if (state == 1)
        newState = 2;
    else if (state == 3 && FAllowUncheckDisabled)
        newState = 4;
    // Reached with no change for state 4, for 3 without FAllowUncheckDisabled and for values that
    // are no check state; nothing spreads and no callback runs.
    if (newState == state)
        return;
    SetStateIndex(node, newState);
    // A change from 3 to 4 counts as unchecking, so it spreads like one from 1 to 2.
    const bool checked = newState == 1;
    if (FAutoTraverse & wtto_TraverseUp)
        TraverseUp(node, checked);
    if (FAutoTraverse & wtto_TraverseDown)
        TraverseDown(node, checked);
    // Called last and once, for the toggled node only, so the handler sees the tree with all
    // spread changes done.
    if (OnToggleNodeState)
        OnToggleNodeState(node);
}

bool TBorlexTreeView::StateImageHit(QTreeWidgetItem* item, const QPoint& position) const
{
    if (!item || !HasStateImages() || !TBorlexTreeViewDetail::IsToggleState(StateIndex(item)))
        return false;
    // The row's rectangle starts behind the indentation: with left at 40, x from 40 to 57 hits the
    // image.
    const QRect row = visualItemRect(item);
    return position.x() >= row.left() && position.x() < row.left() + TBorlexTreeViewDetail::StateImageWidth;
}

void TBorlexTreeView::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    QTreeWidgetItem* target = itemAt(position);
    // Asked before the base class sees the press, since that would already move the current node.
    // Presses on the current node or on empty space are not asked about.
    if (target && target != currentItem() && CanChangeCurrent && !CanChangeCurrent(currentItem(), target)) {
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
    // Tested after the base class ran, so the mark toggles only if the node really became current;
    // one click can thus both select and toggle.
    if (event->button() == Qt::LeftButton && StateImageHit(target, position) && currentItem() == target)
        ToggleNodeState(target);
}

void TBorlexTreeView::keyPressEvent(QKeyEvent* event)
{
    // Space is taken whenever there are state images and a current node, even if its state cannot
    // toggle; otherwise the base class gets it.
    if (event->key() == Qt::Key_Space && HasStateImages() && currentItem()) {
        ToggleNodeState(currentItem());
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

QModelIndex TBorlexTreeView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex next = QTreeWidget::moveCursor(cursorAction, modifiers);
    // Returning the present index tells Qt to stay where it is, so a refused key press moves
    // nothing.
    if (next != currentIndex() && CanChangeCurrent && !CanChangeCurrent(currentItem(), itemFromIndex(next)))
        return currentIndex();
    return next;
}

void TBorlexTreeView::dragEnterEvent(QDragEnterEvent* event)
{
    // Either handler is enough to let the drag in; whether a certain node takes it is decided in
    // dragMoveEvent.
    if (OnDragOver || OnDragDrop)
        event->acceptProposedAction();
    else
        QTreeWidget::dragEnterEvent(event);
}

void TBorlexTreeView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!OnDragOver && !OnDragDrop) {
        QTreeWidget::dragMoveEvent(event);
        return;
    }
    QTreeWidgetItem* target = itemAt(event->position().toPoint());
    // With only OnDragDrop set every position is accepted, including empty space, where target is
    // null.
    if (!OnDragOver || OnDragOver(target, event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TBorlexTreeView::dropEvent(QDropEvent* event)
{
    // OnDragOver alone does not handle a drop; it then goes to the base class.
    if (!OnDragDrop) {
        QTreeWidget::dropEvent(event);
        return;
    }
    OnDragDrop(itemAt(event->position().toPoint()), event->mimeData());
    event->acceptProposedAction();
}
