/*
 * Checks the list, tree, label, panel, image and button controls by calling them directly or
 * sending them Qt events, then comparing their geometry, pixels, text and state with expected
 * values. Rows and nodes go in through the handler a view hands out and are mostly read back as
 * ordinary widget items, so both sides of that link are covered. Model objects for the views come
 * from a small helper that returns an owning pointer, while the views receive plain pointers.
 * Tests that use the shared image lists create them through a scope object, and several tests
 * build each step on the state the previous one left.
 */
#include "BorlexTestSupport.h"
#include "TextTestPrinters.h"

#include "foundation/config/TW_DataseqCalculation.h"
#include "foundation/config/TW_DataseqCalculations.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/BorlexCursors.h"
#include "gui/BorlexImages.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexPopupMenu.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TWE_ComCtrlListViewHandler.h"
#include "gui/TWE_ComCtrlTreeViewHandler.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ControlsTestDetail {

// Model objects to show: formulas, whose caption is their text.
std::unique_ptr<TWClass_DataseqCalculation> Formula(const QString& text)
{
    // The caller owns the result and passes get() to a view, so the formula has to be kept alive
    // for as long as the test reads it through a node or row.
    auto formula = TW_Borlex::CreateRoot<TWClass_DataseqCalculation>();
    formula->SetCalculationType(tdsct_formula);
    formula->SetText(text);
    return formula;
}

// The program's image lists for the lifetime of the object.
class TImagesScope
{
public:
    // Creation and release are paired by scope, so an ASSERT that leaves the test early still
    // frees the lists. Copying is deleted because a copy's destructor would free them a second
    // time.
    TImagesScope() { CreateBorlexImages(); }
    ~TImagesScope() { FreeBorlexImages(); }
    TImagesScope(const TImagesScope&) = delete;
    TImagesScope& operator=(const TImagesScope&) = delete;
};

} // namespace ControlsTestDetail

using namespace ControlsTestDetail;

// Letter spacing of 2 on ten characters: 20 pixels wider than the spaced text.
TEST(Controls, LabelTracingWidensTheCaption)
{
    TBorlexLabel label;
    label.SetCaption(u"ABCDEFGHIJ"_s);
    // Measured before any tracing is set, as the base for the lower bound further down.
    const int plain = label.GetRect().width();
    EXPECT_EQ(label.size(), label.GetRect().size()) << "sized to its caption";
    label.SetTracing(2);
    // A copy of the label's font gets the spacing set to an absolute 2, which replaces any spacing
    // already in it and does not add to it. The expected width therefore holds whether or not the
    // label spaces its own font.
    QFont spaced = label.font();
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    const int spacedWidth =
        QFontMetrics(spaced).boundingRect(QRect(0, 0, 10000, 1000), Qt::TextExpandTabs, label.text()).width();
    // The 20 comes from 2 pixels times the ten characters of the caption, added on top of a width
    // that already includes the spacing.
    EXPECT_EQ(label.GetRect().width(), spacedWidth + 20);
    // Strictly greater, because the spaced text is itself wider than the plain one before the 20
    // pixels are added.
    EXPECT_GT(label.GetRect().width(), plain + 20);
    EXPECT_EQ(label.width(), label.GetRect().width());

    // Passed by reference as a running maximum. It starts at 0 and the label is moved to x = 10,
    // so the label's right end is larger and must replace it.
    int maxRightEnd = 0;
    label.move(10, 0);
    label.CaptionCEnd(1657, maxRightEnd);
    EXPECT_TRUE(label.text().endsWith(u':'));
    EXPECT_EQ(maxRightEnd, label.RightEnd());
}

