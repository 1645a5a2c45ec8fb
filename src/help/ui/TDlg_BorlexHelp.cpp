/*
 * Builds the help window and runs everything that happens in it. The topic tree is the hub:
 * history buttons, links in the text, the search lists and the history menu reach a topic through
 * TryGoToHelpID, and an outside request through ShowHelp, both of which select a tree node. The
 * change of node runs HelpTVChange, which shows picture and text and records the visit.
 * FAddToHistory and FShowFullTextResults are set just before a selection and read while it runs,
 * so they depend on the selection taking effect at once. Nodes and list rows keep topic ids, which
 * are looked up in the helper when needed.
 */
#include "help/ui/TDlg_BorlexHelp.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/net/TBorlexHTTP.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexImageList.h"
#include "help/TW_BorlexHelpContent.h"
#include "help/TW_BorlexHelper.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <vector>

using namespace Qt::StringLiterals;

namespace TDlg_BorlexHelpDetail {

constexpr uint16_t TextHelp = 3005;           // "Help"
constexpr uint16_t TextBorlexHelp = 3297;     // "Borlex Help"
constexpr uint16_t TextThemeSearch = 3337;    // "Theme search"
constexpr uint16_t TextFullTextSearch = 2611; // "Full text search"
constexpr uint16_t TextSearch = 3338;         // "Search"
constexpr uint16_t TextLastViewed = 3339;     // "Last viewed theme"
constexpr uint16_t TextHideHelp = 3340;       // "Hide help"
constexpr uint16_t TextPrint = 1704;          // "Print"
constexpr uint16_t TextOnlineUpdate = 2387;   // "Online update"
constexpr uint16_t TextStart = 2367;          // "Start"
constexpr uint16_t TextNoResults = 3342;      // "No results for the item '%s' could be found."
constexpr uint16_t TextUpdateQuestion = 2420; // "This function automatically updates ..."
constexpr uint16_t TextBadLink = 12460;       // "Bad link: %s"
constexpr int InformationBox = 2;
constexpr int ToolButtonSize = 24;
// Pixels on each side of a picture, used twice: as the border inside the framed image and as the
// gap between that image and its panel. A picture 200 wide thus gives a framed image of 208 and a
// panel of 216.
constexpr int ImageFrame = 4;
// The print caption's colour and font.
const QColor CaptionColour(101, 132, 224);

QToolButton* ToolButton(QWidget* parent, QHBoxLayout* row, const QString& name, int glyph)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setIcon(GlyphButtonIcon(glyph));
    button->setMinimumSize(ToolButtonSize, ToolButtonSize);
    row->addWidget(button);
    return button;
}

void AddBevel(QWidget* parent, QHBoxLayout* row)
{
    auto* bevel = new QFrame(parent);
    bevel->setFrameShape(QFrame::VLine);
    bevel->setFrameShadow(QFrame::Sunken);
    row->addWidget(bevel);
}

