/*
 * Shows a time line with record counts and lets the user choose a date range on it by dragging, by
 * stepping or by entering dates. FGeometry holds the range and works out pixel positions; this
 * widget feeds it widths, mouse movement and dates, then places its child controls from the
 * answers. FGeometry reports a changed range through its OnRangeChanged, which leads to
 * RangeChanged and from there to the owner's callback. Input has no effect until Connect has
 * supplied a data type info, and DisConnect must run while that info still exists, because it
 * clears a callback stored in it.
 */
#include "editor/measurementeditor/ui/TBorlexMesdataTimeLineRuler.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_ColorDialog.h"
#include "gui/TBorlexDateEdit.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TFRM_Dlg_Date.h"
#include "measurements/model/TW_MesdataDataTypeInfo.h"

#include <QCalendarWidget>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TBorlexMesdataTimeLineRulerDetail {

// Ids for LocalizedString. TextCountingStopped goes through LocalizedStringFmt instead and takes
// the load error as its one argument.
constexpr uint16_t TextEarlier = 3334;
constexpr uint16_t TextLater = 3448;
constexpr uint16_t TextStartTime = 3393;
constexpr uint16_t TextEndTime = 3396;
constexpr uint16_t TextRecordCount = 2371;
constexpr uint16_t TextStorageUse = 3081;
constexpr uint16_t TextLoadingTime = 3082;
constexpr uint16_t TextCountingStopped = 11301;
constexpr int StripHeight = 10;
constexpr int RulerAreaHeight = 65;
constexpr int64_t Epoch = 2415019; // the Julian day of 30.12.1899, day 0 of program dates

QDate DayOf(double date)
{
    // Rounding down keeps times before day 0 on their own day: 1.75 gives 31.12.1899 and -0.25
    // gives 29.12.1899, where a bare cast would turn -0.25 into 30.12.1899.
    return QDate::fromJulianDay(Epoch + int64_t(std::floor(date)));
}

// The way back from DayOf yields whole days, so 45000.6 returns as 45000 and loses its time of
// day. The date fields' handler has to allow for that.
double DateOf(const QDate& day)
{
    return double(day.toJulianDay() - Epoch);
}

} // namespace TBorlexMesdataTimeLineRulerDetail

using namespace TBorlexMesdataTimeLineRulerDetail;

// The interval strip: one coloured column per pixel, painted into an image that is renewed when
// the counts change or the strip's width does; the hint names the interval under the cursor.
class TMeasurementsPainter : public QWidget
{
public:
    explicit TMeasurementsPainter(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

    // Not owned. Connect sets it and DisConnect clears it; while it is null the strip shows plain
    // background and gives no hints.
    TWClass_MesdataDataTypeInfo* FMesdataDataTypeInfo = nullptr;

    // Draws into FImage so that paintEvent merely copies pixels and does not ask for interval
    // colours on each repaint. It has to run again when the counts change, which Connect arranges
    // through OnDrawIntervals. The size is kept at 1 by 1 or more because an empty QImage is null
    // and cannot be painted on.
    void PaintIntervals()
    {
        FImage = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
        FImage.fill(palette().color(QPalette::Window));
        if (FMesdataDataTypeInfo) {
            QPainter painter(&FImage);
            const int w = width();
            const int h = height();
            painter.setPen(QColor(Qt::gray));
            painter.drawLine(0, 0, 0, h - 1);
            painter.drawLine(0, h - 1, w - 1, h - 1);
            painter.drawLine(w - 1, h - 1, w - 1, 0);
            // The frame takes the columns 0 and w - 1, which leaves w - 2 for data. With a width
            // of 200, x runs from 1 to 198 and asks for the columns 0 to 197 of 198. HintAt uses
            // the same conversion, so both must change together or the hints name the wrong
            // interval.
            for (int x = 1; x <= w - 2; ++x) {
                painter.setPen(BorlexColorToQColor(FMesdataDataTypeInfo->GetIntervalColor(x - 1, w - 2)));
                painter.drawLine(x, 4, x, h - 2);
            }
        }
        update();
    }
    QString HintAt(int x) const
    {
        // The frame columns belong to no interval and give an empty hint.
        if (!FMesdataDataTypeInfo || x < 1 || x > width() - 2)
            return {};
        return FMesdataDataTypeInfo->GetIntervalHint(x - 1, width() - 2);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, FImage);
    }
    // The number of data columns follows from the width, so a resize needs a new image and not a
    // scaled one.
    void resizeEvent(QResizeEvent*) override { PaintIntervals(); }
    bool event(QEvent* event) override
    {
        // The text depends on the cursor position, so a fixed tooltip would not do. The rectangle
        // of one pixel makes Qt drop the hint once the cursor leaves that column, and the next
        // column then gets its own text.
        if (event->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(event);
            const QString hint = HintAt(help->pos().x());
            if (hint.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), hint, this, QRect(help->pos(), QSize(1, 1)));
            return true;
        }
        return QWidget::event(event);
    }

