/*
 * Lets the user pick a document or folder of the archive at one of four levels and hands its name
 * back as a picture macro. EditVarPictureADCDialog sets WorkDP and runs the dialog; the first show
 * event leads to Activate, which reads the element's database, object and project and checks the
 * stored level. A level change goes through LevelClicked to ShowDocuments, which loads ADCObjects
 * and builds tree items holding raw pointers into it, so the items must be gone before ADCObjects
 * is replaced or destroyed. Confirm stores the level in the data source, and the calling function
 * stores the macro after the dialog has closed.
 */
#include "graphics/documents/ui/dialogs/TDlgVarPictADC.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentsOfObject.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexPanel.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgVarPictADCDetail {

constexpr uint16_t TextCaption = 3166;
constexpr uint16_t TextLink = 2911;
constexpr uint16_t TextDatabase = 2324;
constexpr uint16_t TextProject = 2084;
constexpr uint16_t TextObject = 2385;
constexpr uint16_t TextMeasurementPoint = 6681;
constexpr uint16_t TextOK = 1651;
constexpr uint16_t TextCancel = 1652;
constexpr uint16_t TextHelp = 2684;
constexpr uint16_t TextLoadDocuments = 2860;
// Item data under this role is an unowned pointer to a node inside ADCObjects; the root item
// carries none, which is how it is told from folders and documents.
constexpr int RoleNode = Qt::UserRole;

// The owner nodes' pictures by level.
constexpr int32_t ImageDatabase = 25;
constexpr int32_t ImageProject = 99;
constexpr int32_t ImageObject = 97;
constexpr int32_t ImageMeasurementPoint = 98;

QIcon ClassIcon(int32_t image)
{
    const TBorlexImageList* images = PropImages();
    return images ? images->Icon(image) : QIcon();
}

// Answers null for a missing item and also for the root item, whose unset role yields an invalid
// QVariant that converts to a null pointer.
TWClass_DocumentStructureNode* NodeOf(const QTreeWidgetItem* item)
{
    return item ? static_cast<TWClass_DocumentStructureNode*>(item->data(0, RoleNode).value<void*>()) : nullptr;
}

} // namespace TDlgVarPictADCDetail

