/*
 * Lets the user pick the standard or description type of one borehole description from a drop-down
 * list. Setting an object creates the editor, which supplies the choices and the selected index. A
 * pick goes to the editor, the list is then filled anew, and an accepted change refreshes the tree
 * and is announced. FChoices and the rows of the list must stay in step, since a row index is used
 * directly as an index into FChoices.
 */
#include "geotechnics/ui/TWFRM_UGL_Borehole.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexLabel.h"

using namespace Qt::StringLiterals;

namespace TWFRMUGLBoreholeDetail {

constexpr uint16_t TextStandard = 3946;
constexpr uint16_t TextSelectStandard = 5636;
constexpr uint16_t TextInputControl = 1635;
constexpr uint16_t ChangeCode = 296;

} // namespace TWFRMUGLBoreholeDetail

TWFRM_UGL_Borehole::TWFRM_UGL_Borehole(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMUGLBoreholeDetail;
    SetDesignSize(360, 60);
    FLB1 = new TBorlexLabel(FindFramePanel());
    FLB1->setObjectName(u"LB1"_s);
    FLB1->move(8, 4);
    FLB1->SetCaption(LocalizedStringColon(TextStandard));
    FCB1 = new TBorlexCBDropDownList(FindFramePanel());
    FCB1->setObjectName(u"CB1"_s);
    FCB1->setGeometry(8, 22, 344, 21);
    connect(FCB1, &QComboBox::activated, this,
            [this](int index) { ApplicationRunGuarded([this, index] { CB1Change(index); }); });
}

// The configuration and the editor are replaced before the base class receives the object, so a
// fill started from there already finds the new editor. Null or an object of another class leaves
// both empty.
void TWFRM_UGL_Borehole::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    auto* borehole = dynamic_cast<TWClass_UGL_Borehole*>(object);
    FUGL_Config = borehole ? borehole->UGL_Config() : nullptr;
    FEditor = borehole ? std::make_unique<TUGLBoreholeEditor>(borehole) : nullptr;
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
}

void TWFRM_UGL_Borehole::SetupEdits()
{
    FCB1->clear();
    FillStandardList();
}

void TWFRM_UGL_Borehole::FillStandardList()
{
    TSetupGuard guard(this);
    FCB1->clear();
    FChoices = FEditor ? FEditor->Choices() : QList<TUGLBoreholeChoice>();
    for (const TUGLBoreholeChoice& choice : std::as_const(FChoices))
        FCB1->addItem(choice.Text);
    // An index of -1 selects no row, which is what a page without an editor shows.
    FCB1->setCurrentIndex(FEditor ? FEditor->SelectedIndex(FChoices) : -1);
}

void TWFRM_UGL_Borehole::CB1Change(int index)
{
    using namespace TWFRMUGLBoreholeDetail;
    // The upper bound protects the lookup in FChoices: with two choices, indexes 0 and 1 pass and
    // 2 is refused.
    if (InSetup() || !FEditor || index < 0 || index >= FChoices.size())
        return;
    const bool changed = FEditor->Choose(FChoices[index]);
    // The list shows the choice that holds now, the unchanged one after a declined question.
    FillStandardList();
    if (!changed)
        return;
    FPropBorlex->TreeViewUI_RefreshChildNodes(true);
    RefreshClassName();
    PropertyChange(ChangeCode);
}

// A page without an editor counts as valid, so it cannot hold the user back. With showErrorMessage
// false the answer is the same, but no message appears.
bool TWFRM_UGL_Borehole::FrameIsValid(bool showErrorMessage)
{
    using namespace TWFRMUGLBoreholeDetail;
    if (!FEditor || FEditor->IsValid())
        return true;
    if (showErrorMessage)
        MessageBoxRes(TextSelectStandard, TextInputControl, mtError);
    return false;
}
