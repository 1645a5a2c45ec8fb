/*
 * Shows the objects of a cross section on a map and in a list, and lets the user add, select and
 * remove them and choose how their coordinates are handled. The list holds the selection for the
 * whole window: clicks and bands on the map select list items, and the selection signal then
 * updates the object details, the remove button and the map. Each item carries a raw pointer to
 * its object, so the list has to be rebuilt after objects were removed. Changes to the section go
 * through FTool, while zoom and scroll are handled here with FHorizontal and FVertical.
 * SetCurrentSection loads a section into the controls, and StoreState saves the view and releases
 * it.
 */
#include "sections/ui/TTool_CrossSection_Objects.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TDlgSelectEPSGCode.h"
#include "graphicswindow/hooks/IBorlexQVNode.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/ui/TSectionMapBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TTool_CrossSection_ObjectsDetail {

// Added to the drawing offset, so at scroll position 0 the map content starts 20 pixels in from
// the left and top edges.
constexpr int ObjectsMapMargin = 20;
// Distance handed to FirstInRect when a click looks for an object.
constexpr int ObjectsHitDistance = 3;
constexpr uint16_t TextConfirmRemove = 4290;
constexpr uint16_t TextSectionCoordinateSystem = 10135;
constexpr int32_t HelpTopicObjectsTool = 7396;
constexpr uint16_t TextNoNumber = 6064;

} // namespace TTool_CrossSection_ObjectsDetail

using namespace TTool_CrossSection_ObjectsDetail;