private:
    QImage FImage;
};

// Creates the child controls first and hooks up FGeometry after them. LanguageChanged, Arrange and
// EnableRulerButtons come last because they use these controls without checking for null. Qt's
// parent ownership deletes the children.
TBorlexMesdataTimeLineRuler::TBorlexMesdataTimeLineRuler(QWidget* parent) : TBorlexPanel(parent)
{
    setObjectName(u"TimeLineRuler"_s);
    setAutoFillBackground(true);
    auto label = [](QWidget* owner, const QString& name) {
        auto* each = new QLabel(u"-"_s, owner);
        each->setObjectName(name);
        return each;
    };
    FPanelStat = new QWidget(this);
    FLabelMinDate = label(FPanelStat, u"LabelMinDate"_s);
    FLabelRecordCount = label(FPanelStat, u"LabelRecordCount"_s);
    FLabelMaxDate = label(FPanelStat, u"LabelMaxDate"_s);
    FLabelRecordCount->setAlignment(Qt::AlignHCenter);
    FLabelMaxDate->setAlignment(Qt::AlignRight);
    FMeasurementsPainter = new TMeasurementsPainter(this);
    FMeasurementsPainter->setObjectName(u"MeasurementsPainter"_s);
    FPanelRulerUI = new QWidget(this);
    FPanelRulerLeft = new QWidget(FPanelRulerUI);
    FPanelRulerRight = new QWidget(FPanelRulerUI);
    FRulerPanel = new QWidget(FPanelRulerUI);
    FRulerLabelRange = label(FRulerPanel, u"RulerLabelRange"_s);
    FRulerInfoPanel = new QWidget(FRulerPanel);
    auto picture = [this](int glyph, uint16_t hint, const QString& name) {
        auto* each = new QLabel(FRulerInfoPanel);
        each->setObjectName(name);
        each->setPixmap(GlyphButtonIcon(glyph).pixmap(16, 16));
        // The text id stays with the picture so that LanguageChanged can fetch the tooltip again
        // in the new language.
        each->setProperty("hintText", int(hint));
        return each;
    };
    FCountPicture = picture(GlyphI_TableSelection2, TextRecordCount, u"CountPicture"_s);
    FCountLabel = label(FRulerInfoPanel, u"CountLabel"_s);
    FMemoryPicture = picture(GlyphI_MesInfo, TextStorageUse, u"MemoryPicture"_s);
    FMemoryLabel = label(FRulerInfoPanel, u"MemoryLabel"_s);
    FTimePicture = picture(GlyphI_DateTime, TextLoadingTime, u"TimePicture"_s);
    FTimeLabel = label(FRulerInfoPanel, u"TimeLabel"_s);
    FRulerBevel = new QFrame(FRulerPanel);
    FRulerBevel->setFrameShape(QFrame::StyledPanel);
    FRulerBevel->setFrameShadow(QFrame::Sunken);
    auto speed = [this](QWidget* owner, const QString& name, int glyph) {
        auto* button = new TBorlexSpeedButton(owner);
        button->setObjectName(name);
        // A glyph of -1 leaves the button without a picture, as for the bar and its two handles.
        if (glyph >= 0)
            button->SetGlyph(static_cast<CPR_GlyphsImages1>(glyph));
        // A click leaves the keyboard focus where it is, so pressing one of these buttons does not
        // by itself end the typing in a date field.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QAbstractButton::clicked, this, [this, button] { Guarded([&] { ButtonClicked(button); }); });
        return button;
    };
    FRulerRange = speed(FRulerPanel, u"RulerRange"_s, -1);
    FRulerLeft = speed(FRulerPanel, u"RulerLeft"_s, -1);
    FRulerRight = speed(FRulerPanel, u"RulerRight"_s, -1);
    // The bar and the handles are buttons in looks; eventFilter takes over their mouse events and
    // turns them into drags.
    for (QWidget* each : {static_cast<QWidget*>(FRulerRange), static_cast<QWidget*>(FRulerLeft),
                          static_cast<QWidget*>(FRulerRight)})
        each->installEventFilter(this);
    FButtonPrevInterval = speed(FPanelRulerLeft, u"ButtonPrevInterval"_s, GlyphI_LeftSmall);
    FButtonNextInterval = speed(FPanelRulerRight, u"ButtonNextInterval"_s, GlyphI_RightSmall);
    FButtonStartTimeStamp = speed(FPanelRulerLeft, u"ButtonStartTimeStamp"_s, GlyphI_Calendar);
    FButtonEndTimeStamp = speed(FPanelRulerRight, u"ButtonEndTimeStamp"_s, GlyphI_Calendar);
    for (TBorlexSpeedButton* each :
         {FButtonPrevInterval, FButtonNextInterval, FButtonStartTimeStamp, FButtonEndTimeStamp})
        each->setFixedSize(20, 20);
    auto dateEdit = [this](QWidget* owner, const QString& name, bool start) {
        auto* edit = new TBorlexDateEdit(owner);
        edit->setObjectName(name);
        edit->setCalendarPopup(true);
        edit->hide();
        // Qt sends editingFinished on Return and also when the field loses focus, so it does not
        // prove that something was changed. Signals are ignored while the program itself updates
        // the fields, while the field is hidden and while no info is connected.
        connect(edit, &QAbstractSpinBox::editingFinished, this, [this, edit, start] {
            if (FInUpdateTimeStampEdit || !edit->isVisible() || !FGeometry.Info())
                return;
            const double date = DateOf(edit->date());
            const double shown = start ? FGeometry.Info()->RulerRangeMinDate : FGeometry.Info()->RulerRangeMaxDate;
            // Compares days, not numbers, because a range limit may carry a time of day. With a
            // start of 45000.6 the field shows day 45000; leaving it untouched must not enter
            // 45000.0 as a new start.
            if (DayOf(shown) != edit->date())
                Guarded([&] { DateEntered(start, date); });
        });
        return edit;
    };
    FStartTimeStampEdit = dateEdit(FPanelRulerLeft, u"StartTimeStampEdit"_s, true);
    FEndTimeStampEdit = dateEdit(FPanelRulerRight, u"EndTimeStampEdit"_s, false);
    auto tick = [this](const QString& name) {
        auto* shape = new QWidget(this);
        shape->setObjectName(name);
        shape->setAutoFillBackground(true);
        QPalette blue = shape->palette();
        blue.setColor(QPalette::Window, Qt::blue);
        shape->setPalette(blue);
        shape->resize(1, 4);
        return shape;
    };
    FRulerLeftShape = tick(u"RulerLeftShape"_s);
    FRulerRightShape = tick(u"RulerRightShape"_s);
    // Without a callback from the owner a change is allowed. The lambda looks at the member at the
    // time of the call, so the owner can set it after construction.
    FGeometry.OnRangeChangeAllowed = [this] { return !OnRangeChangeAllowed || OnRangeChangeAllowed(); };
    FGeometry.OnRangeChanged = [this] { RangeChanged(); };
    LanguageChanged();
    Arrange();
    EnableRulerButtons();
}

