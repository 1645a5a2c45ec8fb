/*
 * Builds the window for a site plan's objects and turns mouse, list and field input into calls on
 * FTool, the controller that holds the current plan. An edit goes to the controller first, and
 * then Changed reads the plan back into the controls and repaints the map, so the controls show
 * what the plan holds. List rows carry plain pointers to the plan's objects, so the list is
 * rebuilt after objects are added or removed. FInSetup keeps the handlers quiet while ShowParams
 * fills the controls. SetCurrentSitePlan must come before the map and the fields do anything, and
 * StoreState lets the plan go again.
 */
#include "sections/ui/TTool_SitePlan_Objects.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphicswindow/hooks/IBorlexQVNode.h"
#include "gui/TBorlexSpeedButton.h"
#include "sections/siteplan/TW_SitePlan.h"
#include "sections/siteplan/TW_SitePlanObject.h"
#include "sections/siteplan/TW_SitePlanObjects.h"
#include "sections/siteplan/TW_SitePlanParams.h"
#include "sections/ui/TSectionMapBox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace TTool_SitePlan_ObjectsDetail {

// Empty border left and above the map. Painting shifts by margin minus scroll and mouse handling
// by scroll minus margin, so both must use this value: with scroll 100, map x 130 is drawn at 20 -
// 100 + 130 = 50, and a press at 50 gives 50 + 100 - 20 = 130.
constexpr int PlanMapMargin = 20;
constexpr int PlanHitDistance = 3;

} // namespace TTool_SitePlan_ObjectsDetail

using namespace TTool_SitePlan_ObjectsDetail;