// The list sorts itself, so rows stand in order of their captions and not in the order in which
// topics are added. Row 0 after a search is therefore the first caption, not the first hit found.
QListWidget* SearchList(QWidget* parent, const QString& name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSortingEnabled(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

void FillList(QListWidget* list, const std::vector<TW_BorlexHelp*>& topics)
{
    list->clear();
    for (const TW_BorlexHelp* topic : topics) {
        auto* item = new QListWidgetItem(topic->ExtendedHelpClassName());
        // The row keeps the id, not the topic's address, so a later click finds its node through
        // FNodes and doesn't depend on the vector or the topic object.
        item->setData(Qt::UserRole, topic->HelpClassID);
        // A topic with a negative image index, or a missing image list, gives a row without an
        // icon.
        if (PropImages() && topic->ImageIndex >= 0)
            item->setIcon(PropImages()->Icon(topic->ImageIndex));
        list->addItem(item);
    }
}

} // namespace TDlg_BorlexHelpDetail

// Widgets come first, then the window's size, then the tree and title list, and the connections
// last. Filling the tree before connecting means that no topic is shown or recorded while the
// window is being built; the first display comes with ShowHelp.
TDlg_BorlexHelp::TDlg_BorlexHelp(QWidget* parent) : TBorlexDlgForm(parent)
{
    using namespace TDlg_BorlexHelpDetail;
    setObjectName(u"Dlg_BorlexHelp"_s);
    // A window of its own with its own taskbar button, never modal.
    setWindowFlags(Qt::Window);
    setModal(false);
    setWindowTitle(LocalizedString(TextBorlexHelp));
    setMinimumSize(300, 300);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* topPanel = new QFrame(this);
    topPanel->setObjectName(u"TopPanel"_s);
    topPanel->setAutoFillBackground(true);
    topPanel->setBackgroundRole(QPalette::Highlight);
    auto* tools = new QHBoxLayout(topPanel);
    tools->setContentsMargins(4, 2, 4, 2);
    tools->setSpacing(4);
    FTB_Prev = ToolButton(topPanel, tools, u"TB_Prev"_s, GlyphI_PfeilLinks);
    FTB_Next = ToolButton(topPanel, tools, u"TB_Next"_s, GlyphI_PfeilRechts);
    AddBevel(topPanel, tools);
    FBTThemeHist = ToolButton(topPanel, tools, u"BTThemeHist"_s, GlyphI_HistoryPrev);
    FBTThemeHist->setText(LocalizedString(TextLastViewed));
    FBTThemeHist->setToolTip(LocalizedString(TextLastViewed));
    FBTThemeHist->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FBTThemeHist->setLayoutDirection(Qt::RightToLeft); // the glyph right of its caption
    AddBevel(topPanel, tools);
    FTB_Print = ToolButton(topPanel, tools, u"TB_Print"_s, GlyphI_Printer);
    FTB_Print->setToolTip(LocalizedString(TextPrint));
    FTB_Update = ToolButton(topPanel, tools, u"TB_Update"_s, GlyphI_WorldFolder);
    FTB_Update->setToolTip(LocalizedString(TextOnlineUpdate));
    AddBevel(topPanel, tools);
    FTB_Close = ToolButton(topPanel, tools, u"TB_Close"_s, GlyphI_PropClose);
    FTB_Close->setToolTip(LocalizedString(TextHideHelp));
    tools->addStretch(1);
    layout->addWidget(topPanel);

    FHorSplitter = new QSplitter(Qt::Horizontal, this);
    FHorSplitter->setObjectName(u"HorSplitter"_s);
    FHorSplitter->setChildrenCollapsible(false);
    layout->addWidget(FHorSplitter, 1);

    FSerachSplitter = new QSplitter(Qt::Vertical, FHorSplitter);
    FSerachSplitter->setObjectName(u"SerachSplitter"_s);
    FSerachSplitter->setMinimumWidth(150);
    FHelpTV = new QTreeWidget(FSerachSplitter);
    FHelpTV->setObjectName(u"HelpTV"_s);
    FHelpTV->setHeaderHidden(true);
    FHelpTV->setColumnCount(1);
    FHelpTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FHelpTV->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* searchPanel = new QWidget(FSerachSplitter);
    searchPanel->setObjectName(u"PNSearch"_s);
    auto* searchLayout = new QVBoxLayout(searchPanel);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    FPageControl = new QTabWidget(searchPanel);
    FPageControl->setObjectName(u"PageControl"_s);
    searchLayout->addWidget(FPageControl);

    auto* themePage = new QWidget(FPageControl);
    themePage->setObjectName(u"PageSearchTheme"_s);
    auto* themeLayout = new QVBoxLayout(themePage);
    auto* label1 = new QLabel(LocalizedStringColon(TextSearch), themePage);
    label1->setObjectName(u"LBSearch1"_s);
    FEDSearchIndex = new QLineEdit(themePage);
    FEDSearchIndex->setObjectName(u"EDSearchIndex"_s);
    label1->setBuddy(FEDSearchIndex);
    FLVIndex = SearchList(themePage, u"LVIndex"_s);
    themeLayout->addWidget(label1);
    themeLayout->addWidget(FEDSearchIndex);
    themeLayout->addWidget(FLVIndex, 1);
    FPageControl->addTab(themePage, LocalizedString(TextThemeSearch));

    auto* rtfPage = new QWidget(FPageControl);
    rtfPage->setObjectName(u"PageSearchRTF"_s);
    auto* rtfLayout = new QVBoxLayout(rtfPage);
    auto* label2 = new QLabel(LocalizedStringColon(TextSearch), rtfPage);
    label2->setObjectName(u"LBSearch2"_s);
    auto* rtfRow = new QHBoxLayout;
    FEdSearchRTF = new QLineEdit(rtfPage);
    FEdSearchRTF->setObjectName(u"EdSearchRTF"_s);
    label2->setBuddy(FEdSearchRTF);
    FBTSearchRTFStart = new QPushButton(LocalizedString(TextStart), rtfPage);
    FBTSearchRTFStart->setObjectName(u"BTSearchRTFStart"_s);
    FBTSearchRTFStart->setToolTip(LocalizedString(TextFullTextSearch));
    FBTSearchRTFStart->setIcon(GlyphButtonIcon(GlyphI_Zoom));
    // Off, so that the button becomes the dialog's default only through the text handler below,
    // which decides it whenever the search text changes.
    FBTSearchRTFStart->setAutoDefault(false);
    rtfRow->addWidget(FEdSearchRTF, 1);
    rtfRow->addWidget(FBTSearchRTFStart);
    FFullTextProg = new QProgressBar(rtfPage);
    FFullTextProg->setObjectName(u"FullTextProg"_s);
    FFullTextProg->setTextVisible(false);
    FFullTextProg->setMaximumHeight(8);
    FFullTextProg->setValue(0);
    FLVRTF = SearchList(rtfPage, u"LVRTF"_s);
    rtfLayout->addWidget(label2);
    rtfLayout->addLayout(rtfRow);
    rtfLayout->addWidget(FFullTextProg);
    rtfLayout->addWidget(FLVRTF, 1);
    FPageControl->addTab(rtfPage, LocalizedString(TextFullTextSearch));
    FPageControl->setCurrentIndex(0);

    auto* rightPanel = new QWidget(FHorSplitter);
    rightPanel->setObjectName(u"RightPanel"_s);
    FRightLayout = new QBoxLayout(QBoxLayout::LeftToRight, rightPanel);
    FRightLayout->setContentsMargins(0, 0, 0, 0);
    FRightLayout->setSpacing(0);
    FCtlClassPanel = new QFrame(rightPanel);
    FCtlClassPanel->setObjectName(u"CtlClassPanel"_s);
    FCtlClassPanel->setAutoFillBackground(true);
    FCtlClassPanel->setBackgroundRole(QPalette::Highlight);
    FCtlClassImage = new QLabel(FCtlClassPanel);
    FCtlClassImage->setObjectName(u"CtlClassImage"_s);
    FCtlClassImage->move(ImageFrame, ImageFrame);
    FCtlClassPanel->hide();
    FLMDRE = new QTextBrowser(rightPanel);
    FLMDRE->setObjectName(u"LMDRE"_s);
    FLMDRE->setReadOnly(true);
    // Left on, the browser would try to load a clicked address itself and replace the topic. Off,
    // it only reports the click, and LinkClick decides.
    FLMDRE->setOpenLinks(false);
    FLMDRE->setOpenExternalLinks(false);
    FLMDRE->setContextMenuPolicy(Qt::NoContextMenu);
    FLMDRE->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FRightLayout->addWidget(FCtlClassPanel);
    FRightLayout->addWidget(FLMDRE, 1);

    FMenuThemeHist = new QMenu(this);
    FMenuThemeHist->setObjectName(u"MenuThemeHist"_s);

    // Left 20, top 15, the screen less 40 each way; the left panel a third of the width, the
    // search half of its height.
    const QRect screen = QGuiApplication::primaryScreen()
                             ? QGuiApplication::primaryScreen()->availableGeometry()
                             : QRect(0, 0, 1024, 768);
    // The lower bound of 300 agrees with the minimum size. A free screen area of 1920 by 1040 at
    // 0, 0 gives a window at 20, 15 of 1880 by 1000; the splitters then get 626 and 1254 across,
    // and 500 each down the left side.
    setGeometry(screen.left() + 20, screen.top() + 15, std::max(300, screen.width() - 40),
                std::max(300, screen.height() - 40));
    FHorSplitter->setSizes({width() / 3, width() - width() / 3});
    FSerachSplitter->setSizes({height() / 2, height() / 2});

    // Without a help object the tree and the title list stay empty, and the window can still be
    // made.
    if (TW_BorlexHelper* helper = Helper()) {
        CreateTree(helper->HelpRoot(), nullptr);
        FillIndex(QString());
    }

    // The node may be null when the tree loses its current item; HelpTVChange then does nothing.
    // The work runs through ApplicationRunGuarded because SearchRTFStart, ShowHit and UpdateClick
    // pass exceptions on, and Qt doesn't support an exception leaving a slot.
    connect(FHelpTV, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { ApplicationRunGuarded([&] { HelpTVChange(node); }); });
    connect(FLMDRE, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { ApplicationRunGuarded([&] { LinkClick(url); }); });
    connect(FTB_Prev, &QToolButton::clicked, this, [this] { ApplicationRunGuarded([&] { PrevClick(); }); });
    connect(FTB_Next, &QToolButton::clicked, this, [this] { ApplicationRunGuarded([&] { NextClick(); }); });
    connect(FBTThemeHist, &QToolButton::clicked, this, [this] {
        // The menu is filled right before it pops up, so it lists the history as it stands at this
        // click.
        ApplicationRunGuarded([&] {
            MenuThemeHistPopup();
            FMenuThemeHist->popup(FBTThemeHist->mapToGlobal(QPoint(0, FBTThemeHist->height())));
        });
    });
    // Hides the window and doesn't destroy it, so its title search text can still be read when the
    // next window is made.
    connect(FTB_Close, &QToolButton::clicked, this, &QWidget::hide);
    connect(FTB_Print, &QToolButton::clicked, this, [this] { ApplicationRunGuarded([&] { PrintClick(); }); });
    connect(FTB_Update, &QToolButton::clicked, this,
            [this] { ApplicationRunGuarded([&] { UpdateClick(); }); });
    // The title list follows each edit, also when the text is set from code, as happens when a new
    // window takes over the old one's search text.
    connect(FEDSearchIndex, &QLineEdit::textChanged, this,
            [this](const QString& text) { ApplicationRunGuarded([&] { FillIndex(text.trimmed()); }); });
    connect(FLVIndex, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        ApplicationRunGuarded([&] { TryGoToHelpID(item->data(Qt::UserRole).toInt(), true); });
    });
    // Old hits no longer fit an edited text, so they go at once. The full text search itself waits
    // for Enter or the button, as it has to read the topics.
    connect(FEdSearchRTF, &QLineEdit::textChanged, this, [this] {
        FLVRTF->clear();
        SetControlStatus();
        FBTSearchRTFStart->setDefault(FBTSearchRTFStart->isEnabled());
    });
    connect(FEdSearchRTF, &QLineEdit::returnPressed, this,
            [this] { ApplicationRunGuarded([&] { SearchRTFStart(); }); });
    connect(FBTSearchRTFStart, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([&] { SearchRTFStart(); }); });
    connect(FLVRTF, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ApplicationRunGuarded([&] { ShowHit(item); }); });
    SetControlStatus();
}

