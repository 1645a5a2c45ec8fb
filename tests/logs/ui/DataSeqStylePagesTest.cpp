// The style pages of a measured-curve series, hosted as the property panel shows them: its curve
// (break and colour legend), its symbols, its link with a second parameter and its peak values.
#include "DataSeqPagesTestSupport.h"
#include "MessageDialogRecorder.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/text/TW_FormatSettings.h"
#include "graphics/documents/ui/dialogs/TWRF_EditReal.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexLabel.h"
#include "logs/params/TW_AngleParam.h"
#include "logs/params/TW_DataSeqCurve.h"
#include "logs/params/TW_DataSeqCurveLegend.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqLink.h"
#include "logs/params/TW_DataSeqPeakValues.h"
#include "logs/params/TW_DataSeqSeriesExtOptions.h"
#include "logs/ui/TWFRM_DataSeqStylePages.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;
using namespace DataSeqPagesTestSupport;

namespace DataSeqStylePagesTestDetail {

// Puts the series' graphic into the given drawing type before a test takes its curve, symbol,
// link, peak or angle object. The type has to come first, because the pages show different texts
// and fields for different types. The reference leads into the column's own series, so curves must
// stay alive as long as it is used.
TWClass_DataSeqGraphic& GraphicOf(TCurveColumn& curves, TDataSeqDrawType type)
{
    TWClass_DataSeqGraphic& graphic = *curves.Serie->Graphic();
    graphic.SetDrawType(type);
    return graphic;
}

// Reads the state through the common button base, so one helper serves check boxes such as
// CBCutCurve and radio buttons such as RBChartLegend. A page still calls its widgets by their
// object names, which must match the string exactly.
bool IsChecked(TLogTablePage* page, const char* name)
{
    return Named<QAbstractButton>(page, name)->isChecked();
}

} // namespace DataSeqStylePagesTestDetail

using namespace DataSeqStylePagesTestDetail;

// ---- Curve

TEST(DataSeqCurvePage, ABreakForAllSeriesShowsCheckedAndFixedWithTheCommonDistance)
{
    TCurveColumn curves;
    TWClass_DataSeqCurve* curve = GraphicOf(curves, TDataSeqDrawType::dsqdt_Curve).Curve();
    TWClass_DataSeqSeriesExtOptions* all = curves.DrawSeries()->SeriesExtOptions();
    // The common distance 3 and the curve's own 1.5 differ on purpose: the number in the field
    // then tells which of the two the page displays. The curve's own break is left off, so a
    // checked box can come only from the common one.
    all->SetCutCurve(true);
    all->SetCutCurveDistance(3);
    curve->SetCutCurveDistance(1.5);
    auto* page = curves.Open<TWFRM_DataSeqCurve>(curve);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(IsChecked(page, "CBCutCurve"));
    EXPECT_FALSE(Named<QWidget>(page, "CBCutCurve")->isEnabled());
    EXPECT_EQ(Named<TBorlexSpinEdit>(page, "EDDistance")->Value(), 3);
    // Both widgets are locked while the common break applies, since editing the curve's own values
    // here would have no visible result.
    EXPECT_FALSE(Named<QWidget>(page, "EDDistance")->isEnabled());
    // A click on the label does nothing either.
    QTest::mouseClick(Named<QWidget>(page, "LBCutCurve"), Qt::LeftButton);
    // Showing the common values must not copy them into the curve: its own break is still off and
    // its distance still 1.5. The empty list also shows that neither opening the page nor the
    // click reported a change.
    EXPECT_FALSE(curve->CutCurve());
    EXPECT_DOUBLE_EQ(curve->CutCurveDistance(), 1.5);
    EXPECT_TRUE(curves.Host.ChangeCodes().empty());
}