// Creates the controls and wires them up while no plan is set yet. Captions stay empty until
// LanguageChanged fills them near the end, so a new label must be created before that call.
TTool_SitePlan_Objects::TTool_SitePlan_Objects(QWidget* owner, TPost post)
    : TSectionToolWindow(owner, std::move(post), QSize(800, 700))
{
    setObjectName(u"Tool_SitePlan_Objects"_s);
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    layout->addLayout(tools);
    // FMapTool decides what the mouse does on the map: 0 selects, 1 and 2 zoom with opposite
    // directions, 3 pans.
    MapButtons(tools, u"ST1"_s, [this](int tool) { FMapTool = tool; }, [this] { ResetView(); });
    tools->addStretch(1);
    ToolButton(tools, u"BTScales"_s, 0, 1120, GlyphI_Scales, [this] { ChangeTool(1); })
        ->setToolTip(LocalizedString(1120) + u" / "_s + LocalizedString(1256));
    ToolButton(tools, u"BTScenes"_s, 0, 3654, GlyphI_Scenes, [this] { ChangeTool(2); });

    const TToolBody frame = BuildBody(layout, u"ST1LBCaption"_s, u"C2"_s);
    FCaption1 = frame.Caption1;
    FCaption2 = frame.Caption2;
    FMap = frame.Map;
    QVBoxLayout* side = frame.Side;
    FList = new QListWidget(this);
    FList->setObjectName(u"ST1LBLocs"_s);
    FList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FList->setMinimumWidth(260);
    side->addWidget(FList, 1);
    // The pointers are copied out of the rows before the removal, and the list is rebuilt straight
    // after it, so that no row keeps pointing to an object that has been removed.
    FRemove = TextButton(side, u"ST1BTDelete"_s, 1324, GlyphI_Delete, [this] {
        std::vector<TWClass_SitePlanObject*> selected;
        for (QListWidgetItem* item : FList->selectedItems())
            selected.push_back(static_cast<TWClass_SitePlanObject*>(item->data(Qt::UserRole).value<void*>()));
        ApplicationRunGuarded([&] { FTool.RemoveObjects(selected); });
        RefreshObjectList();
        Changed();
    });
    auto* info = new QGridLayout;
    side->addLayout(info);
    FInfoX = new QLabel(this);
    FInfoX->setObjectName(u"ST1LBX"_s);
    FInfoY = new QLabel(this);
    FInfoY->setObjectName(u"ST1LBY"_s);
    info->addWidget(new QLabel(u"X:"_s, this), 0, 0);
    info->addWidget(FInfoX, 0, 1);
    info->addWidget(new QLabel(u"Y:"_s, this), 1, 0);
    info->addWidget(FInfoY, 1, 1);

    FSouthern = new QCheckBox(this);
    FSouthern->setObjectName(u"ST1_CBSued"_s);
    side->addWidget(FSouthern);
    // toggled also fires when ShowParams calls setChecked, so the FInSetup test keeps a mere
    // display from being written back to the plan.
    connect(FSouthern, &QCheckBox::toggled, this, [this](bool checked) {
        if (FInSetup)
            return;
        ApplicationRunGuarded([&] { FTool.SetSouthernHemisphere(checked); });
        Changed();
    });
    FMeridianCaption = new QLabel(this);
    side->addWidget(FMeridianCaption);
    auto* meridians = new QHBoxLayout;
    side->addLayout(meridians);
    // The group keeps these five buttons exclusive among themselves. Radio buttons with the same
    // parent exclude each other by default, so without it a click here would also clear FUser or
    // FAuto.
    FMeridian = new QButtonGroup(this);
    // The first button has no fixed text and gets a localized one in LanguageChanged. The position
    // in this array is also the button's id, the index given to ChooseMeridian and the one
    // MeridianIndex returns.
    const char16_t* meridianTexts[] = {nullptr, u"6°", u"9°", u"12°", u"15°"};
    for (int i = 0; i < 5; ++i) {
        FMeridianButtons[i] = new QRadioButton(meridianTexts[i] ? QString::fromUtf16(meridianTexts[i]) : QString(), this);
        FMeridianButtons[i]->setObjectName(u"ST1RGMeridian"_s + QString::number(i));
        FMeridian->addButton(FMeridianButtons[i], i);
        meridians->addWidget(FMeridianButtons[i]);
    }
    // Rebuilding the list drops its selection, so it is done only when the controller reports a
    // real change. Clicking the meridian already chosen should therefore leave the selection to
    // that answer.
    connect(FMeridian, &QButtonGroup::idClicked, this, [this](int index) {
        if (FInSetup)
            return;
        bool changed = false;
        ApplicationRunGuarded([&] { changed = FTool.ChooseMeridian(index); });
        if (changed) {
            RefreshObjectList();
            Changed();
        }
    });
    FFactorCaption = new QLabel(this);
    FFactorCaption->setWordWrap(true);
    side->addWidget(FFactorCaption);
    // The lower bound is just above zero, so zero and negative factors are refused by
    // FieldCommitted.
    FFactor = NumberField(u"EDCFact"_s, TField::CoordFactor, 1e-8, 1e7);
    side->addWidget(FFactor);
    FLimitsCaption = new QLabel(this);
    side->addWidget(FLimitsCaption);
    auto* frameKind = new QHBoxLayout;
    side->addLayout(frameKind);
    FUser = new QRadioButton(this);
    FUser->setObjectName(u"RBUser"_s);
    FAuto = new QRadioButton(this);
    FAuto->setObjectName(u"RBAuto"_s);
    frameKind->addWidget(FUser);
    frameKind->addWidget(FAuto);
    // One connection serves both buttons: FUser and FAuto exclude each other, so choosing FUser
    // unchecks FAuto and arrives here as false.
    connect(FAuto, &QRadioButton::toggled, this, [this](bool checked) {
        if (FInSetup)
            return;
        ApplicationRunGuarded([&] { FTool.SetAutoFrame(checked); });
        Changed();
    });
    auto* limits = new QGridLayout;
    side->addLayout(limits);
    // The order min X, min Y, max X, max Y is shared with the limits array in ShowParams and the
    // captions in LanguageChanged. Change it in all three places or values end up beside the wrong
    // caption.
    const struct
    {
        const char16_t* Name;
        TField Field;
    } limitFields[] = {{u"REX1", TField::MinX}, {u"REY1", TField::MinY}, {u"REX2", TField::MaxX}, {u"REY2", TField::MaxY}};
    for (int i = 0; i < 4; ++i) {
        FLimitCaptions[i] = new QLabel(this);
        FLimits[i] = NumberField(QString::fromUtf16(limitFields[i].Name), limitFields[i].Field, -1e12, 1e12);
        limits->addWidget(FLimitCaptions[i], i, 0);
        limits->addWidget(FLimits[i], i, 1);
    }
    FSetMax = TextButton(side, u"BTSetMax"_s, 1451, GlyphI_ZoomPage, [this] {
        ApplicationRunGuarded([this] { FTool.SetToMaximum(); });
        Changed();
    });
    FRound = new QCheckBox(this);
    FRound->setObjectName(u"CBR"_s);
    side->addWidget(FRound);
    connect(FRound, &QCheckBox::clicked, this, [this](bool checked) {
        if (FInSetup)
            return;
        ApplicationRunGuarded([&] { FTool.SetRoundMapLimits(checked); });
        Changed();
    });
    FRoundStep = NumberField(u"EDR"_s, TField::RoundStep, 0, 1e8);
    side->addWidget(FRoundStep);

    // The background is cleared before the test for objects, so a plan without objects shows an
    // empty map and not the remains of the last painting.
    FMap->OnPaint = [this](QPainter& painter, const QSize& size) {
        TWClass_SitePlan* plan = FTool.CurrentSitePlan();
        if (!plan)
            return;
        const QRect map(QPoint(0, 0), size);
        plan->ClearMap(painter, map);
        const TWClass_SitePlanObjects* objects = plan->SitePlanObjects();
        if (objects->Count() == 0)
            return;
        const int vx = PlanMapMargin - FMap->HorizontalPosition();
        const int vy = PlanMapMargin - FMap->VerticalPosition();
        plan->DrawMapFrame(painter, vx, vy, map);
        // One flag per object in the plan's own order, as DrawMapObjects receives them. Rows are
        // matched by pointer because the list's order comes from ListedObjects and need not be the
        // plan's.
        std::vector<bool> selected(size_t(objects->Count()), false);
        for (QListWidgetItem* item : FList->selectedItems())
            for (qsizetype i = 0; i < objects->Count(); ++i)
                if (objects->Object(i) == item->data(Qt::UserRole).value<void*>())
                    selected[size_t(i)] = true;
        plan->DrawMapObjects(painter, vx, vy, map, selected);
    };
    FMap->OnPress = [this](const QPoint& position) {
        TWClass_SitePlan* plan = FTool.CurrentSitePlan();
        if (!plan)
            return;
        FButtonDown = true;
        FPressPosition = position;
        // From widget position to map position, the inverse of the shift used for painting.
        const QPoint m(position.x() + FMap->HorizontalPosition() - PlanMapMargin,
                       position.y() + FMap->VerticalPosition() - PlanMapMargin);
        if (FMapTool == 1 || FMapTool == 2) {
            // Zooming works on the pressed map point and takes the scroll position along, with the
            // same limit of 32000 that bounds panning.
            int32_t x = FMap->HorizontalPosition();
            int32_t y = FMap->VerticalPosition();
            plan->MapZoom(FMapTool == 1, m, x, 32000, y, 32000);
            FMap->SetScroll(x, y);
        } else if (FMapTool == 3) {
            FPanStart = {FMap->HorizontalPosition(), FMap->VerticalPosition()};
        } else {
            // A click adds the object near the point to the selection and leaves the other rows as
            // they are; a miss changes nothing. If the press grows into a band without Shift,
            // SelectInBand replaces this selection on release.
            qsizetype index = -1;
            if (const TWClass_SitePlanObject* object = plan->SitePlanObjects()->FirstInRect(m, PlanHitDistance, index))
                for (int i = 0; i < FList->count(); ++i)
                    if (FList->item(i)->data(Qt::UserRole).value<void*>() == object)
                        FList->item(i)->setSelected(true);
        }
    };
    FMap->OnMove = [this](const QPoint& position) {
        if (!FButtonDown)
            return;
        // Panning is measured from the press and not from the last move, so clamping at an edge
        // leaves no drift. With start scroll 100 and a press at 50, moving to 30 gives 100 + 50 -
        // 30 = 120: the map follows the pointer.
        if (FMapTool == 3)
            FMap->SetScroll(std::clamp(FPanStart.x() + FPressPosition.x() - position.x(), 0, 32000),
                            std::clamp(FPanStart.y() + FPressPosition.y() - position.y(), 0, 32000));
        else if (FMapTool == 0)
            FMap->SetBand(QRect(FPressPosition, position));
    };
    FMap->OnRelease = [this](const QPoint& position) {
        // Read before FButtonDown is cleared. A release whose press was ignored for lack of a plan
        // therefore selects nothing.
        const bool band = FButtonDown && FMapTool == 0;
        FButtonDown = false;
        FMap->SetBand({});
        if (band)
            SelectInBand(FPressPosition, position, QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
        FMap->Repaint();
    };
    // Zooms around the pointer whichever map tool is chosen. The result is true only when a zoom
    // took place, and false without a plan or with the pointer off the map.
    FMap->OnWheel = [this](bool zoomIn, const QPoint& position) {
        TWClass_SitePlan* plan = FTool.CurrentSitePlan();
        if (!plan || !FMap->Map()->rect().contains(position))
            return false;
        int32_t x = FMap->HorizontalPosition();
        int32_t y = FMap->VerticalPosition();
        plan->MapZoom(zoomIn, QPoint(position.x() + x - PlanMapMargin, position.y() + y - PlanMapMargin), x, 32000, y,
                      32000);
        FMap->SetScroll(x, y);
        return true;
    };
    const auto dropNode = [this](const IBorlexQVNode& node) { AddNode(node); };
    AcceptNodeDrops(FMap->Map(), dropNode);
    // A list widget receives its drops on the viewport, so the handler goes there and not on FList
    // itself.
    AcceptNodeDrops(FList->viewport(), dropNode);
    connect(FList, &QListWidget::itemSelectionChanged, this, [this] {
        ShowObjectInfo();
        FRemove->setEnabled(!FList->selectedItems().isEmpty());
        FMap->Repaint();
    });
    LanguageChanged();
    FRemove->setEnabled(false);
}

// Works on the list rows, since the list's selection is what OnPaint highlights. Without add, rows
// outside the band are deselected, so a band over empty ground clears the selection.
void TTool_SitePlan_Objects::SelectInBand(const QPoint& press, const QPoint& release, bool add)
{
    TWClass_SitePlan* plan = FTool.CurrentSitePlan();
    if (!plan || TSectionMapBox::IsBandClick(press, release))
        return;
    // Brings the band into the coordinates of MapPapX and MapPapY. With scroll 100 the offset is
    // 80, so a band from 10 to 60 covers 90 to 140 and holds an object at 130.
    const QPoint offset(FMap->HorizontalPosition() - PlanMapMargin, FMap->VerticalPosition() - PlanMapMargin);
    // Otherwise each changed row would run the itemSelectionChanged handler and repaint the map.
    // The handler's three steps are done once at the end instead and must be kept in step with it.
    const QSignalBlocker quiet(FList);
    QListWidgetItem* first = nullptr;
    for (int i = 0; i < FList->count(); ++i) {
        QListWidgetItem* item = FList->item(i);
        const auto* object = static_cast<const TWClass_SitePlanObject*>(item->data(Qt::UserRole).value<void*>());
        const bool inside = object && TSectionMapBox::BandHolds(press + offset, release + offset,
                                                                QPoint(object->MapPapX, object->MapPapY));
        if (inside) {
            item->setSelected(true);
            if (!first)
                first = item;
        } else if (!add) {
            item->setSelected(false);
        }
    }
    if (first)
        FList->scrollToItem(first);
    ShowObjectInfo();
    FRemove->setEnabled(!FList->selectedItems().isEmpty());
    FMap->Repaint();
}

// Binds the field and its range into the handler, so the number fields share FieldCommitted.
// editingFinished comes on Enter or loss of focus, not on each key, so half-typed numbers are not
// judged.
QLineEdit* TTool_SitePlan_Objects::NumberField(const QString& name, TField field, double minimum, double maximum)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setMaxLength(20);
    connect(edit, &QLineEdit::editingFinished, this,
            [this, edit, field, minimum, maximum] { FieldCommitted(edit, field, minimum, maximum); });
    return edit;
}

