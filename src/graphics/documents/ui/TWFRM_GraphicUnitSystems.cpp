/*
 * Edits a TWClass_GraphicUnitSystems through a drop-down for the default, a tick tree for the
 * offered GUIDs and two check boxes. SetPropertyClassObject notes the mode and the default to go
 * back to, then fills the drop-down and, outside the quick view, the tree; SetupEdits brings the
 * controls in line with the object. User changes go straight into the object through signal
 * handlers, which ignore signals raised while the frame fills its own controls. FIsQuickLayout and
 * FSaveUnitSystem link binding with RestoreQuickViewDefault, which takes back a quick-view choice
 * on hiding or rebinding.
 */
#include "graphics/documents/ui/TWFRM_GraphicUnitSystems.h"

#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicUnitSystems.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "schema/units/TW_UnitSystem.h"
#include "schema/units/TW_UnitSystems.h"
#include "schema/units/TW_UnitSystemsHolder.h"

#include <QHeaderView>
#include <QHideEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMGraphicUnitSystemsDetail {

constexpr uint16_t TextDefault = 5585;
constexpr uint16_t TextUnitSystem = 8621;
constexpr uint16_t TextFixed = 8684;
constexpr uint16_t TextUnitSystems = 8385;
constexpr uint16_t TextQuickSetting = 3623;
constexpr uint16_t TextUnknown = 2893;
// The drop-down ends at 22 + 22 = 44, so 50 leaves a margin of 6 below it; moving the drop-down in
// the constructor affects this height too.
constexpr int QuickLayoutHeight = 50;

constexpr uint16_t ChangeRedrawAll = 291;

// Null when there is no holder; FillDefaults then leaves the drop-down empty and BuildTree the
// tree.
const TWClass_UnitSystems* Registered()
{
    const TWClass_UnitSystemsHolder* holder = UnitSystemsHolder();
    return holder ? holder->UnitSystems() : nullptr;
}

} // namespace TWFRMGraphicUnitSystemsDetail

TWFRM_GraphicUnitSystems::TWFRM_GraphicUnitSystems(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMGraphicUnitSystemsDetail;
    SetDesignSize(300, 300);
    QWidget* panel = FindFramePanel();
    FLblDefault = new TBorlexLabel(panel);
    FLblDefault->setObjectName(u"lbl_Default"_s);
    FLblDefault->move(8, 6);
    FLblDefault->SetCaption(LocalizedString(TextDefault));
    FDdlDefault = new TBorlexCBDropDownList(panel);
    FDdlDefault->setObjectName(u"ddl_Default"_s);
    FDdlDefault->setGeometry(8, 22, 284, 22);
    SetControlIdent(FDdlDefault, TWClass_GraphicUnitSystems::PropDefaultUnitSystem);
    FCbxFixed = new TBorlexCheckBox(panel);
    FCbxFixed->setObjectName(u"cbx_Fixed"_s);
    FCbxFixed->AutoDimension(8, 52, 250, LocalizedString(TextFixed));
    SetControlIdent(FCbxFixed, TWClass_GraphicUnitSystems::PropUnitSystemFixed);
    FGrpSystems = new TBorlexGroupBox(panel);
    FGrpSystems->setObjectName(u"grp_Systems"_s);
    FGrpSystems->setGeometry(4, 76, 292, 190);
    auto* layout = new QVBoxLayout(FGrpSystems);
    FTree = new QTreeWidget(FGrpSystems);
    FTree->setObjectName(u"TreeSystems"_s);
    FTree->setColumnCount(1);
    FTree->setHeaderLabels({LocalizedString(TextUnitSystems)});
    FTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    FTree->setRootIsDecorated(false);
    layout->addWidget(FTree);
    FCbxAllowQuickConfig = new TBorlexCheckBox(panel);
    FCbxAllowQuickConfig->setObjectName(u"cbx_AllowQuickConfig"_s);
    FCbxAllowQuickConfig->AutoDimension(8, 272, 260, LocalizedString(TextQuickSetting));
    SetControlIdent(FCbxAllowQuickConfig, TWClass_GraphicUnitSystems::PropAllowQuickConfig);

    // Qt emits these signals for changes made by code as well as by the user, so each handler
    // tests InSetup() before it writes to the object.
    connect(FDdlDefault, &QComboBox::currentIndexChanged, this, [this](int index) { DefaultChosen(index); });
    connect(FCbxFixed, &QCheckBox::toggled, this, [this](bool checked) { FixedChanged(checked); });
    connect(FTree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { NodeChanged(item); });
    connect(FCbxAllowQuickConfig, &QCheckBox::toggled, this, [this](bool checked) {
        TWClass_GraphicUnitSystems* systems = Systems();
        if (!InSetup() && systems && !ShowDisabled())
            systems->SetAllowQuickConfig(checked);
    });
}