// Covers the frame a panel style selects, then where a caption panel places its label and whom it
// reports as the sender of a click.
TEST(Controls, PanelStylesAndCaptionPanel)
{
    TBorlexPanel panel;
    panel.SetPanelStyle(wps_Raised);
    EXPECT_EQ(panel.frameShape(), QFrame::Panel);
    EXPECT_EQ(panel.frameShadow(), QFrame::Raised);
    // Setting the style it already has changes nothing, even after the frame was changed.
    panel.setFrameStyle(QFrame::NoFrame);
    panel.SetPanelStyle(wps_Raised);
    EXPECT_EQ(panel.frameShape(), QFrame::NoFrame);
    panel.SetPanelStyle(wps_HighlightPanel);
    EXPECT_TRUE(panel.autoFillBackground());
    // Leaving the highlight style has to switch the background fill off again, or the panel would
    // stay painted under its new frame.
    panel.SetPanelStyle(wps_Single);
    EXPECT_FALSE(panel.autoFillBackground());

    TBorlexCaptionPanel caption;
    caption.resize(200, 50);
    caption.SetCaption(u"Title"_s);
    // The label's own size decides its position. A label of 40 x 16 in this 200 x 50 panel would
    // sit at x = (200 - 40) / 2 = 80 and y = (50 - 16) / 2 = 17.
    const QRect needed = caption.CaptionLabel()->GetRect();
    EXPECT_EQ(caption.CaptionLabel()->geometry().topLeft(),
              QPoint((200 - needed.width()) / 2, (50 - needed.height()) / 2));
    // Justified right, the offset counts inwards from the right edge: the same 40 pixel label with
    // an offset of 6 starts at 200 - 40 - 6 = 154.
    caption.SetHAlignment(bta_RightJustify);
    caption.SetHTextOffset(6);
    EXPECT_EQ(caption.CaptionLabel()->x(), 200 - needed.width() - 6);
    QWidget* clicked = nullptr;
    caption.OnClick = [&clicked](QWidget* sender) { clicked = sender; };
    // A release without a press before it is enough to raise the click. The event goes to the
    // label, which covers part of the panel, and the handler gets the label as sender and not the
    // panel.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(caption.CaptionLabel(), &release);
    EXPECT_EQ(clicked, caption.CaptionLabel());
}

// The images cut from a strip are the strip's own pixels in its own format, opaque or not, with
// white made transparent where asked.
TEST(Controls, ImageListStripsCutExactly)
{
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
        QImage strip(12, 4, format);
        // Each column and row gets its own colour, so a cut that is off by one pixel shows up as a
        // difference. The largest values, 11 * 21 = 231 for red and 3 * 60 + 11 = 191 for green,
        // stay within a byte.
        for (int y = 0; y < strip.height(); ++y)
            for (int x = 0; x < strip.width(); ++x)
                strip.setPixel(
                    x, y,
                    qRgba(x * 21, y * 60 + x, 255 - x * 7, format == QImage::Format_RGB32 ? 255 : x * 20));
        // The one pure white pixel of the strip. It falls into image 1 at (1, 1) and gives the
        // transparent case something to change; images 0 and 2 contain no white.
        strip.setPixel(5, 1, qRgb(255, 255, 255));
        for (const bool whiteTransparent : {false, true}) {
            TBorlexImageList list(4, 4);
            // 12 pixels of strip at 4 per image make 3. The count is asserted because the loop
            // below asks for images 0 to 2.
            ASSERT_EQ(list.AddStrip(strip, whiteTransparent), 3);
            for (int i = 0; i < 3; ++i) {
                // The expected part is cut here with QImage::copy, independently of the list's own
                // cutting.
                const QImage part = strip.copy(i * 4, 0, 4, 4);
                const QPixmap expected =
                    whiteTransparent ? TBorlexImageList::WhiteTransparent(part) : QPixmap::fromImage(part);
                const QPixmap cut = list.Pixmap(i);
                EXPECT_EQ(cut.toImage(), expected.toImage()) << format << whiteTransparent << i;
                EXPECT_EQ(cut.hasAlpha(), expected.hasAlpha());
            }
        }
    }
}

namespace ControlsTestDetail {

// The reader handed to the lists is a free function without state of its own, so its calls are
// counted here. Tests set the count to 0 before the stretch they want to measure.
int StripReads = 0;

// Strips of 3 images of 4 x 4 pixels whose colours depend on the name.
QImage ReadTestStrip(const QString& name)
{
    ++StripReads;
    QImage strip(12, 4, QImage::Format_RGB32);
    // Blue depends on the length of the name, 30 for "A" and 60 for "BB", so an image taken from
    // the wrong strip cannot pass for the right one.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 12; ++x)
            strip.setPixel(x, y, qRgb(x * 20, y * 50, int(name.size()) * 30));
    return strip;
}

} // namespace ControlsTestDetail