TEST(DataSeqCurvePage, TheOwnBreakIsToggledByItsLabelAndItsDistanceComesFromTheDialog)
{
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    // With the comma as decimal separator, "2,5" is read as 2.5. The scope is declared before the
    // column, so it is still in force while the page exists and is left after it.
    const TWFormatSettingsScope scope(german);
    TCurveColumn curves;
    TWClass_DataSeqCurve* curve = GraphicOf(curves, TDataSeqDrawType::dsqdt_Curve).Curve();
    auto* page = curves.Open<TWFRM_DataSeqCurve>(curve);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(IsChecked(page, "CBCloseToAxis"));
    // The own break starts off, and its distance can be edited only once it is on.
    EXPECT_FALSE(Named<QWidget>(page, "EDDistance")->isEnabled());
    QTest::mouseClick(Named<QWidget>(page, "LBCutCurve"), Qt::LeftButton);
    // Lets work queued by the click run before the state is read.
    QApplication::processEvents();
    EXPECT_TRUE(curve->CutCurve());
    ASSERT_TRUE(Named<QWidget>(page, "EDDistance")->isEnabled());
    // The handler has to be registered before the click that opens the dialog. It types the number
    // and confirms with Return, and the stored value is read as soon as ClickField comes back.
    OnPopUp<TWRF_EditReal>([](TWRF_EditReal& popup) {
        TypeKeysInto(popup.EDReal(), u"2,5"_s, false);
        QTest::keyClick(&popup, Qt::Key_Return);
    });
    ClickField(Named<QWidget>(page, "EDDistance"));
    EXPECT_DOUBLE_EQ(curve->CutCurveDistance(), 2.5);
    // After the dialog closes, the focus goes to the tree of the panel and not back to the
    // distance field.
    EXPECT_EQ(curves.Host.Window.focusWidget(), curves.Host.Tree);
    ClickBox(Named<QWidget>(page, "CBCloseToAxis"));
    EXPECT_FALSE(curve->CloseToAxis());
    // In order of the actions: the label click and the distance each report 203, the axis box
    // reports 201. Only notes for this curve are counted.
    EXPECT_EQ(curves.Host.ChangeCodes(curve), (std::vector<uint16_t>{203, 203, 201}));
}

TEST(DataSeqCurvePage, TheLegendOffDisablesItsKindsAndFieldsWithoutClearingThem)
{
    TCurveColumn curves;
    TWClass_DataSeqCurve* curve = GraphicOf(curves, TDataSeqDrawType::dsqdt_Curve).Curve();
    TWClass_DataSeqCurveLegend* legend = curve->CurveLegend();
    legend->SetUseLegend(true);
    // Chart name, chart series and parameter are all filled, although one kind of legend uses only
    // some of them. That way the test can see whether switching kinds or turning the legend off
    // loses a value.
    legend->SetChartName(u"Piper"_s);
    legend->SetChartSerie(2);
    legend->SetDataSequenceParam(u"COLOUR"_s);
    auto* page = curves.Open<TWFRM_DataSeqCurve>(curve);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Named<TBorlexButtonEdit>(page, "EDLinkTo")->text(), u"Piper"_s);
    EXPECT_EQ(Named<TBorlexSpinEdit>(page, "EDSerie")->Value(), 2);
    // The kind was not set explicitly above, so this also fixes the chart as the kind a legend
    // starts with.
    EXPECT_TRUE(IsChecked(page, "RBChartLegend"));
    EXPECT_TRUE(Named<QWidget>(page, "EDLinkTo")->isEnabled());
    EXPECT_FALSE(Named<QWidget>(page, "EDParam")->isEnabled());
    // The colour data sequence instead of the chart.
    ClickBox(Named<QWidget>(page, "RBSeriesLegend"));
    EXPECT_EQ(legend->ColorLegendType(), TColorLegendType::tclt_serie);
    // Changing the kind swaps which fields can be edited: the chart name and its series number
    // close, the parameter opens.
    EXPECT_FALSE(Named<QWidget>(page, "EDLinkTo")->isEnabled());
    EXPECT_FALSE(Named<QWidget>(page, "EDSerie")->isEnabled());
    EXPECT_TRUE(Named<QWidget>(page, "EDParam")->isEnabled());
    // The legend off.
    ClickBox(Named<QWidget>(page, "CBUseLegend"));
    EXPECT_FALSE(legend->UseLegend());
    // With the legend off the two kind buttons are locked as well, not only the fields of the kind
    // that was chosen.
    for (const char* name : {"RBChartLegend", "RBSeriesLegend", "EDLinkTo", "EDSerie", "EDParam"})
        EXPECT_FALSE(Named<QWidget>(page, name)->isEnabled()) << name;
    // Turning the legend off only locks the fields. The stored values and the text on the page
    // stay, so they are there again when it is turned on.
    EXPECT_EQ(legend->ChartName(), u"Piper"_s);
    EXPECT_EQ(legend->ChartSerie(), 2);
    EXPECT_EQ(legend->DataSequenceParam(), u"COLOUR"_s);
    EXPECT_EQ(Named<TBorlexButtonEdit>(page, "EDParam")->text(), u"COLOUR"_s);
    // One note for each of the two clicks. The setters called before the page opened are not in
    // the list.
    EXPECT_EQ(curves.Host.ChangeCodes(), (std::vector<uint16_t>{203, 203}));
}

