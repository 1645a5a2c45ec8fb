/*
 * Shows one scene's use by the objects of its section and edits two things per object: whether its
 * ID list holds the scene's ID, and the offset stored for that scene. SetupEdits rebuilds the list
 * box and FRows together, and the other methods find an object by its row number, so both must
 * keep the same order. Ticks go through ItemChanged, the two buttons through SetAll, and the
 * offset fields through StorePosition. Each of them does nothing during setup and reports a
 * property change only if something was altered.
 */
#include "sections/ui/TWFRM_SectionSceneObjects.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexListBox.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "sections/section/TSectionSceneKinds.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionObjectScenePosition.h"
#include "sections/section/TW_SectionObjectScenePositions.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionScene.h"
#include "sections/section/TW_SectionSceneObjects.h"
#include "sections/ui/SectionPageControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMSectionSceneObjectsDetail {

constexpr uint16_t HintUseAll = 1400;
constexpr uint16_t HintUseNone = 1401;
constexpr uint16_t TextRelativePosition = 2471;
constexpr uint16_t TextObjectsToDisplay = 3513;
// Millimetres on the page, kept in tenths.
constexpr int32_t Tenths = 10;
constexpr double MaxOffset = 100000;

// The kinds whose element can also be moved up or down.
bool TakesVerticalOffset(uint8_t kind)
{
    using namespace SectionSceneKinds;
    // For kinds outside this list ShowPosition leaves the Y field disabled, while X stays open to
    // edits.
    for (const uint8_t k : {KindVariableText, KindSymbol, KindSymbolLog, KindChart, KindReport, KindDistanceRuler})
        if (k == kind)
            return true;
    return false;
}

} // namespace TWFRMSectionSceneObjectsDetail

TWFRM_SectionSceneObjects::TWFRM_SectionSceneObjects(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMSectionSceneObjectsDetail;
    namespace C = SectionPageControls;
    SetDesignSize(320, 400);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* buttons = new QHBoxLayout();
    layout->addLayout(buttons);
    const auto button = [&](const QString& name, uint16_t hint, CPR_GlyphsImages1 glyph, bool shown) {
        auto* made = new TBorlexSpeedButton(panel);
        made->setObjectName(name);
        // The click runs long after this helper has returned, so shown is captured by value.
        made->BorlexSetup(0, 0, 0, 0, hint, glyph, [this, shown] { ApplicationRunGuarded([&] { SetAll(shown); }); });
        made->setToolTip(LocalizedString(hint));
        made->setAccessibleName(LocalizedString(hint));
        buttons->addWidget(made);
        return made;
    };
    FSBAdd = button(u"SB_Add"_s, HintUseAll, GlyphI_AddAll, true);
    FSBDelete = button(u"SB_Delete"_s, HintUseNone, GlyphI_Delete, false);
    buttons->addStretch(1);

    FObjects = new TBorlexListBox(panel);
    FObjects->setObjectName(u"CLBObjects"_s);
    FObjects->setAccessibleName(LocalizedString(TextObjectsToDisplay));
    layout->addWidget(FObjects, 1);
    // Qt sends itemChanged for changes made by code as well as by the user, so filling the list
    // also gets here; ItemChanged tells them apart by InSetup.
    connect(FObjects, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { ApplicationRunGuarded([&] { ItemChanged(item); }); });
    connect(FObjects, &QListWidget::currentRowChanged, this, [this](int) { ShowPosition(); });

    FPosition = C::Group(panel, layout, u"GBPosition"_s, LocalizedString(TextRelativePosition));
    auto* position = new QGridLayout(FPosition);
    FEdOX = C::UnitRow(FPosition, position, 0, u"EdOX"_s, u"X:"_s, u"mm"_s, -MaxOffset, MaxOffset, 0,
                       [this](double value) { StorePosition(true, value); });
    FEdOY = C::UnitRow(FPosition, position, 1, u"EdOY"_s, u"Y:"_s, u"mm"_s, -MaxOffset, MaxOffset, 0,
                       [this](double value) { StorePosition(false, value); });
}

// The page is attached to a child node of the scene, so the scene is found one level up.
TWClass_SectionScene* TWFRM_SectionSceneObjects::Scene() const
{
    return FPropBorlex ? dynamic_cast<TWClass_SectionScene*>(FPropBorlex->ParentBorlex()) : nullptr;
}

TWClass_Section* TWFRM_SectionSceneObjects::Section() const
{
    // The search starts at the parent and climbs as far as needed, so it does not depend on how
    // many levels lie between the node and its section.
    for (TW_Borlex* parent = FPropBorlex ? FPropBorlex->ParentBorlex() : nullptr; parent; parent = parent->ParentBorlex())
        if (auto* section = dynamic_cast<TWClass_Section*>(parent))
            return section;
    return nullptr;
}

TWClass_SectionObject* TWFRM_SectionSceneObjects::SelectedObject() const
{
    const int row = FObjects->currentRow();
    // The row is checked against FRows and not against the list box, because help mode shows rows
    // that have no object behind them.
    return row >= 0 && row < int(FRows.size()) ? FRows[size_t(row)] : nullptr;
}