// Both bounds are allowed values: a round step of 0 passes, while a coordinate factor of 0 is
// refused as it lies below 1e-8.
void TTool_SitePlan_Objects::FieldCommitted(QLineEdit* edit, TField field, double minimum, double maximum)
{
    if (FInSetup || !FTool.CurrentSitePlan())
        return;
    double value = 0;
    if (!Ext_TryStrToFloat(edit->text(), value) || value < minimum || value > maximum) {
        // Refused at the field: the old value stands.
        QApplication::beep();
        ShowParams();
        return;
    }
    // Changed then rewrites the text from the plan in its display format, so a limit typed as 4,5
    // comes back with three decimals.
    ApplicationRunGuarded([&] { FTool.SetFrameValue(field, value); });
    Changed();
}

void TTool_SitePlan_Objects::LanguageChanged()
{
    setWindowTitle(LocalizedString(2397) + u": "_s + LocalizedString(1408));
    FCaption1->setText(LocalizedString(1439));
    FCaption2->setText(LocalizedString(4289));
    FSouthern->setText(LocalizedString(1587));
    FMeridianCaption->setText(LocalizedString(1325));
    FMeridianButtons[0]->setText(LocalizedString(1326));
    FFactorCaption->setText(LocalizedString(3522));
    FLimitsCaption->setText(LocalizedString(1450));
    FUser->setText(LocalizedString(1219));
    FAuto->setText(LocalizedString(1038));
    FLimitCaptions[0]->setText(LocalizedString(5934) + u" X:"_s);
    FLimitCaptions[1]->setText(LocalizedString(5934) + u" Y:"_s);
    FLimitCaptions[2]->setText(LocalizedString(4082) + u" X:"_s);
    FLimitCaptions[3]->setText(LocalizedString(4082) + u" Y:"_s);
    FRound->setText(LocalizedString(1452));
}