// A strip read when needed gives the images a strip given at once gives; it is read when an image
// of it is first asked for and kept for the next ones until another strip is read.
TEST(Controls, ImageListStripsReadWhenNeeded)
{
    using namespace ControlsTestDetail;
    // The loaded strip is shared by all lists and not held per list. One left over from earlier
    // use could save a read and spoil the count.
    TBorlexImageList::ReleaseLoadedStrip();
    StripReads = 0;
    TBorlexImageList lazy(4, 4);
    // The size is given along with the name, so the list can work out 12 / 4 = 3 images without
    // calling the reader.
    EXPECT_EQ(lazy.AddStrip(u"A"_s, QSize(12, 4), &ReadTestStrip, false), 3);
    EXPECT_EQ(lazy.AddStrip(u"BB"_s, QSize(12, 4), &ReadTestStrip, true), 3);
    EXPECT_EQ(lazy.AddStrip(u"C"_s, QSize(12, 2), &ReadTestStrip, false), 0) << "lower than the images";
    // The refused third strip adds nothing: 3 + 3 + 0.
    EXPECT_EQ(lazy.Count(), 6);
    EXPECT_EQ(StripReads, 0);
    TBorlexImageList given(4, 4);
    given.AddStrip(ReadTestStrip(u"A"_s), false);
    given.AddStrip(ReadTestStrip(u"BB"_s), true);
    // Building the comparison list called the reader directly twice, and those calls must not
    // count.
    StripReads = 0;
    // Images 0 to 2 belong to "A" and 3 to 5 to "BB". The order 1, 0 reads A once, 4, 5 reads BB,
    // 2 reads A again and 3 reads BB again, which makes the 4 reads expected below.
    for (const int index : {1, 0, 4, 5, 2, 3}) {
        EXPECT_EQ(lazy.Pixmap(index).toImage(), given.Pixmap(index).toImage()) << index;
        EXPECT_EQ(lazy.Pixmap(index).hasAlpha(), given.Pixmap(index).hasAlpha()) << index;
    }
    EXPECT_EQ(StripReads, 4) << "A, BB, A again, BB again";
    // Index 6 is one past the last image and gives a null pixmap, not an error.
    EXPECT_TRUE(lazy.Pixmap(6).isNull());
    // Drops the test strip so that it does not stay in the shared place after this test.
    TBorlexImageList::ReleaseLoadedStrip();
}

// The standard icons the program makes itself show what the style's own show, at every size a
// button asks for, and in every mode.
TEST(Controls, StandardIconsAsTheStyleDrawsThem)
{
    QWidget widget;
    for (const QStyle::StandardPixmap kind :
         {QStyle::SP_ArrowRight, QStyle::SP_ArrowLeft, QStyle::SP_ArrowDown, QStyle::SP_ArrowBack,
          QStyle::SP_ArrowForward, QStyle::SP_MediaPlay, QStyle::SP_FileDialogDetailedView,
          QStyle::SP_FileDialogContentsView, QStyle::SP_TitleBarMaxButton, QStyle::SP_TitleBarNormalButton,
          QStyle::SP_DialogCloseButton, QStyle::SP_DialogHelpButton, QStyle::SP_MessageBoxInformation}) {
        const QIcon ours = BorlexStandardIcon(widget.style(), kind);
        const QIcon style = widget.style()->standardIcon(kind);
        // Asserted first, because two null icons would give equal empty images and the comparison
        // below would pass without checking anything.
        ASSERT_FALSE(ours.isNull()) << kind;
        for (const int size : {16, 24, 32})
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
                EXPECT_EQ(ours.pixmap(size, mode).toImage(), style.pixmap(size, mode).toImage())
                    << kind << ' ' << size << ' ' << mode;
    }
}

