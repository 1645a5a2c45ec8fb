/*
 * Shows the kind of a portal link as seven radio buttons and its anchor macro as a text field with
 * a button for the macro editor. A chosen kind is stored by KindChosen, which also creates the
 * settings some kinds need and refreshes the tree. EnableKinds decides which buttons can be used,
 * from the link, the edit mode and the frame's own state, and runs again whenever the page is
 * filled or the edit mode changes.
 */
#include "automationserver/ui/TWFRM_WLLink.h"

#include "automation/links/TLinkFrameRules.h"
#include "automation/links/TW_WLLink.h"
#include "automationserver/ui/PortalFrameControls.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexTextButton.h"
#include "gui/TW3PropertyBinders.h"

#include <QButtonGroup>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace TWFRMWLLinkDetail {

// Must match TLinkFrameRules::LinkKindOrder entry by entry: the button at position i shows caption
// i but stands for order[i], whatever that enum value's number is.
constexpr std::array<uint16_t, 7> KindCaptions{1326, 5917, 5918, 5929, 4613, 5919, 2890};
constexpr uint16_t TextHREF = 3680;
constexpr uint16_t TextBuild = 3138;
constexpr uint16_t HintBuild = 12150;
constexpr uint16_t ChangeLink = 203;

} // namespace TWFRMWLLinkDetail

TWFRM_WLLink::TWFRM_WLLink(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMWLLinkDetail;
    SetDesignSize(300, 248);
    QWidget* panel = FindFramePanel();
    FKinds = AddPortalRadioButtons(panel, this, u"Kind"_s, KindCaptions, 8, 4, 284, TWClass_WLLink::PropLinkType,
                                   FKindButtons);
    TBorlexLabel::Place(panel, u"lbl_HREF"_s, LocalizedStringColon(TextHREF), 8, 164);
    FEdHREF = new TBorlexEdit(panel);
    FEdHREF->setObjectName(u"ed_HREF"_s);
    FEdHREF->setGeometry(8, 182, 284, 21);
    // The macro is kept with its leading and trailing blanks, unlike the trimmed name fields of
    // the other link pages.
    BindText(this, FEdHREF, TWClass_WLLink::PropHREFMacro, btr_NoTrim, ChangeLink);
    FBtnBuild = AddTextButton(panel, nullptr, u"btn_Build"_s, TextBuild,
                              BorlexStandardIcon(style(), QStyle::SP_FileDialogDetailedView), LocalizedString(HintBuild));
    FBtnBuild->setText(LocalizedString(TextBuild) + u"..."_s);
    FBtnBuild->setGeometry(8, 212, 120, 25);
    connect(FKinds, &QButtonGroup::idClicked, this,
            [this](int index) { ApplicationRunGuarded([&] { KindChosen(index); }); });
    connect(FBtnBuild, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { BuildHREF(); }); });
}

void TWFRM_WLLink::SetupEdits()
{
    const auto* link = dynamic_cast<const TWClass_WLLink*>(FPropBorlex);
    if (!link)
        return;
    const auto& order = TLinkFrameRules::LinkKindOrder;
    // The loop runs over the order table and indexes the button array unchecked, so the table must
    // not grow beyond the seven buttons.
    for (size_t i = 0; i < order.size(); ++i)
        FKindButtons[i]->setChecked(order[i] == link->LinkType());
    // Which kinds are available depends on the link, so the buttons are enabled anew each time an
    // object is shown.
    EnableKinds();
}

void TWFRM_WLLink::SetFrameEditMode(bool editMode)
{
    // The base class goes first, so that the enabling by kind below has the last word on these
    // buttons.
    TW3PropertyFrame::SetFrameEditMode(editMode);
    FEditMode = editMode;
    EnableKinds();
}

void TWFRM_WLLink::EnableKinds()
{
    const auto* link = dynamic_cast<const TWClass_WLLink*>(FPropBorlex);
    // Without a link the test answers false for every kind.
    const auto enabled = TLinkFrameRules::EnabledLinkKinds(
        [link](TWLinkType kind) { return link && link->LinkTypeAvailable(kind); });
    for (size_t i = 0; i < enabled.size(); ++i)
        FKindButtons[i]->setEnabled(enabled[i] && FEditMode && ShowEnabled());
}

void TWFRM_WLLink::KindChosen(int index)
{
    auto* link = dynamic_cast<TWClass_WLLink*>(FPropBorlex);
    if (InSetup() || !link || index < 0 || size_t(index) >= TLinkFrameRules::LinkKindOrder.size())
        return;
    const TWLinkType kind = TLinkFrameRules::LinkKindOrder[size_t(index)];
    // Choosing the kind already set ends here, so it neither refreshes the tree nor reports a
    // change.
    if (kind == link->LinkType())
        return;
    link->SetLinkType(kind);
    // The kind's own settings are made now, so that the tree offers their page at once.
    switch (kind) {
    case glinkt_GetPortalPage:
        link->LinkGetPortalPageNeeded();
        break;
    case glinkt_GetPortalReport:
        link->LinkGetPortalReportNeeded();
        break;
    case glinkt_ShowDocument:
        link->LinkShowDocumentNeeded();
        break;
    case glinkt_GetPortalData:
        link->LinkGetPortalDataNeeded();
        break;
    default:
        break;
    }
    // Comes after the settings have been created, since the tree can only list children that exist
    // by then.
    link->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(TWFRMWLLinkDetail::ChangeLink);
}

void TWFRM_WLLink::BuildHREF()
{
    // The editor works on a copy, so the field and the stored macro stay as they were unless the
    // editor reports success.
    QString macro = FEdHREF->text();
    if (EditPortalMacro(*this, TWClass_WLLink::PropHREFMacro, LocalizedString(TWFRMWLLinkDetail::TextHREF), {},
                        macro))
        FEdHREF->setText(macro); // the bound edit stores it
}