TDlg_BorlexHelp::~TDlg_BorlexHelp()
{
    // The tree's items go after this window's part of the object: their changes show nothing.
    disconnect(FHelpTV, nullptr, this, nullptr);
}

// Asked for at each use and not kept, because the object exists only between InitHelpHelper and
// DoneHelpHelper. Callers must expect null unless TopicOf has just found a topic, which proves
// that the helper is there.
TW_BorlexHelper* TDlg_BorlexHelp::Helper()
{
    return GlobalHelpHelper();
}

// Adds the topic and then its subtopics by recursion, depth first. A null parent makes a top-level
// node, as for the root; the tree owns the nodes.
void TDlg_BorlexHelp::CreateTree(const TW_BorlexHelp& topic, QTreeWidgetItem* parent)
{
    // A hidden topic and its subtree get no node.
    if (!topic.Visible)
        return;
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(FHelpTV);
    node->setText(0, topic.HelpClassName());
    node->setData(0, Qt::UserRole, topic.HelpClassID);
    if (PropImages() && topic.ImageIndex >= 0)
        node->setIcon(0, PropImages()->Icon(topic.ImageIndex));
    // Should an id occur twice, the first node in depth-first order remains the target of jumps;
    // the later one is still in the tree.
    if (!FNodes.contains(topic.HelpClassID))
        FNodes.insert(topic.HelpClassID, node);
    for (qsizetype i = 0; i < topic.Count(); ++i)
        CreateTree(*topic.At(i), node);
}

