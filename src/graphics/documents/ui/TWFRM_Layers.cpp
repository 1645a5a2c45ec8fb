/*
 * Shows a layout's drawing layers as list rows and applies the user's edits directly to the layer
 * objects. SetPropertyClassObject finds the owning document and BuildList fills the list; FRows
 * keeps the layer of each row at the same index, so handlers get from a clicked row back to its
 * layer. Edits follow one path: check that the change is allowed, write it to the layer, rebuild
 * the dependent tables or rows, then report a change code through PropertyChange. Code that
 * touches list items itself does so under a TSetupGuard, because the item signals also fire for
 * changes made by the program.
 */
#include "graphics/documents/ui/TWFRM_Layers.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/ui/TWFRM_LayerDialogs.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"

#include <QApplication>
#include <QHeaderView>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace TWFRMLayersDetail {

// Resource numbers of the texts, handed to LocalizedString, the message boxes and the button
// hints.
constexpr uint16_t TextName = 2051;
constexpr uint16_t TextPrinter = 2615;
constexpr uint16_t TextScreen = 4136;
constexpr uint16_t TextQuickSetting = 3623;
constexpr uint16_t TextObjects = 1408;
constexpr uint16_t TextAdvanced = 1433;
constexpr uint16_t TextViewable = 3105;
constexpr uint16_t TextCurrent = 3106;
constexpr uint16_t TextCount = 3107;
constexpr uint16_t TextUseAll = 3110;
constexpr uint16_t TextNewLayer = 1088;
constexpr uint16_t TextDelete = 1086;
constexpr uint16_t TextSetCurrent = 3104;
constexpr uint16_t TextProperties = 2494;
constexpr uint16_t TextForward = 1535;
constexpr uint16_t TextBackward = 1536;
constexpr uint16_t TextZoom = 4461;
constexpr uint16_t TextNoMoreLayers = 1089;
constexpr uint16_t TextNew = 1084;
constexpr uint16_t TextCurrentNotDeleted = 3108;
constexpr uint16_t TextSectionNotDeleted = 4291;
constexpr uint16_t TextSitePlanNotDeleted = 4348;
constexpr uint16_t TextDeleteQuestion = 3109;
constexpr uint16_t TextConfirmation = 1732;
constexpr uint16_t TextLayerHasElements = 1607;
constexpr uint16_t TextInvisibleNotCurrent = 1093;
constexpr uint16_t TextDrawingLayer = 1083;
constexpr uint16_t TextCurrentNotHidden = 3111;
constexpr uint16_t TextHelpLayout = 3032;
constexpr uint16_t TextHelpLog = 1064;

// Codes for PropertyChange, which tell its receiver what happened. ChangeLayers is shared by
// deleting, setting the current layer and switching visibility; ChangeDocument reports a toggled
// output or quick-setting flag.
constexpr uint16_t ChangeLayerForward = 258;
constexpr uint16_t ChangeLayerBackward = 259;
constexpr uint16_t ChangeZoomToLayer = 267;
constexpr uint16_t ChangeLayerAdded = 270;
constexpr uint16_t ChangeLayers = 271;
constexpr uint16_t ChangeLayerRenamed = 272;
constexpr uint16_t ChangeUseAllLayers = 273;
constexpr uint16_t ChangeDocument = 293;

QIcon GlyphIcon(CPR_GlyphsImages1 glyph)
{
    const TBorlexImageList* images = GlyphImages();
    // Without an image list the icon is empty, so the caller needs no check of its own.
    return images ? images->Icon(int(glyph)) : QIcon();
}

QIcon PropIcon(int32_t index)
{
    const TBorlexImageList* images = PropImagesMasked();
    // A negative index stands for no image and also gives an empty icon.
    return images && index >= 0 ? images->Icon(index) : QIcon();
}

// The rank of the layer's kind in the list: normal layers, then those of cross-sections, site
// plans and embedded layouts.
int KindRank(const TWClass_Layer& layer)
{
    // The first match wins, so a layer with several of these marks takes the highest rank.
    // BuildList loops over ranks 0 to 3 and would drop a layer with any rank beyond that.
    if (layer.EmbeddedLayoutLayer())
        return 3;
    if (layer.SitePlanLayer())
        return 2;
    if (layer.SectionObjectLayer())
        return 1;
    return 0;
}