TBorlexMesdataTimeLineRuler::~TBorlexMesdataTimeLineRuler()
{
    // The connected info holds a lambda that captures this widget; left in place, it would be
    // called on a destroyed object.
    DisConnect();
}

QWidget* TBorlexMesdataTimeLineRuler::Strip() const
{
    return FMeasurementsPainter;
}

// Qt does not support exceptions that leave a slot or event handler, so actions started by the
// user run through ApplicationRunGuarded.
void TBorlexMesdataTimeLineRuler::Guarded(const std::function<void()>& handler)
{
    ApplicationRunGuarded(handler);
}

void TBorlexMesdataTimeLineRuler::Connect(TWClass_MesdataDataTypeInfo* info)
{
    // Releases the previous info first, so that its callback no longer draws here. Passing null
    // therefore just disconnects.
    DisConnect();
    if (!info)
        return;
    FGeometry.Connect(info);
    FMeasurementsPainter->FMesdataDataTypeInfo = info;
    // An error reported for the previous info must not colour the count of the new one.
    FLoadError.clear();
    ShowStatCount();
    FLabelMinDate->setText(FGeometry.StatMinText());
    FLabelMaxDate->setText(FGeometry.StatMaxText());
    // The info calls this when its intervals should be redrawn; the direct call below it gives the
    // first picture.
    info->OnDrawIntervals = [this] { FMeasurementsPainter->PaintIntervals(); };
    FMeasurementsPainter->PaintIntervals();
    // The date fields take any day while it is typed (a day field limited to the data's days would
    // refuse the first digits of most dates); the range keeps an entered day within the data.
    for (TBorlexDateEdit* edit : {FStartTimeStampEdit, FEndTimeStampEdit})
        edit->setSpecialValueText(QString());
    Arrange();
    // The -1 takes the place of a loaded record count, here as in RangeChanged and during a drag;
    // the other callers pass the count FGeometry has.
    UpdateRangeInfo(-1, true);
}

