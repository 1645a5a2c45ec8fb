#include "graphics/documents/ui/TWFRM_QVC_LinkToElement.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/quickview/TW_QVC_ElementReference.h"
#include "graphics/documents/quickview/TW_QVC_ElementReferences.h"
#include "graphics/documents/quickview/TW_QVC_Elementar.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexLabel.h"

using namespace Qt::StringLiterals;

TWFRM_QVC_LinkToElement::TWFRM_QVC_LinkToElement(QWidget* owner, int width, int height, uint16_t captionText,
                                                 int listLeft)
    : TW3PropertyFrame(owner)
{
    SetDesignSize(width, height);
    QWidget* panel = FindFramePanel();
    FLB1 = new TBorlexLabel(panel);
    FLB1->setObjectName(u"LB1"_s);
    FLB1->move(8, 12);
    FLB1->SetCaption(LocalizedStringColon(captionText));
    FCBLinkTo = new TBorlexCBDropDownList(panel);
    FCBLinkTo->setObjectName(u"CBLinkTo"_s);
    FCBLinkTo->setGeometry(listLeft, 8, width - 8 - listLeft, 22);
    FCBLinkTo->setToolTip(LocalizedString(captionText));
    FCBLinkTo->setAccessibleName(LocalizedString(captionText));
    FLB1->setBuddy(FCBLinkTo);
    connect(FCBLinkTo, &QComboBox::activated, this, [this](int index) {
        if (InSetup())
            return;
        ApplicationRunGuarded([this, index] {
            {
                const TSetupGuard guard(this);
                TakeEntry(index);
            }
            EnableControls();
        });
    });
}

TWClass_Graphic* TWFRM_QVC_LinkToElement::Layout() const
{
    return FPropBorlex ? dynamic_cast<TWClass_Graphic*>(FPropBorlex->GetParentClass(TWClass_Graphic::StaticClass()))
                       : nullptr;
}

void TWFRM_QVC_LinkToElement::ShowHelpEntry(uint16_t text)
{
    const TSetupGuard guard(this);
    FCBLinkTo->clear();
    FCBLinkTo->addItem(LocalizedString(text) + u" 1"_s);
    FCBLinkTo->setCurrentIndex(0);
}

void ListQVElementReferences(TWClass_Graphic& layout, TWClass_QVC_Elementar& setting, const TWL_OTypes& kinds,
                             TWClass_QVC_ElementReferences& references, QComboBox& list)
{
    layout.QView_GetQVClassHandlerReferences(setting, kinds, references);
    layout.QView_PrepareClass(setting);
    for (qsizetype i = 0; i < references.Count(); ++i) {
        const TWClass_QVC_ElementReference* reference = references.Reference(i);
        list.addItem(reference ? reference->ReferenceName() : QString());
    }
}

bool TakeQVElementReference(TWClass_Graphic& layout, TWClass_QVC_Elementar& setting, uint8_t nameIdent,
                            TWClass_QVC_ElementReference* own, const TWClass_QVC_ElementReferences& references,
                            QComboBox& list, int index)
{
    const TWClass_QVC_ElementReference* reference = references.Reference(index);
    if (!reference || index < 0 || index >= list.count())
        return false;
    list.setCurrentIndex(index);
    // The name of the element stays with the setting, so that the layout finds it again.
    setting.SetPVString(nameIdent, list.itemText(index));
    if (own)
        own->AssignClass(reference);
    layout.QView_PrepareClass(setting);
    return true;
}
