/*
 * Offers the map documents below a database node for opening. InitAfterShow reads the nodes into
 * FNodes and adds one list row for each in the same order, so a row number is an index into
 * FNodes. The execute button or a double click turns the current row into FChosen and accepts the
 * window; with exactly one node ExecuteWithoutShow sets FChosen instead. ExecuteModalOK then
 * selects that node and queues the command that shows it. InitAfterShow has to run before
 * ExecuteWithoutShow, which counts FNodes.
 */
#include "gis/ui/window/TMethVEZOChooseMap.h"

#include "commands/TW_MethodHandler.h"
#include "commands/TW_OpenMethods.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/window/IBorlexMapNode.h"
#include "gui/BorlexPictures.h"
#include "gui/TBorlexButton.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMethVEZOChooseMapDetail {

constexpr uint16_t TextCaption = 4933;
constexpr uint16_t TextTitle = 11584;
constexpr uint16_t TextExplanation = 11585;
constexpr uint16_t TextMapName = 11586;
constexpr uint16_t TextOpenMap = 11587;
constexpr uint16_t TextClose = 1659;
// The start-up request that starts a command on the selected node.
constexpr uint16_t StartMethodCode = 2;

} // namespace TMethVEZOChooseMapDetail

using namespace TMethVEZOChooseMapDetail;

// Builds the controls without their texts. CreateHintsAndTags sets these later and finds the two
// labels by the object names given here, without testing the result, so both places must be
// changed together.
TMethVEZOChooseMap::TMethVEZOChooseMap(QWidget* parent) : TBorlexMethodForm(parent)
{
    setObjectName(u"TMethVEZOChooseMap"_s);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    auto* image = new QLabel(this);
    image->setPixmap(BorlexListPicture(TBorlexPictureList::Methods, MI_MapInWindow, QSize(32, 32), false));
    top->addWidget(image, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout();
    auto* title = new QLabel(this);
    title->setObjectName(u"LBTitle"_s);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setUnderline(true);
    title->setFont(bold);
    auto* explanation = new QLabel(this);
    explanation->setObjectName(u"LBExplanation"_s);
    explanation->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(explanation);
    top->addLayout(texts, 1);
    layout->addLayout(top);

    FMapNames = new QTreeWidget(this);
    FMapNames->setObjectName(u"LV_MapNames"_s);
    FMapNames->setColumnCount(1);
    FMapNames->setRootIsDecorated(false);
    FMapNames->setSelectionBehavior(QAbstractItemView::SelectRows);
    FMapNames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FMapNames->header()->resizeSection(0, 410);
    layout->addWidget(FMapNames, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    FButtonExecute = new TBorlexButton(this);
    FButtonExecute->setObjectName(u"ButtonExecute"_s);
    FButtonExecute->setDefault(true);
    FButtonExecute->setIcon(BorlexListIcon(TBorlexPictureList::SmallGlyphs, 5));
    FButtonCancel = new TBorlexButton(this);
    FButtonCancel->setObjectName(u"ButtonCancel"_s);
    FButtonCancel->setIcon(BorlexListIcon(TBorlexPictureList::SmallGlyphs, 1));
    buttons->addWidget(FButtonExecute);
    buttons->addWidget(FButtonCancel);
    layout->addLayout(buttons);
    resize(460, 360);

    connect(FMapNames, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateExecute(); });
    // UpdateExecute runs first, so that the enabled state tested here belongs to the row just
    // clicked.
    connect(FMapNames, &QTreeWidget::itemDoubleClicked, this, [this] {
        ApplicationRunGuarded([this] {
            UpdateExecute();
            if (FButtonExecute->isEnabled())
                Execute();
        });
    });
    connect(FButtonExecute, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { Execute(); }); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
    UpdateExecute();
}

void TMethVEZOChooseMap::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(TextCaption));
    findChild<QLabel*>(u"LBTitle"_s)->setText(LocalizedString(TextTitle));
    findChild<QLabel*>(u"LBExplanation"_s)->setText(LocalizedString(TextExplanation));
    FMapNames->setHeaderLabels({LocalizedString(TextMapName)});
    FButtonExecute->setText(LocalizedString(TextOpenMap));
    FButtonExecute->setToolTip(LocalizedString(TextOpenMap));
    FButtonCancel->setText(LocalizedString(TextClose));
    // The ampersand marks a button's shortcut letter; a tool tip would show it as a character.
    FButtonCancel->setToolTip(LocalizedString(TextClose).remove(u'&'));
}

bool TMethVEZOChooseMap::AcceptWOMClass()
{
    return IBorlexMapNode::Read(WOMClass()).IsDatabase;
}

void TMethVEZOChooseMap::InitAfterShow()
{
    FMapNames->clear();
    FNodes = IBorlexMapNode::MapDocumentNodes(WOMClass());
    for (TWOM_Elementar* node : FNodes) {
        const TMapNodeInfo info = IBorlexMapNode::Read(node);
        // A node without a document still gets a row, with an empty text. Skipping it would shift
        // the later rows against FNodes, and Execute would pick the wrong map.
        FMapNames->addTopLevelItem(new QTreeWidgetItem({info.Document ? info.Document->ADC_NAME() : QString()}));
    }
    UpdateExecute();
}

bool TMethVEZOChooseMap::ExecuteWithoutShow()
{
    // No map at all gives false just as two or more do; then FChosen stays null until the user
    // picks a row.
    if (FNodes.size() != 1)
        return false;
    FChosen = FNodes.front();
    return true;
}

void TMethVEZOChooseMap::UpdateExecute()
{
    // The current item can outlast its selection (Ctrl and a click take only the selection away),
    // so both are asked.
    FButtonExecute->setEnabled(FMapNames->topLevelItemCount() > 0 && FMapNames->currentItem() &&
                               FMapNames->currentItem()->isSelected());
}

void TMethVEZOChooseMap::Execute()
{
    // Without a current item the index is -1, and the window stays open with nothing chosen.
    const int row = FMapNames->indexOfTopLevelItem(FMapNames->currentItem());
    if (row < 0 || row >= int(FNodes.size()))
        return;
    FChosen = FNodes[size_t(row)];
    accept();
}

void TMethVEZOChooseMap::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = false;
    if (!FChosen)
        return;
    IBorlexMapNode::SelectNode(FChosen);
    // The command runs on the selected node once this window has closed.
    const TMethodIdent command = BorlexMethods().FindMethodForm(CWT_VEZO) ? CWT_RebuildVEZO : CWT_VEZO;
    // With a map window open the switching command is queued, which lets that window save first;
    // otherwise the command that opens one.
    BorlexMethodHandler().StartupMethods().push_back({StartMethodCode, command});
}
