#include "graphicswindow/ui/qvconfig/TWFRM_QVC_TimeLineAxisRange.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineAxisRange.h"
#include "gui/TFRM_Dlg_Date.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TW_FieldEntry.h"

#include <QDate>
#include <QEvent>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace TWFRMQVCTimeLineAxisRangeDetail {

constexpr uint16_t TextStartTime = 3393;
constexpr uint16_t TextEndTime = 3396;

// The date as the program's day number.
double DayNumber(int year, int month, int day)
{
    double value = 0;
    Ext_EncodeDateTime(year, month, day, 0, 0, 0, 0, value);
    return value;
}

} // namespace TWFRMQVCTimeLineAxisRangeDetail

TWFRM_QVC_TimeLineAxisRange::TWFRM_QVC_TimeLineAxisRange(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMQVCTimeLineAxisRangeDetail;
    SetDesignSize(300, 66);
    FEdVon = MakeTimeEdit(u"EdVon"_s, u"LBStartDate"_s, TextStartTime, 8);
    SetControlIdent(FEdVon, TWClass_QVC_TimeLineAxisRange::PropStartAbsolute);
    FEdBis = MakeTimeEdit(u"EdBis"_s, u"LBEndDate"_s, TextEndTime, 36);
    SetControlIdent(FEdBis, TWClass_QVC_TimeLineAxisRange::PropEndAbsolute);
}

TBorlexButtonEdit* TWFRM_QVC_TimeLineAxisRange::MakeTimeEdit(const QString& name, const QString& labelName,
                                                              uint16_t caption, int top)
{
    QWidget* panel = FindFramePanel();
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(labelName);
    label->move(8, top + 4);
    label->SetCaption(LocalizedStringColon(caption));
    auto* edit = new TBorlexButtonEdit(panel);
    edit->setObjectName(name);
    edit->setGeometry(110, top, 180, 22);
    edit->setReadOnly(true);
    edit->SetButtonGlyph(btglyph_3Dots);
    edit->SetButtonHint(LocalizedString(caption));
    edit->setToolTip(LocalizedString(caption));
    edit->setAccessibleName(LocalizedString(caption));
    label->setBuddy(edit);
    edit->installEventFilter(this);
    const bool end = name == u"EdBis"_s;
    edit->OnButtonClick = [this, end](QObject*) {
        if (!InSetup())
            ApplicationRunGuarded([this, end] { EditTime(end); });
    };
    return edit;
}

TWClass_QVC_TimeLineAxisRange* TWFRM_QVC_TimeLineAxisRange::Setting() const
{
    return dynamic_cast<TWClass_QVC_TimeLineAxisRange*>(FPropBorlex);
}

void TWFRM_QVC_TimeLineAxisRange::SetupEdits()
{
    const TWClass_QVC_TimeLineAxisRange* setting = Setting();
    FEdVon->setText(setting ? Ext_DateTimeToStrLocal(setting->StartAbsolute()) : QString());
    FEdBis->setText(setting ? Ext_DateTimeToStrLocal(setting->EndAbsolute()) : QString());
    FEdVon->setEnabled(ShowEnabled());
    FEdBis->setEnabled(ShowEnabled());
}

void TWFRM_QVC_TimeLineAxisRange::EditTime(bool end)
{
    TWClass_QVC_TimeLineAxisRange* setting = Setting();
    if (!setting || FInDialog || ShowDisabled())
        return;
    // Set while the dialog is open, also when it fails.
    const QScopedValueRollback<bool> inDialog(FInDialog, true);
    TBorlexButtonEdit* edit = end ? FEdBis : FEdVon;
    double value = end ? setting->EndAbsolute() : setting->StartAbsolute();
    // The dialog opens below the field, within the panel.
    const bool confirmed = SelectDateTimeValue(value, edit->mapToGlobal(QPoint(0, edit->height())));
    if (confirmed) {
        if (end)
            setting->SetEndAbsolute(value);
        else
            setting->SetStartAbsolute(value);
        {
            const TSetupGuard guard(this);
            edit->setText(Ext_DateTimeToStrLocal(value));
        }
        PropertyChange(RangeChange);
    }
}

bool TWFRM_QVC_TimeLineAxisRange::eventFilter(QObject* watched, QEvent* event)
{
    const bool start = watched == FEdVon;
    if ((start || watched == FEdBis) && !FInDialog && !InSetup() &&
        FieldEnteredByUser(event)) {
        const bool end = !start;
        QMetaObject::invokeMethod(
            this, [this, end] { ApplicationRunGuarded([this, end] { EditTime(end); }); }, Qt::QueuedConnection);
    }
    return TW3PropertyFrame::eventFilter(watched, event);
}

void TWFRM_QVC_TimeLineAxisRange::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    using namespace TWFRMQVCTimeLineAxisRangeDetail;
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    const int year = QDate::currentDate().year();
    FEdVon->setText(Ext_DateToLocalText(DayNumber(year - 1, 6, 1)));
    FEdBis->setText(Ext_DateToLocalText(DayNumber(year, 1, 1)));
}
