/*
 * Edits the paper of a page with a drop-down list of formats and two orientation buttons.
 * SetPropertyClassObject binds a paper list, looks up the page parameters above it and fills the
 * drop-down; SetupEdits then selects what the page uses now. The user's choices arrive in
 * PaperSizeChosen and OrientationChosen, which write to the page's paper and report the change.
 * Filling the controls fires the same signals, so both setup methods hold a TSetupGuard and both
 * handlers return while InSetup() is true.
 */
#include "graphics/elements/ui/TWFRM_QVC_PaperSizes.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/TW_PaperSize.h"
#include "graphics/elements/TW_PaperSizes.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"

#include <QHideEvent>

using namespace Qt::StringLiterals;

namespace TWFRMQVCPaperSizesDetail {

constexpr uint16_t TextFormat = 1046;
constexpr uint16_t TextOrientation = 1048;
constexpr uint16_t TextPortrait = 1052;
constexpr uint16_t TextLandscape = 1053;
constexpr uint16_t ChangePageSize = 263;
constexpr int FrameWidth = 260;
// The orientation box spans 54 to 110, which leaves 8 pixels below it.
constexpr int FrameHeight = 118;

} // namespace TWFRMQVCPaperSizesDetail

TWFRM_QVC_PaperSizes::TWFRM_QVC_PaperSizes(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMQVCPaperSizesDetail;
    SetDesignSize(FrameWidth, FrameHeight);
    QWidget* panel = FindFramePanel();
    FLblPaperSizes = new TBorlexLabel(panel);
    FLblPaperSizes->setObjectName(u"lbl_PaperSizes"_s);
    FLblPaperSizes->move(8, 6);
    FLblPaperSizes->SetCaption(LocalizedStringColon(TextFormat));
    FDdlPaperSizes = new TBorlexCBDropDownList(panel);
    FDdlPaperSizes->setObjectName(u"ddl_PaperSizes"_s);
    FDdlPaperSizes->setGeometry(8, 22, FrameWidth - 16, 22);
    FGBAlign = new TBorlexGroupBox(panel);
    FGBAlign->setObjectName(u"GBAlign"_s);
    FGBAlign->setTitle(LocalizedString(TextOrientation));
    FGBAlign->setGeometry(4, 54, FrameWidth - 8, 56);
    FRbtAlignPortrait = new TBorlexRadioButton(FGBAlign);
    FRbtAlignPortrait->setObjectName(u"rbt_AlignPortrait"_s);
    FRbtAlignPortrait->setText(LocalizedString(TextPortrait));
    FRbtAlignPortrait->move(8, 24);
    FRbtAlignPortrait->adjustSize();
    // Both buttons are children of the same box, which makes Qt treat them as exclusive.
    FRbtAlignLandscape = new TBorlexRadioButton(FGBAlign);
    FRbtAlignLandscape->setObjectName(u"rbt_AlignLandscape"_s);
    FRbtAlignLandscape->setText(LocalizedString(TextLandscape));
    FRbtAlignLandscape->move(130, 24);
    FRbtAlignLandscape->adjustSize();

    connect(FDdlPaperSizes, &QComboBox::currentIndexChanged, this,
            [this](int index) { PaperSizeChosen(index); });
    // One click toggles both buttons, one on and one off. Reacting only to the checked one gives a
    // single OrientationChosen call.
    connect(FRbtAlignPortrait, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            OrientationChosen(false);
    });
    connect(FRbtAlignLandscape, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            OrientationChosen(true);
    });
}

TWFRM_QVC_PaperSizes::~TWFRM_QVC_PaperSizes() = default;

void TWFRM_QVC_PaperSizes::hideEvent(QHideEvent* event)
{
    // The quick configuration sets the flag before it shows the list, so that the list picks this
    // page; once the page is taken away the list is an ordinary one again. The handler hides a
    // page while its object is still alive and frees it only later, when the object may be gone:
    // hence here, not in the destructor.
    if (!event->spontaneous())
        if (TWClass_PaperSizes* list = List())
            list->IsQVC = false;
    TW3PropertyFrame::hideEvent(event);
}

