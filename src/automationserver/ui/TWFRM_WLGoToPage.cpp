/*
 * Builds the property page of a change-page link from four radio buttons and a check box. The
 * buttons are handled here: a click stores the action, and SetupEdits shows the stored one. The
 * check box is tied to its property by BindCheckBox, so neither of those two paths mentions it.
 */
#include "automationserver/ui/TWFRM_WLGoToPage.h"

#include "automation/links/TLinkFrameRules.h"
#include "automation/links/TW_WLGoToPage.h"
#include "automationserver/ui/PortalFrameControls.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TW3PropertyBinders.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

namespace TWFRMWLGoToPageDetail {

// The click handler casts a button's position to TGoToPageAction, so these captions must stay in
// the order of the enum's values.
constexpr std::array<uint16_t, 4> PageCaptions{5835, 2943, 2942, 5834};

} // namespace TWFRMWLGoToPageDetail

TWFRM_WLGoToPage::TWFRM_WLGoToPage(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMWLGoToPageDetail;
    using TPage = TWClass_WLGoToPage;
    SetDesignSize(240, 124);
    QWidget* panel = FindFramePanel();
    FPages = AddPortalRadioButtons(panel, this, u"Page"_s, PageCaptions, 8, 4, 224, TPage::PropGoToPageAction,
                                   FPageButtons);
    FCbxImageOnly = new TBorlexCheckBox(panel);
    FCbxImageOnly->setObjectName(u"cbx_ImageOnly"_s);
    FCbxImageOnly->setText(LocalizedString(3679));
    FCbxImageOnly->setGeometry(8, 98, 224, 19);
    BindCheckBox(this, FCbxImageOnly, TPage::PropCreateImageOnly, 203);
    connect(FPages, &QButtonGroup::idClicked, this, [this](int index) {
        auto* page = dynamic_cast<TPage*>(FPropBorlex);
        if (InSetup() || !page || index < 0 || index > 3)
            return;
        ApplicationRunGuarded([&] {
            page->SetGoToPageAction(static_cast<TGoToPageAction>(index));
            PropertyChange(203);
        });
    });
}

void TWFRM_WLGoToPage::SetupEdits()
{
    // The stored byte is turned into a button position first, because operator[] does not check
    // its index: the result must lie in 0 to 3.
    if (const auto* page = dynamic_cast<const TWClass_WLGoToPage*>(FPropBorlex))
        FPageButtons[size_t(TLinkFrameRules::GoToPageButtonOf(page->GetPVByte(TWClass_WLGoToPage::PropGoToPageAction)))]->setChecked(true);
}