// The controller gets the plan first, because the two calls at the end read from it. With null the
// scroll position and the field values stay as they were, since ShowParams returns early.
void TTool_SitePlan_Objects::SetCurrentSitePlan(TWClass_SitePlan* plan)
{
    FTool.SetCurrentSitePlan(plan);
    if (plan)
        FMap->SetScroll(plan->MapScrollX, plan->MapScrollY);
    ShowParams();
    RefreshObjectList();
}

// Does nothing without a current plan or when no post function was given.
void TTool_SitePlan_Objects::ChangeTool(int tool)
{
    if (FTool.CurrentSitePlan() && FPost)
        FPost(38, tool);
}

// Saves the scroll position that SetCurrentSitePlan restores. The plan is released last, as it is
// needed for the saving; from then on the handlers that ask for a plan return early.
void TTool_SitePlan_Objects::StoreState()
{
    TWClass_SitePlan* plan = FTool.CurrentSitePlan();
    if (!plan)
        return;
    plan->MapScrollX = FMap->HorizontalPosition();
    plan->MapScrollY = FMap->VerticalPosition();
    FTool.SetCurrentSitePlan(nullptr);
}

// The scale belongs to the plan and the scroll position to the map box, so both are reset; without
// a plan only the scroll is.
void TTool_SitePlan_Objects::ResetView()
{
    if (TWClass_SitePlan* plan = FTool.CurrentSitePlan())
        plan->MapScaleFactor = 1;
    FMap->SetScroll(0, 0);
}