// The handlers set here reach the section through FTool, and most of them return early when none
// is set. LanguageChanged runs at the end because it writes to nearly every control created before
// it.
TTool_CrossSection_Objects::TTool_CrossSection_Objects(QWidget* owner, TPost post)
    : TSectionToolWindow(owner, std::move(post), QSize(800, 600))
{
    setObjectName(u"Tool_CrossSection_Objects"_s);
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    layout->addLayout(tools);
    MapButtons(tools, u"ST1"_s, [this](int tool) {
        FMapTool = TSectionMapToolType(tool);
        // The cross marks the pointer here, since that is the tool that selects objects and draws
        // the band.
        FMap->Map()->setCursor(FMapTool == TSectionMapToolType::Zeiger ? Qt::CrossCursor : Qt::ArrowCursor);
    }, [this] { ResetView(); });
    tools->addStretch(1);
    ToolButton(tools, u"BTLine"_s, 0, 2776, GlyphI_DrawSectionLine, [this] { ChangeTool(2); });
    ToolButton(tools, u"BTScales"_s, 0, 3862, GlyphI_Scales, [this] { ChangeTool(3); })
        ->setToolTip(LocalizedString(3862) + u" / "_s + LocalizedString(1256));
    ToolButton(tools, u"BTScenes"_s, 0, 3652, GlyphI_Scenes, [this] { ChangeTool(4); });
    ToolButton(tools, u"BTHelp"_s, 0, 3005, GlyphI_Help, [] { ShowHelpTopic(HelpTopicObjectsTool); });

    const TToolBody frame = BuildBody(layout, u"ST1LBCaption"_s, u"C2"_s);
    FCaption1 = frame.Caption1;
    FCaption2 = frame.Caption2;
    FMap = frame.Map;
    QVBoxLayout* side = frame.Side;
    FListLabel = new QLabel(this);
    FListLabel->setObjectName(u"ST1LBListe"_s);
    side->addWidget(FListLabel);
    FList = new QListWidget(this);
    FList->setObjectName(u"ST1LBLocs"_s);
    FList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FList->setMinimumWidth(220);
    side->addWidget(FList, 1);
    FRemove = TextButton(side, u"ST1BTDelete"_s, 1324, GlyphI_Delete, [this] { RemoveSelected(); });
    auto* info = new QGridLayout;
    side->addLayout(info);
    const char16_t* names[] = {u"ST1LBX", u"ST1LBY", u"ST1LBH", u"ST1LBET"};
    for (int i = 0; i < 4; ++i) {
        FInfoCaption[i] = new QLabel(this);
        FInfo[i] = new QLabel(this);
        FInfo[i]->setObjectName(QString::fromUtf16(names[i]));
        info->addWidget(FInfoCaption[i], i, 0);
        info->addWidget(FInfo[i], i, 1);
    }
    FSouthern = new QCheckBox(this);
    FSouthern->setObjectName(u"ST1_CBSued"_s);
    side->addWidget(FSouthern);
    // toggled also fires when code sets the box, so FInSetup has to be checked before the value is
    // taken as a user's choice.
    connect(FSouthern, &QCheckBox::toggled, this, [this](bool checked) {
        if (FInSetup || !FTool.CurrentSection())
            return;
        ApplicationRunGuarded([&] { FTool.SetSouthernHemisphere(checked); });
        FMap->Repaint();
    });
    FCoordGroup = new QGroupBox(this);
    FCoordGroup->setObjectName(u"Group_CoordinateHandling"_s);
    auto* coordinates = new QVBoxLayout(FCoordGroup);
    FCoordMode = new QComboBox(FCoordGroup);
    FCoordMode->setObjectName(u"Cbx_CoordHandlingMethod"_s);
    coordinates->addWidget(FCoordMode);
    // activated is emitted for a choice by the user and not for setCurrentIndex, so filling the
    // combo box does not start a coordinate change.
    connect(FCoordMode, &QComboBox::activated, this, [this] { CoordinateHandlingChosen(); });
    FFactorCaption = new QLabel(FCoordGroup);
    FFactorCaption->setObjectName(u"LB_Faktor"_s);
    FFactorCaption->setWordWrap(true);
    coordinates->addWidget(FFactorCaption);
    FFactor = new TBorlexSpinEdit(FCoordGroup);
    FFactor->setObjectName(u"ST4REFaktor"_s);
    FFactor->SetSpinValueType(vtFloat);
    FFactor->SetFloatDecimals(6);
    FFactor->SetIncrement(1);
    coordinates->addWidget(FFactor);
    // Typing and stepping both end in FactorCommitted. One entry may be reported twice, which is
    // harmless because an unchanged factor is dropped there.
    connect(FFactor, &QAbstractSpinBox::editingFinished, this, [this] { FactorCommitted(); });
    FFactor->OnScaleValueChanged = [this] { FactorCommitted(); };
    FEPSGCaption = new QLabel(FCoordGroup);
    FEPSGCaption->setObjectName(u"LB_SectionCoordinateSystem"_s);
    coordinates->addWidget(FEPSGCaption);
    FEPSG = new TBorlexButtonEdit(FCoordGroup);
    FEPSG->setObjectName(u"BtnEdit_EPSG"_s);
    FEPSG->SetButtonGlyph(btglyph_3Dots);
    // The code can be changed through the button alone, so the text shown comes from the section
    // or from the selection dialog.
    FEPSG->setReadOnly(true);
    FEPSG->OnButtonClick = [this](QObject*) { ChooseEPSG(); };
    coordinates->addWidget(FEPSG);
    side->addWidget(FCoordGroup);

    // The map is cleared before the check for objects, so a section without any shows an empty map
    // and not remains of the previous one. Frame and objects share one offset: at scroll position
    // 120 it is 20 - 120 = -100.
    FMap->OnPaint = [this](QPainter& painter, const QSize& map) {
        TWClass_Section* section = FTool.CurrentSection();
        if (!section)
            return;
        section->ClearMap(painter, map);
        if (section->SectionObjects()->Count() == 0)
            return;
        const int vx = ObjectsMapMargin - FHorizontal.Position;
        const int vy = ObjectsMapMargin - FVertical.Position;
        section->DrawMapFrame(vx, vy, painter, map);
        // The selection is read from the list at each paint, so every change of it needs a repaint
        // to show on the map.
        const std::vector<TWClass_SectionObject*> selected = SelectedObjects();
        section->DrawMapObjects(vx, vy, painter, map, {selected.begin(), selected.end()});
    };
    // FButtonDown is set only when there is a section; moves and releases rely on it to know that
    // a press came first.
    FMap->OnPress = [this](const QPoint& position) {
        TWClass_Section* section = FTool.CurrentSection();
        if (!section)
            return;
        FButtonDown = true;
        FPressPosition = position;
        // Zooming and hit testing work in map coordinates, which include the scroll position,
        // while panning uses the raw window position.
        const QPoint m = TWClass_Section::ClientMousePosToMap(position, FHorizontal, FVertical);
        switch (FMapTool) {
        case TSectionMapToolType::ZoomIn:
        case TSectionMapToolType::ZoomOut:
            section->MapZoom(FMapTool, m, FHorizontal, FVertical);
            FMap->SetScroll(FHorizontal.Position, FVertical.Position);
            break;
        case TSectionMapToolType::Pan:
            // Panning is measured from the scroll position at the press and not from move to move,
            // so no rounding or clamping error adds up.
            FPanStart = {FHorizontal.Position, FVertical.Position};
            break;
        default:
            // A click only adds to the selection: the hit object is selected and no other item is
            // cleared. Finding the item means comparing the object pointers stored in the list.
            if (TWClass_SectionObject* object = section->SectionObjects()->FirstInRect(m, ObjectsHitDistance)) {
                for (int i = 0; i < FList->count(); ++i)
                    if (FList->item(i)->data(Qt::UserRole).value<void*>() == object)
                        FList->item(i)->setSelected(true);
            }
            break;
        }
    };
    FMap->OnMove = [this](const QPoint& position) {
        if (!FButtonDown)
            return;
        if (FMapTool == TSectionMapToolType::Pan) {
            // The map follows the mouse: with a start of 100, a press at x 300 and the mouse now
            // at 250 the position becomes 100 + 300 - 250 = 150. Dragging beyond the range stops
            // at 0 or 32000.
            FHorizontal.Position = std::clamp(FPanStart.x() + FPressPosition.x() - position.x(), 0, 32000);
            FVertical.Position = std::clamp(FPanStart.y() + FPressPosition.y() - position.y(), 0, 32000);
            FMap->SetScroll(FHorizontal.Position, FVertical.Position);
        } else if (FMapTool == TSectionMapToolType::Zeiger) {
            FMap->SetBand(QRect(FPressPosition, position));
        }
    };
    // With Shift held the band adds to the selection; without it objects outside the band are
    // deselected. The band is removed after every release, whichever tool is active.
    FMap->OnRelease = [this](const QPoint& position) {
        if (FButtonDown && FMapTool == TSectionMapToolType::Zeiger)
            SelectInBand(FPressPosition, position, QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
        FButtonDown = false;
        FMap->SetBand({});
        FMap->Repaint();
    };
    // Returning false reports the wheel as unused, when there is no section or the mouse is
    // outside the map. Otherwise the zoom is centred on the map point given by the mouse position.
    FMap->OnWheel = [this](bool zoomIn, const QPoint& position) {
        TWClass_Section* section = FTool.CurrentSection();
        if (!section || !FMap->Map()->rect().contains(position))
            return false;
        section->MapZoom(zoomIn ? TSectionMapToolType::ZoomIn : TSectionMapToolType::ZoomOut,
                         TWClass_Section::ClientMousePosToMap(position, FHorizontal, FVertical), FHorizontal,
                         FVertical);
        FMap->SetScroll(FHorizontal.Position, FVertical.Position);
        return true;
    };
    FMap->OnScroll = [this](int horizontal, int vertical) {
        FHorizontal.Position = horizontal;
        FVertical.Position = vertical;
    };
    // Map and list take the same drops, so a node may be let go over either of them.
    const auto dropNode = [this](const IBorlexQVNode& node) { AddNode(node); };
    AcceptNodeDrops(FMap->Map(), dropNode);
    AcceptNodeDrops(FList->viewport(), dropNode);
    // The one place where a selection change takes effect, whether it came from the list, a click
    // on the map or a band.
    connect(FList, &QListWidget::itemSelectionChanged, this, [this] {
        ShowObjectInfo();
        FRemove->setEnabled(!FList->selectedItems().isEmpty());
        FMap->Repaint();
    });
    LanguageChanged();
    FRemove->setEnabled(false);
}

void TTool_CrossSection_Objects::LanguageChanged()
{
    setWindowTitle(LocalizedString(2382) + u": "_s + LocalizedString(1408));
    FCaption1->setText(LocalizedString(1321));
    FCaption2->setText(LocalizedString(4289));
    FListLabel->setText(LocalizedString(1322) + u':');
    FInfoCaption[0]->setText(u"X:"_s);
    FInfoCaption[1]->setText(u"Y:"_s);
    FInfoCaption[2]->setText(LocalizedString(1327));
    FInfoCaption[3]->setText(LocalizedString(1328));
    FSouthern->setText(LocalizedString(1587));
    FCoordGroup->setTitle(LocalizedString(10133) + u':');
    FFactorCaption->setText(LocalizedString(3522));
    FEPSGCaption->setText(LocalizedString(TextSectionCoordinateSystem) + u':');
    FEPSG->SetButtonHint(LocalizedString(TextSectionCoordinateSystem));
    // Emptying and refilling the combo box would emit change signals and lose the chosen entry, so
    // signals are blocked and the index is put back. On the first call the index is -1, which
    // leaves nothing chosen.
    const QSignalBlocker quiet(FCoordMode);
    const int current = FCoordMode->currentIndex();
    FCoordMode->clear();
    // The mode is stored as the item's data, so that ShowSectionParams can find an entry by mode
    // and not by its place in the list.
    for (const auto& entry : TSectionObjectsToolController::CoordinateHandlingEntries)
        FCoordMode->addItem(LocalizedString(entry.Text), int(entry.Mode));
    FCoordMode->setCurrentIndex(current);
}

// Coordinates are transformed before CalcMap, so the map is worked out from the current ones. The
// scroll position is taken from the section after that, and the list is refreshed even when the
// section is null.
void TTool_CrossSection_Objects::SetCurrentSection(TWClass_Section* section)
{
    FTool.SetCurrentSection(section);
    if (section) {
        RestoreBounds(section->ToolScreenRect);
        ShowSectionParams();
        ApplicationRunGuarded([section] { section->TransformCoordinates(); });
        section->CalcMap();
        FHorizontal.Position = section->MapScrollX;
        FVertical.Position = section->MapScrollY;
        FMap->SetScroll(FHorizontal.Position, FVertical.Position);
    }
    RefreshObjectList();
}

// Posts the tool number under code 36. Example: the line button sends 2, for which ToolNode in the
// hook returns the SectionPoints node.
void TTool_CrossSection_Objects::ChangeTool(int tool)
{
    if (FTool.CurrentSection() && FPost)
        FPost(36, tool);
}

// Saves the view in the fields that SetCurrentSection reads when the section is opened again. As
// the section is released at the end, a repeated call changes nothing.
void TTool_CrossSection_Objects::StoreState()
{
    TWClass_Section* section = FTool.CurrentSection();
    if (!section)
        return;
    section->MapScrollX = FHorizontal.Position;
    section->MapScrollY = FVertical.Position;
    section->ToolScreenRect = geometry();
    FTool.SetCurrentSection(nullptr);
}

// Scale 1 and scroll position 0 are the starting view. The scale belongs to the section, the
// scroll position to this window, so the latter is reset without a section too.
void TTool_CrossSection_Objects::ResetView()
{
    if (TWClass_Section* section = FTool.CurrentSection())
        section->MapScaleFactor = 1;
    FHorizontal.Position = 0;
    FVertical.Position = 0;
    FMap->SetScroll(0, 0);
}

// New items start unselected, so the details are refreshed for no object and the remove button is
// switched off. Must run after objects were deleted, or the items would point to objects that no
// longer exist.
void TTool_CrossSection_Objects::RefreshObjectList()
{
    FList->clear();
    for (TWClass_SectionObject* object : FTool.ListedObjects()) {
        auto* item = new QListWidgetItem(object->LongName(), FList);
        item->setData(Qt::UserRole, QVariant::fromValue<void*>(object));
    }
    ShowObjectInfo();
    FRemove->setEnabled(false);
    FMap->Repaint();
}

// The result follows the order of the list, not the order in which the user clicked.
std::vector<TWClass_SectionObject*> TTool_CrossSection_Objects::SelectedObjects() const
{
    std::vector<TWClass_SectionObject*> selected;
    for (int i = 0; i < FList->count(); ++i)
        if (FList->item(i)->isSelected())
            selected.push_back(static_cast<TWClass_SectionObject*>(FList->item(i)->data(Qt::UserRole).value<void*>()));
    return selected;
}

void TTool_CrossSection_Objects::ShowObjectInfo()
{
    const std::vector<TWClass_SectionObject*> selected = SelectedObjects();
    // With several objects selected the details are those of the topmost one in the list; with
    // none the controller is asked with null.
    const TSectionObjectsToolController::TObjectInfo info =
        FTool.ObjectInfo(selected.empty() ? nullptr : selected.front());
    FInfo[0]->setText(info.X);
    FInfo[1]->setText(info.Y);
    FInfo[2]->setText(info.GroundLevel);
    FInfo[3]->setText(info.EndDepth);
}

// A press and release that count as a click return at once, so the object picked by the press
// stays selected and the others are not cleared. Both corners are converted to map coordinates
// because the object positions are held in them.
void TTool_CrossSection_Objects::SelectInBand(const QPoint& press, const QPoint& release, bool add)
{
    if (TSectionMapBox::IsBandClick(press, release))
        return;
    const QPoint from = TWClass_Section::ClientMousePosToMap(press, FHorizontal, FVertical);
    const QPoint to = TWClass_Section::ClientMousePosToMap(release, FHorizontal, FVertical);
    for (int i = 0; i < FList->count(); ++i) {
        QListWidgetItem* item = FList->item(i);
        const auto* object = static_cast<const TWClass_SectionObject*>(item->data(Qt::UserRole).value<void*>());
        // An object counts as inside by its single map point, not by the extent of its symbol.
        const bool inside = object && TSectionMapBox::BandHolds(from, to, QPoint(object->MapPapX, object->MapPapY));
        if (inside)
            item->setSelected(true);
        else if (!add)
            item->setSelected(false);
    }
}

void TTool_CrossSection_Objects::RemoveSelected()
{
    TWClass_Section* section = FTool.CurrentSection();
    const std::vector<TWClass_SectionObject*> selected = SelectedObjects();
    if (!section || selected.empty())
        return;
    bool changed = false;
    // The controller gets the question as a callback and the user's answer counts as yes only for
    // mrYes; No is the default button. The section is notified just when something was removed.
    ApplicationRunGuarded([&] {
        changed = FTool.RemoveObjects(selected, [this](const QString& name) {
            return MessageDialogResFmt(TextConfirmRemove, {TWVariant(name)}, 2382, {mbYes, mbNo}, mbNo,
                                       mtConfirmation) == mrYes;
        });
        if (changed)
            section->SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_DeleteObject);
    });
    // Runs even if nothing was removed, since rebuilding is what guarantees that no item keeps a
    // pointer to a deleted object. The selection is lost with it.
    RefreshObjectList();
}