TEST(DataSeqCurvePage, ACancelledParameterChooserKeepsTheColourSequence)
{
    TCurveColumn curves;
    TWClass_DataSeqCurve* curve = GraphicOf(curves, TDataSeqDrawType::dsqdt_Curve).Curve();
    TWClass_DataSeqCurveLegend* legend = curve->CurveLegend();
    legend->SetUseLegend(true);
    legend->SetColorLegendType(TColorLegendType::tclt_serie);
    legend->SetDataSequenceParam(u"COLOUR"_s);
    auto* page = curves.Open<TWFRM_DataSeqCurve>(curve);
    ASSERT_NE(page, nullptr);
    bool shown = false;
    // Nothing is expected to change here, so without this flag the test would also pass if no
    // dialog had appeared at all.
    OnPopUp<QDialog>([&shown](QDialog& dialog) {
        shown = true;
        dialog.reject();
    });
    // Calls the button's handler directly, so the test does not depend on where the button lies
    // inside the edit field.
    Named<TBorlexButtonEdit>(page, "EDParam")->OnButtonClick(nullptr);
    EXPECT_TRUE(shown);
    EXPECT_EQ(legend->DataSequenceParam(), u"COLOUR"_s);
    EXPECT_TRUE(curves.Host.ChangeCodes().empty());
    EXPECT_EQ(curves.Host.Window.focusWidget(), curves.Host.Tree);
}

// ---- Symbols

TEST(DataSeqSymbolPage, TheSizeIsTypedInMillimetresAndStoredInTenths)
{
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    const TWFormatSettingsScope scope(german);
    TCurveColumn curves;
    TWClass_DataSeqSymbol* symbol = GraphicOf(curves, TDataSeqDrawType::dsqdt_symbols).Symbol();
    // A new symbol is 20 tenths wide, that is 2 mm. The first row of the table below types "2" and
    // so leaves the size as it is.
    EXPECT_EQ(symbol->XWide(), 20);
    auto* page = curves.Open<TWFRM_DataSeqSymbol>(symbol);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->findChild<TBorlexLabel*>(u"LBS"_s)->text(), u"Symbol size (mm):"_s);
    TMessageDialogRecorder messages;
    // The rows run one after another on the same page, so their order matters and each expected
    // size includes the earlier rows. "2,5" stores 25; "60" would be 600 and is refused, so Y
    // stays at the 35 of the row before. Zero is accepted while -1 is refused.
    struct
    {
        const char* Field;
        const char* Typed;
        // Both sizes are checked after every row, which also proves that typing in one field
        // leaves the other alone.
        int16_t X;
        int16_t Y;
        bool Refused;
    } const cases[] = {
        {"EDX", "2", 20, 20, false},    {"EDX", "2,5", 25, 20, false}, {"EDY", "3,5", 25, 35, false},
        {"EDY", "60", 25, 35, true},    {"EDX", "abc", 25, 35, true},  {"EDX", "-1", 25, 35, true},
        {"EDX", "0", 0, 35, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Field) + " " + c.Typed);
        // Emptied for each row, so that the count below covers the messages of this row alone.
        messages.Requests.clear();
        TypeAndTab(Named<QWidget>(page, c.Field), QString::fromLatin1(c.Typed));
        EXPECT_EQ(symbol->XWide(), c.X);
        EXPECT_EQ(symbol->YWide(), c.Y);
        EXPECT_EQ(messages.Requests.size(), c.Refused ? 1u : 0u);
    }
    // How many notes arrive is left open; what is fixed is that each of them carries 201.
    for (uint16_t code : curves.Host.ChangeCodes(symbol))
        EXPECT_EQ(code, 201);
}

