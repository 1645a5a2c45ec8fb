/*
 * Edits the single choice left for a statistic over a query: whether all points of a multi-object
 * frame are combined. SetupEdits shows the stored flag and then calls UpdateEnabling, which
 * disables the box and clears the flag when the element lies outside such a frame. A user's tick
 * is stored and reported by the handler connected in the constructor.
 */
#include "reports/ui/TWFRM_ReportStatLocData.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "reports/calculated/TW_ReportStat.h"
#include "reports/ui/ReportFrameControls.h"

using namespace Qt::StringLiterals;

namespace TWFRMReportStatLocDataDetail {

constexpr uint16_t ChangeReport = 203;
constexpr uint16_t TextCombinePoints = 3731;
constexpr uint16_t TextAllPointsOfFrame = 3734;
constexpr uint16_t TextNeedsMultiObjectFrame = 3723;

} // namespace TWFRMReportStatLocDataDetail

TWFRM_ReportStatLocData::TWFRM_ReportStatLocData(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMReportStatLocDataDetail;
    SetDesignSize(300, 70);
    QWidget* panel = FindFramePanel();
    FGR1 = new TBorlexGroupBox(panel);
    FGR1->setObjectName(u"GR1"_s);
    FGR1->setTitle(LocalizedString(TextCombinePoints));
    FGR1->setGeometry(4, 4, 292, 60);
    FCB1 = new TBorlexCheckBox(FGR1);
    FCB1->setObjectName(u"CB1"_s);
    FCB1->setGeometry(8, 24, 20, 20);
    FCB1->setToolTip(LocalizedString(TextNeedsMultiObjectFrame));
    SetControlIdent(FCB1, TWClass_ReportStat::PropMergeAllMFrameObjects);
    FLB1 = new TBorlexLabel(FGR1);
    FLB1->setObjectName(u"LB1"_s);
    FLB1->setText(LocalizedString(TextAllPointsOfFrame));
    FLB1->setWordWrap(true);
    FLB1->setToolTip(LocalizedString(TextNeedsMultiObjectFrame));
    FLB1->setGeometry(28, 20, 256, 34);
    // The signal also comes when code changes the tick; the setup test and the comparison with the
    // stored flag keep such changes from being reported as the user's.
    connect(FCB1, &QCheckBox::toggled, this, [this](bool checked) {
        ApplicationRunGuarded([&] {
            TWClass_ReportStat* stat = Stat();
            if (InSetup() || !stat || stat->MergeAllMFrameObjects() == checked)
                return;
            stat->SetMergeAllMFrameObjects(checked);
            PropertyChange(ChangeReport);
        });
    });
}

TWClass_ReportStat* TWFRM_ReportStatLocData::Stat() const
{
    return dynamic_cast<TWClass_ReportStat*>(FPropBorlex);
}

// The enabling runs even without a statistic, so the box does not keep a state left from an
// earlier object.
void TWFRM_ReportStatLocData::SetupEdits()
{
    if (const TWClass_ReportStat* stat = Stat())
        FCB1->setChecked(stat->MergeAllMFrameObjects());
    UpdateEnabling();
}

// Clears the stored flag even during setup, so showing a statistic outside a frame can change it.
// No PropertyChange is sent from here.
void TWFRM_ReportStatLocData::UpdateEnabling()
{
    const bool inFrame = ReportElementInMultiObjectFrame(FPropBorlex);
    FCB1->setEnabled(inFrame);
    FLB1->setEnabled(inFrame);
    if (inFrame)
        return;
    {
        // Unticking emits toggled; the guard makes the handler leave, and the flag is cleared
        // directly below instead.
        const TSetupGuard guard(this);
        FCB1->setChecked(false);
    }
    // Outside a frame the combination cannot hold, even as stored.
    if (TWClass_ReportStat* stat = Stat(); stat && stat->MergeAllMFrameObjects())
        stat->SetMergeAllMFrameObjects(false);
}
