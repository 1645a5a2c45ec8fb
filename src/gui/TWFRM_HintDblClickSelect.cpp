#include "gui/TWFRM_HintDblClickSelect.h"

#include "foundation/hooks/TBorlexHook.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexBevel.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"

using namespace Qt::StringLiterals;

namespace TWFRM_HintDblClickSelectDetail {

constinit TBorlexFunctionHook<TGraphicLayerNameHook> LayerNameHook(u"SetGraphicLayerNameHook");
const TBorlexHookRegistration LayerNameHookRegistered(LayerNameHook);

} // namespace TWFRM_HintDblClickSelectDetail

using namespace TWFRM_HintDblClickSelectDetail;

TGraphicLayerNameHook SetGraphicLayerNameHook(TGraphicLayerNameHook hook)
{
    return LayerNameHook.Install(std::move(hook));
}

TWFRM_HintDblClickSelect::TWFRM_HintDblClickSelect(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(300, 92);
    QWidget* panel = FindFramePanel();
    auto* legend = new TBorlexImage(panel);
    legend->setObjectName(u"Leg1"_s);
    if (const TBorlexImageList* images = PropImagesMasked())
        legend->SetImageFromImageList(*images, 11);
    legend->setGeometry(8, 8, 16, 16);
    FLBHint = new TBorlexLabel(panel);
    FLBHint->setObjectName(u"LBHint"_s);
    FLBHint->SetCaption(LocalizedString(3095));
    FLBHint->move(32, 8);
    auto* bevel = new TBorlexBevel(panel);
    bevel->setObjectName(u"BV1"_s);
    bevel->setGeometry(8, 30, 284, 2);
    FLBAuf = new TBorlexLabel(panel);
    FLBAuf->setObjectName(u"LBAuf"_s);
    FLBAuf->move(8, 38);
    FBtZoom = new TBorlexButton(panel);
    FBtZoom->setObjectName(u"BtZoom"_s);
    FBtZoom->setText(LocalizedString(3099));
    FBtZoom->setGeometry(8, 60, 160, 25);
    connect(FBtZoom, &QPushButton::clicked, this, [this] { BtZoomClick(); });
}

void TWFRM_HintDblClickSelect::SetupEdits()
{
    QString layerName;
    const TGraphicLayerNameHook& hook = LayerNameHook.Current();
    if (!hook || !hook(GetPropertyClassObject(), layerName))
        layerName.clear();
    FLBAuf->SetCaption(layerName);
}