// ---- Link

TEST(DataSeqLinkPage, OnACurveTheLinkIsABandAndOnSymbolsALabelledLink)
{
    // Curve and bar use the link as a band, symbols and table as a connection. The label LBKomma
    // has two uses: it names the decimals field where that is offered, and explains the parameter
    // where it is not.
    struct
    {
        TDataSeqDrawType Type;
        QString Link;
        bool Values; // the differences and their decimals are offered
        QString Hint;
    } const cases[] = {
        {TDataSeqDrawType::dsqdt_symbols, u"Connect with other parameters"_s, true, u"Decimal points:"_s},
        {TDataSeqDrawType::dsqdt_Curve, u"Draw band"_s, false, u"(Parameter = upper band boundary)"_s},
        {TDataSeqDrawType::dsqdt_bar, u"Draw band"_s, false, u"(Parameter = upper band boundary)"_s},
        {TDataSeqDrawType::dsqdt_table, u"Connect with other parameters"_s, true, u"Decimal points:"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Link.toStdString());
        TCurveColumn curves;
        TWClass_DataSeqLink* link = GraphicOf(curves, c.Type).Link();
        // Binding through a separate host puts the link on this page class directly. Each row
        // therefore has its own column, host and page.
        TPropertyFrameHost host;
        auto* page = host.Bind<TWFRM_DataSeqLink>(link);
        EXPECT_EQ(Named<QAbstractButton>(page, "CBLink")->text(), c.Link);
        // isVisibleTo tells whether the widget would show if the page did, so the answer does not
        // depend on the window being on screen.
        EXPECT_EQ(Named<QWidget>(page, "CBValues")->isVisibleTo(page), c.Values);
        EXPECT_EQ(Named<QWidget>(page, "EdKomma")->isVisibleTo(page), c.Values);
        EXPECT_EQ(Named<TBorlexLabel>(page, "LBKomma")->text(), c.Hint);
        EXPECT_FALSE(Named<QWidget>(page, "CBValues")->isEnabled()) << "no link, no labels";
        // Deleted at the end of the row, while the host and the link it is bound to still exist.
        delete page;
    }
}

TEST(DataSeqLinkPage, TheLinkOffersItsLabelsAndDecimals)
{
    TCurveColumn curves;
    TWClass_DataSeqLink* link = GraphicOf(curves, TDataSeqDrawType::dsqdt_symbols).Link();
    auto* page = curves.Open<TWFRM_DataSeqLink>(link);
    ASSERT_NE(page, nullptr);
    // The link starts off, so this click turns it on and thereby opens the decimals field.
    ClickBox(Named<QWidget>(page, "CBLink"));
    EXPECT_TRUE(link->UseLink());
    ASSERT_TRUE(Named<QWidget>(page, "EdKomma")->isEnabled());
    TypeAndTab(Named<QWidget>(page, "EdKomma"), u"2"_s);
    EXPECT_EQ(link->AnzahlKomma(), 2);
    ClickBox(Named<QWidget>(page, "CBValues"));
    // The labels start switched on, so one click takes them away while the link itself stays.
    EXPECT_FALSE(link->DrawValues());
    // Switching the link reports 203; the decimals and the labels report 201 each.
    EXPECT_EQ(curves.Host.ChangeCodes(link), (std::vector<uint16_t>{203, 201, 201}));
}