void TWFRM_SectionSceneObjects::SetupEdits()
{
    const TWClass_SectionScene* scene = Scene();
    const TWClass_Section* section = Section();
    // Taken before the list is cleared, as the selection is lost with the rows. Further down the
    // pointer is only compared with the new rows, never followed, so it may belong to an object
    // that has gone.
    TWClass_SectionObject* selected = SelectedObject();
    FObjects->clear();
    FRows.clear();
    if (!scene || !section)
        return;
    for (qsizetype i = 0; i < section->SectionObjects()->Count(); ++i)
        if (TWClass_SectionObject* object = section->SectionObjects()->Object(i);
            object && object->CanUsedForConstruction())
            FRows.push_back(object);
    // In their order along the line; equal distances keep the order of the list.
    std::stable_sort(FRows.begin(), FRows.end(), [](const TWClass_SectionObject* a, const TWClass_SectionObject* b) {
        return a->StartDistance < b->StartDistance;
    });
    const bool edit = ShowEnabled();
    for (const TWClass_SectionObject* object : FRows) {
        auto* item = new QListWidgetItem(object->LongName(), FObjects);
        Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        // Without this flag the tick is still drawn but cannot be toggled, so a locked page goes
        // on showing which objects use the scene.
        if (edit)
            flags |= Qt::ItemIsUserCheckable;
        item->setFlags(flags);
        item->setCheckState(object->SceneIDs()->HasID(scene->ID()) ? Qt::Checked : Qt::Unchecked);
    }
    // The object may have moved to another row after sorting, so it is looked up by pointer. If it
    // is no longer listed, no row is selected.
    const auto again = std::find(FRows.begin(), FRows.end(), selected);
    if (again != FRows.end())
        FObjects->setCurrentRow(int(again - FRows.begin()));
    FSBAdd->setEnabled(edit && !FRows.empty());
    FSBDelete->setEnabled(edit && !FRows.empty());
    // Called directly because no row change is signalled when no selection is restored, and the
    // fields would keep the values of the previous object.
    ShowPosition();
}

void TWFRM_SectionSceneObjects::ShowPosition()
{
    using namespace TWFRMSectionSceneObjectsDetail;
    const TWClass_SectionScene* scene = Scene();
    const TWClass_SectionObject* object = SelectedObject();
    // Selecting a row gets here outside SetupEdits, so the method needs its own guard; otherwise
    // SetValue could come back through StorePosition as if the user had typed.
    const TSetupGuard guard(this);
    const bool edit = ShowEnabled() && scene && object;
    const QPoint offset = edit ? object->ScenePositions()->GetPosition(scene->ID()) : QPoint();
    // Whole millimetres.
    FEdOX->SetValue(offset.x() / Tenths);
    FEdOY->SetValue(offset.y() / Tenths);
    FEdOX->setEnabled(edit);
    // The scene is only asked for its kind when edit is true, which implies that it is not null.
    FEdOY->setEnabled(edit && TakesVerticalOffset(scene->SceneObjectType()));
}

void TWFRM_SectionSceneObjects::ItemChanged(QListWidgetItem* item)
{
    const TWClass_SectionScene* scene = Scene();
    const int row = FObjects->row(item);
    if (InSetup() || !scene || row < 0 || row >= int(FRows.size()))
        return;
    TWClass_IDList* ids = FRows[size_t(row)]->SceneIDs();
    // Stays false when the ID list already agrees with the tick, so no change is reported.
    // Unticking repeats DeleteID until it fails, which also clears an ID entered more than once.
    bool changed = false;
    if (item->checkState() == Qt::Checked)
        changed = ids->AddNotExistingID(scene->ID());
    else
        while (ids->DeleteID(scene->ID()))
            changed = true;
    if (changed)
        PropertyChange(ChangeSceneObjects);
}

void TWFRM_SectionSceneObjects::SetAll(bool shown)
{
    const TWClass_SectionScene* scene = Scene();
    if (InSetup() || !scene || !ShowEnabled())
        return;
    bool changed = false;
    for (TWClass_SectionObject* object : FRows) {
        // The call stands to the left of the || on purpose: the other way round, the first object
        // changed would stop the ID from being added to those after it.
        if (shown)
            changed = object->SceneIDs()->AddNotExistingID(scene->ID()) || changed;
        else
            while (object->SceneIDs()->DeleteID(scene->ID()))
                changed = true;
    }
    // Brings the ticks in line with the ID lists. It has to wait until the loop is done, because
    // SetupEdits clears and refills FRows.
    RunSetupEdits();
    if (changed)
        PropertyChange(ChangeSceneObjects);
}

void TWFRM_SectionSceneObjects::StorePosition(bool horizontal, double millimetres)
{
    using namespace TWFRMSectionSceneObjectsDetail;
    const TWClass_SectionScene* scene = Scene();
    TWClass_SectionObject* object = SelectedObject();
    if (InSetup() || !scene || !object)
        return;
    // Rounded to the nearest tenth. With the field's limit of 100000 mm the largest value is
    // 1000000, well within 32 bits.
    const auto stored = static_cast<int32_t>(std::lround(millimetres * Tenths));
    const QPoint now = object->ScenePositions()->GetPosition(scene->ID());
    // Suppose 127 is stored and the field shows 12. Leaving it untouched gives 120, which equals
    // 127 / 10 * 10, so the 127 stays; typing 13 gives 130 and is stored.
    const int32_t old = horizontal ? now.x() : now.y();
    // The field shows whole millimetres: leaving it as shown keeps a stored part of a millimetre.
    if (stored == old || stored == old / Tenths * Tenths)
        return;
    // The scene's position of the object is made when it is first written.
    TWClass_SectionObjectScenePosition* position = object->ScenePositions()->PositionNeed(scene->ID());
    if (horizontal)
        position->SetX(stored);
    else
        position->SetY(stored);
    PropertyChange(ChangeDimension);
}

void TWFRM_SectionSceneObjects::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FObjects->clear();
    // The example rows have no objects. With FRows empty, SelectedObject gives null and
    // ItemChanged returns early, so ticking an example alters no section.
    FRows.clear();
    for (const QString& name : {u"B 1"_s, u"B 2"_s, u"B 3"_s}) {
        auto* item = new QListWidgetItem(name, FObjects);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    FEdOX->SetValue(0);
    FEdOY->SetValue(0);
}
