#include "graphicswindow/ui/qvconfig/TWFRM_QVC_TimeLineStartRelative.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineStartRelative.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexSpinEdit.h"

using namespace Qt::StringLiterals;

namespace TWFRMQVCTimeLineStartRelativeDetail {

// The kinds of period in the order of their values.
constexpr uint16_t PeriodTexts[] = {3401, 3389, 3390, 3391, 3392};
constexpr int MonthsIndex = 3;

constexpr TLayerPageControl Controls[] = {
    {.Kind = lpk_Spin,
     .Name = u"EDStartRel",
     .Caption = 3572,
     .CaptionEnd = lpc_Colon,
     .Label = u"LB1",
     .Ident = TWClass_QVC_TimeLineStartRelative::PropStartRelative,
     .Code = 203,
     .Min = 1,
     .Max = 65000,
     .HelpValue = 5},
    {.Kind = lpk_List,
     .Name = u"DRStartRel",
     .Caption = 3572,
     .Ident = TWClass_QVC_TimeLineStartRelative::PropStartRelativeType,
     .Code = 203,
     .HelpValue = MonthsIndex},
};

} // namespace TWFRMQVCTimeLineStartRelativeDetail

TWFRM_QVC_TimeLineStartRelative::TWFRM_QVC_TimeLineStartRelative(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, TWFRMQVCTimeLineStartRelativeDetail::Controls, 260)
{
    using namespace TWFRMQVCTimeLineStartRelativeDetail;
    BuildControls();
    auto* count = ControlAs<TBorlexSpinEdit>(u"EDStartRel"_s);
    auto* kind = ControlAs<TBorlexComboBox>(u"DRStartRel"_s);
    for (const uint16_t text : PeriodTexts)
        kind->addItem(LocalizedString(text));
    // The kind of period beside the count.
    const QRect at = count->geometry();
    count->resize(70, at.height());
    kind->setGeometry(at.left() + 78, at.top(), 120, at.height());
    SetDesignSize(DesignWidth(), NextTop(FindFramePanel()) + 2);
}

void TWFRM_QVC_TimeLineStartRelative::FillControl(const TLayerPageControl& row, QWidget* control)
{
    using namespace TWFRMQVCTimeLineStartRelativeDetail;
    if (row.Kind != lpk_List) {
        TWFRM_LayerColumnPage::FillControl(row, control);
        return;
    }
    auto* kind = static_cast<TBorlexComboBox*>(control);
    const int stored = FPropBorlex->GetPVInt32(row.Ident);
    kind->setCurrentIndex(stored >= 0 && stored < kind->count() ? stored : MonthsIndex);
}
