/*
 * Edits an axis's own range and the number of decimals of its labels. Controls are filled in
 * SetupEdits, and user input goes through UserClicked, SelectRange and DecimalsTyped to the
 * setting, followed by a PropertyChange. The data is reached through virtual getters and setters,
 * so a derived page can put another kind of setting behind the same controls. TSetupGuard marks
 * changes made by the page itself, and the handlers return early while InSetup holds.
 */
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_AxisRangeBase.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/quickview/TW_QVC_AxisRangeBase.h"
#include "graphics/documents/ui/dialogs/TFRM_DLG_Range.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"

#include <QLineEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMQVCAxisRangeBaseDetail {

constexpr uint16_t TextDefineArea = 3608;
constexpr uint16_t TextDecimals = 1226;

} // namespace TWFRMQVCAxisRangeBaseDetail

TWFRM_QVC_AxisRangeBase::TWFRM_QVC_AxisRangeBase(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMQVCAxisRangeBaseDetail;
    SetDesignSize(320, 90);
    QWidget* panel = FindFramePanel();
    FLB1 = new TBorlexLabel(panel);
    FLB1->setObjectName(u"LB1"_s);
    FLB1->move(8, 8);
    FCBUser = new TBorlexCheckBox(panel);
    FCBUser->setObjectName(u"CBUser"_s);
    FCBUser->setText(LocalizedString(TextDefineArea));
    FCBUser->setGeometry(8, FirstRowTop(), 260, 20);
    FBTUser = new TBorlexButton(panel);
    FBTUser->setObjectName(u"BTUser"_s);
    FBTUser->setText(u"..."_s);
    FBTUser->setToolTip(LocalizedString(TextDefineArea));
    FBTUser->setIcon(TBorlexButtonEdit::GlyphIcon(btglyph_3Dots));
    FBTUser->setGeometry(272, FirstRowTop() - 1, 26, 22);
    FLBKomma = new TBorlexLabel(panel);
    FLBKomma->setObjectName(u"LBKomma"_s);
    FLBKomma->move(8, FirstRowTop() + 32);
    FLBKomma->SetCaption(LocalizedStringColon(TextDecimals));
    FEdKomma = new TBorlexSpinEdit(panel);
    FEdKomma->setObjectName(u"EdKomma"_s);
    FEdKomma->setGeometry(200, FirstRowTop() + 28, 50, 22);
    FEdKomma->SetSpinValueType(vtInteger);
    FEdKomma->SetMinValue(0);
    FEdKomma->SetMaxValue(5);
    FEdKomma->SetIncrement(1);
    FEdKomma->Editor()->setMaxLength(1);
    FEdKomma->setAccessibleName(LocalizedString(TextDecimals));
    FLBKomma->setBuddy(FEdKomma);

    // clicked is not emitted by setChecked, so SetupEdits can tick the box without opening the
    // range dialog.
    connect(FCBUser, &QCheckBox::clicked, this, [this](bool checked) { UserClicked(checked); });
    connect(FBTUser, &QPushButton::clicked, this, [this] {
        if (!InSetup())
            SelectRange();
    });
    // Typing and the spin edit's own value change arrive by different ways and share one handler.
    connect(FEdKomma->Editor(), &QLineEdit::editingFinished, this, [this] { DecimalsTyped(); });
    FEdKomma->OnScaleValueChanged = [this] { DecimalsTyped(); };
}

// Null for a missing setting and for one of another type, as on the parameter page. The getters
// then answer false, 0 or an empty text, and the setters do nothing.
TWClass_QVC_AxisRangeBase* TWFRM_QVC_AxisRangeBase::Range() const
{
    return dynamic_cast<TWClass_QVC_AxisRangeBase*>(FPropBorlex);
}

bool TWFRM_QVC_AxisRangeBase::UserRange() const
{
    return Range() && Range()->UserRange();
}

void TWFRM_QVC_AxisRangeBase::SetUserRange(bool value)
{
    if (TWClass_QVC_AxisRangeBase* range = Range())
        range->SetUserRange(value);
}