// Finds the topic by the node's id in the helper's present tree. Null means no node, no help
// object or an id that the tree doesn't hold.
TW_BorlexHelp* TDlg_BorlexHelp::TopicOf(const QTreeWidgetItem* node) const
{
    TW_BorlexHelper* helper = Helper();
    if (!node || !helper)
        return nullptr;
    return helper->HelpRoot().FindHelpClassByID(node->data(0, Qt::UserRole).toInt());
}

// The id at the current tree node, or -1 when no node is current. It follows the selection, not
// the text pane, which may hold the message of a search without hits.
int32_t TDlg_BorlexHelp::ShownHelpID() const
{
    const QTreeWidgetItem* node = FHelpTV->currentItem();
    return node ? node->data(0, Qt::UserRole).toInt() : -1;
}

// The tree reports only a real change of its current node. Choosing the node that is already
// current therefore calls HelpTVChange directly; otherwise a full text hit in the topic on view
// would not get its marks.
void TDlg_BorlexHelp::SelectNode(QTreeWidgetItem* node)
{
    if (FHelpTV->currentItem() == node)
        HelpTVChange(node);
    else
        FHelpTV->setCurrentItem(node);
    FHelpTV->scrollToItem(node);
}

// Starts from a collapsed tree and opens only the path to the topic. An id unknown to the helper
// falls back to the first top-level node. A topic that is known but has no node, being hidden,
// selects nothing, and the text stays empty.
void TDlg_BorlexHelp::ShowHelp(int32_t helpClassId)
{
    FLMDRE->clear();
    FHelpTV->collapseAll();
    TW_BorlexHelper* helper = Helper();
    if (!helper)
        return;
    const TW_BorlexHelp* topic = helper->HelpRoot().FindHelpClassByID(helpClassId);
    QTreeWidgetItem* node = topic ? FNodes.value(topic->HelpClassID) : FHelpTV->topLevelItem(0);
    if (node) {
        // Begins at the node itself, so its own subtopics are opened to view as well as its
        // ancestors.
        for (QTreeWidgetItem* up = node; up; up = up->parent())
            up->setExpanded(true);
        FAddToHistory = true;
        SelectNode(node);
    }
    FHelpTV->setFocus();
}

