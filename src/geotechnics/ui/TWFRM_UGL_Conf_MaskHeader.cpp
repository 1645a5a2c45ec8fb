/*
 * Edits a mask title through two parts: a GUID field of its own and an embedded label page.
 * Setting an object gives the header to this page and its label item to the sub-frame, and
 * SetupEdits then fills both. A new GUID is stored when editing finishes, followed by a refresh of
 * the class name and a change notice.
 */
#include "geotechnics/ui/TWFRM_UGL_Conf_MaskHeader.h"

#include "editor/masks/TW_MaskItem_Label.h"
#include "editor/ui/TWFRM_MaskFrames.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_MaskHeader.h"
#include "geotechnics/grounddescriptions/editors/TUGLConfigEditor.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpinEdit.h"

using namespace Qt::StringLiterals;

namespace TWFRMUGLConfMaskHeaderDetail {

using H = TWClass_UGL_Conf_MaskHeader;
constexpr uint16_t ChangeName = 208;
// Height of the GUID strip: the field starts at 22 and is 21 high, so it ends at 43 and leaves 9
// below.
constexpr int PropsHeight = 52;

} // namespace TWFRMUGLConfMaskHeaderDetail

TWFRM_UGL_Conf_MaskHeader::TWFRM_UGL_Conf_MaskHeader(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMUGLConfMaskHeaderDetail;
    SetDesignSize(360, PropsHeight);
    QWidget* panel = FindFramePanel();
    auto* props = new TBorlexPanel(panel);
    props->setObjectName(u"PNProps"_s);
    props->setGeometry(0, 0, 360, PropsHeight);
    auto* label = new TBorlexLabel(props);
    label->setObjectName(u"LBID"_s);
    label->move(8, 4);
    label->SetCaption(LocalizedStringColon(2585));
    FEDGUID = new TBorlexSpinEdit(props);
    FEDGUID->setObjectName(u"EDGUID"_s);
    FEDGUID->setGeometry(8, 22, 100, 21);
    FEDGUID->SetSpinValueType(vtInteger);
    FEDGUID->SetMinValue(0);
    FEDGUID->SetMaxValue(100);
    FEDGUID->SetIncrement(1);
    SetControlIdent(FEDGUID, H::PropGUID);
    // A GUID outside 0..100 is refused by the edit when it is left, which then shows the old one.
    connect(FEDGUID, &QAbstractSpinBox::editingFinished, this, [this] {
        // Empty or invalid text is not stored, so the object keeps its GUID.
        if (InSetup() || !FPropBorlex || FEDGUID->IsEmpty() || !FEDGUID->HasValidText())
            return;
        ApplicationRunGuarded([this] {
            const uint16_t guid = TUGLConfigEditor::MaskHeaderGUID(FEDGUID->Value());
            // editingFinished also fires when the field merely loses focus, so an equal GUID
            // returns here without a write or a notice.
            if (guid == FPropBorlex->GetPVWord16(H::PropGUID))
                return;
            FPropBorlex->SetPVWord16(H::PropGUID, guid);
            RefreshClassName();
            PropertyChange(ChangeName);
        });
    });
    // The label page starts 5 below the strip, at 57.
    FSubFrameLabel = CreateChildPropertySubFrame(FrameClassOf<TWFRM_MaskItem_Label>(), panel, this,
                                                 u"SubFrameLabel"_s, 0, PropsHeight + 5);
    // QRect::bottom() is top + height - 1, hence the + 1. A sub-frame 200 high at 57 has its
    // bottom at 256 and needs a panel 257 high.
    panel->setFixedHeight(FSubFrameLabel->geometry().bottom() + 1);
    SetDesignSize(360, FSubFrameLabel->geometry().bottom() + 1);
}

void TWFRM_UGL_Conf_MaskHeader::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    const auto* header = dynamic_cast<const TWClass_UGL_Conf_MaskHeader*>(object);
    // The sub-frame has its own object and must be switched along with the page; without a header
    // it gets null, so it does not keep the previous label.
    FSubFrameLabel->SetPropertyClassObject(header ? header->MaskItem_Label() : nullptr,
                                           handler);
}

void TWFRM_UGL_Conf_MaskHeader::SetupEdits()
{
    const auto* header = dynamic_cast<const TWClass_UGL_Conf_MaskHeader*>(FPropBorlex);
    if (!header)
        return;
    FEDGUID->SetValue(header->GUID());
    // The sub-frame's controls are filled by its own setup run, as setting the GUID here does not
    // reach them.
    FSubFrameLabel->RunSetupEdits();
}