// True for the kinds that KindRank places after the normal layers. Such layers cannot be renamed
// or made current here, but they can still be hidden, and their output flags can be toggled.
bool IsProtected(const TWClass_Layer& layer)
{
    return layer.SectionObjectLayer() || layer.SitePlanLayer() || layer.EmbeddedLayoutLayer();
}

} // namespace TWFRMLayersDetail

TWFRM_Layers::TWFRM_Layers(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMLayersDetail;
    AlignClient = true;
    SetDesignSize(320, 300);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);

    auto* buttons = new TBorlexPanel(panel);
    buttons->setObjectName(u"PNButtons"_s);
    buttons->setFixedHeight(26);
    layout->addWidget(buttons);
    // Turns a member function into a button callback that runs inside ApplicationRunGuarded. Both
    // lambdas copy the action pointer, so the callback stays valid after the constructor has
    // returned.
    const auto guarded = [this](void (TWFRM_Layers::*action)()) {
        return [this, action] { ApplicationRunGuarded([this, action] { (this->*action)(); }); };
    };
    // Captures the constructor's locals by reference and may therefore be called only while the
    // constructor runs; the callback it installs holds copies.
    const auto button = [&](const char* name, int left, uint16_t hint, CPR_GlyphsImages1 glyph,
                            void (TWFRM_Layers::*action)()) {
        auto* b = new TBorlexSpeedButton(buttons);
        b->setObjectName(QString::fromLatin1(name));
        b->BorlexSetup(left, 1, 0, 0, hint, glyph, guarded(action));
        return b;
    };
    FSBAdd = button("SB_Add", 0, TextNewLayer, GlyphI_Plus, &TWFRM_Layers::AddLayer);
    FSBDelete = button("SB_Delete", 28, TextDelete, GlyphI_Delete, &TWFRM_Layers::DeleteLayers);
    FSBActLayer = button("SB_ActLayer", 62, TextSetCurrent, GlyphI_MainLayer, &TWFRM_Layers::SetCurrentLayer);
    FSBRename = button("SB_Rename", 90, TextProperties, GlyphI_Stift, &TWFRM_Layers::EditLayer);
    FSBForward = button("SB_Forward", 124, TextForward, GlyphI_Vordergrund, &TWFRM_Layers::Forward);
    FSBBackward = button("SB_Backward", 152, TextBackward, GlyphI_Hintergrund, &TWFRM_Layers::Backward);
    FSBZoom = button("SB_Zoom", 186, TextZoom, GlyphI_Zoom, &TWFRM_Layers::Zoom);
    FSBAdvanced = new TBorlexSpeedButton(buttons);
    FSBAdvanced->setObjectName(u"SB_Advanced"_s);
    // The new state comes from FAdvanced, not from the button; SetAdvanced then sets the button's
    // checked state to match.
    FSBAdvanced->BorlexSetup(220, 1, 0, 0, TextAdvanced, GlyphI_Gear, [this] { SetAdvanced(!FAdvanced); });
    // Must precede the SetAdvanced call at the end, since setChecked has no effect on a button
    // that is not checkable.
    FSBAdvanced->setCheckable(true);

    FLBLegend = new TBorlexLabel(panel);
    FLBLegend->setObjectName(u"LBLegend"_s);
    FLBLegend->setWordWrap(true);
    FLBLegend->SetCaption(LocalizedString(TextViewable) + u"; "_s + LocalizedString(TextCurrent) + u"; "_s +
                          LocalizedString(TextCount));
    layout->addWidget(FLBLegend);

    FList = new TBorlexListView(panel);
    FList->setObjectName(u"LayerList"_s);
    FList->setRootIsDecorated(false);
    FList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FList->setColumnCount(5);
    FList->setHeaderHidden(false);
    // The three flag columns get no caption; their header icon and tool tip name them instead.
    FList->setHeaderLabels({LocalizedString(TextName), QString(), QString(), QString(), LocalizedString(TextObjects)});
    QTreeWidgetItem* header = FList->headerItem();
    header->setIcon(ColPrinter, GlyphIcon(GlyphI_Printer));
    header->setIcon(ColScreen, GlyphIcon(GlyphI_ViewDefault));
    header->setIcon(ColQuickSetting, GlyphIcon(GlyphI_QVConfig));
    header->setToolTip(ColPrinter, LocalizedString(TextPrinter));
    header->setToolTip(ColScreen, LocalizedString(TextScreen));
    header->setToolTip(ColQuickSetting, LocalizedString(TextQuickSetting));
    header->setToolTip(ColObjects, LocalizedString(TextObjects));
    FList->setColumnWidth(ColName, 100);
    FList->setColumnWidth(ColPrinter, 25);
    FList->setColumnWidth(ColObjects, 33);
    FList->header()->setSectionResizeMode(ColPrinter, QHeaderView::Fixed);
    layout->addWidget(FList, 1);

    FCBUseAllLayers = new TBorlexCheckBox(panel);
    FCBUseAllLayers->setObjectName(u"CBUseAllLayers"_s);
    FCBUseAllLayers->setText(LocalizedString(TextUseAll));
    layout->addWidget(FCBUseAllLayers);

    // Selection changes during setup are skipped; BuildList calls SetButtonStates itself once the
    // rows are complete.
    connect(FList, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!InSetup())
            SetButtonStates();
    });
    // Fires for a click on a check box as well as for any text or icon set by the program;
    // ItemChanged sorts these out.
    connect(FList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        ApplicationRunGuarded([this, item, column] { ItemChanged(item, column); });
    });
    connect(FList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int column) {
        ApplicationRunGuarded([this, item, column] { ItemDoubleClicked(item, column); });
    });
    connect(FCBUseAllLayers, &QCheckBox::toggled, this, [this] { UseAllLayersChanged(); });
    // Comes last because it needs both the button and the list with its columns.
    SetAdvanced(false);
}