TEST(DataSeqLinkPage, HelpModeChecksTheLinkAndItsLabels)
{
    TCurveColumn curves;
    TWClass_DataSeqLink* link = GraphicOf(curves, TDataSeqDrawType::dsqdt_symbols).Link();
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_DataSeqLink>(link);
    page->SetHelpCtrlClassMode(true);
    EXPECT_TRUE(IsChecked(page, "CBLink"));
    EXPECT_TRUE(IsChecked(page, "CBValues"));
    // Help mode fills only the widgets with an example. The bound link must keep its own state, or
    // viewing the help would alter the document.
    EXPECT_FALSE(link->UseLink());
    delete page;
}

// ---- Peak values

TEST(DataSeqPeakValuesPage, TheFontAndTheTagLineAreEditedBelowTheSwitch)
{
    TCurveColumn curves;
    TWClass_DataSeqPeakValues* peaks = GraphicOf(curves, TDataSeqDrawType::dsqdt_Curve).Ausreisser();
    auto* page = curves.Open<TWFRM_DataSeqPeakValues>(peaks);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->SubFrame(u"SubFrameFont"_s), nullptr);
    ASSERT_NE(page->SubFrame(u"SubFrameLine"_s), nullptr);
    // The sub-pages must edit the very objects the peak values hold, not copies, so addresses are
    // compared. The casts bring both sides to the same base pointer type.
    EXPECT_EQ(page->SubFrame(u"SubFrameFont"_s)->GetPropertyClassObject(), static_cast<TW_Borlex*>(peaks->Schriftart()));
    EXPECT_EQ(page->SubFrame(u"SubFrameLine"_s)->GetPropertyClassObject(), static_cast<TW_Borlex*>(peaks->Anstrich()));
    // Top down: the switch, the font, the bevel, the tags label, the line page.
    const int fontBottom = page->SubFrame(u"SubFrameFont"_s)->geometry().bottom();
    QWidget* bevel = page->findChild<QWidget*>(u"BV2"_s);
    ASSERT_NE(bevel, nullptr);
    EXPECT_GT(bevel->y(), fontBottom);
    // The label keeps a fixed gap: it starts 12 pixels below the upper edge of the bevel.
    EXPECT_EQ(Named<QWidget>(page, "LBLine")->y(), bevel->y() + 12);
    EXPECT_GT(page->SubFrame(u"SubFrameLine"_s)->y(), Named<QWidget>(page, "LBLine")->y());
    // The height the page reports has to reach the lower edge of the line page, its lowest part.
    EXPECT_GE(page->DesignHeight(), page->SubFrame(u"SubFrameLine"_s)->geometry().bottom());
    ClickBox(Named<QWidget>(page, "CBDrawValues"));
    EXPECT_TRUE(peaks->DrawValues());
    EXPECT_EQ(curves.Host.ChangeCodes(peaks), (std::vector<uint16_t>{202}));
}

// ---- Angle of a series

