// The value-text, title and grid pages of a measured-curve column, hosted as the property panel
// shows them: the values of a series on the table page or, for symbols, on the single-values page;
// the column's title and its grid.
#include "DataSeqPagesTestSupport.h"
#include "MessageDialogRecorder.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/text/TW_FormatSettings.h"
#include "graphics/elements/lines/TW_Line.h"
#include "gui/TBorlexButtonEdit.h"
#include "logs/params/TW_DataSeqCaption.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqGrid.h"
#include "logs/params/TW_DataSeqLayout.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqTable.h"
#include "logs/ui/TWFRM_DataSeqTextPages.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;
using namespace DataSeqPagesTestSupport;

namespace DataSeqTextPagesTestDetail {

// Looks the widget up by its object name and reads it as a plain button, which is enough for the
// radio buttons checked here.
bool BoxChecked(TLogTablePage* page, const char* name)
{
    return Named<QAbstractButton>(page, name)->isChecked();
}

} // namespace DataSeqTextPagesTestDetail

using namespace DataSeqTextPagesTestDetail;

TEST(DataSeqTablePage, SymbolsShowTheValuesOnTheSingleValuesPageKeepingDecimalsAndFont)
{
    TCurveColumn curves;
    TWClass_DataSeqGraphic* graphic = curves.Serie->Graphic();
    // The drawing type decides which page the values object gets, so it is set before the page is
    // opened.
    graphic->SetDrawType(TDataSeqDrawType::dsqdt_table);
    TWClass_DataSeqTable* table = graphic->Tabelle();
    auto* page = curves.Open<TWFRM_DataSeqTable>(table);
    ASSERT_NE(page, nullptr) << "a table series shows the table page";
    EXPECT_EQ(page->SubFrame(u"SubFrameFont"_s)->GetPropertyClassObject(), static_cast<TW_Borlex*>(table->Schriftart()));
    EXPECT_EQ(page->SubFrame(u"SubFrameLine"_s)->GetPropertyClassObject(), static_cast<TW_Borlex*>(table->Zwischenlinie()));
    // A click toggles the box, so it is made only when decimals are not yet in use. Either way the
    // field below ends up enabled.
    if (!table->UseDecimals())
        ClickBox(Named<QWidget>(page, "CBUseDecimals"));
    ASSERT_TRUE(Named<QWidget>(page, "EdKomma")->isEnabled());
    TypeAndTab(Named<QWidget>(page, "EdKomma"), u"3"_s);
    EXPECT_EQ(table->Decimals(), 3);
    table->Schriftart()->SetFontSize(14);
    // Keeps the font as the bytes it saves. Comparing them later covers everything the font writes
    // to a stream, not only the size 14 set above.
    const QByteArray font = [&] {
        TBorlexStream stream;
        table->Schriftart()->SaveBorlexClassToStream(stream);
        return stream.Data();
    }();
    // Switched to symbols: the same values object, now on the single-values page.
    graphic->SetDrawType(TDataSeqDrawType::dsqdt_symbols);
    // Asking for the table page now gives null, because the series no longer shows a page of that
    // class. The same object opens on the other page in the next step.
    EXPECT_EQ(curves.Open<TWFRM_DataSeqTable>(table), nullptr);
    auto* single = curves.Open<TWFRM_DataSeqSingleValues>(table);
    ASSERT_NE(single, nullptr) << "a symbols series shows the single-values page";
    EXPECT_EQ(table->Decimals(), 3);
    // The 3 typed on the table page appears here because both pages edit the same values object.
    EXPECT_EQ(Named<TBorlexSpinEdit>(single, "EdKomma")->Value(), 3);
    TBorlexStream after;
    table->Schriftart()->SaveBorlexClassToStream(after);
    EXPECT_EQ(after.Data(), font) << "the font is kept";
    EXPECT_EQ(single->SubFrame(u"SubFrameFont"_s)->GetPropertyClassObject(), static_cast<TW_Borlex*>(table->Schriftart()));
}

