#include "graphicswindow/ui/thumbs/TDlg_Grf_SelectLayoutFromLayoutList.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"
#include "graphicswindow/quickview/TQVConfig.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVLayoutEntry.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/ui/thumbs/TQVLayoutTreeNodes.h"
#include "graphicswindow/ui/thumbs/TQV_ThumbView.h"
#include "graphicswindow/ui/thumbs/TWL_GraphicPaintBox.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexBevel.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;


// A layout of the dialog's tree as the quick-view configuration remembers it.
class TDlg_Grf_SelectLayoutFromLayoutList::TEntry : public IQVLayoutEntry
{
public:
    explicit TEntry(TWClass_QVLayout& layout) : Layout(layout) {}
    bool IsFolderLayout() const override { return false; }
    QString LayoutFileName() const override { return Layout.FileName; }
    QString ListFileName() const override { return Layout.ParentWLL() ? Layout.ParentWLL()->ClassFileName() : QString(); }
    QString DisplayName() const override { return Layout.GetUserClassName(); }
    TParentKind ParentKind() const override
    {
        if (!Layout.ParentFolder)
            return TParentKind::Plain;
        switch (Layout.ParentFolder->LayoutFolderType) {
        case qvlft_report:
            return TParentKind::Report;
        case qvlft_group:
            return TParentKind::Group;
        default:
            return TParentKind::Plain;
        }
    }
    QString ParentDisplayName() const override
    {
        return Layout.ParentFolder ? Layout.ParentFolder->GetUserClassName() : QString();
    }

    TWClass_QVLayout& Layout;
};

TDlg_Grf_SelectLayoutFromLayoutList::TDlg_Grf_SelectLayoutFromLayoutList(QWidget* parent) : TBorlexDlgForm(parent)
{
    setObjectName(u"TDlg_Grf_SelectLayoutFromLayoutList"_s);
    setWindowTitle(LocalizedString(1423));
    resize(928, 588);
    FQVLayouts = std::make_unique<TWClass_QVLayouts>();
    FQVConfig = TW_Borlex::CreateRoot<TWClass_QVLayoutsConfig>();
    auto* layout = new QVBoxLayout(this);
    FTopPanel = new TBorlexPanel(this);
    FTopPanel->setObjectName(u"TopPanel"_s);
    auto* topLayout = new QVBoxLayout(FTopPanel);
    FLBC = new TBorlexLabel(FTopPanel);
    FLBC->setObjectName(u"LBC"_s);
    topLayout->addWidget(FLBC);
    auto* bevel = new TBorlexBevel(FTopPanel);
    bevel->setObjectName(u"Bevel1"_s);
    bevel->setFixedHeight(2);
    topLayout->addWidget(bevel);
    layout->addWidget(FTopPanel);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(u"HorSplitter"_s);
    splitter->setChildrenCollapsible(false);
    FLeftPanel = new TBorlexPanel(splitter);
    FLeftPanel->setObjectName(u"LeftPanel"_s);
    FLeftPanel->setMinimumWidth(150);
    auto* leftLayout = new QVBoxLayout(FLeftPanel);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    FLLTV = new QTreeWidget(FLeftPanel);
    FLLTV->setObjectName(u"LLTV"_s);
    FLLTV->setFrameShape(QFrame::NoFrame);
    FLLTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FLLTV->setSelectionMode(QAbstractItemView::SingleSelection);
    FLLTV->setHeaderLabels({LocalizedString(1423)});
    FLLTV->header()->setVisible(false);
    leftLayout->addWidget(FLLTV);
    FQVThumbsBorder = new TBorlexPanel(splitter);
    FQVThumbsBorder->setObjectName(u"QVThumbsBorder"_s);
    auto* rightLayout = new QVBoxLayout(FQVThumbsBorder);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    FQVThumbView = new TQV_ThumbView(FQVThumbsBorder);
    FQVThumbView->SetThumbSize(240);
    FGraphicBox = new TWL_GraphicPaintBox(FQVThumbsBorder);
    FGraphicBox->setVisible(false);
    rightLayout->addWidget(FQVThumbView);
    rightLayout->addWidget(FGraphicBox);
    splitter->addWidget(FLeftPanel);
    splitter->addWidget(FQVThumbsBorder);
    splitter->setSizes({338, 928 - 338});
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);

    auto* buttons = new QHBoxLayout();
    FButtonOK = NewQVDialogButton(this, u"ButtonOK"_s, 1651, QStyle::SP_DialogOkButton);
    FButtonOK->setDefault(true);
    FButtonCancel = NewQVDialogButton(this, u"ButtonCancel"_s, 1652, QStyle::SP_DialogCancelButton);
    FButtonHelp = NewQVDialogButton(this, u"ButtonHelp"_s, 2684, QStyle::SP_DialogHelpButton);
    buttons->addStretch(1);
    buttons->addWidget(FButtonOK);
    buttons->addWidget(FButtonCancel);
    buttons->addWidget(FButtonHelp);
    layout->addLayout(buttons);

    connect(FButtonOK, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(FButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(FLLTV, &QTreeWidget::itemSelectionChanged, this, [this] { TreeSelectionChanged(); });
    connect(FQVThumbView, &QListWidget::itemSelectionChanged, this,
            [this] { FButtonOK->setEnabled(SelectedLayout() != nullptr); });
    connect(FLLTV, &QTreeWidget::itemDoubleClicked, this, [this] { Confirm(); });
    connect(FQVThumbView, &QListWidget::doubleClicked, this,
            [this](const QModelIndex& index) { ThumbDoubleClicked(index); });
    FGraphicBox->OnDblClick = [this] { Confirm(); };
    FQVThumbsBorder->installEventFilter(this);
    FButtonOK->setEnabled(false);
}

TDlg_Grf_SelectLayoutFromLayoutList::~TDlg_Grf_SelectLayoutFromLayoutList()
{
    // The thumbnails let go of the model's layouts before the model goes.
    FQVThumbView->ClearQVObject();
    FGraphicBox->SetBorlexGraphic(nullptr);
    FLLTV->clear();
    FEntries.clear();
}

void TDlg_Grf_SelectLayoutFromLayoutList::showEvent(QShowEvent* event)
{
    if (FFirstActivate)
        FirstActivation();
    TBorlexDlgForm::showEvent(event);
}

bool TDlg_Grf_SelectLayoutFromLayoutList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FQVThumbsBorder && event->type() == QEvent::Resize)
        FQVThumbView->ArangeItems();
    return TBorlexDlgForm::eventFilter(watched, event);
}