TDlgVarPictADC::TDlgVarPictADC(QWidget* parent) : TBorlexDlgForm(parent)
{
    using namespace TDlgVarPictADCDetail;
    setObjectName(u"TDlgVarPictADC"_s);
    setWindowTitle(LocalizedString(TextCaption));
    ADCObjects = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    auto* layout = new QVBoxLayout(this);
    FGBADC = new QGroupBox(LocalizedString(TextLink), this);
    FGBADC->setObjectName(u"GBADC"_s);
    auto* group = new QVBoxLayout(FGBADC);
    FPNSel = new TBorlexPanel(FGBADC);
    FPNSel->setObjectName(u"PNSel"_s);
    auto* levels = new QHBoxLayout(FPNSel);
    levels->setContentsMargins(0, 0, 0, 0);
    // The four buttons share FPNSel as parent, so Qt makes them mutually exclusive without a
    // button group. setChecked does not emit clicked, so Activate can preset a button without
    // loading documents.
    const auto radio = [this, levels](const QString& name, uint16_t text) {
        auto* made = new QRadioButton(LocalizedString(text), FPNSel);
        made->setObjectName(name);
        levels->addWidget(made);
        connect(made, &QRadioButton::clicked, this, [this] { ApplicationRunGuarded([this] { LevelClicked(); }); });
        return made;
    };
    FRBADCDB = radio(u"RBADCDB"_s, TextDatabase);
    FRBADCPrj = radio(u"RBADCPrj"_s, TextProject);
    FRBADCLoc = radio(u"RBADCLoc"_s, TextObject);
    FRBADCInv = radio(u"RBADCInv"_s, TextMeasurementPoint);
    group->addWidget(FPNSel);
    FADCTreeView = new QTreeWidget(FGBADC);
    FADCTreeView->setObjectName(u"ADCTreeView"_s);
    FADCTreeView->setColumnCount(1);
    FADCTreeView->setHeaderLabels({LocalizedString(TextLink)});
    FADCTreeView->setHeaderHidden(true);
    FADCTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FADCTreeView->setSelectionMode(QAbstractItemView::SingleSelection);
    FADCTreeView->setMinimumSize(320, 280);
    group->addWidget(FADCTreeView, 1);
    layout->addWidget(FGBADC, 1);
    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const QString& name, uint16_t text, QStyle::StandardPixmap icon) {
        auto* made = new TBorlexButton(this);
        made->setObjectName(name);
        made->setText(LocalizedString(text));
        // The ampersand marks the shortcut letter on the button but would show literally in a
        // tooltip, so "&Help" becomes "Help" there.
        made->setToolTip(LocalizedString(text).remove(u'&'));
        made->setIcon(style()->standardIcon(icon));
        buttons->addWidget(made);
        return made;
    };
    FButtonHelp = button(u"ButtonHelp"_s, TextHelp, QStyle::SP_DialogHelpButton);
    buttons->addStretch(1);
    FButtonOK = button(u"ButtonOK"_s, TextOK, QStyle::SP_DialogOkButton);
    FButtonCancel = button(u"ButtonCancel"_s, TextCancel, QStyle::SP_DialogCancelButton);
    FButtonOK->setDefault(true);
    // Stays off until the selection gives a macro; the selection signal connected below and
    // LevelClicked both recompute it.
    FButtonOK->setEnabled(false);
    layout->addLayout(buttons);
    connect(FButtonOK, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { Confirm(); }); });
    connect(FButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { CallHelp(); }); });
    connect(FADCTreeView, &QTreeWidget::itemSelectionChanged, this,
            [this] { FButtonOK->setEnabled(!SelectionMacro().isEmpty()); });
    connect(FADCTreeView, &QTreeWidget::itemDoubleClicked, this,
            [this] { ApplicationRunGuarded([this] { Confirm(); }); });
}

// ADCObjects is destroyed right after this body, the tree only later as a child widget, so the
// items are removed while their nodes still exist. Signals are blocked so that clearing does not
// run the selection handler during destruction.
TDlgVarPictADC::~TDlgVarPictADC()
{
    // The tree's items point into the documents.
    FADCTreeView->blockSignals(true);
    FADCTreeView->clear();
}

// Null when WorkDP is unset or its parent is not a TWClass_GraphicElementar, so callers test the
// result.
TWClass_GraphicElementar* TDlgVarPictADC::Element() const
{
    return WorkDP ? dynamic_cast<TWClass_GraphicElementar*>(WorkDP->GetParentGraphicElementar()) : nullptr;
}

// Qt sends this event at every show; FirstActivate keeps a later one from resetting the level and
// the selection.
void TDlgVarPictADC::showEvent(QShowEvent* event)
{
    TBorlexDlgForm::showEvent(event);
    if (FirstActivate)
        ApplicationRunGuarded([this] { Activate(); });
}