TEST(DataSeqTablePage, TheVerticalPlaceShowsCentredForAnythingButTopAndBottom)
{
    TCurveColumn curves;
    TWClass_DataSeqGraphic* graphic = curves.Serie->Graphic();
    graphic->SetDrawType(TDataSeqDrawType::dsqdt_table);
    TWClass_DataSeqTable* table = graphic->Tabelle();
    // Only 1 and 2 have a button of their own. The default-like 0 and a value outside the set such
    // as 7 both show as centred, so no stored number leaves the group without a choice.
    const std::pair<uint8_t, const char*> shown[] = {{1, "RBTop"}, {2, "RBBottom"}, {0, "RBCenter"}, {7, "RBCenter"}};
    for (const auto& [stored, radio] : shown) {
        SCOPED_TRACE(stored);
        // Stored before the page opens, since the page has to pick it up when it is filled.
        table->SetVerticalTextAlign(stored);
        auto* page = curves.Open<TWFRM_DataSeqTable>(table);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(BoxChecked(page, radio));
    }
    // The loop ends with 7 stored and the centre shown, so both clicks are real changes: first 7
    // to 1, then 1 to 2.
    auto* page = curves.Open<TWFRM_DataSeqTable>(table);
    ClickBox(Named<QWidget>(page, "RBTop"));
    EXPECT_EQ(table->VerticalTextAlign(), 1);
    ClickBox(Named<QWidget>(page, "RBBottom"));
    EXPECT_EQ(table->VerticalTextAlign(), 2);
    ClickBox(Named<QWidget>(page, "CBUseNullValues"));
    // Each vertical place reports 201 and the null-values box 202. The values set directly in the
    // loop do not appear.
    EXPECT_EQ(curves.Host.ChangeCodes(table), (std::vector<uint16_t>{201, 201, 202}));
}

TEST(DataSeqSingleValuesPage, TheOptionalMacroIsOfferedForMeasurementAndQueryParametersOnly)
{
    // The rows differ in how the parameter name begins. Those with "-}", "-;" and "-:" are offered
    // the macro; the plain name and those with "-|", "->" and "-+" are not.
    struct
    {
        QString Param;
        bool Offered;
    } const cases[] = {
        {u"CPT"_s, false},           {u"-|  LAYERS:STRENGTH"_s, false}, {u"-> Water content"_s, false},
        {u"-+  HEIGHT"_s, false},    {u"-}  L01$WN"_s, true},          {u"-;  F01$PH"_s, true},
        {u"-:  O01$T"_s, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Param.toStdString());
        // A new column for each row, so no name or page state carries over from the row before.
        TCurveColumn curves;
        TWClass_DataSeqGraphic* graphic = curves.Serie->Graphic();
        graphic->SetDrawType(TDataSeqDrawType::dsqdt_symbols);
        // The name must be in place before the page opens, because it decides whether the macro
        // field is enabled.
        curves.Serie->ParamDef()->SetParamName(c.Param);
        auto* page = curves.Open<TWFRM_DataSeqSingleValues>(graphic->Tabelle());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Named<QWidget>(page, "EDOptM")->isEnabled(), c.Offered);
        EXPECT_EQ(Named<QWidget>(page, "LBOptM")->isEnabled(), c.Offered);
    }
}