// Checks the program-wide image lists first, then cursors, tool buttons and popup items, which are
// addressed by number.
TEST(Controls, ImageListsCursorsAndButtons)
{
    // Declared before the bar and the menu, so it is destroyed after them and the lists outlive
    // the controls that may refer to them.
    TImagesScope images;
    // Each entry holds the list, its number of images, and the width and height of one image.
    const std::tuple<TBorlexImageList*, int, int, int> lists[] = {
        {MethodImages(), 159, 48, 48},        {MethodImagesMasked(), 159, 48, 48},
        {PropImages(), 531, 16, 16},          {PropImagesMasked(), 531, 16, 16},
        {GlyphImages(), 223, 36, 18},         {GlyphImagesNormal(), 223, 18, 18},
        {GlyphImagesDisabled(), 223, 18, 18}, {Images32(), 3, 32, 32},
        {ModulesEnabledImages(), 9, 64, 64},  {ModulesDisabledImages(), 9, 64, 64},
        {StateImagesList(), 5, 16, 16},       {PublicationMethodImages(), 0, 48, 48},
    };
    for (const auto& [list, count, width, height] : lists) {
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Count(), count);
        EXPECT_EQ(list->Width(), width);
        EXPECT_EQ(list->Height(), height);
    }
    // The constant and the loaded list have to agree; adding glyph images means changing both.
    EXPECT_EQ(GlyphImageCount, GlyphImages()->Count());
    // With 531 images the last valid index is 530, and 531 already gives a null pixmap.
    EXPECT_FALSE(PropImages()->Pixmap(530).isNull());
    EXPECT_TRUE(PropImages()->Pixmap(531).isNull());
    // Transparency may be held as an alpha channel or as a separate mask, and either one satisfies
    // the test.
    EXPECT_TRUE(PropImagesMasked()->Pixmap(0).hasAlpha() || !PropImagesMasked()->Pixmap(0).mask().isNull());
    // A resource name that does not exist raises a numbered error; it does not return an empty
    // bitmap.
    EXPECT_EQ(ErrorNumberOf([] { BitmapFromPNGResource(u"NOSUCHIMAGES"_s); }), 10225);

    EXPECT_EQ(BorlexCursor(BorlexBusyCursorId).shape(), Qt::WaitCursor);
    EXPECT_EQ(BorlexCursor(3401).shape(), Qt::BitmapCursor);
    EXPECT_EQ(BorlexCursor(3441).shape(), Qt::BitmapCursor);
    // One past 3441, this id has no bitmap cursor and falls back to the arrow.
    EXPECT_EQ(BorlexCursor(3442).shape(), Qt::ArrowCursor);

    // Tool buttons sit 4 pixels apart, from the left or from the right.
    TBorlexPanel bar;
    bar.resize(300, 30);
    bar.show();
    // Both positions are passed by reference and moved on by each button. The last argument picks
    // the side: 0 places at left and raises it, 1 places at right and lowers it.
    int left = 2;
    int right = 270;
    TBorlexSpeedButton* a = CreateToolSpeedButton(&bar, 3, 1, 10, 1657, GlyphI_Save, left, right, 0);
    TBorlexSpeedButton* b = CreateToolSpeedButton(&bar, 3, 1, 11, 1657, GlyphI_Help, left, right, 0);
    TBorlexSpeedButton* c = CreateToolSpeedButton(&bar, 3, 0, 12, 1657, GlyphI_Locate, left, right, 1);
    EXPECT_EQ(a->geometry(), QRect(2, 3, 24, 24));
    EXPECT_EQ(b->x(), 30);
    EXPECT_EQ(c->x(), 270);
    // Two buttons of 24 pixels with a gap of 4 take left from 2 to 30 to 58. The one on the right
    // takes right from 270 to 242.
    EXPECT_EQ(left, 58);
    EXPECT_EQ(right, 242);
    // The bar grows by 100 pixels, and the right-hand button must follow by the same amount, from
    // 270 to 370.
    bar.resize(400, 30);
    EXPECT_EQ(c->x(), 370) << "kept at the right edge";
    EXPECT_EQ(b->Tag(), 11);
    // One group: pressing one releases the other.
    a->click();
    b->click();
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(b->isChecked());

    TBorlexPopupMenu menu;
    menu.SetImages(PropImages());
    // The flags after the caption are checked and then enabled, so this item is ticked but greyed.
    // The number 42 ends up both in the object name, behind an M, and in the action's data.
    QAction* item = menu.AddPopupItem(u"Open"_s, true, false, {}, 42, 3);
    EXPECT_EQ(item->objectName(), u"M42"_s);
    EXPECT_EQ(item->data().toInt(), 42);
    EXPECT_TRUE(item->isChecked());
    EXPECT_FALSE(item->isEnabled());
    // Giving an existing item as the last argument puts the new entry into a submenu of that item.
    QAction* sub = menu.AddPopupItem(u"Sub"_s, false, true, {}, 43, -1, item);
    EXPECT_EQ(item->menu()->actions().value(0), sub);
}