// Without WorkDP it returns before clearing FirstActivate, so a later show can still do the work.
// Without an element the database, object and project stay null, and the dialog falls back to the
// database level with an empty tree.
void TDlgVarPictADC::Activate()
{
    if (!FirstActivate || !WorkDP)
        return;
    FirstActivate = false;
    InActivate = true;
    if (const TWClass_GraphicElementar* element = Element()) {
        Database = element->DATA_Database();
        CurrentObject = element->DATA_GetObject();
        WorkINVID = element->DATA_GetMesPointINVID();
        const TWClass_ProjectList* projects = Database ? Database->ProjectList() : nullptr;
        WorkPrj = projects ? projects->FindProjectParams(element->DATA_ProjectID()) : nullptr;
    }
    // Levels that need an object are switched off and the stored level is lowered to one that
    // exists: a stored gpadcl_invid becomes gpadcl_project when the project is known and
    // gpadcl_database when it is not.
    if (!CurrentObject) {
        FRBADCInv->setEnabled(false);
        FRBADCLoc->setEnabled(false);
        if (!WorkPrj) {
            FRBADCPrj->setEnabled(false);
            WorkDP->SetPictureADCLink(gpadcl_database);
        } else if (WorkDP->PictureADCLink() != gpadcl_database) {
            // Without an object the finest level there is, is the project.
            WorkDP->SetPictureADCLink(gpadcl_project);
        }
    }
    switch (WorkDP->PictureADCLink()) {
    case gpadcl_database:
        FRBADCDB->setChecked(true);
        break;
    case gpadcl_project:
        FRBADCPrj->setChecked(true);
        break;
    case gpadcl_invid:
        FRBADCInv->setChecked(true);
        break;
    default:
        FRBADCLoc->setChecked(true);
        break;
    }
    // Must be reset before the call below, as LevelClicked returns at once while it is set. The
    // call is explicit because checking a button in code emits no click.
    InActivate = false;
    LevelClicked();
}

// The location level is the answer when none of the other three buttons is checked, matching the
// default case in Activate.
TGraphPictureADCLink TDlgVarPictADC::CheckedLevel() const
{
    if (FRBADCDB->isChecked())
        return gpadcl_database;
    if (FRBADCPrj->isChecked())
        return gpadcl_project;
    if (FRBADCInv->isChecked())
        return gpadcl_invid;
    return gpadcl_location;
}

// OK is recomputed here because ShowDocuments clears the tree with its signals blocked and may
// return without selecting anything, which would leave the button in the state of the previous
// level.
void TDlgVarPictADC::LevelClicked()
{
    if (InActivate)
        return;
    ShowDocuments(CheckedLevel());
    FButtonOK->setEnabled(!SelectionMacro().isEmpty());
}

// The database level gets a node even when its name is empty; the others give null when their
// project or loaded object is missing, and ShowDocuments then leaves the tree empty.
QTreeWidgetItem* TDlgVarPictADC::AddRootNode(TGraphPictureADCLink level)
{
    using namespace TDlgVarPictADCDetail;
    QString text;
    int32_t image = 0;
    TWClass_BorlexObject* object = CurrentObject ? CurrentObject->LoadedObject() : nullptr;
    switch (level) {
    case gpadcl_database:
        text = Element() ? Element()->DATA_DatabaseName() : QString();
        image = ImageDatabase;
        break;
    case gpadcl_project:
        if (!WorkPrj)
            return nullptr;
        text = WorkPrj->PrjName();
        image = ImageProject;
        break;
    case gpadcl_location:
        if (!object)
            return nullptr;
        text = object->GENDATA_GetLongName();
        image = ImageObject;
        break;
    case gpadcl_invid:
        if (!object)
            return nullptr;
        text = object->INVID_GetLongName(WorkINVID);
        image = ImageMeasurementPoint;
        break;
    }
    auto* root = new QTreeWidgetItem(FADCTreeView, {text});
    root->setIcon(0, ClassIcon(image));
    return root;
}