// Also works when nothing is connected, which lets Connect and the destructor call it without a
// check. An open calendar goes first, since its day would belong to the old info. The callback is
// cleared before FGeometry gives up the pointer through which the info is reached.
void TBorlexMesdataTimeLineRuler::DisConnect()
{
    if (FCalendar) {
        FCalendar->deleteLater();
        FCalendar = nullptr;
    }
    if (TWClass_MesdataDataTypeInfo* info = FGeometry.Info())
        info->OnDrawIntervals = nullptr;
    FGeometry.DisConnect();
    FMeasurementsPainter->FMesdataDataTypeInfo = nullptr;
}

void TBorlexMesdataTimeLineRuler::LanguageChanged()
{
    FButtonPrevInterval->setToolTip(LocalizedString(TextEarlier));
    FButtonNextInterval->setToolTip(LocalizedString(TextLater));
    FButtonStartTimeStamp->setToolTip(LocalizedString(TextStartTime));
    FButtonEndTimeStamp->setToolTip(LocalizedString(TextEndTime));
    FStartTimeStampEdit->setToolTip(LocalizedString(TextStartTime));
    FEndTimeStampEdit->setToolTip(LocalizedString(TextEndTime));
    for (QLabel* each : {FCountPicture, FMemoryPicture, FTimePicture})
        each->setToolTip(LocalizedString(uint16_t(each->property("hintText").toInt())));
    // With nothing counted and no error the label keeps the text it has. Otherwise the line is
    // built again, because its wording depends on the language.
    if (FGeometry.Info() && (FGeometry.Info()->FStatRecordCount > 0 || !FLoadError.isEmpty()))
        ShowStatCount();
}

void TBorlexMesdataTimeLineRuler::ShowLoadError(const QString& text)
{
    // The text is kept, not just shown, so that LanguageChanged can rebuild the message. It stays
    // until the next Connect with an info, or until an empty text is passed, which brings back the
    // count.
    FLoadError = text;
    ShowStatCount();
}

void TBorlexMesdataTimeLineRuler::ShowStatCount()
{
    // The strip stays short of the intervals not counted: the line above it says why, in red.
    QPalette palette = FLabelRecordCount->palette();
    // Colour, text and tooltip are set in both states, so nothing from the error line remains once
    // the count is shown again.
    palette.setColor(QPalette::WindowText, FLoadError.isEmpty() ? QColor(Qt::black) : QColor(Qt::red));
    FLabelRecordCount->setPalette(palette);
    if (FLoadError.isEmpty()) {
        FLabelRecordCount->setText(FGeometry.StatCountText());
        FLabelRecordCount->setToolTip(QString());
        return;
    }
    const QString text = LocalizedStringFmt(TextCountingStopped, {TWVariant(FLoadError)});
    FLabelRecordCount->setText(text);
    FLabelRecordCount->setToolTip(text);
}