TEST(DataSeqAngleParamPage, TheSeriesAngleHasItsOwnPageWithParameterZeroAndSense)
{
    TCurveColumn curves;
    TWClass_AngleParam* angle = GraphicOf(curves, TDataSeqDrawType::dsqdt_symbols).AngleParam();
    ASSERT_NE(angle, nullptr);
    auto* page = curves.Open<TWfrm_DataSeqAngleParam>(angle);
    ASSERT_NE(page, nullptr) << "the angle of a series shows the series' angle page";
    EXPECT_EQ(Named<TBorlexLabel>(page, "LBHint")->text(),
              u"Please choose the parameter that defines the angle. This can also be a formula."_s);
    EXPECT_EQ(Named<TBorlexLabel>(page, "lbl_Formula1")->text(), u"Sample: $PARAM$ * 1.5"_s);
    // Typed, the parameter is stored as it stands (202).
    TypeAndTab(Named<QWidget>(page, "tbx_Param"), u"WINDDIR"_s);
    EXPECT_EQ(angle->Title(), u"WINDDIR"_s);
    // Only the latest code is looked at here. The notes are emptied right after, so the later
    // lists start from nothing.
    EXPECT_EQ(curves.Host.ChangeCodes(angle).back(), 202);
    // A cancelled chooser keeps it.
    curves.Host.Notes.clear();
    OnPopUp<QDialog>([](QDialog& dialog) { dialog.reject(); });
    Named<TBorlexButtonEdit>(page, "tbx_Param")->OnButtonClick(nullptr);
    EXPECT_EQ(angle->Title(), u"WINDDIR"_s);
    EXPECT_TRUE(curves.Host.ChangeCodes().empty());
    EXPECT_EQ(curves.Host.Window.focusWidget(), curves.Host.Tree);
    // A key typed into the formula opens its dialog with the stored formula; the text is stored
    // trimmed. Cancelled, nothing changes.
    QString preset = u"none"_s;
    // The text is taken before it is overwritten. Since preset starts as "none", finding it empty
    // afterwards proves that the dialog did open and that it held the stored, still empty formula.
    // The blank typed at the end is there to be trimmed.
    OnPopUp<QDialog>([&preset](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        preset = edit->text();
        edit->selectAll();
        QTest::keyClicks(edit, u"$PARAM$ + 90 "_s);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    auto* formula = Named<TBorlexButtonEdit>(page, "tbx_Formula");
    formula->setFocus();
    QTest::keyClick(formula, Qt::Key_X);
    // Runs pending events so that a dialog opened by way of the queue is finished before its
    // result is read.
    QApplication::processEvents();
    // Empty also means that the X that opened the dialog was not taken over as text.
    EXPECT_EQ(preset, QString());
    EXPECT_EQ(angle->Formula(), u"$PARAM$ + 90"_s);
    EXPECT_EQ(formula->text(), u"$PARAM$ + 90"_s);
    // The same field opened by its button and cancelled: the formula stored before must survive.
    OnPopUp<QDialog>([](QDialog& dialog) { dialog.reject(); });
    formula->OnButtonClick(nullptr);
    EXPECT_EQ(angle->Formula(), u"$PARAM$ + 90"_s);
    // Where 0 degrees lies, and the sense.
    TMessageDialogRecorder messages;
    TypeAndTab(Named<QWidget>(page, "ED_ZeroPos"), u"90"_s);
    EXPECT_EQ(angle->ZeroPosition(), 90);
    // 360 lies outside the range. It brings one message, and the 90 stored before stays.
    TypeAndTab(Named<QWidget>(page, "ED_ZeroPos"), u"360"_s);
    EXPECT_EQ(angle->ZeroPosition(), 90);
    EXPECT_EQ(messages.Requests.size(), 1u);
    ClickBox(Named<QWidget>(page, "RB_Negativ"));
    EXPECT_EQ(angle->Direction(), TRotationDir::rot_negativ);
    // Three notes since the list was emptied: the formula, the zero position 90 and the sense. The
    // two cancelled dialogs and the refused 360 add none.
    EXPECT_EQ(curves.Host.ChangeCodes(angle), (std::vector<uint16_t>{203, 203, 203}));
}

TEST(DataSeqAngleParamPage, HelpModeShowsTheWindDirection)
{
    TCurveColumn curves;
    TWClass_AngleParam* angle = GraphicOf(curves, TDataSeqDrawType::dsqdt_symbols).AngleParam();
    TPropertyFrameHost host;
    auto* page = host.Bind<TWfrm_DataSeqAngleParam>(angle);
    page->SetHelpCtrlClassMode(true);
    EXPECT_EQ(Named<TBorlexButtonEdit>(page, "tbx_Param")->text(), u"$WDS:WINDDIR$"_s);
    EXPECT_EQ(Named<TBorlexSpinEdit>(page, "ED_ZeroPos")->Value(), 270);
    // The example parameter and the 270 degrees exist only in the fields; the angle itself still
    // has no parameter.
    EXPECT_TRUE(angle->Title().isEmpty());
    delete page;
}
