#include "graphics/documents/ui/TWFRM_GraphicLayout.h"

#include "foundation/hooks/TBorlexHook.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"

#include <QHBoxLayout>
#include <QResizeEvent>

using namespace Qt::StringLiterals;

namespace TWFRMGraphicLayoutDetail {

constexpr uint16_t TextName = 1087;
constexpr int TopHeight = 52;

constinit TBorlexFunctionHook<TGraphicPreviewHook> Hook(u"GraphicPreviewHook");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace TWFRMGraphicLayoutDetail

void SetGraphicPreviewHook(TGraphicPreviewHook hook)
{
    TWFRMGraphicLayoutDetail::Hook.Install(std::move(hook));
}

const TGraphicPreviewHook& GraphicPreviewHook()
{
    return TWFRMGraphicLayoutDetail::Hook.Current();
}

TWFRM_GraphicLayout::TWFRM_GraphicLayout(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMGraphicLayoutDetail;
    AlignClient = true;
    SetDesignSize(300, 300);
    QWidget* panel = FindFramePanel();
    Fpan_Top = new TBorlexPanel(panel);
    Fpan_Top->setObjectName(u"pan_Top"_s);
    Fpan_Top->setGeometry(0, 0, 300, TopHeight);
    Flbl_Description = new TBorlexLabel(Fpan_Top);
    Flbl_Description->setObjectName(u"lbl_Description"_s);
    Flbl_Description->move(8, 6);
    Flbl_Description->SetCaption(LocalizedStringColon(TextName));
    Ftbx_Description = new TBorlexEdit(Fpan_Top);
    Ftbx_Description->setObjectName(u"tbx_Description"_s);
    Ftbx_Description->setGeometry(8, 24, 284, 21);
    Ftbx_Description->setMaxLength(MaxDescriptionLength);
    Fpan_Bottom = new TBorlexPanel(panel);
    Fpan_Bottom->setObjectName(u"pan_Bottom"_s);
    Fpan_Bottom->setGeometry(0, TopHeight, 300, 300 - TopHeight);
    if (const TGraphicPreviewHook& hook = GraphicPreviewHook(); hook.Create) {
        FGraphicPreview = hook.Create(Fpan_Bottom);
        if (FGraphicPreview) {
            FGraphicPreview->setObjectName(u"CollectionFrame"_s);
            auto* layout = new QHBoxLayout(Fpan_Bottom);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(FGraphicPreview);
        }
    }
    connect(Ftbx_Description, &QLineEdit::textChanged, this, [this] { DescriptionChanged(); });
}

TWClass_Graphic* TWFRM_GraphicLayout::Graphic() const
{
    return dynamic_cast<TWClass_Graphic*>(FPropBorlex);
}

void TWFRM_GraphicLayout::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    if (FGraphicPreview && GraphicPreviewHook().Show)
        GraphicPreviewHook().Show(FGraphicPreview, Graphic());
}

void TWFRM_GraphicLayout::SetupEdits()
{
    const TWClass_Graphic* graphic = Graphic();
    Ftbx_Description->setText(graphic ? graphic->Description() : QString());
    Ftbx_Description->setReadOnly(!graphic || ShowDisabled());
    if (FGraphicPreview)
        FGraphicPreview->update();
}

void TWFRM_GraphicLayout::resizeEvent(QResizeEvent* event)
{
    TW3PropertyFrame::resizeEvent(event);
    // The name across the top, the preview in all the rest.
    const QWidget* panel = Fpan_Top->parentWidget();
    const int width = panel->width();
    Fpan_Top->resize(width, Fpan_Top->height());
    Ftbx_Description->resize(std::max(40, width - 16), Ftbx_Description->height());
    Fpan_Bottom->setGeometry(0, Fpan_Top->height(), width, std::max(0, panel->height() - Fpan_Top->height()));
}

void TWFRM_GraphicLayout::DescriptionChanged()
{
    TWClass_Graphic* graphic = Graphic();
    if (InSetup() || !graphic || ShowDisabled())
        return;
    graphic->SetDescription(Ftbx_Description->text());
    // The list shows the layout by its name; nothing to draw again.
    RefreshClassName();
}