void TTool_CrossSection_Objects::ShowSectionParams()
{
    const TWClass_Section* section = FTool.CurrentSection();
    const TWClass_SectionParams* params = section ? section->SectionParams() : nullptr;
    if (!params)
        return;
    // The signal blockers cover the combo box and the check box; the flag also covers the factor
    // field, whose handler checks FInSetup. Nothing between setting and clearing it returns early,
    // otherwise all later input would be ignored.
    FInSetup = true;
    const QSignalBlocker quietMode(FCoordMode);
    const QSignalBlocker quietSouthern(FSouthern);
    // findData looks for the mode as int, the type under which LanguageChanged stored it. An
    // unknown mode gives -1 and leaves the box without a choice.
    FCoordMode->setCurrentIndex(FCoordMode->findData(int(params->CoordinateHandlingMode())));
    // Relies on the order of the enum: the box is offered for the modes that come before
    // chm_UseEPSG.
    FSouthern->setVisible(params->CoordinateHandlingMode() < TCoordinateHandlingMode::chm_UseEPSG);
    FSouthern->setChecked(params->SouthernHemisphere());
    FFactor->SetValue(params->CoordFactor());
    FEPSG->setText(QString::number(params->EPSG()));
    ShowEPSGControls();
    FInSetup = false;
}