void TDlg_Grf_SelectLayoutFromLayoutList::AddFolderNode(QTreeWidgetItem* parent, TWClass_QVLayoutFolder& folder)
{
    AddQVLayoutFolderNode(*FLLTV, parent, folder,
                          [this](TWClass_QVLayout& layout) { FEntries.push_back(std::make_unique<TEntry>(layout)); });
}

void TDlg_Grf_SelectLayoutFromLayoutList::FirstActivation()
{
    FFirstActivate = false;
    if (!LayoutList)
        return;
    FLBC->SetCaption(LayoutList->GetUserClassName());
    FQVConfig->REGRestore(QVLConfigRegOption::CRG_SingleLL);
    TWClass_QVLayoutFolder* root = FQVLayouts->AddLayoutListFolder(*LayoutList);
    if (!root)
        return;
    FLLTV->clear();
    FEntries.clear();
    AddFolderNode(nullptr, *root);
    QTreeWidgetItem* rootNode = FLLTV->topLevelItem(0);
    rootNode->setExpanded(true);
    QTreeWidgetItem* select = rootNode;
    FQVConfig->ForgetLastLayoutObject();
    for (const auto& entry : FEntries) {
        if (FQVConfig->OfferTreeEntry(entry.get())) {
            if (QTreeWidgetItem* node = NodeOf(&entry->Layout))
                select = node;
            break;
        }
    }
    FLLTV->setCurrentItem(select);
    select->setSelected(true);
    FLLTV->scrollToItem(select);
    TreeSelectionChanged();
}

QTreeWidgetItem* TDlg_Grf_SelectLayoutFromLayoutList::NodeOf(const TWClass_QVLayout* layout) const
{
    return QVNodeOfLayout(*FLLTV, layout);
}