void TBorlexMesdataTimeLineRuler::SetRulerRangeEditType(TMesEditRulerRangeEditType type)
{
    if (type == FGeometry.RangeEditType())
        return;
    // FGeometry must know the new mode before Arrange runs, because Arrange reads both the mode
    // and the metrics from it.
    FGeometry.SetRangeEditType(type);
    Arrange();
    UpdateRangeInfo(FGeometry.LoadedRecordCount(), true);
}

void TBorlexMesdataTimeLineRuler::SetLoadedRecordCount(int32_t count)
{
    // The count goes to FGeometry first, since the enabled state of the buttons and the position
    // of the bar are asked from there afterwards.
    FGeometry.SetLoadedRecordCount(count);
    PlaceBar();
    UpdateRangeInfo(count, true);
    EnableRulerButtons();
}

void TBorlexMesdataTimeLineRuler::resizeEvent(QResizeEvent* event)
{
    TBorlexPanel::resizeEvent(event);
    // Arrange hands the new width to FGeometry; the caption and info row are centred afterwards so
    // that they use that width.
    Arrange();
    UpdateRangeInfo(FGeometry.LoadedRecordCount(), true);
    EnableRulerButtons();
}

// Every control in its place for the entry mode and the width (the track is W = width - 2M wide).
void TBorlexMesdataTimeLineRuler::Arrange()
{
    const TMesdataRulerMetrics& m = FGeometry.Metrics();
    const bool edits = FGeometry.RangeEditType() == tlre_edit;
    const int w = width();
    const int labelHeight = FLabelRecordCount->sizeHint().height();
    // Date fields need room at the sides, so in tlre_edit the two outer labels move in by 100
    // pixels. At a width of 600 the left one spans 100 to 300 and the right one 290 to 490 of a
    // panel 590 wide; in the other modes the right one reaches 590.
    const int inner = edits ? 100 : 0;
    FPanelStat->setGeometry(5, 3, std::max(0, w - 10), labelHeight);
    FLabelMinDate->setGeometry(inner, 0, std::max(0, w / 2 - inner), labelHeight);
    FLabelRecordCount->setGeometry(0, 0, std::max(0, w - 10), labelHeight);
    FLabelMaxDate->setGeometry(std::max(0, w / 2 - 10), 0, std::max(0, w / 2 - inner), labelHeight);
    // The count label spans the whole panel and lies across both date labels, so it is raised to
    // have its text drawn on top.
    FLabelRecordCount->raise();
    const int statBottom = 3 + labelHeight;
    FMeasurementsPainter->setGeometry(m.Margin, statBottom, std::max(1, w - 2 * m.Margin), StripHeight);
    FPanelRulerUI->setGeometry(0, statBottom + StripHeight, w, RulerAreaHeight);
    FPanelRulerLeft->setGeometry(0, 0, m.SidePanel, RulerAreaHeight);
    FPanelRulerRight->setGeometry(std::max(0, w - m.SidePanel), 0, m.SidePanel, RulerAreaHeight);
    FRulerPanel->setGeometry(m.SidePanel, 0, std::max(0, w - 2 * m.SidePanel), RulerAreaHeight);
    FRulerBevel->setGeometry(7, 46, std::max(0, FRulerPanel->width() - 14), 4);
    // The button is 20 wide, so this leaves 2 pixels to the inner edge of the side panel,
    // mirroring the 2 pixels on the right side.
    FButtonPrevInterval->move(m.SidePanel - 22, m.HandleTop);
    FButtonPrevInterval->setFixedHeight(m.HandleHeight);
    FButtonNextInterval->move(2, m.HandleTop);
    FButtonNextInterval->setFixedHeight(m.HandleHeight);
    FButtonStartTimeStamp->move(3, m.HandleTop - 22);
    FButtonEndTimeStamp->move(2, m.HandleTop - 22);
    FStartTimeStampEdit->setGeometry(3, m.HandleTop - 1, 98, m.HandleHeight);
    FEndTimeStampEdit->setGeometry(24, m.HandleTop - 1, 98, m.HandleHeight);
    FButtonStartTimeStamp->setVisible(!edits);
    FButtonEndTimeStamp->setVisible(!edits);
    FStartTimeStampEdit->setVisible(edits);
    FEndTimeStampEdit->setVisible(edits);
    // This can run inside resizeEvent. The height depends on the label height and not on the
    // width, so a second pass sets the same value and the resizing settles. With a label 16 high
    // it is 3 + 16 + 10 + 65 = 94.
    setFixedHeight(statBottom + StripHeight + RulerAreaHeight);
    // The positions read by PlaceBar depend on this width, so it has to be set before the bar is
    // placed.
    FGeometry.SetRulerWidth(w);
    PlaceBar();
}