// An id without a node is ignored and leaves the display and FAddToHistory as they were. Pass true
// for a new visit, and false for a move within the history, which must not add an entry.
void TDlg_BorlexHelp::TryGoToHelpID(int32_t newHelpId, bool addHistory)
{
    QTreeWidgetItem* node = FNodes.value(newHelpId);
    if (!node)
        return;
    // Must precede SelectNode, since HelpTVChange reads the flag during that call and sets it
    // back.
    FAddToHistory = addHistory;
    SelectNode(node);
}

// Shows the node's topic, whether the user picked it in the tree or code selected it. The visit is
// recorded after picture and text, so a topic whose display throws leaves no entry.
void TDlg_BorlexHelp::HelpTVChange(QTreeWidgetItem* node)
{
    TW_BorlexHelp* topic = TopicOf(node);
    if (!topic)
        return;
    ShowPicture(IBorlexHelpPictures::Current().GetControlClassImage(*topic));
    ShowRTF(*topic);
    if (FAddToHistory)
        Helper()->HelpHistory().AddEntry(topic->HelpClassID, topic->HelpClassName());
    // A false flag holds for one display only; the next plain click in the tree is recorded again.
    FAddToHistory = true;
    // Comes after the history entry, so that the buttons and their hints match the new position.
    SetControlStatus();
}

void TDlg_BorlexHelp::ShowPicture(const QImage& picture)
{
    using namespace TDlg_BorlexHelpDetail;
    if (picture.isNull()) {
        FCtlClassPanel->hide();
        // The image and FHasFormImage are reset together, so that a later printout doesn't carry
        // the previous topic's picture.
        FFramedImage = QImage();
        FCtlClassImage->clear();
        FHasFormImage = false;
        return;
    }
    // Narrower than tall: at the left, the picture's width + 16 wide; else on top.
    if (picture.width() < picture.height()) {
        // A picture of 200 by 300 goes to the left in a panel 216 wide. One of 300 by 200 goes on
        // top in a panel 216 high, and so does a square one.
        FCtlClassPanelMode = 0;
        FCtlClassPanelSize = picture.width() + 4 * ImageFrame;
        FRightLayout->setDirection(QBoxLayout::LeftToRight);
        // The other arrangement fixes the panel's height, which sets both its minimum and its
        // maximum. Both must be released here, or the panel would keep the height of an earlier
        // picture; the other branch does the same for the width.
        FCtlClassPanel->setMinimumHeight(0);
        FCtlClassPanel->setMaximumHeight(QWIDGETSIZE_MAX);
        FCtlClassPanel->setFixedWidth(FCtlClassPanelSize);
    } else {
        FCtlClassPanelMode = 1;
        FCtlClassPanelSize = picture.height() + 4 * ImageFrame;
        FRightLayout->setDirection(QBoxLayout::TopToBottom);
        FCtlClassPanel->setMinimumWidth(0);
        FCtlClassPanel->setMaximumWidth(QWIDGETSIZE_MAX);
        FCtlClassPanel->setFixedHeight(FCtlClassPanelSize);
    }
    // The picture in a 4-pixel frame of the highlight colour.
    FFramedImage =
        QImage(picture.width() + 2 * ImageFrame, picture.height() + 2 * ImageFrame, QImage::Format_RGB32);
    FFramedImage.fill(palette().color(QPalette::Highlight));
    {
        // The inner block ends the painter before the image is turned into a pixmap.
        QPainter painter(&FFramedImage);
        painter.drawImage(ImageFrame, ImageFrame, picture);
    }
    FCtlClassImage->setPixmap(QPixmap::fromImage(FFramedImage));
    // The label is in no layout, so its size has to be set by hand for each picture.
    FCtlClassImage->setGeometry(ImageFrame, ImageFrame, FFramedImage.width(), FFramedImage.height());
    FCtlClassPanel->show();
    FHasFormImage = true;
}

