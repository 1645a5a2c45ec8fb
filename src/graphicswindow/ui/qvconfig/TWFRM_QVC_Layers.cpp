#include "graphicswindow/ui/qvconfig/TWFRM_QVC_Layers.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexPanel.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWFRMQVCLayersDetail {

constexpr uint16_t TextDrawingLayer = 3114;
constexpr int PageWidth = 200;
constexpr int ListWidth = 180;
constexpr int RowHeight = 22;
constexpr int PanelExtra = 35;
constexpr int MaxPanelHeight = 169;
// The layer a node stands for, by its number.
constexpr int LayerNumberRole = Qt::UserRole + 1;

QIcon PropIcon(int32_t index)
{
    const TBorlexImageList* images = PropImagesMasked();
    return images && index >= 0 ? images->Icon(index) : QIcon();
}

} // namespace TWFRMQVCLayersDetail

TWFRM_QVC_Layers::TWFRM_QVC_Layers(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMQVCLayersDetail;
    SetDesignSize(PageWidth, PanelExtra);
    TBorlexPanel* panel = FindFramePanel();
    auto* tree = new TBorlexPanel(panel);
    tree->setObjectName(u"pan_Tree"_s);
    tree->setGeometry(4, 4, PageWidth - 8, PanelExtra - 8);
    FLayerList = new QTreeWidget(tree);
    FLayerList->setObjectName(u"LayerList"_s);
    FLayerList->setColumnCount(1);
    FLayerList->setHeaderLabels({LocalizedString(TextDrawingLayer)});
    FLayerList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    FLayerList->setRootIsDecorated(false);
    FLayerList->setGeometry(0, 0, ListWidth, PanelExtra - 8);
    FLayerList->setToolTip(LocalizedString(TextDrawingLayer));
    connect(FLayerList, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item) { ApplicationRunGuarded([this, item] { CheckChanged(item); }); });
}

TWFRM_QVC_Layers::~TWFRM_QVC_Layers()
{
    // The list goes with the page; its last signals must not reach a half-freed page.
    QObject::disconnect(FLayerList, nullptr, this, nullptr);
}

TWClass_Graphic* TWFRM_QVC_Layers::Graphic() const
{
    return FPropBorlex
               ? dynamic_cast<TWClass_Graphic*>(FPropBorlex->GetParentClass(TWClass_Graphic::StaticClass()))
               : nullptr;
}

TWClass_Layers* TWFRM_QVC_Layers::Layers() const
{
    const TWClass_Graphic* graphic = Graphic();
    return graphic ? graphic->Layers() : nullptr;
}

TWClass_Layer* TWFRM_QVC_Layers::LayerOfItem(const QTreeWidgetItem* item) const
{
    const TWClass_Layers* layers = Layers();
    if (!item || !layers)
        return nullptr;
    return layers->ByNumber(uint8_t(item->data(0, TWFRMQVCLayersDetail::LayerNumberRole).toUInt()));
}

void TWFRM_QVC_Layers::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    using namespace TWFRMQVCLayersDetail;
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    TWClass_Layers* layers = Layers();
    const int count = layers ? int(layers->CountQVCLayers()) : 0;
    const int height = std::min(MaxPanelHeight, RowHeight * count + PanelExtra);
    SetDesignSize(DesignWidth(), height);
    if (TBorlexPanel* tree = FindPanel(u"pan_Tree"_s))
        tree->setGeometry(4, 4, DesignWidth() - 8, height - 8);
    FLayerList->setGeometry(0, 0, ListWidth, height - 8);
    if (layers)
        layers->CreateVisTab();
}

void TWFRM_QVC_Layers::SetupEdits()
{
    using namespace TWFRMQVCLayersDetail;
    const TSetupGuard guard(this);
    FLayerList->clear();
    const TWClass_Layers* layers = Layers();
    for (qsizetype i = 0; layers && i < layers->Count(); ++i) {
        const TWClass_Layer* layer = layers->LayerAt(i);
        if (!layer || !layer->QuickSetting())
            continue;
        auto* item = new QTreeWidgetItem(FLayerList, {layer->Name()});
        item->setIcon(0, PropIcon(layer->ClassImageIndex()));
        item->setData(0, LayerNumberRole, uint(layer->Number()));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, layer->Visible() ? Qt::Checked : Qt::Unchecked);
    }
}

void TWFRM_QVC_Layers::CheckChanged(QTreeWidgetItem* item)
{
    if (InSetup() || ShowDisabled())
        return;
    TWClass_Layer* layer = LayerOfItem(item);
    const bool visible = item->checkState(0) == Qt::Checked;
    if (!layer || layer->Visible() == visible)
        return;
    layer->SetVisible(visible);
    if (TWClass_Layers* layers = Layers())
        layers->CreateVisTab();
    PropertyChange(LayersChanged);
}