// Asks the section for its mode and not the combo box, so the EPSG field matches what is stored.
void TTool_CrossSection_Objects::ShowEPSGControls()
{
    const TWClass_Section* section = FTool.CurrentSection();
    const bool epsg = section && section->SectionParams() &&
                      section->SectionParams()->CoordinateHandlingMode() == TCoordinateHandlingMode::chm_UseEPSG;
    FEPSGCaption->setVisible(epsg);
    FEPSG->setVisible(epsg);
}

// The southern box is shown first and hidden again for chm_UseEPSG. It is unchecked there with
// signals blocked, so that the toggled handler does not write to the section.
void TTool_CrossSection_Objects::CoordinateHandlingChosen()
{
    TWClass_Section* section = FTool.CurrentSection();
    if (FInSetup || !section)
        return;
    FSouthern->setVisible(true);
    const auto mode = TCoordinateHandlingMode(FCoordMode->currentData().toInt());
    bool changed = false;
    ApplicationRunGuarded([&] { changed = FTool.ChooseCoordinateHandling(mode); });
    if (mode == TCoordinateHandlingMode::chm_UseEPSG) {
        const QSignalBlocker quiet(FSouthern);
        FSouthern->setChecked(false);
        FSouthern->setVisible(false);
    }
    ShowEPSGControls();
    if (changed) {
        FMap->Repaint();
        ShowObjectInfo();
    }
}