// Clears first and fills last, so an early return leaves an empty tree, no macro and OK disabled.
void TDlgVarPictADC::ShowDocuments(TGraphPictureADCLink level)
{
    using namespace TDlgVarPictADCDetail;
    {
        const QSignalBlocker blocker(FADCTreeView);
        FADCTreeView->clear();
    }
    // Frees the previous level's nodes, which is allowed only now that the items pointing at them
    // have been cleared.
    ADCObjects = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    const TWClass_GraphicElementar* element = Element();
    if (!Database || !element || !Database->WDODatabase() || !Database->WDODatabase()->HasADCTabs)
        return;
    // The object's own ID comes first; the project's ID stands in when there is no object or its
    // ID is empty.
    QString objectID = CurrentObject ? CurrentObject->ObjectINVID() : QString();
    if (objectID.isEmpty() && WorkPrj)
        objectID = WorkPrj->PrjID();
    QString prjID;
    QString invid;
    TWClass_GraphicElementar::DOCUMENTS_GetADCLinkInfo(level, objectID, WorkINVID, prjID, invid);
    ADCObjects->PRJID = prjID;
    ADCObjects->INVID = invid;
    // The level's number is used as an offset from AdcTet_Database, so the tree entry types have
    // to keep the same order and spacing as TGraphPictureADCLink. Inserting a value in just one of
    // the two enums would load the documents of a different level.
    ADCObjects->LinkType = TADC_TreeEntryType(AdcTet_Database + int(level));
    {
        TProgressActionScope progress(TextLoadDocuments, 2, false);
        ProgressAction_SetActionTxtInc(LocalizedString(TextLoadDocuments));
        Database->DOCUMENTS_ReadDocumentsOfObject(*ADCObjects);
    }
    QTreeWidgetItem* root = AddRootNode(level);
    if (!root)
        return;
    // The callback hands its new item back as an untyped handle, the same kind it receives as
    // parent; the root passed in is the starting parent. Each item keeps its node pointer for
    // SelectionMacro.
    ADCObjects->GenTree(
        [this](void* parent, const QString& text, int32_t image, TWClass_DocumentStructureNode* node) -> void* {
            auto* item = new QTreeWidgetItem(static_cast<QTreeWidgetItem*>(parent), {text});
            item->setIcon(0, ClassIcon(image));
            item->setData(0, RoleNode, QVariant::fromValue(static_cast<void*>(node)));
            return item;
        },
        root);
    FADCTreeView->expandAll();
    // The root has no node behind it, so OK stays disabled until the user moves to a document or
    // folder.
    FADCTreeView->setCurrentItem(root);
}

QString TDlgVarPictADC::SelectionMacro() const
{
    using namespace TDlgVarPictADCDetail;
    const QList<QTreeWidgetItem*> selected = FADCTreeView->selectedItems();
    const QTreeWidgetItem* item = selected.isEmpty() ? nullptr : selected.first();
    const TWClass_DocumentStructureNode* node = NodeOf(item);
    if (!node)
        return QString();
    if (node->IsDocument())
        return item->text(0);
    if (node->IsFolder())
        return node->FullFolderName();
    return QString();
}

// A double click arrives here even while OK is disabled, so the macro is tested again; on the root
// item nothing is confirmed and the dialog stays open.
void TDlgVarPictADC::Confirm()
{
    NewMacro = SelectionMacro();
    if (NewMacro.isEmpty() || !WorkDP)
        return;
    WorkDP->SetPictureADCLink(CheckedLevel());
    accept();
}

// The dialog is a child of the active window, yet the unique_ptr deletes it on return instead of
// leaving it to live as long as that window; Qt detaches a deleted child from its parent.
bool EditVarPictureADCDialog(TWClass_PictureDataSource& source, bool showLevels)
{
    TDlgVarPictADC* dialog = CreateBorlexForm<TDlgVarPictADC>(QApplication::activeWindow());
    const std::unique_ptr<TDlgVarPictADC> owner(dialog);
    // Has to be set before exec, since the show event reads it in Activate.
    dialog->WorkDP = &source;
    dialog->PNSel()->setVisible(showLevels);
    // Sized after the level panel is shown or hidden, because the centring below uses the final
    // size. With the parent's centre at (600, 450) and a 400 by 300 dialog, the corner lands at
    // (400, 300).
    dialog->adjustSize();
    if (QWidget* parent = dialog->parentWidget())
        dialog->move(parent->geometry().center() - QPoint(dialog->width() / 2, dialog->height() / 2));
    if (dialog->exec() != QDialog::Accepted)
        return false;
    source.SetPictureSourceMacro(dialog->NewMacro);
    return true;
}
