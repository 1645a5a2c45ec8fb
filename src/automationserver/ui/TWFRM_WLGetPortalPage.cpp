/*
 * Builds the property page of a portal-page link: a macro row for the layout name and three radio
 * buttons for the form of output. The constructor creates and wires the controls once. SetupEdits
 * copies the object's option into the buttons, and a click writes it back and reports the change.
 * Both look up the object in FPropBorlex anew and do nothing if it is not of the expected type.
 */
#include "automationserver/ui/TWFRM_WLGetPortalPage.h"

#include "automation/links/TW_WLGetPortalPage.h"
#include "automationserver/ui/PortalFrameControls.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexRadioButton.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

namespace TWFRMWLGetPortalPageDetail {

// A caption's position becomes the button's index, which is cast straight to TPortalPageOption, so
// the order must follow the values of that enum.
constexpr std::array<uint16_t, 3> OutputCaptions{10179, 3679, 10062};

} // namespace TWFRMWLGetPortalPageDetail

TWFRM_WLGetPortalPage::TWFRM_WLGetPortalPage(QWidget* owner) : TWFRM_PortalMacroFrame(owner)
{
    using namespace TWFRMWLGetPortalPageDetail;
    using TPage = TWClass_WLGetPortalPage;
    SetDesignSize(320, 146);
    AddMacroRow({.Name = u"LayoutName"_s,
                 .Caption = 5921,
                 .Ident = TPage::PropLayoutName,
                 .Trim = btr_Trim,
                 .FieldsLabel = LocalizedString(1143) + u" / "_s + LocalizedStringColon(3511)},
                4);
    auto* group = new TBorlexGroupBox(FindFramePanel());
    group->setObjectName(u"gb_Output"_s);
    group->setTitle(LocalizedStringColon(4205));
    group->setGeometry(RowLeft, 52, RowWidth, 88);
    FOutputs = AddPortalRadioButtons(group, this, u"Output"_s, OutputCaptions, 10, 20, 280,
                                     TPage::PropPortalPageOption, FOutputButtons);
    connect(FOutputs, &QButtonGroup::idClicked, this, [this](int index) {
        auto* page = dynamic_cast<TPage*>(FPropBorlex);
        // Stores nothing while the page is being filled, and keeps an index outside 0 to 2 from
        // reaching the cast.
        if (InSetup() || !page || index < 0 || index > 2)
            return;
        ApplicationRunGuarded([&] {
            page->SetPortalPageOption(static_cast<TPortalPageOption>(index));
            PropertyChange(203);
        });
    });
}

void TWFRM_WLGetPortalPage::SetupEdits()
{
    if (const auto* page = dynamic_cast<const TWClass_WLGetPortalPage*>(FPropBorlex)) {
        const auto option = static_cast<size_t>(page->PortalPageOption());
        for (size_t i = 0; i < FOutputButtons.size(); ++i)
            FOutputButtons[i]->setChecked(i == option);
    }
}