// Checking and unchecking spreads down to the children and up to the parents.
TEST(TreeView, CheckMarksSpreadUpAndDown)
{
    TImagesScope images;
    TBorlexTreeView tree;
    // Without state images the tree keeps no node states, so this has to come before the nodes are
    // added.
    tree.SetStateImages(StateImagesList());
    tree.SetAutoTraverse(wtto_TraverseDown | wtto_TraverseUp);
    TWE_ComCtrlTreeViewHandler* handler = tree.TreeViewHandler();
    auto root = Formula(u"root"_s);
    // The number after the flag is the state index: 1 checked, 2 unchecked, 3 checked but
    // disabled, 4 unchecked and disabled.
    TWE_TreeNode* parent = handler->Add(root.get(), nullptr, true, 1, 0, QString(), u"parent"_s, nullptr);
    TWE_TreeNode* first = handler->Add(nullptr, parent, false, 1, 0, QString(), u"first"_s, nullptr);
    TWE_TreeNode* second = handler->Add(nullptr, parent, false, 1, 0, QString(), u"second"_s, nullptr);
    TWE_TreeNode* locked = handler->Add(nullptr, parent, false, 3, 0, QString(), u"locked"_s, nullptr);
    // The node interface and the widget item are two sides of one object, so the cast goes across
    // the class hierarchy. It would give null for a node that is not a tree widget item.
    const auto item = [](TWE_TreeNode* node) { return dynamic_cast<QTreeWidgetItem*>(node); };
    // Counts events per call and not per changed node: unchecking the second child also changes
    // the parent, yet adds just one.
    int toggled = 0;
    tree.OnToggleNodeState = [&toggled](QTreeWidgetItem*) { ++toggled; };

    // Unchecking one of two checked children leaves the parent checked; the last unchecks it.
    tree.ToggleNodeState(item(first));
    EXPECT_EQ(handler->GetStateIndex(first), 2);
    EXPECT_EQ(handler->GetStateIndex(parent), 1);
    tree.ToggleNodeState(item(second));
    // The disabled child is still at 3 here, so a disabled checked child does not keep its parent
    // checked, nor does it enter the count of checked nodes below.
    EXPECT_EQ(handler->GetStateIndex(parent), 2);
    EXPECT_EQ(toggled, 2);
    EXPECT_EQ(tree.CheckedCount(), 0);
    // Checking the parent checks the children; the disabled one keeps its state.
    tree.ToggleNodeState(item(parent));
    EXPECT_EQ(handler->GetStateIndex(first), 1);
    EXPECT_EQ(handler->GetStateIndex(second), 1);
    EXPECT_EQ(handler->GetStateIndex(locked), 3);
    // The two are first and second. The parent is not counted although it is checked, and neither
    // is the disabled node.
    EXPECT_EQ(tree.CheckedCount(), 2);
    EXPECT_EQ(tree.GetStateSelectedCount(item(parent)), 2);
    // A disabled checked node stays unless unchecking disabled nodes is allowed.
    tree.ToggleNodeState(item(locked));
    EXPECT_EQ(handler->GetStateIndex(locked), 3);
    EXPECT_EQ(toggled, 3) << "no event without a change";
    tree.SetAllowUncheckDisabled(true);
    tree.ToggleNodeState(item(locked));
    EXPECT_EQ(handler->GetStateIndex(locked), 4);

    // The space key toggles the current node, but only in a tree with state images.
    tree.setCurrentItem(item(first));
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, u" "_s);
    // Sent straight to the tree, so the test does not depend on which window has the keyboard
    // focus.
    QCoreApplication::sendEvent(&tree, &space);
    EXPECT_EQ(handler->GetStateIndex(first), 2);
    TBorlexTreeView plain;
    // State 2 is asked for here, but it is dropped and reads back as -1.
    TWE_TreeNode* node =
        plain.TreeViewHandler()->Add(nullptr, nullptr, false, 2, 0, QString(), u"n"_s, nullptr);
    EXPECT_EQ(plain.TreeViewHandler()->GetStateIndex(node), -1)
        << "a tree without state images keeps no state";
}