QTreeWidgetItem* TDlg_Grf_SelectLayoutFromLayoutList::NodeOf(const TWClass_QVLayoutFolder* folder) const
{
    return QVNodeOfFolder(*FLLTV, folder);
}

TWClass_QVLayout* TDlg_Grf_SelectLayoutFromLayoutList::SelectedLayout() const
{
    const QList<QTreeWidgetItem*> selected = FLLTV->selectedItems();
    if (TWClass_QVLayout* layout = selected.isEmpty() ? nullptr : QVLayoutOfNode(selected.first()))
        return layout;
    // A folder's thumbnails: the one clicked is the choice.
    if (FQVThumbView->isHidden())
        return nullptr;
    const QList<QListWidgetItem*> thumbs = FQVThumbView->selectedItems();
    return thumbs.isEmpty() ? nullptr : FQVThumbView->ObjectOf(thumbs.first()).Layout;
}

void TDlg_Grf_SelectLayoutFromLayoutList::TreeSelectionChanged()
{
    FButtonOK->setEnabled(false);
    const QList<QTreeWidgetItem*> selected = FLLTV->selectedItems();
    QTreeWidgetItem* node = selected.isEmpty() ? nullptr : selected.first();
    if (TWClass_QVLayout* layout = QVLayoutOfNode(node)) {
        FGraphicBox->SetBorlexGraphic(layout->PLLGraphic);
        FGraphicBox->setVisible(true);
        FQVThumbView->setVisible(false);
        FButtonOK->setEnabled(true);
    } else if (TWClass_QVLayoutFolder* folder = QVFolderOfNode(node)) {
        FQVThumbView->SetQVObject(folder);
        FQVThumbView->setVisible(true);
        FGraphicBox->setVisible(false);
        FButtonOK->setEnabled(SelectedLayout() != nullptr);
    } else {
        FQVThumbView->setVisible(false);
        FGraphicBox->setVisible(false);
    }
}

void TDlg_Grf_SelectLayoutFromLayoutList::ThumbDoubleClicked(const QModelIndex& index)
{
    const TQVThumbObject object = FQVThumbView->ObjectOf(FQVThumbView->item(index.row()));
    QTreeWidgetItem* node = object.Layout ? NodeOf(object.Layout) : NodeOf(object.Folder);
    if (!node)
        return;
    FLLTV->setCurrentItem(node);
    node->setSelected(true);
    if (object.Layout)
        Confirm();
}

bool TDlg_Grf_SelectLayoutFromLayoutList::Confirm()
{
    TWClass_QVLayout* layout = SelectedLayout();
    if (!layout || !LayoutList)
        return false;
    for (const auto& entry : FEntries) {
        if (&entry->Layout == layout) {
            FQVConfig->MerkeLastLayout(entry.get());
            break;
        }
    }
    FQVConfig->REGSave(QVLConfigRegOption::CRG_SingleLL);
    ActLListID = layout->PLLGraphic ? layout->PLLGraphic->LListID() : layout->LayoutListID;
    ReportIdx = -1;
    if (layout->ParentFolder && layout->ParentFolder->LayoutFolderType == qvlft_report)
        ReportIdx = static_cast<int32_t>(LayoutList->Reports()->GetReportIdxByName(layout->ParentFolder->FolderName));
    accept();
    return true;
}

bool TDlg_Grf_SelectLayoutFromLayoutList::SelectLayout(TWClass_LayoutList& list, int32_t& actLListID,
                                                       int32_t& reportIdx, const QPoint& screenPoint, QWidget* parent)
{
    auto* dialog = CreateBorlexForm<TDlg_Grf_SelectLayoutFromLayoutList>(parent ? parent : ActiveProgramForm());
    dialog->LayoutList = &list;
    dialog->ActLListID = actLListID;
    dialog->ReportIdx = reportIdx;
    dialog->MoveToPosition(screenPoint, ewpt_TopLeft);
    const bool ok = dialog->exec() == QDialog::Accepted;
    if (ok) {
        actLListID = dialog->ActLListID;
        reportIdx = dialog->ReportIdx;
    }
    delete dialog;
    return ok;
}