// The child widgets are destroyed after this class's part of the frame, so a tree signal raised
// during their destruction would otherwise run NodeChanged on a frame that is partly gone.
TWFRM_GraphicUnitSystems::~TWFRM_GraphicUnitSystems()
{
    // The object may be gone by now: the choice was handed back when the page was closed.
    QObject::disconnect(FTree, nullptr, this, nullptr);
}

void TWFRM_GraphicUnitSystems::hideEvent(QHideEvent* event)
{
    // The property box hides a page before it lets it go (a minimised window is no closing).
    if (!event->spontaneous())
        RestoreQuickViewDefault();
    TW3PropertyFrame::hideEvent(event);
}

void TWFRM_GraphicUnitSystems::RestoreQuickViewDefault()
{
    // Clearing the flag makes the restore run once per binding. Hiding and rebinding both call it,
    // and a second run would find the default already restored and turn
    // QVCDefaultUnitSystemChanged back to false.
    if (!FIsQuickLayout)
        return;
    FIsQuickLayout = false;
    TWClass_GraphicUnitSystems* systems = Systems();
    if (!systems)
        return;
    // Worked out before the saved GUID is put back, as the two would be equal afterwards. With A
    // saved and B chosen, the flag becomes true and the default returns to A.
    systems->QVCDefaultUnitSystemChanged = systems->DefaultUnitSystem() != FSaveUnitSystem;
    systems->SetDefaultUnitSystem(FSaveUnitSystem);
}

// Null when nothing is bound or the bound object is of another class, so callers test the result.
TWClass_GraphicUnitSystems* TWFRM_GraphicUnitSystems::Systems() const
{
    return dynamic_cast<TWClass_GraphicUnitSystems*>(FPropBorlex);
}

// The entry's data decides, not its text: the unknown entry holds an invalid QVariant. The index
// test covers -1, which QComboBox reports when it has no current entry.
bool TWFRM_GraphicUnitSystems::EntryIsUnitSystem(int index) const
{
    return index >= 0 && FDdlDefault->itemData(index).isValid();
}

// Callers ask EntryIsUnitSystem first, since the unknown entry also yields a string here, which
// could be taken for a GUID.
QString TWFRM_GraphicUnitSystems::EntryGUID(int index) const
{
    return FDdlDefault->itemData(index).toString();
}

void TWFRM_GraphicUnitSystems::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    using namespace TWFRMGraphicUnitSystemsDetail;
    // Binding another object ends the quick view's choice on the previous one.
    RestoreQuickViewDefault();
    // The restore has to come before this call: Systems() reads the bound object, so a later
    // restore would write the old object's default into the new one.
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    TWClass_GraphicUnitSystems* systems = Systems();
    const auto* graphic =
        object ? dynamic_cast<const TWClass_Graphic*>(object->GetParentClass(TWClass_Graphic::StaticClass())) : nullptr;
    // Set before FillDefaults, which reads the flag to decide what to offer. The default is saved
    // in the same step, before the user can choose another.
    FIsQuickLayout = graphic && graphic->IsQuickLayout();
    FSaveUnitSystem = systems ? systems->DefaultUnitSystem() : QString();
    FillDefaults();
    const bool quick = FIsQuickLayout;
    FLblDefault->SetCaption(LocalizedString(quick ? TextUnitSystem : TextDefault));
    FCbxFixed->setVisible(!quick);
    FGrpSystems->setVisible(!quick);
    FCbxAllowQuickConfig->setVisible(!quick);
    SetDesignSize(DesignWidth(), quick ? QuickLayoutHeight : 300);
    if (!quick)
        BuildTree();
}