double TWFRM_QVC_AxisRangeBase::UserVon() const
{
    return Range() ? Range()->UserVon() : 0;
}

double TWFRM_QVC_AxisRangeBase::UserBis() const
{
    return Range() ? Range()->UserBis() : 0;
}

void TWFRM_QVC_AxisRangeBase::SetUserRangeValues(double from, double to)
{
    if (TWClass_QVC_AxisRangeBase* range = Range()) {
        range->SetUserVon(from);
        range->SetUserBis(to);
    }
}

uint8_t TWFRM_QVC_AxisRangeBase::Decimals() const
{
    return Range() ? Range()->Decimals() : 0;
}

void TWFRM_QVC_AxisRangeBase::SetDecimals(uint8_t value)
{
    if (TWClass_QVC_AxisRangeBase* range = Range())
        range->SetDecimals(value);
}

QString TWFRM_QVC_AxisRangeBase::CaptionLine() const
{
    // Always followed by a colon, even after one of the text's own.
    return Range() ? Range()->GetFrameCaption() + u':' : QString();
}

// Tests FPropBorlex and not Range(), because a derived page's setting need not be a range setting.
void TWFRM_QVC_AxisRangeBase::SetupEdits()
{
    if (!FPropBorlex)
        return;
    FLB1->SetCaption(CaptionLine());
    FEdKomma->SetIntValue(Decimals());
    FCBUser->setChecked(UserRange());
    const bool writable = ShowEnabled();
    FCBUser->setEnabled(writable);
    FEdKomma->setEnabled(writable);
    // The range button needs both a writable setting and a ticked box.
    FBTUser->setEnabled(writable && UserRange());
}

void TWFRM_QVC_AxisRangeBase::UserClicked(bool checked)
{
    if (!FPropBorlex || InSetup())
        return;
    // Stored before the dialog opens, so cancelling the dialog leaves the box ticked with the
    // former limits. SelectRange reports the change itself; just unticking has to report here.
    SetUserRange(checked);
    FBTUser->setEnabled(checked);
    if (checked)
        SelectRange();
    else
        PropertyChange(AreaChange);
}

void TWFRM_QVC_AxisRangeBase::SelectRange()
{
    if (!FPropBorlex)
        return;
    double from = UserVon();
    double to = UserBis();
    // The dialog's position is two pixels below the button, at its left edge, in screen
    // coordinates.
    const QPoint at = FBTUser->mapToGlobal(QPoint(0, FBTUser->height() + 2));
    if (SelectRangeValues(from, to, false, at)) {
        const TSetupGuard guard(this);
        SetUserRangeValues(from, to);
    }
    // Reported after cancelling as well, since a tick in UserClicked has already changed the
    // setting.
    PropertyChange(AreaChange);
}

void TWFRM_QVC_AxisRangeBase::DecimalsTyped()
{
    if (!FPropBorlex || InSetup())
        return;
    // What does not read as a number is no count of decimals: the stored one comes back.
    if (FEdKomma->IsEmpty() || !FEdKomma->HasValidText() || !std::isfinite(FEdKomma->Value())) {
        const TSetupGuard guard(this);
        FEdKomma->SetIntValue(Decimals());
        return;
    }
    const long typed = std::lround(FEdKomma->Value());
    // The bounds are tested before the narrowing to uint8_t, where 300 would turn into 44. An
    // unchanged value ends here too: editingFinished also comes when the field merely loses the
    // focus, and that is no change to report.
    if (typed < 0 || typed > 9 || uint8_t(typed) == Decimals()) {
        const TSetupGuard guard(this);
        FEdKomma->SetIntValue(Decimals());
        return;
    }
    SetDecimals(uint8_t(typed));
    PropertyChange(LabelChange);
}

void TWFRM_QVC_AxisRangeBase::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Keeps the sample caption from counting as user input. Switching the mode off restores
    // nothing here.
    const TSetupGuard guard(this);
    FLB1->SetCaption(LocalizedStringColon(1279));
}