TEST(DataSeqSingleValuesPage, TheTextOffsetIsTypedInMillimetres)
{
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    const TWFormatSettingsScope scope(german);
    TCurveColumn curves;
    TWClass_DataSeqGraphic* graphic = curves.Serie->Graphic();
    // A curve drawn with symbols leads to the single-values page as well, not only plain symbols.
    graphic->SetDrawType(TDataSeqDrawType::dsqdt_CurveSymbols);
    TWClass_DataSeqTable* table = graphic->Tabelle();
    auto* page = curves.Open<TWFRM_DataSeqSingleValues>(table);
    ASSERT_NE(page, nullptr);
    TMessageDialogRecorder messages;
    TypeAndTab(Named<QWidget>(page, "EDX"), u"-2,5"_s);
    TypeAndTab(Named<QWidget>(page, "EDY"), u"12"_s);
    // Millimetres are stored as tenths and the sign is kept: "-2,5" becomes -25 and "12" becomes
    // 120.
    EXPECT_EQ(table->TextOffsetX(), -25);
    EXPECT_EQ(table->TextOffsetY(), 120);
    // 50,5 mm would be 505 tenths and is refused with one message, so the 120 typed before
    // remains.
    TypeAndTab(Named<QWidget>(page, "EDY"), u"50,5"_s);
    EXPECT_EQ(table->TextOffsetY(), 120);
    EXPECT_EQ(messages.Requests.size(), 1u);
    // Only the two accepted offsets are reported; the refused one leaves no note.
    EXPECT_EQ(curves.Host.ChangeCodes(table), (std::vector<uint16_t>{201, 201}));
}

TEST(DataSeqCaptionPage, ATitleOffsetOfTwoAndAHalfMillimetresIsStoredAsTwentyFive)
{
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    const TWFormatSettingsScope scope(german);
    TCurveColumn curves;
    // The title belongs to the layout of the whole column, so it is reached through the column and
    // not through the series.
    TWClass_DataSeqCaption* caption = curves.Column->SOParams()->Layout()->SeqCaption();
    // The title starts switched on, which is why the single click further down turns it off.
    EXPECT_TRUE(caption->DrawCaption());
    auto* page = curves.Open<TWFRM_DataSeqCaption>(caption);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->SubFrame(u"SubFrameFont"_s)->GetPropertyClassObject(), static_cast<TW_Borlex*>(caption->Schriftart()));
    TypeAndTab(Named<QWidget>(page, "EDX"), u"2,5"_s);
    EXPECT_EQ(caption->XOffset(), 25);
    // The title may be moved much further than a value text: -500 mm is accepted here and stored
    // as -5000 tenths.
    TypeAndTab(Named<QWidget>(page, "EDY"), u"-500"_s);
    EXPECT_EQ(caption->YOffset(), -5000);
    // Fills the fields again from the stored values. This checks the way back: 25 tenths must read
    // "2,5", with the comma of the format set above.
    page->RunSetupEdits();
    EXPECT_EQ(Named<TBorlexSpinEdit>(page, "EDX")->Text(), u"2,5"_s);
    ClickBox(Named<QWidget>(page, "CBDrawCaption"));
    EXPECT_FALSE(caption->DrawCaption());
    EXPECT_EQ(curves.Host.ChangeCodes(caption), (std::vector<uint16_t>{201, 201, 202}));
}

TEST(DataSeqGridPage, EachBoxWritesItsGridSwitch)
{
    TCurveColumn curves;
    TWClass_DataSeqGrid* grid = curves.Column->SOParams()->Layout()->Gitter();
    auto* page = curves.Open<TWFRM_DataSeqGrid>(grid);
    ASSERT_NE(page, nullptr);
    // The starting states are remembered instead of assumed, so the test holds whatever the
    // defaults are.
    const bool end = grid->BisEndtiefe();
    const bool front = grid->Vordergrund();
    const bool without = grid->DrawWithOutData();
    ClickBox(Named<QWidget>(page, "CBEndtiefe"));
    ClickBox(Named<QWidget>(page, "CBVordergrund"));
    ClickBox(Named<QWidget>(page, "CBDrawWithOutData"));
    // Checked after all three clicks, so a box wired to the wrong switch shows up. If the second
    // box wrote the first switch, that one would be flipped back and the second would not move.
    EXPECT_NE(grid->BisEndtiefe(), end);
    EXPECT_NE(grid->Vordergrund(), front);
    EXPECT_NE(grid->DrawWithOutData(), without);
    // The first two boxes report 201 and the last one 202, in the order of the clicks.
    EXPECT_EQ(curves.Host.ChangeCodes(grid), (std::vector<uint16_t>{201, 201, 202}));
}