TWFRM_Layers::~TWFRM_Layers()
{
    // The list is a child widget and is destroyed by the base class, after this class's members
    // are gone. A signal sent during that teardown would otherwise run the lambdas on a
    // half-destroyed frame.
    QObject::disconnect(FList, nullptr, this, nullptr);
}

TWClass_GraphicLayers* TWFRM_Layers::GraphicLayers() const
{
    // Null when no object is set or when it is of another class, so callers test the result before
    // use.
    return dynamic_cast<TWClass_GraphicLayers*>(FPropBorlex);
}

TWClass_Layers* TWFRM_Layers::Layers() const
{
    const TWClass_GraphicLayers* layers = GraphicLayers();
    return layers ? layers->Layers() : nullptr;
}

void TWFRM_Layers::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // The document is looked up among the object's parents; it stays null without an object, and
    // the steps that need it are then skipped.
    FGraphic = object ? dynamic_cast<TWClass_Graphic*>(object->GetParentClass(TWClass_Graphic::StaticClass()))
                      : nullptr;
    // Counting comes before BuildList because FillRow copies ObjCount into the rows.
    if (FGraphic)
        FGraphic->CountLayerElements();
    const TSetupGuard guard(this);
    BuildList(0, false);
}

void TWFRM_Layers::SetupEdits()
{
    const TWClass_GraphicLayers* layers = GraphicLayers();
    // Expects to run while InSetup() holds: if the box flips outside setup, UseAllLayersChanged
    // takes it for user input, writes the value and reports a change.
    FCBUseAllLayers->setChecked(layers && layers->UseAllLayers());
    // Applies the stored state again, so the choice of columns survives a change of object.
    SetAdvanced(FAdvanced);
    SetButtonStates();
}

void TWFRM_Layers::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    using namespace TWFRMLayersDetail;
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    // Switching the mode on replaces the list with sample rows; switching it off leaves the list
    // as it is.
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FList->clear();
    FRows.clear();
    const auto row = [this](uint16_t text, bool current, bool quick, int count) {
        auto* item = new QTreeWidgetItem(FList);
        item->setText(ColName, LocalizedString(text));
        item->setCheckState(ColName, Qt::Checked);
        item->setIcon(ColName, current ? GlyphIcon(GlyphI_MainLayer) : GlyphIcon(GlyphI_SubLayer));
        item->setIcon(ColPrinter, GlyphIcon(GlyphI_Printer));
        item->setIcon(ColScreen, GlyphIcon(GlyphI_ViewDefault));
        if (quick)
            item->setIcon(ColQuickSetting, GlyphIcon(GlyphI_QVConfig));
        item->setText(ColObjects, QString::number(count));
        // A null entry keeps FRows in step with the list. LayerOfRow then returns null for a
        // sample row, so clicks on it change nothing.
        FRows.push_back(nullptr);
    };
    row(TextHelpLayout, true, true, 10);
    row(TextHelpLog, false, false, 5);
    // The flag columns are opened so that the sample icons can be seen.
    SetAdvanced(true);
}