void TTool_SitePlan_Objects::ShowParams()
{
    const TWClass_SitePlan* plan = FTool.CurrentSitePlan();
    if (!plan)
        return;
    // setChecked below emits toggled for FSouthern and FAuto. Without this flag their handlers
    // would write to the plan and call Changed, which leads back here. Any early return added
    // below must clear the flag first.
    FInSetup = true;
    const TWClass_SitePlanParams* params = plan->SitePlanParams();
    // The index is a position in FMeridianButtons; a negative one leaves the group as it is.
    const int meridian = FTool.MeridianIndex();
    if (meridian >= 0)
        FMeridianButtons[meridian]->setChecked(true);
    FSouthern->setChecked(params->SouthernHemisphere());
    FFactor->setText(Ext_FloatToStrGeneral(params->CoordFactor()));
    const double limits[] = {params->MinRP(), params->MinHP(), params->MaxRP(), params->MaxHP()};
    // The controller decides what can be edited: one state covers the four limits and the button
    // that sets them to the maximum, the other the rounding box and its step.
    const TSitePlanObjectsToolController::TControlStates states = FTool.ControlStates();
    for (int i = 0; i < 4; ++i) {
        FLimits[i]->setText(Ext_FloatToStrFixed(limits[i], 3));
        FLimits[i]->setEnabled(states.LimitsEnabled);
    }
    FSetMax->setEnabled(states.LimitsEnabled);
    (params->AutoFrame() ? FAuto : FUser)->setChecked(true);
    FRound->setChecked(params->RoundMapLimits());
    FRoundStep->setText(Ext_FloatToStrFixed(params->RoundStep(), 2));
    FRound->setEnabled(states.RoundingEnabled);
    FRoundStep->setEnabled(states.RoundingEnabled);
    FInSetup = false;
}