// Loads the text, then turns jump marks into links, then marks the search hits, and ends at the
// top of the text. Needs a help object; HelpTVChange calls it only after TopicOf has found the
// topic through one.
void TDlg_BorlexHelp::ShowRTF(const TW_BorlexHelp& topic)
{
    TW_BorlexHelper* helper = Helper();
    QTextDocument* document = FLMDRE->document();
    helper->RTFGetDocument(topic, *document);
    // A malformed jump mark stays as it is written; the topic is shown all the same.
    try {
        helper->RTFReplaceBorlexHelpLinks(*document, false);
    } catch (const std::exception&) {
    }
    // Trimmed and without regard to case, as in SearchRTFStart, so that the marks fit the search
    // that found the topic.
    if (FShowFullTextResults)
        TW_BorlexHelper::RTFShowFullTextResults(*document, FEdSearchRTF->text().trimmed(),
                                                Qt::CaseInsensitive);
    FLMDRE->moveCursor(QTextCursor::Start);
}

// Brings the buttons in line with the history and the search text. It must run after each change
// of either; without a help object the history buttons are disabled.
void TDlg_BorlexHelp::SetControlStatus()
{
    TW_BorlexHelper* helper = Helper();
    QString hint;
    FTB_Prev->setEnabled(helper && helper->HelpHistory().CanGoPrev(hint));
    FTB_Prev->setToolTip(hint.isEmpty() ? LocalizedString(3335) : hint);
    // Cleared between the two questions, or the hint for going back could appear on the forward
    // button.
    hint.clear();
    FTB_Next->setEnabled(helper && helper->HelpHistory().CanGoNext(hint));
    FTB_Next->setToolTip(hint.isEmpty() ? LocalizedString(3336) : hint);
    FBTSearchRTFStart->setEnabled(!FEdSearchRTF->text().isEmpty());
    // A single visit offers nothing to go back to, and the menu leaves out the last visit anyway.
    FBTThemeHist->setEnabled(helper && helper->HelpHistory().Count() > 1);
}

// The jump is queued because it refills the document of the browser that is still reporting the
// click. An id that has no node ends quietly in TryGoToHelpID.
void TDlg_BorlexHelp::LinkClick(const QUrl& url)
{
    using namespace TDlg_BorlexHelpDetail;
    // The address as the text wrote it (a topic id, or anything else).
    const QString address = url.toString();
    bool number = false;
    // The whole address must be a number: "56" jumps to topic 56, while "56a" or a web address
    // brings up the message box.
    const int32_t id = address.toInt(&number);
    if (!number) {
        MessageBoxText(LocalizedStringFmt(TextBadLink, {address}), LocalizedString(TextBorlexHelp),
                       InformationBox);
        return;
    }
    // The jump happens after the click has been handled.
    QMetaObject::invokeMethod(
        this, [this, id] { ApplicationRunGuarded([&] { TryGoToHelpID(id, true); }); }, Qt::QueuedConnection);
}

void TDlg_BorlexHelp::PrevClick()
{
    TW_BorlexHelper* helper = Helper();
    const int32_t id = helper ? helper->HelpHistory().GoPrev() : -1;
    // -1 means that there is no earlier visit. The jump passes false, as stepping through the
    // history must not add to it.
    if (id != -1)
        TryGoToHelpID(id, false);
    // Needed even after a jump: if the id has no node, HelpTVChange hasn't run and the buttons
    // would still show the old state.
    SetControlStatus();
}