void TWFRM_Layers::SetAdvanced(bool advanced)
{
    FAdvanced = advanced;
    FSBAdvanced->setChecked(advanced);
    for (int column : {ColPrinter, ColScreen, ColQuickSetting})
        FList->setColumnHidden(column, !advanced);
}

TWClass_Layer* TWFRM_Layers::LayerOfRow(int row) const
{
    // Accepts any row number, including the -1 that indexOfTopLevelItem gives for an unknown item.
    // The test for a negative row must come before the cast, which would turn -1 into a huge
    // index.
    return row >= 0 && size_t(row) < FRows.size() ? FRows[size_t(row)] : nullptr;
}

std::vector<TWClass_Layer*> TWFRM_Layers::SelectedLayers() const
{
    // The result follows the row order, not the order in which the user selected the rows; sample
    // rows are left out.
    std::vector<TWClass_Layer*> selected;
    for (int row = 0; row < FList->topLevelItemCount(); ++row)
        if (FList->topLevelItem(row)->isSelected())
            if (TWClass_Layer* layer = LayerOfRow(row))
                selected.push_back(layer);
    return selected;
}

TWClass_Layer* TWFRM_Layers::SelectedLayer() const
{
    const std::vector<TWClass_Layer*> selected = SelectedLayers();
    // With two or more selected rows the result is null, just as with none, so actions on a single
    // layer do nothing then.
    return selected.size() == 1 ? selected.front() : nullptr;
}

// Writes the layer's whole state into its row. The caller must hold a TSetupGuard, because each
// setter can emit itemChanged and ItemChanged would treat that as a click.
void TWFRM_Layers::FillRow(QTreeWidgetItem* item, const TWClass_Layer& layer)
{
    using namespace TWFRMLayersDetail;
    const TWClass_GraphicLayers* layers = GraphicLayers();
    const bool current = layers && layers->ActLayer() == layer.Number();
    item->setText(ColName, layer.Name());
    // The current layer shows the main-layer glyph in place of the image of its class.
    item->setIcon(ColName, current ? GlyphIcon(GlyphI_MainLayer) : PropIcon(layer.ClassImageIndex()));
    item->setCheckState(ColName, layer.Visible() ? Qt::Checked : Qt::Unchecked);
    // The layer stores the negative flag, so the icon appears when NoPrinter is false; the screen
    // column works the same way.
    item->setIcon(ColPrinter, layer.NoPrinter() ? QIcon() : GlyphIcon(GlyphI_Printer));
    item->setIcon(ColScreen, layer.NoScreen() ? QIcon() : GlyphIcon(GlyphI_ViewDefault));
    item->setIcon(ColQuickSetting, layer.QuickSetting() ? GlyphIcon(GlyphI_QVConfig) : QIcon());
    item->setText(ColObjects, QString::number(layer.ObjCount));
}

// Rebuilds all rows from the document. selectNumber counts only when selectSome is true; otherwise
// the list ends up with no selected row.
void TWFRM_Layers::BuildList(uint8_t selectNumber, bool selectSome)
{
    using namespace TWFRMLayersDetail;
    const TSetupGuard guard(this);
    FList->clear();
    // The pointers are not owned. They are dropped together with the items, so a row cannot lead
    // to a layer of the previous object.
    FRows.clear();
    TWClass_Layers* layers = Layers();
    if (!layers)
        return;
    // Sorting by name first and then collecting rank by rank keeps the name order within each
    // kind. With the normal layers B and C and a cross-section layer A, the sorted order A, B, C
    // becomes B, C, A.
    layers->SortByName();
    for (int rank = 0; rank < 4; ++rank)
        for (qsizetype i = 0; i < layers->Count(); ++i)
            if (TWClass_Layer* layer = layers->LayerAt(i); layer && KindRank(*layer) == rank)
                FRows.push_back(layer);
    // Items are appended in the order of FRows, so row i shows FRows[i]. Sorting in the view
    // itself would break this link.
    for (TWClass_Layer* layer : FRows) {
        auto* item = new QTreeWidgetItem(FList);
        FillRow(item, *layer);
        if (selectSome && layer->Number() == selectNumber) {
            item->setSelected(true);
            FList->setCurrentItem(item);
            FList->scrollToItem(item);
        }
    }
    // Called directly, as the selection handler is muted during setup.
    SetButtonStates();
}