// Must run after each change to the plan's set of objects, since the rows hold plain pointers. The
// new rows are unselected, so the coordinates are shown for no object and removal is switched off.
void TTool_SitePlan_Objects::RefreshObjectList()
{
    FList->clear();
    for (TWClass_SitePlanObject* object : FTool.ListedObjects()) {
        auto* item = new QListWidgetItem(object->LongName(), FList);
        item->setData(Qt::UserRole, QVariant::fromValue<void*>(object));
    }
    ShowObjectInfo();
    FRemove->setEnabled(false);
    FMap->Repaint();
}

// Shows one object even when several are selected, the first that selectedItems returns. An empty
// selection is passed on as null, and the controller supplies the texts for that case too.
void TTool_SitePlan_Objects::ShowObjectInfo()
{
    const QList<QListWidgetItem*> selected = FList->selectedItems();
    const TSitePlanObjectsToolController::TObjectInfo info = FTool.ObjectInfo(
        selected.isEmpty() ? nullptr
                           : static_cast<const TWClass_SitePlanObject*>(selected.front()->data(Qt::UserRole).value<void*>()));
    FInfoX->setText(info.X);
    FInfoY->setText(info.Y);
}

// Leaves the list and its selection alone. Callers whose change affects the list call
// RefreshObjectList before this.
void TTool_SitePlan_Objects::Changed()
{
    ShowParams();
    ShowObjectInfo();
    FMap->Repaint();
}

// The node itself puts its objects into the plan and returns how many were added. The list is
// rebuilt only for a count above zero, so a drop that adds nothing keeps the selection.
bool TTool_SitePlan_Objects::AddNode(const IBorlexQVNode& node)
{
    TWClass_SitePlan* plan = FTool.CurrentSitePlan();
    if (!plan)
        return false;
    const int32_t added = node.AddObjectsTo(*plan);
    // The progress window has gone: the tool comes up over the other windows again.
    raise();
    if (added > 0) {
        RefreshObjectList();
        Changed();
    }
    return added > 0;
}