void TWFRM_GraphicUnitSystems::FillDefaults()
{
    using namespace TWFRMGraphicUnitSystemsDetail;
    // clear() and the first addItem move the current index; without the guard DefaultChosen would
    // store the first entry as if the user had picked it.
    const TSetupGuard guard(this);
    FDdlDefault->clear();
    TWClass_GraphicUnitSystems* systems = Systems();
    const TWClass_UnitSystems* registered = Registered();
    if (!systems || !registered)
        return;
    const TWClass_StringList* offered = systems->UnitSystemGUIDs();
    for (qsizetype i = 0; i < registered->UnitSystemCount(); ++i) {
        const TWClass_UnitSystem* system = registered->UnitSystem(i);
        if (!system)
            continue;
        // In the quick view a fixed list limits the choice. With A, B and C registered and A and C
        // listed, the drop-down gets A and C; without the fixed setting it gets all three. The
        // normal page skips this test, so a default outside the list can be chosen there.
        if (FIsQuickLayout && systems->UnitSystemFixed() &&
            !(offered && offered->HasString(system->GetGUID(), true)))
            continue;
        FDdlDefault->addItem(system->CurrentName(), system->GetGUID());
    }
    // A default that no registered system has gets a placeholder in front, with invalid data so
    // that choosing it stores nothing. DefaultChosen removes it once a real system is picked.
    if (!FIsQuickLayout && !registered->FindUnitSystem(systems->DefaultUnitSystem()))
        FDdlDefault->insertItem(0, LocalizedString(TextUnknown), QVariant());
}

void TWFRM_GraphicUnitSystems::SetupEdits()
{
    TWClass_GraphicUnitSystems* systems = Systems();
    if (!systems)
        return;
    // Without a match the first entry is shown, which on the normal page is the unknown
    // placeholder inserted at 0. An empty drop-down gets -1.
    int selected = 0;
    for (int i = 0; i < FDdlDefault->count(); ++i)
        if (EntryIsUnitSystem(i) && EntryGUID(i).compare(systems->DefaultUnitSystem(), Qt::CaseInsensitive) == 0) {
            selected = i;
            break;
        }
    FDdlDefault->setCurrentIndex(FDdlDefault->count() > 0 ? selected : -1);
    FCbxFixed->setChecked(systems->UnitSystemFixed());
    FCbxAllowQuickConfig->setChecked(systems->AllowQuickConfig());
    FGrpSystems->setEnabled(systems->UnitSystemFixed() && !ShowDisabled());
}