TWClass_PaperSizes* TWFRM_QVC_PaperSizes::List() const
{
    // Null when no object is bound or it is not a paper list; the callers test for that.
    return dynamic_cast<TWClass_PaperSizes*>(FPropBorlex);
}

TWClass_PaperSize* TWFRM_QVC_PaperSizes::Paper() const
{
    // Asked of the page each time and not kept, so the handlers work on the paper the page has at
    // that moment.
    return FParentPageParams ? FParentPageParams->PaperSize() : nullptr;
}

void TWFRM_QVC_PaperSizes::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    using namespace TWFRMQVCPaperSizesDetail;
    // A list the page lets go of is no longer edited as a quick setting.
    if (TWClass_PaperSizes* previous = List(); previous && previous != object)
        previous->IsQVC = false;
    // The previous list had to be fetched before this call; from here on List() answers for the
    // new object.
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    TWClass_PaperSizes* list = List();
    // Stays null for a list that lies under no page parameters. The drop-down is then left empty,
    // and the handlers do nothing because Paper() is null.
    FParentPageParams =
        list ? dynamic_cast<TWClass_PageParams*>(list->GetParentClass(TWClass_PageParams::StaticClass()))
             : nullptr;
    // Clearing and the first addItem change the current index. Without the guard, PaperSizeChosen
    // would write the first format into the page just by opening it.
    const TSetupGuard guard(this);
    FDdlPaperSizes->clear();
    if (!FParentPageParams)
        return;
    // Each item carries its index in the list, since skipped entries make rows and indexes differ:
    // if entry 1 of three is null, rows 0 and 1 carry 0 and 2.
    for (qsizetype i = 0; i < list->PaperSizeCount(); ++i)
        if (const TWClass_PaperSize* size = list->PaperSize(i))
            FDdlPaperSizes->addItem(size->Name(), QVariant::fromValue(i));
    // The size at binding is noted as the old one before a choice can change it.
    FParentPageParams->OldPageSizeX = FParentPageParams->PageSizeX();
    FParentPageParams->OldPageSizeY = FParentPageParams->PageSizeY();
    FParentPageParams->SetOldPaperSize();
    // Without the orientation the frame ends above its box.
    const bool orientation = FParentPageParams->QVC_AllowOrientationChange();
    FGBAlign->setVisible(orientation);
    SetDesignSize(FrameWidth, orientation ? FrameHeight : FrameHeight - FGBAlign->height());
}

void TWFRM_QVC_PaperSizes::SetupEdits()
{
    TWClass_PaperSizes* list = List();
    TWClass_PaperSize* paper = Paper();
    if (!list || !paper)
        return;
    const TSetupGuard guard(this);
    const qsizetype index = list->GetIndexByIdent(paper->Ident());
    // Turns the list index back into a row, in the example above 2 into row 1. A paper that is not
    // in the list leaves nothing selected.
    FDdlPaperSizes->setCurrentIndex(index >= 0 ? FDdlPaperSizes->findData(QVariant::fromValue(index)) : -1);
    (paper->IsLandscape() ? FRbtAlignLandscape : FRbtAlignPortrait)->setChecked(true);
}

void TWFRM_QVC_PaperSizes::PaperSizeChosen(int index)
{
    TWClass_PaperSizes* list = List();
    TWClass_PaperSize* paper = Paper();
    // The index is -1 when the drop-down has no selection.
    if (InSetup() || !list || !paper || index < 0)
        return;
    const TWClass_PaperSize* chosen = list->PaperSize(FDdlPaperSizes->itemData(index).value<qsizetype>());
    if (!chosen)
        return;
    paper->AssignClass(chosen);
    // Comes after the assignment, which may bring the format's own orientation along; the one on
    // the buttons is to stay.
    paper->SetPageAlign(FRbtAlignLandscape->isChecked());
    PropertyChange(TWFRMQVCPaperSizesDetail::ChangePageSize);
}

void TWFRM_QVC_PaperSizes::OrientationChosen(bool landscape)
{
    TWClass_PaperSize* paper = Paper();
    if (InSetup() || !paper)
        return;
    // The result counts here, whereas PaperSizeChosen ignores it because a format has been
    // assigned there in any case.
    if (paper->SetPageAlign(landscape))
        PropertyChange(TWFRMQVCPaperSizesDetail::ChangePageSize);
}
