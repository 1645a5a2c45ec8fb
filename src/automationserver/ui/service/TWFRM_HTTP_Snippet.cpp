/*
 * Builds a property page for a named piece of HTML and writes its edits to the snippet in
 * FPropBorlex. The name goes through BindText; the content and the section have handlers of their
 * own, which do nothing while InSetup() is true and report the same change number as the name.
 * SetupEdits brings the content and the section from the object back into the controls.
 */
#include "automationserver/ui/service/TWFRM_HTTP_Snippet.h"

#include "automationserver/service/TW_HTTP_UserSnippet.h"
#include "automationserver/ui/PortalFrameControls.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TW3PropertyBinders.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

namespace TWFRMHTTPSnippetDetail {

using TSnippet = TWClass_HTTP_UserSnippet;

constexpr uint16_t ChangeSnippet = 331;
constexpr uint16_t TextName = 2051;
constexpr uint16_t TextContent = 4716;
constexpr uint16_t TextEffectiveSection = 10115;
constexpr std::array<uint16_t, 2> SectionCaptions{10116, 10118};
constexpr int Left = 8;
constexpr int Width = 304;

} // namespace TWFRMHTTPSnippetDetail

TWFRM_HTTP_Snippet::TWFRM_HTTP_Snippet(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMHTTPSnippetDetail;
    AlignClient = true;
    SetDesignSize(320, 300);
    QWidget* panel = FindFramePanel();
    FEditName = AddPortalEdit(panel, u"Name"_s, TextName, Left, 4, Width);
    // SetupEdits does not touch this field, so its text is left to the binding.
    BindText(this, FEditName, TSnippet::Propid, btr_NoTrim, ChangeSnippet, [this] { RefreshClassName(); });

    TBorlexLabel* label =
        TBorlexLabel::Place(panel, u"LB_Content"_s, LocalizedStringColon(TextContent), Left, 50);
    FMemoContent = new TBorlexMemo(panel);
    FMemoContent->setObjectName(u"Memo_Content"_s);
    FMemoContent->setGeometry(Left, 68, Width, 150);
    FMemoContent->setLineWrapMode(QPlainTextEdit::NoWrap);
    FMemoContent->setToolTip(LocalizedString(TextContent));
    label->setBuddy(FMemoContent);
    SetControlIdent(FMemoContent, TSnippet::PropContent);
    connect(FMemoContent, &QPlainTextEdit::textChanged, this, [this] {
        ApplicationRunGuarded([this] {
            auto* snippet = dynamic_cast<TSnippet*>(FPropBorlex);
            // The cast gives null both for no object and for an object of another class.
            if (InSetup() || !snippet)
                return;
            snippet->SetContent(FMemoContent->toPlainText());
            PropertyChange(ChangeSnippet);
        });
    });

    FGroup = new TBorlexGroupBox(panel);
    FGroup->setObjectName(u"Group1"_s);
    FGroup->setTitle(LocalizedStringColon(TextEffectiveSection));
    FGroup->setGeometry(Left, 226, Width, 66);
    // The order of SectionCaptions fixes what each button means: index 0 is es_All and index 1 is
    // es_QuickSettings. The object names, SetupEdits, SectionClicked and the header's accessors
    // rely on it.
    FSections = AddPortalRadioButtons(FGroup, this, u"EffectiveSection"_s, SectionCaptions, 10, 20,
                                      Width - 20, TSnippet::PropEffectiveSection, FSectionButtons);
    FSectionButtons[0]->setObjectName(u"RB_WholeHTML"_s);
    FSectionButtons[1]->setObjectName(u"RB_QuickSettings"_s);
    // idClicked follows a click and not setChecked, so filling the buttons in SetupEdits does not
    // come back as an edit.
    connect(FSections, &QButtonGroup::idClicked, this,
            [this] { ApplicationRunGuarded([this] { SectionClicked(); }); });
}

void TWFRM_HTTP_Snippet::SetupEdits()
{
    const auto* snippet = dynamic_cast<const TWClass_HTTP_UserSnippet*>(FPropBorlex);
    if (!snippet)
        return;
    // setPlainText resets the cursor and the undo history, so a refresh that brings the same text
    // leaves the memo alone.
    if (FMemoContent->toPlainText() != snippet->Content())
        FMemoContent->setPlainText(snippet->Content());
    const TEffectiveSection section = snippet->EffectiveSection();
    FSectionButtons[0]->setChecked(section == TEffectiveSection::es_All);
    FSectionButtons[1]->setChecked(section == TEffectiveSection::es_QuickSettings);
}

void TWFRM_HTTP_Snippet::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The memo's handler stores its text unless InSetup() is true. The guard covers the clearing,
    // which would otherwise be stored as empty content.
    const TSetupGuard guard(this);
    FEditName->clear();
    FMemoContent->clear();
}

void TWFRM_HTTP_Snippet::SectionClicked()
{
    auto* snippet = dynamic_cast<TWClass_HTTP_UserSnippet*>(FPropBorlex);
    if (InSetup() || !snippet)
        return;
    // With neither button checked the method returns before PropertyChange, so no change is
    // reported.
    if (FSectionButtons[0]->isChecked())
        snippet->SetEffectiveSection(TEffectiveSection::es_All);
    else if (FSectionButtons[1]->isChecked())
        snippet->SetEffectiveSection(TEffectiveSection::es_QuickSettings);
    else
        return;
    PropertyChange(TWFRMHTTPSnippetDetail::ChangeSnippet);
}