// Follows three formulas through searches, moves, renaming and macro insertion. Each block relies
// on the node order the one before it left, so the blocks cannot be swapped.
TEST(TreeView, HandlerAddsMovesAndRefreshes)
{
    TBorlexTreeView tree;
    TWE_ComCtrlTreeViewHandler* handler = tree.TreeViewHandler();
    auto calculations = TW_Borlex::CreateRoot<TWClass_DataseqCalculations>();
    auto a = Formula(u"a [A]"_s);
    auto b = Formula(u"b [B]"_s);
    auto c = Formula(u"c [C]"_s);
    // With neither parent nor sibling the node becomes a top-level one. The object remembers its
    // node, which is how the later calls find it.
    calculations->TreeViewUI_AddClass(handler, nullptr, nullptr);
    TWE_TreeNode* top = calculations->TreeViewUI_TreeNode();
    a->TreeViewUI_AddClass(handler, top, nullptr);
    c->TreeViewUI_AddClass(handler, top, nullptr);
    // With a parent and a sibling the node goes before the sibling; the parent is not used.
    b->TreeViewUI_AddClass(handler, nullptr, c->TreeViewUI_TreeNode());
    auto* topItem = tree.topLevelItem(0);
    ASSERT_EQ(topItem->childCount(), 3);
    EXPECT_EQ(topItem->child(1)->text(0), u"b [B]"_s);
    EXPECT_EQ(handler->ChildCount(top), 3);

    // Searches by caption, descriptor, class and object.
    EXPECT_EQ(tree.FindNodeByCaption(u"B [b]"_s, true, true), topItem->child(1));
    EXPECT_EQ(tree.FindNodeByCaption(u"c"_s, false, false), topItem->child(2));
    // The descriptor is the text inside the brackets of the caption.
    EXPECT_EQ(tree.SearchNode(wso_Descriptor, nullptr, nullptr, nullptr, u"C"_s), topItem->child(2));
    // Several nodes carry this class, and the first one in tree order is returned.
    EXPECT_EQ(tree.SearchNode(wso_ClassType, nullptr, &TWClass_DataseqCalculation::StaticClass(), nullptr,
                              QString()),
              topItem->child(0));
    // This search also makes the found node the selected one; the next two checks depend on it.
    EXPECT_EQ(tree.SearchNodeByData(b.get(), true), topItem->child(1));
    EXPECT_EQ(tree.SelectedObjectClass(TWClass_DataseqCalculation::StaticClass()), b.get());
    // The selected node holds a formula, so asking for another class gives null and not an object
    // of the wrong type.
    EXPECT_EQ(handler->SelectedObjectClass(TWClass_DataseqCalculations::StaticClass()), nullptr);
    EXPECT_EQ(
        TBorlexTreeView::GetParentClassNode(topItem->child(1), TWClass_DataseqCalculations::StaticClass()),
        calculations.get());
    EXPECT_EQ(TBorlexTreeView::GetFullItemName(topItem->child(1), u'/'), topItem->text(0) + u"/b [B]"_s);

    // Moves go by the mode's name.
    handler->MoveTo(a->TreeViewUI_TreeNode(), c->TreeViewUI_TreeNode(), TBorlexNodeAttachMode::wnaAdd);
    EXPECT_EQ(topItem->child(2)->text(0), u"a [A]"_s);
    // a goes directly before b, which restores a, b, c.
    handler->MoveTo(a->TreeViewUI_TreeNode(), b->TreeViewUI_TreeNode(), TBorlexNodeAttachMode::wnaInsert);
    EXPECT_EQ(topItem->child(0)->text(0), u"a [A]"_s);
    // c leaves the top node's children and becomes a child of a, so two children remain there.
    handler->MoveTo(c->TreeViewUI_TreeNode(), a->TreeViewUI_TreeNode(), TBorlexNodeAttachMode::wnaAddChild);
    EXPECT_EQ(topItem->childCount(), 2);
    EXPECT_EQ(topItem->child(0)->child(0)->text(0), u"c [C]"_s);
    // b becomes the first among the siblings of c, not of its own old place: a now has the
    // children b, c.
    handler->MoveTo(b->TreeViewUI_TreeNode(), c->TreeViewUI_TreeNode(), TBorlexNodeAttachMode::wnaAddFirst);
    EXPECT_EQ(topItem->child(0)->child(0)->text(0), u"b [B]"_s);
    // A node never goes below itself.
    handler->MoveTo(a->TreeViewUI_TreeNode(), c->TreeViewUI_TreeNode(),
                    TBorlexNodeAttachMode::wnaAddChildFirst);
    EXPECT_EQ(topItem->child(0)->text(0), u"a [A]"_s);

    // Only nodes of model objects take their names again.
    auto* loose = new QTreeWidgetItem(QStringList{u"form item"_s});
    tree.addTopLevelItem(loose);
    b->SetText(u"b2 [B]"_s);
    // Overwrites the shown caption but not the formula's text, so the refresh has to bring "a [A]"
    // back.
    handler->SetCaption(a->TreeViewUI_TreeNode(), u"changed"_s);
    handler->RefreshNodeNames();
    EXPECT_EQ(topItem->child(0)->child(0)->text(0), u"b2 [B]"_s);
    EXPECT_EQ(topItem->child(0)->text(0), u"a [A]"_s);
    EXPECT_EQ(loose->text(0), u"form item"_s);

    // A leaf's descriptor goes into an edit as a macro.
    QLineEdit edit(u"x="_s);
    edit.setCursorPosition(2);
    // The second child of a is c after the moves above. Its descriptor C goes in at the cursor as
    // "$C$", and the cursor moves behind it, from 2 to 2 + 3 = 5.
    tree.setCurrentItem(topItem->child(0)->child(1));
    tree.AddSelectedMacroParameter(&edit);
    EXPECT_EQ(edit.text(), u"x=$C$"_s);
    EXPECT_EQ(edit.cursorPosition(), 5);
    tree.setCurrentItem(loose);
    tree.AddSelectedMacroParameter(&edit);
    EXPECT_EQ(edit.text(), u"x=$C$$$"_s) << "no brackets: \"$$\"";

    // The links between objects and nodes are cleared while both still exist, since the objects
    // are destroyed before the tree. The casts give the braced list a single element type.
    for (TW_Borlex* object : {static_cast<TW_Borlex*>(calculations.get()), static_cast<TW_Borlex*>(a.get()),
                              static_cast<TW_Borlex*>(b.get()), static_cast<TW_Borlex*>(c.get())})
        object->TreeViewUI_ClearConnection();
}