void TDlg_BorlexHelp::NextClick()
{
    TW_BorlexHelper* helper = Helper();
    FAddToHistory = false;
    const int32_t id = helper ? helper->HelpHistory().GoNext() : -1;
    if (id != -1)
        TryGoToHelpID(id, false);
    // HelpTVChange sets the flag back only when a topic is shown. Without this line a step that
    // leads to no node would keep the next visit out of the history.
    FAddToHistory = true;
    SetControlStatus();
}

void TDlg_BorlexHelp::MenuThemeHistPopup()
{
    FMenuThemeHist->clear();
    TW_BorlexHelper* helper = Helper();
    if (!helper)
        return;
    const auto& visits = helper->HelpHistory().LinearHistory();
    int number = 0;
    // Runs from the newest visit to the oldest and skips the last one. With visits 10, 20 and 30
    // the menu lists 20 as Hist0 and 10 as Hist1. With no visits nothing is skipped, since a step
    // past the end of an empty list isn't allowed.
    for (auto it = visits.rbegin() + (visits.empty() ? 0 : 1); it != visits.rend(); ++it) {
        QAction* action = FMenuThemeHist->addAction(it->HelpName);
        action->setObjectName(u"Hist%1"_s.arg(number++));
        action->setData(it->HelpID);
        // Copied, so that the menu entry doesn't refer to the history list, which may change
        // before the entry is chosen.
        const int32_t id = it->HelpID;
        connect(action, &QAction::triggered, this,
                [this, id] { ApplicationRunGuarded([&] { TryGoToHelpID(id, false); }); });
    }
}

// The helper picks the topics that fit the text; the pointers are used only during this call, as
// FillList keeps just their ids.
void TDlg_BorlexHelp::FillIndex(const QString& searchText)
{
    TW_BorlexHelper* helper = Helper();
    if (!helper)
        return;
    std::vector<TW_BorlexHelp*> topics;
    helper->HelpRoot().ListViewFill(searchText, topics);
    TDlg_BorlexHelpDetail::FillList(FLVIndex, topics);
}

void TDlg_BorlexHelp::SearchRTFStart()
{
    using namespace TDlg_BorlexHelpDetail;
    TW_BorlexHelper* helper = Helper();
    // A text of blanks counts as empty: nothing is searched and the earlier hits stay.
    const QString searchText = FEdSearchRTF->text().trimmed();
    if (!helper || searchText.isEmpty())
        return;
    std::vector<TW_BorlexHelp*> hits;
    // The search reads every visible topic's text into a document of its own: the shown text stays.
    FFullTextProg->setRange(0, 0);
    // A range of 0 to 0 makes the bar show activity of unknown length. Both ways out put it back
    // to rest; otherwise it would go on moving after a failed search.
    try {
        helper->ListViewSearchRTF(helper->HelpRoot(), searchText, Qt::CaseInsensitive, hits);
    } catch (...) {
        FFullTextProg->setRange(0, 1);
        FFullTextProg->setValue(0);
        throw;
    }
    FFullTextProg->setRange(0, 1);
    FFullTextProg->setValue(0);
    FillList(FLVRTF, hits);
    if (FLVRTF->count() == 0) {
        FCtlClassPanel->hide();
        FLMDRE->clear();
        // The message takes the place of the topic's text, one empty line down. The tree keeps its
        // current node.
        QTextCursor cursor(FLMDRE->document());
        cursor.insertBlock();
        cursor.insertText(LocalizedStringFmt(TextNoResults, {searchText}));
        return;
    }
    FLVRTF->setCurrentRow(0);
    if (isVisible())
        FLVRTF->setFocus();
    // Selecting the row from code doesn't count as a click, so the first hit has to be shown by a
    // call of its own.
    ShowHit(FLVRTF->item(0));
}

// Jumps to the hit's topic while FShowFullTextResults is set. ShowRTF reads the flag during the
// jump, and it is reset on both ways out, so topics opened later from the tree appear without
// marks.
void TDlg_BorlexHelp::ShowHit(QListWidgetItem* item)
{
    if (!item)
        return;
    // The hits are marked in this one display.
    FShowFullTextResults = true;
    const int32_t id = item->data(Qt::UserRole).toInt();
    QTreeWidgetItem* node = FNodes.value(id);
    try {
        if (node)
            TryGoToHelpID(id, true);
    } catch (...) {
        FShowFullTextResults = false;
        throw;
    }
    FShowFullTextResults = false;
}

