/*
 * Two modal dialogs for layers: one edits the properties of a layer, the other picks a layer of a
 * layout by its number. Each constructor copies the current state into controls, and ConfirmInput
 * checks the input, takes it over and closes the dialog with accept(). Rejected input keeps the
 * dialog open. The two free functions at the end run the dialogs and turn their result into a
 * bool; the properties dialog writes into the layer itself, while the selection goes back through
 * the caller's number.
 */
#include "graphics/documents/ui/TWFRM_LayerDialogs.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexImageList.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMLayerDialogsDetail {

constexpr uint16_t TextName = 1087;
constexpr uint16_t TextDrawOn = 4135;
constexpr uint16_t TextScreen = 4136;
constexpr uint16_t TextPrinter = 2615;
constexpr uint16_t TextQuickSetting = 3623;
constexpr uint16_t TextNameNeeded = 1643;
constexpr uint16_t TextNameExists = 1090;
constexpr uint16_t TextDrawingLayer = 3114;
constexpr uint16_t TextLayerChoice = 1083;
// The page visibilities in the order of TLayerPageVisibility.
constexpr uint16_t TextPages[] = {2088, 2089, 2090, 2091, 2093, 2096};

// Leading blanks stay: "  Walls  " becomes "  Walls", and a text of blanks alone becomes empty.
QString WithoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

QIcon GlyphIcon(CPR_GlyphsImages1 glyph)
{
    const TBorlexImageList* images = GlyphImages();
    return images ? images->Icon(int(glyph)) : QIcon();
}

// A negative index means no picture and gives an empty icon, as does a missing image list.
QIcon PropIcon(int32_t index)
{
    const TBorlexImageList* images = PropImagesMasked();
    return images && index >= 0 ? images->Icon(index) : QIcon();
}

} // namespace TWFRMLayerDialogsDetail

TWRF_LayerProperties::TWRF_LayerProperties(TWClass_Layers* layers, TWClass_Layer* layer,
                                           const QPoint& screenPoint, QWidget* parent)
    : TBorlexPointDlgForm(LocalizedStringColon(TWFRMLayerDialogsDetail::TextName), screenPoint, parent),
      FLayers(layers), FLayer(layer), FStartName(layer ? layer->Name() : QString())
{
    using namespace TWFRMLayerDialogsDetail;
    setWindowTitle(LocalizedString(TextDrawingLayer));
    auto* input = new QWidget(this);
    auto* layout = new QVBoxLayout(input);
    layout->setContentsMargins(0, 0, 0, 0);
    FEDName = new TBorlexEdit(input);
    FEDName->setObjectName(u"EDName"_s);
    FEDName->setMaxLength(MaxNameLength);
    FEDName->setText(FStartName);
    layout->addWidget(FEDName);
    auto* drawOn = new QLabel(LocalizedStringColon(TextDrawOn), input);
    drawOn->setObjectName(u"LBDrawOn"_s);
    layout->addWidget(drawOn);
    FCBScreen = new TBorlexCheckBox(input);
    FCBScreen->setObjectName(u"CBScreen"_s);
    FCBScreen->setText(LocalizedString(TextScreen));
    // The layer stores the negative, NoScreen and NoPrinter, while the boxes show the positive;
    // ConfirmInput inverts them again. Without a layer the boxes stay unticked.
    FCBScreen->setChecked(layer && !layer->NoScreen());
    layout->addWidget(FCBScreen);
    FCBPrinter = new TBorlexCheckBox(input);
    FCBPrinter->setObjectName(u"CBPrinter"_s);
    FCBPrinter->setText(LocalizedString(TextPrinter));
    FCBPrinter->setChecked(layer && !layer->NoPrinter());
    layout->addWidget(FCBPrinter);
    FCBPages = new TBorlexCBDropDownList(input);
    FCBPages->setObjectName(u"CBPages"_s);
    for (uint16_t text : TextPages)
        FCBPages->addItem(LocalizedString(text));
    // The position in the drop-down is the enum value itself, here and in ConfirmInput, so
    // reordering the entries would change what gets stored.
    FCBPages->setCurrentIndex(layer ? int(layer->PageVisibility()) : 0);
    layout->addWidget(FCBPages);
    FCBQuickSetting = new TBorlexCheckBox(input);
    FCBQuickSetting->setObjectName(u"CBQuickSetting"_s);
    FCBQuickSetting->setText(LocalizedString(TextQuickSetting));
    FCBQuickSetting->setChecked(layer && layer->QuickSetting());
    layout->addWidget(FCBQuickSetting);
    SetInput(input);
    FEDName->setFocus();
    FEDName->selectAll();
}