// Moves the controls to where FGeometry says and changes no range, so it can be called after each
// change there. The bar and handles use the coordinates of FRulerPanel, the two ticks those of the
// whole widget.
void TBorlexMesdataTimeLineRuler::PlaceBar()
{
    const TMesdataRulerMetrics& m = FGeometry.Metrics();
    // The bar is 10 high from 43 and the bevel 4 high from 46, so both are centred on 48.
    FRulerRange->setGeometry(FGeometry.BarLeft(), 43, FGeometry.BarWidth(), 10);
    FRulerLeft->setGeometry(FGeometry.LeftHandleLeft(), m.HandleTop, 10, m.HandleHeight);
    FRulerRight->setGeometry(FGeometry.RightHandleLeft(), m.HandleTop, 10, m.HandleHeight);
    // QRect::bottom() is the last row inside the rectangle, so adding 1 gives the top of the
    // strip. With a label 16 high the strip starts at 19 and the ticks cover 22 to 25, on top of
    // it; hence they are raised below.
    const int tickTop = FPanelStat->geometry().bottom() + 1 + 3;
    FRulerLeftShape->setGeometry(FGeometry.LeftTickLeft(), tickTop, 1, 4);
    FRulerRightShape->setGeometry(FGeometry.RightTickLeft(), tickTop, 1, 4);
    FRulerLeftShape->raise();
    FRulerRightShape->raise();
    FRulerLeft->raise();
    FRulerRight->raise();
}

// Passing false for useStoredRange describes the range under the mouse during a drag; true
// describes the range that is in force. Without an info the row of figures is hidden and the
// caption stays as it is.
void TBorlexMesdataTimeLineRuler::UpdateRangeInfo(int32_t recordCount, bool useStoredRange)
{
    if (!FGeometry.Info()) {
        FRulerInfoPanel->hide();
        return;
    }
    FRulerInfoPanel->show();
    const TMesdataRulerRangeInfo info = FGeometry.RangeInfo(recordCount, useStoredRange);
    FRulerLabelRange->setText(info.Caption);
    QPalette palette = FRulerLabelRange->palette();
    palette.setColor(QPalette::WindowText, info.CaptionWarns ? QColor(Qt::red) : QColor(Qt::black));
    FRulerLabelRange->setPalette(palette);
    FRulerLabelRange->setToolTip(info.CaptionWarns ? info.CaptionHint : QString());
    FCountLabel->setText(info.Count);
    FMemoryLabel->setText(info.Memory);
    FTimeLabel->setText(info.Time);
    int x = 0;
    // Sets the items side by side and leaves the total width in x, which is needed to centre the
    // row. With a picture 16 wide and a count text 20 wide, the text starts at 21, ends at 41, and
    // the memory picture starts at 48.
    auto place = [&x](QWidget* each, int gap) {
        x += gap;
        const int width = each->sizeHint().width();
        each->setGeometry(x, 0, width, 16);
        x += width;
    };
    place(FCountPicture, 0);
    place(FCountLabel, 5);
    place(FMemoryPicture, 7);
    place(FMemoryLabel, 5);
    place(FTimePicture, 5);
    place(FTimeLabel, 5);
    // CentredLeft is already in the ruler panel's pixels.
    FRulerInfoPanel->setGeometry(FGeometry.CentredLeft(x), 20, x, 16);
    const int captionWidth = FRulerLabelRange->sizeHint().width();
    FRulerLabelRange->setGeometry(FGeometry.CentredLeft(captionWidth), 4, captionWidth,
                                  FRulerLabelRange->sizeHint().height());
    WriteDateEdits();
}