// The current node moves only when the veto allows it.
TEST(TreeView, ChangingTheCurrentNodeCanBeRefused)
{
    TBorlexTreeView tree;
    // Item rectangles are needed for the mouse press, so the tree gets a size and is shown.
    tree.resize(200, 200);
    tree.show();
    TWE_ComCtrlTreeViewHandler* handler = tree.TreeViewHandler();
    handler->Add(nullptr, nullptr, false, -1, -1, QString(), u"one"_s, nullptr);
    handler->Add(nullptr, nullptr, false, -1, -1, QString(), u"two"_s, nullptr);
    // Set before the veto is installed, so the starting node is not refused itself.
    tree.setCurrentItem(tree.topLevelItem(0));
    int asked = 0;
    tree.CanChangeCurrent = [&asked](QTreeWidgetItem*, QTreeWidgetItem*) {
        ++asked;
        return false;
    };
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(&tree, &down);
    EXPECT_EQ(tree.currentItem(), tree.topLevelItem(0));
    const QPoint second = tree.visualItemRect(tree.topLevelItem(1)).center();
    // Mouse events of a scroll area arrive at its viewport, and visualItemRect uses viewport
    // coordinates too, so this event goes there and not to the tree.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(second),
                      tree.viewport()->mapToGlobal(QPointF(second)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(tree.viewport(), &press);
    EXPECT_EQ(tree.currentItem(), tree.topLevelItem(0));
    // At least one question for the key and one for the press; Qt may ask more often for a single
    // action.
    EXPECT_GE(asked, 2);
    tree.CanChangeCurrent = [](QTreeWidgetItem*, QTreeWidgetItem*) { return true; };
    // The same key press now succeeds, which shows that the veto stopped it before and not the
    // event itself.
    QCoreApplication::sendEvent(&tree, &down);
    EXPECT_EQ(tree.currentItem(), tree.topLevelItem(1));
}

// Covers the index arithmetic behind moving a block of rows up, down or by dragging.
TEST(ListView, SelectionBlocksAndDropIndex)
{
    TBorlexListView list;
    list.resize(300, 300);
    list.show();
    TWE_ComCtrlListViewHandler* handler = list.ListViewHandler();
    std::vector<TWE_ListItem*> items;
    for (const QString& name : {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s})
        items.push_back(handler->Add(nullptr, -1, -1, QString(), name));
    EXPECT_EQ(list.ItemsCount(), 5);
    // Dropping on the last of five items goes behind it; on the third before it; elsewhere nowhere.
    const auto centre = [&list](int index) { return list.visualItemRect(list.topLevelItem(index)).center(); };
    EXPECT_EQ(list.GetDragDropDestinationIndex(centre(4).x(), centre(4).y()), 5);
    EXPECT_EQ(list.GetDragDropDestinationIndex(centre(2).x(), centre(2).y()), 2);
    // A point below the last row hits no item and gives -1, which is different from dropping on
    // the last row.
    EXPECT_EQ(list.GetDragDropDestinationIndex(centre(4).x(), centre(4).y() + 100), -1);

    // Nothing is selected yet, so -1 comes back although all rows are unselected: the search is
    // for the first unselected row behind the selection. With rows 1 and 2 selected it is 3.
    EXPECT_EQ(list.GetFirstUnSelectedIndex(), -1);
    EXPECT_EQ(list.GetItemsDownIndex(), -1);
    handler->Select(items[1], true);
    handler->Select(items[2], true);
    EXPECT_EQ(list.GetFirstSelectedIndex(), 1);
    EXPECT_EQ(list.GetLastSelectedIndex(), 2);
    EXPECT_EQ(list.GetFirstUnSelectedIndex(), 3);
    EXPECT_EQ(list.GetItemsDownIndex(), 3);
    std::vector<qsizetype> moved;
    EXPECT_TRUE(handler->GetMovedItems(4, moved));
    EXPECT_EQ(moved, std::vector<qsizetype>({1, 2}));
    moved.clear();
    // A false result does not mean an empty list: index 1 was collected before the selected
    // destination 2 stopped the search. The indexes may be used only when the call returns true.
    EXPECT_FALSE(handler->GetMovedItems(2, moved)) << "the destination is selected";
    EXPECT_EQ(moved, std::vector<qsizetype>({1}));
    handler->UnSelectAll();
    // Selects as many rows as were moved, starting at the given index: two rows from 3 are 3 and
    // 4.
    handler->SelectMovedItems(3, {1, 2});
    EXPECT_EQ(list.GetFirstSelectedIndex(), 3);
    EXPECT_EQ(list.GetLastSelectedIndex(), 4);
    // The last item selected: nothing can move down.
    EXPECT_EQ(list.GetFirstUnSelectedIndex(), -1);
    handler->UnSelectAll();
    moved.clear();
    // With no selection there is nothing to move, and the call reports false.
    EXPECT_FALSE(handler->GetMovedItems(0, moved));

    // Deleting lets go of the objects first, then removes the items.
    handler->DeleteItems({items[0], items[4]});
    EXPECT_EQ(list.ItemsCount(), 3);
    EXPECT_EQ(list.topLevelItem(0)->text(0), u"b"_s);
}

// Covers how text lines are split into caption and descriptor, the lookups based on them, and
// sorting.
TEST(ListView, DescriptorItemsAndSorting)
{
    TBorlexListView list;
    auto data = Formula(u"x"_s);
    TBorlexStringList lines;
    lines.Add(u"Borehole [BH]"_s);
    // The split is at the first opening and the last closing bracket, so inner brackets stay in
    // the descriptor: "W [deep]". The spaces before the bracket are trimmed from the caption.
    lines.AddObject(u"Well  [W [deep]]"_s, data.get());
    lines.Add(u"Plain line  "_s);
    list.AddDescItems(lines);
    ASSERT_EQ(list.ItemsCount(), 3);
    EXPECT_EQ(list.Item(0)->text(0), u"Borehole"_s);
    EXPECT_EQ(list.Item(0)->SubItem(0), u"BH"_s);
    EXPECT_EQ(list.Item(1)->text(0), u"Well"_s);
    EXPECT_EQ(list.Item(1)->SubItem(0), u"W [deep]"_s);
    EXPECT_EQ(list.Item(1)->Data(), data.get());
    EXPECT_EQ(list.Item(2)->text(0), u"Plain line"_s);
    EXPECT_EQ(list.Item(2)->SubItem(0), QString());

    EXPECT_EQ(list.FindItemByDesc(u"bh"_s), list.Item(0));
    // The flag decides whether case is ignored; with false, "WELL" does not match "Well" and the
    // result is empty.
    EXPECT_EQ(list.GetItemDescByCaption(u"WELL"_s, true), u"W [deep]"_s);
    EXPECT_EQ(list.GetItemDescByCaption(u"WELL"_s, false), QString());
    list.TrySelectItemByDesc(u"w [DEEP]"_s);
    EXPECT_EQ(list.SelectedName(), u"Well"_s);
    QString descriptor;
    EXPECT_TRUE(list.SelectedDesc(descriptor));
    EXPECT_EQ(descriptor, u"W [deep]"_s);
    EXPECT_EQ(list.SelectedObjectClass(TWClass_DataseqCalculation::StaticClass()), data.get());
    // An unknown descriptor selects the first row; it does not keep the old selection.
    list.TrySelectItemByDesc(u"none"_s);
    EXPECT_EQ(list.SelectedName(), u"Borehole"_s);
    EXPECT_EQ(list.FindItemByData(data.get(), false, false), list.Item(1));

    // Sub-items with an empty second text add one column only.
    TWE_ComCtrlListViewHandler* handler = list.ListViewHandler();
    // The 0 is the insert position, so the new row becomes item 0 and pushes the others down.
    TWE_ListItem* row = handler->Add(nullptr, 0, -1, QString(), u"first"_s);
    handler->AddSubItems(row, u"one"_s, QString());
    EXPECT_EQ(list.Item(0)->SubItemCount(), 1);

    // Numeric columns sort by value, a text that is no number counting as 0.
    TBorlexListView numbers;
    for (const auto& [name, value] : {std::pair{u"b"_s, u"10"_s}, {u"a"_s, u"9"_s}, {u"c"_s, u"x"_s}})
        numbers.AddObject(name, nullptr)->AddSubItem(value);
    // By value the order is x = 0, 9, 10, hence c, a, b. Compared as text, "10" would come before
    // "9" and b would be first.
    numbers.ExecuteCompareID(1);
    EXPECT_EQ(numbers.Item(0)->text(0), u"c"_s);
    EXPECT_EQ(numbers.Item(1)->text(0), u"a"_s);
    EXPECT_EQ(numbers.Item(2)->text(0), u"b"_s);
    // Column 0 holds the names and is sorted as text.
    numbers.ExecuteCompareID(0);
    EXPECT_EQ(numbers.Item(0)->text(0), u"a"_s);

    EXPECT_EQ(numbers.CheckedCount(), 0) << "no check boxes";
    numbers.SetCheckBoxes(true);
    numbers.CheckAllItems();
    EXPECT_EQ(numbers.CheckedCount(), 3);
}