void TWFRM_Layers::SetButtonStates()
{
    using namespace TWFRMLayersDetail;
    const TWClass_Layer* layer = SelectedLayer();
    const TWClass_GraphicLayers* layers = GraphicLayers();
    const bool writable = !ShowDisabled();
    FSBAdd->setEnabled(writable && Layers());
    // Deleting, editing and making current need exactly one selected normal layer in a writable
    // frame.
    const bool normal = layer && !IsProtected(*layer);
    FSBDelete->setEnabled(writable && normal);
    FSBRename->setEnabled(writable && normal);
    FSBActLayer->setEnabled(writable && normal && layers && layers->ActLayer() != layer->Number());
    // Cross-section and site plan layers may be moved although they are protected otherwise; those
    // of embedded layouts may not.
    FSBForward->setEnabled(writable && layer && !layer->EmbeddedLayoutLayer());
    FSBBackward->setEnabled(writable && layer && !layer->EmbeddedLayoutLayer());
    // Zooming stays available in a disabled frame, as it alters no layer.
    FSBZoom->setEnabled(layer != nullptr);
}

void TWFRM_Layers::RebuildTables()
{
    // Runs after layers were added, edited, deleted, shown or hidden, and before PropertyChange,
    // so that the receiver of the change finds the tables rebuilt.
    if (TWClass_Layers* layers = Layers())
        layers->CreateVisTab();
}

void TWFRM_Layers::RebuildElementTree()
{
    if (!FGraphic)
        return;
    if (TWClass_GraphicObjects* objects = FGraphic->GraphicObjects()) {
        // The old nodes are removed first, otherwise the elements would appear twice.
        objects->TreeViewUI_DeleteChildNodes();
        objects->TreeViewUI_AddChildNodes();
    }
}

void TWFRM_Layers::AddLayer()
{
    using namespace TWFRMLayersDetail;
    TWClass_Layers* layers = Layers();
    if (!layers || ShowDisabled())
        return;
    const QPoint centre = GetCenterPos();
    // Two limits apply: the number of layers, and a free layer number, where GetFirstFree signals
    // with 0 that none is left.
    if (layers->Count() >= TWClass_Layers::MaxLayerNumber || layers->GetFirstFree() == 0) {
        MessageBoxResAt(TextNoMoreLayers, TextNewLayer, mtWarning, centre.x(), centre.y());
        return;
    }
    // The new layer is edited apart from the list: a cancelled dialog leaves no trace.
    auto scratch = TW_Borlex::CreateRoot<TWClass_Layer>();
    scratch->SetName(LocalizedString(TextNew));
    // The dialog opens at the lower left corner of the button.
    const QPoint at = FSBAdd->mapToGlobal(QPoint(0, FSBAdd->height()));
    if (!EditLayerPropertiesDialog(layers, scratch.get(), at))
        return;
    // The document is touched only from here on, after the dialog was confirmed.
    TWClass_Layer* added = layers->AddNewLayer(scratch->Name());
    // The new layer's own bits (visible) stay; the edited output and quick-setting bits follow.
    added->SetOptions(scratch->Options());
    added->SetPageVisibility(scratch->PageVisibility());
    RebuildTables();
    // The added layer is selected by its number, since sorting by name decides which row it gets.
    BuildList(added->Number(), true);
    FList->setFocus();
    PropertyChange(ChangeLayerAdded);
}

void TWFRM_Layers::EditLayer()
{
    using namespace TWFRMLayersDetail;
    TWClass_Layer* layer = SelectedLayer();
    if (!layer || IsProtected(*layer) || ShowDisabled())
        return;
    const QPoint at = FSBRename->mapToGlobal(QPoint(0, FSBRename->height()));
    if (!EditLayerPropertiesDialog(Layers(), layer, at))
        return;
    RebuildTables();
    // The list is rebuilt rather than just the row, because a new name can move the layer to
    // another place. The dialog writes into the same object, so layer is still valid here.
    BuildList(layer->Number(), true);
    PropertyChange(ChangeLayerRenamed);
}