void TBorlexMesdataTimeLineRuler::WriteDateEdits()
{
    const TWClass_MesdataDataTypeInfo* info = FGeometry.Info();
    if (!info)
        return;
    // While the flag is set, the editingFinished handler does not take these dates for input by
    // the user.
    FInUpdateTimeStampEdit = true;
    FStartTimeStampEdit->setDate(DayOf(info->RulerRangeMinDate));
    FEndTimeStampEdit->setDate(DayOf(info->RulerRangeMaxDate));
    FInUpdateTimeStampEdit = false;
}

void TBorlexMesdataTimeLineRuler::ValidateDateEdits()
{
    // In the other modes the fields are hidden and take no input, so there is nothing to validate.
    if (FGeometry.RangeEditType() != tlre_edit)
        return;
    FInUpdateTimeStampEdit = true;
    FStartTimeStampEdit->ValidateSilently();
    FEndTimeStampEdit->ValidateSilently();
    FInUpdateTimeStampEdit = false;
}

// The step buttons each have their own condition. The bar, handles, calendar buttons and date
// fields are switched together, and eventFilter refuses drags on a disabled control.
void TBorlexMesdataTimeLineRuler::EnableRulerButtons()
{
    FButtonPrevInterval->setEnabled(FGeometry.EarlierEnabled());
    FButtonNextInterval->setEnabled(FGeometry.LaterEnabled());
    const bool range = FGeometry.RangeEnabled();
    for (QWidget* each : {static_cast<QWidget*>(FRulerRange), static_cast<QWidget*>(FRulerLeft),
                          static_cast<QWidget*>(FRulerRight), static_cast<QWidget*>(FButtonStartTimeStamp),
                          static_cast<QWidget*>(FButtonEndTimeStamp), static_cast<QWidget*>(FStartTimeStampEdit),
                          static_cast<QWidget*>(FEndTimeStampEdit)})
        each->setEnabled(range);
}

// Returning true keeps a mouse event from the button itself, so a drag on the bar or a handle
// causes no click. While no info is connected or the control is disabled, events take their normal
// way.
bool TBorlexMesdataTimeLineRuler::eventFilter(QObject* watched, QEvent* event)
{
    const bool bar = watched == FRulerRange;
    const bool left = watched == FRulerLeft;
    const bool right = watched == FRulerRight;
    if (!(bar || left || right) || !FGeometry.Info() || !static_cast<QWidget*>(watched)->isEnabled())
        return TBorlexPanel::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            FGeometry.BeginDrag(int(mouse->position().x()));
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!(mouse->buttons() & Qt::LeftButton))
            return true;
        // The position is relative to the dragged control, which moves along, so delta is the step
        // still to be made and not the whole way. Grabbed at 4 with the mouse now at 9, delta is
        // 5; once the control has moved by 5, the mouse is at 4 again and delta is 0.
        const int delta = int(mouse->position().x()) - FGeometry.DragOrigin();
        if (bar)
            FGeometry.MoveBar(delta);
        else if (left)
            FGeometry.MoveLeftHandle(delta);
        else
            FGeometry.MoveRightHandle(delta);
        PlaceBar();
        // Shows the range as it would be; the owner is not told until the button is released.
        UpdateRangeInfo(-1, false);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            Guarded([this] {
                // A press and release without movement changes nothing, so EndDrag is skipped and
                // the owner's permission is not asked for a mere click.
                const bool moved = FGeometry.DragMoved();
                if (moved && !FGeometry.EndDrag()) {
                    // Refused: the bar back on the stored range.
                    PlaceBar();
                    UpdateRangeInfo(FGeometry.LoadedRecordCount(), true);
                    EnableRulerButtons();
                }
            });
        return true;
    }
    // Qt treats a double click as another press by default, which would reach the button behind
    // the filter.
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return TBorlexPanel::eventFilter(watched, event);
    }
}