// Invalid text is left for the user to finish. A factor equal to the stored one ends the call, so
// if Enter commits 2.5 and leaving the field reports it again, the second report causes no new
// calculation or repaint.
void TTool_CrossSection_Objects::FactorCommitted()
{
    TWClass_Section* section = FTool.CurrentSection();
    if (FInSetup || !section || !FFactor->HasValidText())
        return;
    if (FFactor->IsEmpty()) {
        // A factor is needed: the emptied field is refused and shows the factor again.
        FFactor->SetValue(section->SectionParams()->CoordFactor());
        RefuseEditValueAt(FFactor, LocalizedString(TextNoNumber));
        return;
    }
    const double factor = FFactor->Value();
    if (factor == section->SectionParams()->CoordFactor())
        return;
    ApplicationRunGuarded([&] { FTool.SetCoordFactor(factor); });
    FMap->Repaint();
    ShowObjectInfo();
}

void TTool_CrossSection_Objects::ChooseEPSG()
{
    TWClass_Section* section = FTool.CurrentSection();
    if (FInSetup || !section)
        return;
    // Cancelling leaves the lambda before anything is set. The field gets its text after SetEPSG,
    // so an exception from there leaves the old code on display.
    ApplicationRunGuarded([&] {
        int32_t code = 0;
        if (!SelectEPSGCodeDialog(TextSectionCoordinateSystem, true, code))
            return;
        FTool.SetEPSG(uint32_t(code));
        FEPSG->setText(QString::number(code));
        FMap->Repaint();
        ShowObjectInfo();
    });
}

// Returns whether the drop added anything. The list is rebuilt only for a count above 0, which
// keeps the present selection when nothing was added, while the window is raised in both cases.
bool TTool_CrossSection_Objects::AddNode(const IBorlexQVNode& node)
{
    TWClass_Section* section = FTool.CurrentSection();
    if (!section)
        return false;
    const int32_t added = node.AddObjectsTo(*section);
    // The progress window has gone: the tool comes up over the other windows again.
    raise();
    if (added > 0)
        RefreshObjectList();
    return added > 0;
}