void TWFRM_Layers::DeleteLayers()
{
    using namespace TWFRMLayersDetail;
    TWClass_Layers* layers = Layers();
    const TWClass_GraphicLayers* graphicLayers = GraphicLayers();
    const std::vector<TWClass_Layer*> selected = SelectedLayers();
    if (!layers || selected.empty() || ShowDisabled())
        return;
    const QPoint centre = GetCenterPos();
    // All selected layers are checked before anything is asked or deleted. If one of three is the
    // current layer, the message appears and the other two stay as well.
    for (const TWClass_Layer* layer : selected) {
        uint16_t refusal = 0;
        if (graphicLayers && layer->Number() == graphicLayers->ActLayer())
            refusal = TextCurrentNotDeleted;
        else if (layer->SectionObjectLayer())
            refusal = TextSectionNotDeleted;
        else if (layer->SitePlanLayer())
            refusal = TextSitePlanNotDeleted;
        if (refusal) {
            MessageBoxResAt(refusal, TextDelete, mtInformation, centre.x(), centre.y());
            return;
        }
    }
    if (MessageDialogResAt(TextDeleteQuestion, TextConfirmation, {mbYes, mbNo}, mbNo, mtConfirmation,
                           centre.x(), centre.y(), ewpt_Center) != mrYes)
        return;
    // The numbers, not the objects: deleting one layer sorts nothing, but the list may move.
    std::vector<uint8_t> numbers;
    for (const TWClass_Layer* layer : selected)
        numbers.push_back(layer->Number());
    bool deleted = false;
    for (uint8_t number : numbers) {
        // The layer is looked up afresh by number, and a number that no longer exists is passed
        // over.
        const TWClass_Layer* layer = layers->ByNumber(number);
        if (!layer)
            continue;
        if (layer->ObjCount > 0) {
            // A layer that holds elements needs a second confirmation with No as the default.
            // Declining keeps this layer, while the loop goes on with the next one.
            if (MessageDialogResFmtAt(TextLayerHasElements, {layer->Name(), layer->ObjCount}, TextConfirmation,
                                      {mbYes, mbNo}, mbNo, mtConfirmation, centre.x(), centre.y(),
                                      ewpt_Center) != mrYes)
                continue;
            if (FGraphic) {
                // The tree nodes go before the elements they show. They are filled again once, by
                // RebuildElementTree after the loop, which is reached because this path also sets
                // deleted.
                if (TWClass_GraphicObjects* objects = FGraphic->GraphicObjects())
                    objects->TreeViewUI_DeleteChildNodes();
                // The elements are removed while their layer still exists; the layer itself
                // follows below.
                FGraphic->OBJECTS_DeleteByLayer(number);
            }
        }
        layers->DeleteLayer(number);
        deleted = true;
    }
    // If each question was declined, nothing has changed and no change is reported.
    if (!deleted)
        return;
    RebuildTables();
    // Counted again before the list is built, so the rows show the numbers left after the
    // deletion.
    if (FGraphic)
        FGraphic->CountLayerElements();
    BuildList(0, false);
    RebuildElementTree();
    PropertyChange(ChangeLayers);
}

void TWFRM_Layers::SetCurrentLayer()
{
    using namespace TWFRMLayersDetail;
    TWClass_Layer* layer = SelectedLayer();
    TWClass_GraphicLayers* layers = GraphicLayers();
    if (!layer || !layers || IsProtected(*layer) || layers->ActLayer() == layer->Number() || ShowDisabled())
        return;
    // The current layer must be visible. ItemChanged keeps the other half of this rule by refusing
    // to hide the current layer.
    if (!layer->Visible()) {
        const QPoint centre = GetCenterPos();
        MessageBoxResAt(TextInvisibleNotCurrent, TextDrawingLayer, mtWarning, centre.x(), centre.y());
        return;
    }
    layers->SetActLayer(layer->Number());
    {
        const TSetupGuard guard(this);
        // The rows are refilled in place instead of rebuilt, which keeps the selection and scroll
        // position. All of them are refreshed because two icons change, that of the old current
        // layer and that of the new one.
        for (int row = 0; row < FList->topLevelItemCount(); ++row)
            if (const TWClass_Layer* shown = LayerOfRow(row))
                FillRow(FList->topLevelItem(row), *shown);
    }
    PropertyChange(ChangeLayers);
    // The selected layer is now the current one, so the button for making it current turns off.
    SetButtonStates();
}