// Fills the print document from top to bottom: caption, topic name, picture if there is one, and
// text. Whatever the print document held before is discarded; the shown document is only read.
void TDlg_BorlexHelp::FormatToPrint(const QTextDocument& shown, QTextDocument& print) const
{
    using namespace TDlg_BorlexHelpDetail;
    print.clear();
    print.setDefaultFont(shown.defaultFont());
    const TW_BorlexHelp* topic = TopicOf(FHelpTV->currentItem());
    QTextCursor cursor(&print);
    // The caption line first, then the topic's extended name and two empty lines.
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    QTextCharFormat caption;
    caption.setFont(QFont(u"Verdana"_s, 9));
    caption.setForeground(CaptionColour);
    cursor.setBlockFormat(centred);
    cursor.insertText(u"Borlex - "_s + LocalizedString(TextHelp), caption);
    cursor.insertBlock(centred, caption);
    cursor.insertText(topic ? topic->ExtendedHelpClassName() : QString(), caption);
    cursor.insertBlock(centred, caption);
    cursor.insertBlock(centred, caption);
    // The picture above the text, two empty lines between.
    if (FHasFormImage && !shown.isEmpty()) {
        const QUrl name(u"borlex-help-picture"_s);
        // The image format holds only a name, so the picture must be stored in this document under
        // the same name to be found when the pages are drawn.
        print.addResource(QTextDocument::ImageResource, name, FFramedImage);
        QTextImageFormat image;
        image.setName(name.toString());
        image.setWidth(FFramedImage.width());
        image.setHeight(FFramedImage.height());
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        cursor.insertImage(image);
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }
    // Plain formats again; without them the text would start in the centred, coloured style of the
    // caption.
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertFragment(QTextDocumentFragment(&shown));
}

void TDlg_BorlexHelp::PrintClick()
{
    const TW_BorlexHelp* topic = TopicOf(FHelpTV->currentItem());
    if (!topic)
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // 25 mm left and top, 20 mm right and bottom.
    printer.setPageMargins(QMarginsF(25, 25, 20, 20), QPageLayout::Millimeter);
    printer.setDocName(topic->HelpClassName());
    // The print form is a document of its own: the shown topic stays as it is.
    QTextDocument document;
    FormatToPrint(*FLMDRE->document(), document);
    // Makes the layout measure type at the printer's resolution, to match the page size in device
    // pixels below. At 1200 dots per inch a 9 point font is 150 pixels high; measured for a 96 dpi
    // screen it would be 12 and come out tiny on the page.
    document.documentLayout()->setPaintDevice(&printer);
    // Taken after the margins are set, as the rectangle leaves them out: a page 210 mm wide has
    // 165 mm for text.
    document.setPageSize(printer.pageRect(QPrinter::DevicePixel).size());
    // The printer's margins already give the white edge; the document's own would be added to
    // them.
    document.setDocumentMargin(0);
    document.print(&printer);
}

void TDlg_BorlexHelp::UpdateClick()
{
    using namespace TDlg_BorlexHelpDetail;
    TW_BorlexHelper* helper = Helper();
    if (!helper ||
        MessageDialogRes(TextUpdateQuestion, TextOnlineUpdate, {mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
        return;
    // The failure is held back, so that the topic is read again in either case before the error
    // goes on to the caller.
    std::exception_ptr failure;
    try {
        helper->UpdateHelp(UpdateServerURL());
    } catch (...) {
        failure = std::current_exception();
    }
    // The topic is read again from the new package, or as before after a failure, which is shown then.
    FAddToHistory = false;
    // The current node hasn't changed, so the tree would report nothing and the display must be
    // called directly. With the flag false this reload doesn't count as a visit; without a current
    // node nothing happens.
    HelpTVChange(FHelpTV->currentItem());
    if (failure)
        std::rethrow_exception(failure);
}

void TDlg_BorlexHelp::keyPressEvent(QKeyEvent* event)
{
    // Escape does the same as the close button: the window is hidden and stays in existence. Other
    // keys go to the base form.
    if (event->key() == Qt::Key_Escape) {
        hide();
        event->accept();
        return;
    }
    TBorlexDlgForm::keyPressEvent(event);
}
