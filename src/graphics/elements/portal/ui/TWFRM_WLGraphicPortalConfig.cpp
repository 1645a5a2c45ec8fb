/*
 * Gathers what a layout's elements report about portal use and shows it when the button is
 * clicked. The click handler calls CheckPortal, which climbs from the edited object to the
 * enclosing graphic, looks up its object collection and passes one shared list through the
 * elements. A filled list opens as a protocol window, an empty one leads to a short message.
 */
#include "graphics/elements/portal/ui/TWFRM_WLGraphicPortalConfig.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/IBorlexGraphic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImageList.h"

#include <QIcon>

using namespace Qt::StringLiterals;

namespace TWFRMWLGraphicPortalConfigDetail {

constexpr uint16_t TextCheckPortal = 1562;
constexpr uint16_t TextProtocol = 6634;
constexpr uint16_t TextLogFilter = 2773;
constexpr uint16_t TextNoErrors = 1568;
constexpr int ProtocolHeight = 400;
constexpr int ProtocolWidth = 800;

} // namespace TWFRMWLGraphicPortalConfigDetail

TWFRM_WLGraphicPortalConfig::TWFRM_WLGraphicPortalConfig(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMWLGraphicPortalConfigDetail;
    SetDesignSize(240, 40);
    FBTCheckPortal = new TBorlexButton(FindFramePanel());
    FBTCheckPortal->setObjectName(u"BTCheckPortal"_s);
    FBTCheckPortal->setText(LocalizedString(TextCheckPortal));
    FBTCheckPortal->setToolTip(LocalizedString(TextCheckPortal));
    FBTCheckPortal->move(8, 8);
    if (const TBorlexImageList* glyphs = GlyphImagesNormal())
        FBTCheckPortal->setIcon(QIcon(glyphs->Pixmap(GlyphI_CheckInput)));
    FBTCheckPortal->adjustSize();
    connect(FBTCheckPortal, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { CheckPortalClicked(); }); });
}

void TWFRM_WLGraphicPortalConfig::SetupEdits()
{
    // CheckPortalClicked returns at once without an edited object, so the button is greyed out
    // then.
    FBTCheckPortal->setEnabled(FPropBorlex != nullptr);
}

QStringList TWFRM_WLGraphicPortalConfig::CheckPortal() const
{
    // The settings lie in the layout; its elements check themselves (a group its children).
    QStringList protocol;
    // The climb starts at the parent, so the edited object itself is not tested. It stops at the
    // nearest ancestor that is an IBorlexGraphic, or with null above the topmost object.
    TW_Borlex* graphic = FPropBorlex ? FPropBorlex->ParentBorlex() : nullptr;
    while (graphic && !dynamic_cast<IBorlexGraphic*>(graphic))
        graphic = graphic->ParentBorlex();
    // No graphic, no such child or a child of another type all give null here, and the protocol
    // stays empty.
    const auto* objects = graphic ? dynamic_cast<const TWClass_GraphicObjects*>(
                                        graphic->FindChildClass(TWClass_GraphicObjects::StaticClass()))
                                  : nullptr;
    if (!objects)
        return protocol;
    // The same list goes to one element after another; null entries are passed over.
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (TWClass_GraphicElementar* element = objects->ElementAt(i))
            element->PORTAL_CheckGraphic(protocol);
    return protocol;
}

void TWFRM_WLGraphicPortalConfig::CheckPortalClicked()
{
    using namespace TWFRMWLGraphicPortalConfigDetail;
    if (InSetup() || !FPropBorlex)
        return;
    const QStringList protocol = CheckPortal();
    if (!protocol.isEmpty()) {
        ShowProtocolList(protocol, LocalizedString(TextCheckPortal), LocalizedStringColon(TextProtocol),
                         ProtocolHeight, ProtocolWidth, LocalizedString(TextLogFilter));
        return;
    }
    // Only an empty protocol gets this far.
    const QPoint centre = GetCenterPos();
    MessageBoxTextAt(LocalizedString(TextNoErrors), LocalizedString(TextCheckPortal), mtInformation,
                     centre.x(), centre.y());
}
