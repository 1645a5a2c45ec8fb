/*
 * Edits one published layout: its URL name, layout file, start mark and HTML template. The two
 * path fields are made by shared helpers that receive the property and the change number, while
 * the name and the start mark are stored by handlers of this class. SetupEdits fills all four
 * controls from the object. Those two handlers leave the object alone while InSetup() holds.
 */
#include "automationserver/ui/service/TWFRM_BorlexConfigWebLayout.h"

#include "automationserver/service/TW_BorlexConfigWebLayout.h"
#include "automationserver/ui/PortalFrameControls.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexEditNotify.h"

using namespace Qt::StringLiterals;

namespace TWFRMBorlexConfigWebLayoutDetail {

using TLayout = TWClass_BorlexConfigWebLayout;

constexpr uint16_t ChangeLayout = 331;
constexpr uint16_t TextName = 1087;
constexpr uint16_t TextLayout = 3032;
constexpr uint16_t TextAsStartLayout = 1092;
constexpr uint16_t TextHTMLTemplate = 4914;
constexpr uint16_t FilterLayout = 1407;
constexpr uint16_t FilterWebPage = 8846;
constexpr int Left = 8;
constexpr int Width = 304;

} // namespace TWFRMBorlexConfigWebLayoutDetail

TWFRM_BorlexConfigWebLayout::TWFRM_BorlexConfigWebLayout(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMBorlexConfigWebLayoutDetail;
    AlignClient = true;
    SetDesignSize(340, 218);
    QWidget* panel = FindFramePanel();
    FEditName = AddPortalURLNameEdit(panel, TextName, Left, Width, TLayout::PropURLName, FLblNameHint);
    // textEdited is sent for the user's typing only, so the setText calls in SetupEdits do not
    // come back as edits.
    connect(FEditName, &QLineEdit::textEdited, this,
            [this](const QString& text) { ApplicationRunGuarded([&] { NameEdited(text); }); });

    FBtnEditLayoutFile = AddPortalPathEdit(
        this, u"LayoutFile"_s, TextLayout, Left, 98, Width - 24, TLayout::PropFileName, ChangeLayout,
        scm_FileName, LocalizedString(TextLayout), [this] {
            // The member is read through this when the button is pressed, long after the
            // surrounding assignment has set it.
            ApplicationRunGuarded([this] { ChoosePortalFile(*this, FBtnEditLayoutFile, FilterLayout); });
        });
    FCbxAsStartLayout = new TBorlexCheckBox(panel);
    FCbxAsStartLayout->setObjectName(u"Cbx_AsStartLayout"_s);
    FCbxAsStartLayout->setText(LocalizedString(TextAsStartLayout));
    FCbxAsStartLayout->setGeometry(Left, 146, Width, 19);
    SetControlIdent(FCbxAsStartLayout, TLayout::PropIsStartLayout);
    // clicked, unlike toggled, is not sent by setChecked, so filling the page does not store the
    // mark again.
    connect(FCbxAsStartLayout, &QCheckBox::clicked, this,
            [this](bool checked) { ApplicationRunGuarded([&] { StartLayoutClicked(checked); }); });
    FBtnEditHTMLWrapper = AddPortalPathEdit(
        this, u"HTMLWrapper"_s, TextHTMLTemplate, Left, 172, Width - 24, TLayout::PropWrapperTemplate,
        ChangeLayout, scm_FileName, LocalizedString(TextHTMLTemplate), [this] {
            ApplicationRunGuarded([this] { ChoosePortalFile(*this, FBtnEditHTMLWrapper, FilterWebPage); });
        });
}

void TWFRM_BorlexConfigWebLayout::SetupEdits()
{
    using namespace TWFRMBorlexConfigWebLayoutDetail;
    const auto* layout = dynamic_cast<const TLayout*>(FPropBorlex);
    if (!layout)
        return;
    // setText would move the cursor to the end, so equal text is left alone; the user can go on
    // typing in the middle of a name if the page is filled again.
    if (FEditName->text() != layout->URLName())
        FEditName->setText(layout->URLName());
    // Called even if the text was already equal, so that whatever listens for a change of the name
    // is brought up to date for the layout now shown.
    FEditName->Notify()->DoChange(FEditName->text());
    FillPortalPathEdit(FBtnEditLayoutFile, *layout, TLayout::PropFileName);
    FCbxAsStartLayout->setChecked(layout->IsStartLayout());
    FillPortalPathEdit(FBtnEditHTMLWrapper, *layout, TLayout::PropWrapperTemplate);
}

void TWFRM_BorlexConfigWebLayout::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Must live until the end of the method: the sample values below are for display, and the
    // guard marks them as part of a setup rather than as input.
    const TSetupGuard guard(this);
    FEditName->setText(u"Startlayout"_s);
    FBtnEditLayoutFile->setText(u"D:\\wwwroot\\Borlex\\Layouts\\welcome.wlo"_s);
    FCbxAsStartLayout->setChecked(true);
    FBtnEditHTMLWrapper->clear();
}

void TWFRM_BorlexConfigWebLayout::NameEdited(const QString& text)
{
    auto* layout = dynamic_cast<TWClass_BorlexConfigWebLayout*>(FPropBorlex);
    if (InSetup() || !layout)
        return;
    // Stored as typed: requests address the layout by exactly this name.
    layout->SetURLName(text);
    // Follows the storing of the name, so that the refreshed class name can take up the new text.
    RefreshClassName();
    PropertyChange(TWFRMBorlexConfigWebLayoutDetail::ChangeLayout);
}

void TWFRM_BorlexConfigWebLayout::StartLayoutClicked(bool checked)
{
    auto* layout = dynamic_cast<TWClass_BorlexConfigWebLayout*>(FPropBorlex);
    if (InSetup() || !layout)
        return;
    // Marking this layout clears the mark of the others of its site.
    layout->SetIsStartLayout(checked);
    // A moved mark changes more than one image: if it goes from the first layout to the third,
    // both must be redrawn. So every item of the parent is refreshed, this one included, and empty
    // entries are skipped.
    if (TW_Borlex* layouts = layout->ParentBorlex())
        for (qsizetype i = 0; i < layouts->Count(); ++i)
            if (TW_Borlex* other = layouts->CollectionItemClass(i))
                other->TreeViewUI_RefreshImage();
    PropertyChange(TWFRMBorlexConfigWebLayoutDetail::ChangeLayout);
}