void TWRF_LayerProperties::ConfirmInput()
{
    using namespace TWFRMLayerDialogsDetail;
    if (!FLayer)
        return;
    const QString name = WithoutTrailingBlanks(FEDName->text());
    const QPoint centre = mapToGlobal(rect().center());
    if (name.trimmed().isEmpty()) {
        MessageBoxResAt(TextNameNeeded, TextDrawingLayer, mtError, centre.x(), centre.y());
        FEDName->setFocus();
        return;
    }
    // Another layer of the name in any letter case; a name that differs only in case from the
    // layer's own start name finds the layer itself, and is refused all the same: the layer tables
    // and the elements' layer names compare without case.
    uint8_t found = 0;
    // An unchanged name skips the search, which would otherwise find this very layer. Only the
    // return value matters; the number written to found is not used.
    if (name != FStartName && FLayers && FLayers->NumberByName(name, found)) {
        MessageBoxResAt(TextNameExists, TextDrawingLayer, mtError, centre.x(), centre.y());
        FEDName->setFocus();
        return;
    }
    // Nothing is written before both name tests have passed, so a refused or cancelled dialog
    // leaves the layer as it was.
    FLayer->SetName(name);
    FLayer->SetNoScreen(!FCBScreen->isChecked());
    FLayer->SetNoPrinter(!FCBPrinter->isChecked());
    const int pages = FCBPages->currentIndex();
    // An index outside the enum falls back to AllPages, for instance -1 when no entry is current.
    FLayer->SetPageVisibility(TLayerPageVisibility(pages >= 0 && pages <= LastPageOnly ? pages : AllPages));
    FLayer->SetQuickSetting(FCBQuickSetting->isChecked());
    accept();
}

TWRF_SelectLayer::TWRF_SelectLayer(TWClass_Graphic* graphic, uint8_t current, const QPoint& screenPoint,
                                   int width, QWidget* parent)
    : TBorlexPointDlgForm(LocalizedStringColon(TWFRMLayerDialogsDetail::TextLayerChoice), screenPoint, parent)
{
    using namespace TWFRMLayerDialogsDetail;
    setWindowTitle(LocalizedString(TextLayerChoice));
    // Zero or a negative width leaves the sizing to the form.
    if (width > 0)
        setFixedWidth(width);
    FList = new QListWidget(this);
    FList->setObjectName(u"LVLayers"_s);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TWClass_Layers* layers = graphic ? graphic->Layers() : nullptr;
    if (layers) {
        layers->SortByName();
        for (qsizetype i = 0; i < layers->Count(); ++i) {
            const TWClass_Layer* layer = layers->LayerAt(i);
            // These special layers cannot be picked. If the current layer is one of them, no row
            // is preselected.
            if (!layer || layer->SectionObjectLayer() || layer->SitePlanLayer() || layer->EmbeddedLayoutLayer())
                continue;
            auto* item = new QListWidgetItem(layer->Name(), FList);
            // The number is kept with the row because sorting and skipping make the row position
            // useless for finding the layer again.
            item->setData(Qt::UserRole, int(layer->Number()));
            item->setIcon(layer->Number() == current ? GlyphIcon(GlyphI_MainLayer)
                                                     : PropIcon(layer->ClassImageIndex()));
            // The state picture tells visible from invisible layers.
            item->setData(Qt::ToolTipRole, LocalizedString(layer->Visible() ? 3105 : 1083));
            // Invisible layers are drawn in a paler colour but can still be chosen.
            item->setForeground(layer->Visible() ? FList->palette().text() : FList->palette().mid());
            if (layer->Number() == current) {
                FList->setCurrentItem(item);
                item->setSelected(true);
            }
        }
    }
    // Scrolls after the loop, when all rows exist, so that a preselected layer far down a long
    // list is in view.
    if (QListWidgetItem* selected = FList->currentItem())
        FList->scrollToItem(selected);
    connect(FList, &QListWidget::itemDoubleClicked, this, [this] { ConfirmInput(); });
    SetInput(FList);
}

// Without a selected row the dialog simply stays open. The number was stored as an int from a
// uint8_t, so converting it back loses nothing.
void TWRF_SelectLayer::ConfirmInput()
{
    const QList<QListWidgetItem*> selected = FList->selectedItems();
    if (selected.isEmpty())
        return;
    FChosen = uint8_t(selected.front()->data(Qt::UserRole).toInt());
    accept();
}

// True means the layer already holds the new values; false means that it is unchanged or that
// there was no layer to edit.
bool EditLayerPropertiesDialog(TWClass_Layers* layers, TWClass_Layer* layer, const QPoint& screenPoint)
{
    if (!layer)
        return false;
    TWRF_LayerProperties dialog(layers, layer, screenPoint);
    return dialog.exec() == QDialog::Accepted;
}

// The number works both ways: going in, it marks and preselects the current layer; coming out, it
// is the chosen one. Cancelling leaves it untouched. Picking the current layer again also returns
// true, so a caller interested in a change has to compare.
bool SelectLayerDialog(TWClass_Graphic* graphic, uint8_t& number, const QPoint& screenPoint, int width)
{
    TWRF_SelectLayer dialog(graphic, number, screenPoint, width);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    number = dialog.Chosen();
    return true;
}