// The bar and handles are connected to this handler too, but they match no branch. The calendar
// branch serves tlre_buttoncalendar, since tlre_edit hides both date buttons.
void TBorlexMesdataTimeLineRuler::ButtonClicked(TBorlexSpeedButton* button)
{
    if (!FGeometry.Info())
        return;
    if (button == FButtonPrevInterval)
        FGeometry.Earlier();
    else if (button == FButtonNextInterval)
        FGeometry.Later();
    else if (button == FButtonStartTimeStamp || button == FButtonEndTimeStamp) {
        const bool start = button == FButtonStartTimeStamp;
        if (FGeometry.RangeEditType() == tlre_buttonedit)
            AskDate(start);
        else
            OpenCalendar(start);
    }
}

void TBorlexMesdataTimeLineRuler::AskDate(bool start)
{
    const TWClass_MesdataDataTypeInfo* info = FGeometry.Info();
    TBorlexSpeedButton* button = start ? FButtonStartTimeStamp : FButtonEndTimeStamp;
    // Starts the dialog on a whole day. The info is used unchecked because ButtonClicked has
    // already returned if there is none.
    double date = std::floor(start ? info->RulerRangeMinDate : info->RulerRangeMaxDate);
    // The limits are passed with the latest day first. The dialog is placed at the lower right
    // corner of the button.
    if (SelectDateInRange(start ? TextStartTime : TextEndTime, date,
                          button->mapToGlobal(QPoint(button->width(), button->height())), info->RulerMaxDate,
                          info->RulerMinDate))
        DateEntered(start, date);
}

// The calendar drops down below the start or end button, within the ruler's days.
void TBorlexMesdataTimeLineRuler::OpenCalendar(bool start)
{
    const TWClass_MesdataDataTypeInfo* info = FGeometry.Info();
    // A popup closed by a click elsewhere is hidden but not deleted, so an earlier calendar may
    // still be here; it goes now or in DisConnect.
    if (FCalendar)
        FCalendar->deleteLater();
    FCalendar = new QCalendarWidget(this);
    FCalendar->setObjectName(start ? u"StartCalendar"_s : u"EndCalendar"_s);
    FCalendar->setWindowFlags(Qt::Popup);
    FCalendar->setDateRange(DayOf(info->RulerMinDate), DayOf(info->RulerMaxDate));
    FCalendar->setSelectedDate(DayOf(start ? info->RulerRangeMinDate : info->RulerRangeMaxDate));
    QCalendarWidget* calendar = FCalendar;
    connect(calendar, &QCalendarWidget::activated, this, [this, calendar, start](QDate day) {
        calendar->close();
        // The member may point to a newer calendar by now, so it is cleared only if it is still
        // this one. deleteLater is needed because the calendar is in the middle of sending this
        // signal.
        if (FCalendar == calendar) {
            FCalendar = nullptr;
            calendar->deleteLater();
        }
        Guarded([&] { DateEntered(start, DateOf(day)); });
    });
    const int left = start ? 3 : FPanelRulerUI->width() - 23;
    // The start button begins at HandleTop - 22 and is 20 high, so the calendar opens 2 pixels
    // below it.
    FCalendar->move(FPanelRulerUI->mapToGlobal(QPoint(left, FGeometry.Metrics().HandleTop)));
    FCalendar->show();
}

// Dialog, calendar and typed dates all end here. An accepted date needs no further step, as
// FGeometry reports range changes through its own callback.
void TBorlexMesdataTimeLineRuler::DateEntered(bool start, double date)
{
    const bool taken = start ? FGeometry.StartDateEntered(date) : FGeometry.EndDateEntered(date);
    // A refused date gives way to the range's dates again.
    if (!taken)
        WriteDateEdits();
}

// Brings the own controls up to date before the owner hears of the change, so its handler finds
// bar, texts and buttons matching the new range. The fields are validated after UpdateRangeInfo
// because that call writes the new dates into them.
void TBorlexMesdataTimeLineRuler::RangeChanged()
{
    PlaceBar();
    UpdateRangeInfo(-1, true);
    ValidateDateEdits();
    EnableRulerButtons();
    if (OnRangeChanged)
        OnRangeChanged();
}