void TWFRM_Layers::ItemChanged(QTreeWidgetItem* item, int column)
{
    using namespace TWFRMLayersDetail;
    // The check box sits in the name column; changes in other columns and those made during setup
    // are no user input.
    if (InSetup() || column != ColName)
        return;
    TWClass_Layer* layer = LayerOfRow(FList->indexOfTopLevelItem(item));
    const TWClass_GraphicLayers* layers = GraphicLayers();
    if (!layer || !layers)
        return;
    const bool visible = item->checkState(ColName) == Qt::Checked;
    // The signal also comes for a new text or icon in this column, so an unchanged check state
    // ends here.
    if (visible == layer->Visible())
        return;
    // The box has already flipped when the signal arrives, so a refused change must be turned
    // back. A disabled frame does this silently; hiding the current layer also shows a message.
    if (ShowDisabled() || (!visible && layer->Number() == layers->ActLayer())) {
        if (!ShowDisabled()) {
            const QPoint centre = GetCenterPos();
            MessageBoxResAt(TextCurrentNotHidden, TextDrawingLayer, mtWarning, centre.x(), centre.y());
        }
        // The guard keeps the correction from entering this handler again.
        const TSetupGuard guard(this);
        item->setCheckState(ColName, layer->Visible() ? Qt::Checked : Qt::Unchecked);
        return;
    }
    layer->SetVisible(visible);
    RebuildTables();
    RebuildElementTree();
    // Layers of embedded layouts have their own notification, sent before the general one.
    if (layer->EmbeddedLayoutLayer() && FGraphic)
        FGraphic->LAYOUTSNIPPETS_LayerOptionChanged(*layer);
    PropertyChange(ChangeLayers);
    // Comes last: the events handled here may rebuild the list, after which item and layer must
    // not be used.
    QApplication::processEvents();
}

void TWFRM_Layers::ItemDoubleClicked(QTreeWidgetItem* item, int column)
{
    using namespace TWFRMLayersDetail;
    TWClass_Layer* layer = LayerOfRow(FList->indexOfTopLevelItem(item));
    // The clicked row must be the single selected one, so a double click within a multiple
    // selection is ignored.
    if (!layer || layer != SelectedLayer() || ShowDisabled())
        return;
    if (column == ColName) {
        // SetCurrentLayer makes its own checks and reports its own change, so this branch returns
        // at once.
        SetCurrentLayer();
        return;
    }
    // A double click inverts the flag of its column, for protected layers too; the element count
    // column has none and ends without a change.
    if (column == ColPrinter)
        layer->SetNoPrinter(!layer->NoPrinter());
    else if (column == ColScreen)
        layer->SetNoScreen(!layer->NoScreen());
    else if (column == ColQuickSetting)
        layer->SetQuickSetting(!layer->QuickSetting());
    else
        return;
    {
        const TSetupGuard guard(this);
        FillRow(item, *layer);
    }
    if (layer->EmbeddedLayoutLayer() && FGraphic)
        FGraphic->LAYOUTSNIPPETS_LayerOptionChanged(*layer);
    PropertyChange(ChangeDocument);
}

void TWFRM_Layers::Forward()
{
    TWClass_GraphicLayers* layers = GraphicLayers();
    const TWClass_Layer* layer = SelectedLayer();
    if (!layers || !layer)
        return;
    // PropertyChange carries just the code, so the number of the layer is stored in the shared
    // object first, where the receiver can read it. The list is not reordered here.
    layers->SelectedLayer = layer->Number();
    PropertyChange(TWFRMLayersDetail::ChangeLayerForward);
}

void TWFRM_Layers::Backward()
{
    TWClass_GraphicLayers* layers = GraphicLayers();
    const TWClass_Layer* layer = SelectedLayer();
    if (!layers || !layer)
        return;
    // As in Forward, the number must be set before the change is reported.
    layers->SelectedLayer = layer->Number();
    PropertyChange(TWFRMLayersDetail::ChangeLayerBackward);
}

void TWFRM_Layers::Zoom()
{
    TWClass_GraphicLayers* layers = GraphicLayers();
    const TWClass_Layer* layer = SelectedLayer();
    if (!layers || !layer)
        return;
    // Uses a field of its own, so a zoom request leaves SelectedLayer untouched.
    layers->ZoomToLayer = layer->Number();
    PropertyChange(TWFRMLayersDetail::ChangeZoomToLayer);
}

void TWFRM_Layers::UseAllLayersChanged()
{
    TWClass_GraphicLayers* layers = GraphicLayers();
    // SetupEdits sets the box too; during setup its toggle must not be written back as a user's
    // choice.
    if (InSetup() || !layers)
        return;
    layers->SetUseAllLayers(FCBUseAllLayers->isChecked());
    PropertyChange(TWFRMLayersDetail::ChangeUseAllLayers);
}
