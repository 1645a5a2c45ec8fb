/*
 * Lays out the column shared by the whole-work pages from top to bottom: name, four steps,
 * whatever the derived page adds, then the drawing order. The derived constructor must therefore
 * add its buttons before it calls AddOrderFrame. Name edits are passed on to NameLeft, which the
 * derived page implements.
 */
#include "sections/ui/TWFRM_SectionWork.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/ui/TWFRM_ElementarBasic.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "sections/ui/SectionPageControls.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMSectionWorkDetail {

constexpr uint16_t TextName = 2051;
constexpr uint16_t TextProceed = 5839;

} // namespace TWFRMSectionWorkDetail

TWFRM_SectionWork::TWFRM_SectionWork(QWidget* owner, const std::array<uint16_t, 4>& steps) : TW3PropertyFrame(owner)
{
    using namespace TWFRMSectionWorkDetail;
    namespace C = SectionPageControls;
    AlignClient = true;
    SetDesignSize(320, 470);
    TBorlexPanel* panel = FindFramePanel();
    FColumn = new QVBoxLayout(panel);
    FColumn->setContentsMargins(4, 4, 4, 4);
    FColumn->setSpacing(3);
    C::Label(panel, FColumn, u"LBName"_s, LocalizedStringColon(TextName));
    FEDName = C::Edit(panel, FColumn, u"EDName"_s, [this](const QString& text) {
        // Text set by code, or with no object attached, is not passed on, so NameLeft only sees
        // names left by the user.
        if (!InSetup() && FPropBorlex)
            NameLeft(SectionPageControls::WithoutTrailingBlanks(text));
    });
    for (int step = 0; step < 4; ++step) {
        // Steps count from 0 but are shown from 1: step 0 becomes the label P1 with the text "1)
        // ...".
        FSteps[step] = C::Label(panel, FColumn, u"P%1"_s.arg(step + 1),
                                u"%1) "_s.arg(step + 1) + LocalizedString(steps[size_t(step)]));
        FSteps[step]->setWordWrap(true);
    }
}

void TWFRM_SectionWork::AddOrderFrame()
{
    TBorlexPanel* panel = FindFramePanel();
    auto* order = new QWidget(panel);
    order->setMinimumHeight(64);
    FColumn->addWidget(order);
    // The cast holds because the frame is created from the class of TWFRM_ZReihenfolge itself.
    FSubFrameZReihe = static_cast<TWFRM_ZReihenfolge*>(
        CreateChildPropertySubFrame(FrameClassOf<TWFRM_ZReihenfolge>(), order, this, u"SubFrameZReihe"_s, 0, 0));
    FColumn->addStretch(1);
}

void TWFRM_SectionWork::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // The order frame works on the same object as the page and must follow each switch; it is null
    // as long as AddOrderFrame has not been called.
    if (FSubFrameZReihe)
        FSubFrameZReihe->SetPropertyClassObject(object, handler);
}

bool TWFRM_SectionWork::ConfirmBreakUp(uint16_t caption, uint16_t what, uint16_t objects)
{
    using namespace TWFRMSectionWorkDetail;
    const QString question = LocalizedString(what) + u"\n\n"_s + LocalizedString(objects) + u"\n\n"_s +
                             LocalizedString(TextProceed);
    // Anything but an explicit Yes counts as a refusal, including a dialog that is merely closed.
    return MessageDialogText(question, LocalizedString(caption), {mbYes, mbNo}, mbNo, mtConfirmation) == mrYes;
}