void TWFRM_GraphicUnitSystems::BuildTree()
{
    using namespace TWFRMGraphicUnitSystemsDetail;
    // Nodes belong to the tree as soon as they are created, so setting their data and check state
    // emits itemChanged. The flag keeps NodeChanged from writing those ticks back into the list
    // being read.
    FInBuildTree = true;
    FTree->clear();
    TWClass_GraphicUnitSystems* systems = Systems();
    const TWClass_UnitSystems* registered = Registered();
    const TWClass_StringList* offered = systems ? systems->UnitSystemGUIDs() : nullptr;
    if (systems && registered) {
        for (qsizetype i = 0; i < registered->UnitSystemCount(); ++i) {
            const TWClass_UnitSystem* system = registered->UnitSystem(i);
            if (!system)
                continue;
            auto* node = new QTreeWidgetItem(FTree, {system->CurrentName()});
            node->setData(0, Qt::UserRole, QVariant(system->GetGUID()));
            node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
            node->setCheckState(0, offered && offered->HasString(system->GetGUID(), true) ? Qt::Checked : Qt::Unchecked);
            // The default of a fixed list is always offered.
            if (systems->UnitSystemFixed() &&
                system->GetGUID().compare(systems->DefaultUnitSystem(), Qt::CaseInsensitive) == 0)
                node->setFlags(node->flags() & ~Qt::ItemIsEnabled);
        }
        // Listed GUIDs without a registered system are shown too, ticked and disabled. With A and
        // X listed and A and B registered, the tree shows A ticked, B unticked and one unknown
        // node for X.
        for (qsizetype i = 0; offered && i < offered->Count(); ++i)
            if (!registered->FindUnitSystem(offered->GetString(i))) {
                auto* node = new QTreeWidgetItem(FTree, {LocalizedString(TextUnknown)});
                node->setFlags((node->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEnabled);
                node->setCheckState(0, Qt::Checked);
            }
    }
    FGrpSystems->setEnabled(systems && systems->UnitSystemFixed() && !ShowDisabled());
    FInBuildTree = false;
}

void TWFRM_GraphicUnitSystems::DefaultChosen(int index)
{
    using namespace TWFRMGraphicUnitSystemsDetail;
    TWClass_GraphicUnitSystems* systems = Systems();
    if (InSetup() || !systems || ShowDisabled() || !EntryIsUnitSystem(index))
        return;
    // Copied before entries are removed, because removal shifts the indexes: with unknown, A, B
    // and index 2 chosen, B ends up at index 1. The comparison below likewise has to precede
    // storing the new default.
    const QString guid = EntryGUID(index);
    const bool changed = guid.compare(systems->DefaultUnitSystem(), Qt::CaseInsensitive) != 0;
    systems->SetDefaultUnitSystem(guid);
    if (!FIsQuickLayout) {
        // Runs backwards so that a removal does not shift entries still to be visited. The guard
        // is needed because removing an entry before the current one changes the current index and
        // would call this method again.
        for (int i = FDdlDefault->count() - 1; i >= 0; --i)
            if (!EntryIsUnitSystem(i)) {
                const TSetupGuard guard(this);
                FDdlDefault->removeItem(i);
            }
        // The new default joins the fixed list before the tree is rebuilt; the rebuild locks its
        // node and unlocks that of the previous default.
        if (systems->UnitSystemFixed()) {
            if (TWClass_StringList* offered = systems->UnitSystemGUIDs(); offered && !offered->HasString(guid, true))
                offered->AddString(guid);
            BuildTree();
        }
    }
    // Choosing the same system again still tidies the drop-down and the list, but causes no
    // recalculation or change report.
    if (!changed)
        return;
    if (auto* graphic = dynamic_cast<TWClass_Graphic*>(systems->GetParentClass(TWClass_Graphic::StaticClass())))
        graphic->CalcAllDraw();
    PropertyChange(ChangeRedrawAll);
}

void TWFRM_GraphicUnitSystems::FixedChanged(bool checked)
{
    TWClass_GraphicUnitSystems* systems = Systems();
    if (InSetup() || !systems || ShowDisabled())
        return;
    systems->SetUnitSystemFixed(checked);
    if (TWClass_StringList* offered = systems->UnitSystemGUIDs()) {
        // Unticking empties the list, so earlier ticks do not come back. With A and B listed and A
        // the default, unticking leaves nothing and ticking again leaves just A.
        if (!checked)
            offered->FreeAll();
        else if (!offered->HasString(systems->DefaultUnitSystem(), true))
            offered->AddString(systems->DefaultUnitSystem());
    }
    BuildTree();
}

void TWFRM_GraphicUnitSystems::NodeChanged(QTreeWidgetItem* item)
{
    TWClass_GraphicUnitSystems* systems = Systems();
    // A listed GUID that no unit system has stays as it is: its node carries none.
    if (InSetup() || FInBuildTree || !systems || !item || !item->data(0, Qt::UserRole).isValid() || ShowDisabled())
        return;
    const QString guid = item->data(0, Qt::UserRole).toString();
    TWClass_StringList* offered = systems->UnitSystemGUIDs();
    if (!offered)
        return;
    // The test before adding avoids a duplicate, as itemChanged also fires for changes other than
    // the tick.
    if (item->checkState(0) == Qt::Checked) {
        if (!offered->HasString(guid, true))
            offered->AddString(guid);
    } else {
        offered->DeleteString(guid, true);
    }
}
