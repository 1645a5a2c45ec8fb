/*
 * Builds the parameter objects of a measured-curve column in memory and checks the values, names,
 * property pages and tree nodes they derive from their settings. Much of what is read back depends
 * on the parent chain as well as on the object itself, so several tests attach an object to a
 * parent, or change a setting on the owner, and then ask the same object again. Steps within a
 * test build on each other: settings made earlier stay in force for the later checks. Loading is
 * tested by saving to bytes and reading them into a fresh root, which shows what a load keeps and
 * what it sets anew.
 */
#include "LogParamsTestSupport.h"
#include "TW_FakeViewHandlers.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSign.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/params/TW_AngleParam.h"
#include "logs/params/TW_Axis.h"
#include "logs/params/TW_AxisGraphic.h"
#include "logs/params/TW_ColoredSegmentDef.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqCaption.h"
#include "logs/params/TW_DataSeqCurve.h"
#include "logs/params/TW_DataSeqCurveLegend.h"
#include "logs/params/TW_DataSeqDrawSeries.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqGrid.h"
#include "logs/params/TW_DataSeqGridLines.h"
#include "logs/params/TW_DataSeqLayout.h"
#include "logs/params/TW_DataSeqLink.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "logs/params/TW_DataSeqSeriesOptions.h"
#include "logs/params/TW_DataSeqTable.h"
#include "logs/params/TW_DepthAxis.h"
#include "logs/params/TW_DepthAxisText.h"
#include "logs/params/TW_SegmentDef.h"
#include "logs/params/TW_SimpleSegmentDef.h"
#include "logs/params/TW_TickLine.h"
#include "logs/params/TW_ValueAxis.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "logs/params/TW_ValueAxisText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace CurveParamsTestDetail {

// Relies on a new root already holding one serie, so index 0 exists without adding any. The
// pointer is only good while the data sequence passed in lives and keeps that serie.
TWClass_DataSeqSerie* FirstSerie(const TWClass_DataSeq& dataSeq)
{
    return dataSeq.Serien()->Serie(0);
}

// Builds a new tree for each call, so the list reflects the settings at that moment and in display
// order. The handler is a local object: the connection has to be cleared before it goes out of
// scope, or the object would be left connected to a destroyed handler.
QStringList Shown(TW_Borlex& object)
{
    TW_FakeTreeViewHandler handler;
    object.TreeViewUI_AddRootClassTree(&handler);
    const QStringList classes = ChildNodeClasses(handler, object);
    object.TreeViewUI_ClearConnection();
    return classes;
}

// --- Angle and segments -----------------------------------------------------------------------------

TEST(CurveParams, AnglesTurnTheOtherWayInCircleCharts)
{
    // Direction and a circle chart as parent each flip the sign of zero position plus angle. With
    // zero at 270 and rot_negativ, 30 gives -(270 + 30) = -300; under the circle chart the same
    // call gives 300.
    auto angle = TW_Borlex::CreateRoot<TWClass_AngleParam>();
    EXPECT_EQ(angle->ZeroPosition(), 270);
    EXPECT_EQ(angle->Direction(), TRotationDir::rot_negativ);
    EXPECT_FALSE(angle->IsCircleChart());
    EXPECT_EQ(angle->ZeroAngle(), -270);
    EXPECT_EQ(angle->Angle(30), -300);

    // The parent is set as a raw pointer and the test keeps ownership. Since this object is
    // declared after the angle, it is destroyed first, so the angle must be detached before the
    // end of the test.
    std::unique_ptr<TW_Borlex> circle = TW_ClassRegistry::Current().CreateClassByNumber(1152);
    angle->SetParentBorlex(circle.get());
    EXPECT_TRUE(angle->IsCircleChart());
    EXPECT_EQ(angle->ZeroAngle(), 270);
    EXPECT_EQ(angle->Angle(30), 300);
    angle->SetDirection(TRotationDir::rot_positiv);
    EXPECT_EQ(angle->Angle(30), -300);
    // Detaching takes effect at once, because the sign is worked out from the parent at each call
    // and not stored: rot_positiv gave -300 under the circle chart and gives 300 without it.
    angle->SetParentBorlex(nullptr);
    EXPECT_EQ(angle->Angle(30), 300);

    // Inside a serie the angle has the serie's own page.
    auto serie = TW_Borlex::CreateRoot<TWClass_DataSeqSerie>();
    EXPECT_EQ(&serie->Graphic()->AngleParam()->GetFrameClass(nullptr),
              &TWFrame_DataSeqAngleParam::StaticClass());
    // This angle has had no parent since it was detached above, so it answers with its own class
    // as its page.
    EXPECT_EQ(&angle->GetFrameClass(nullptr), &TWClass_AngleParam::StaticClass());
}

TEST(CurveParams, TheGradientRunsThroughTheSourceColours)
{
    auto angle = TW_Borlex::CreateRoot<TWClass_AngleParam>();
    TWClass_ColoredSegmentDef* colored = angle->SegmentDef()->ColoredSegmentDef();
    EXPECT_EQ(angle->SegmentDef()->SimpleSegmentDef()->SegmentCount(), 8);
    EXPECT_EQ(colored->SegmentCount(), 15);
    const TWClass_ColorPalette* source = colored->SourceColors();
    ASSERT_EQ(source->Count(), 4);
    EXPECT_EQ(source->GetColorName(0), u"0xFF0000"_s);
    // The name is the hexadecimal form of the value: 0xFF0000 is 255 * 65536 = 16711680.
    EXPECT_EQ(source->GetColor(0), 16711680);
    EXPECT_EQ(source->GetColor(3), 255);

    colored->CalculateGradient();
    const TWClass_ColorPalette* gradient = colored->GradienColors();
    ASSERT_EQ(gradient->Count(), 15);
    EXPECT_EQ(gradient->GetColor(0), 16711680);
    // The gradient starts exactly on the first source colour but stops short of the last one: 255,
    // the source colour at index 3, is not among the 15 steps.
    for (qsizetype i = 0; i < gradient->Count(); ++i)
        EXPECT_NE(gradient->GetColor(i), 255) << i;
    // Gradient entries get names of their own, with an h at the end that the source names lack.
    EXPECT_EQ(gradient->GetColorName(0), u"0xFF0000h"_s);

    // Zero segments is accepted input: the calculation drops the 15 colours of the previous run
    // and leaves the palette empty without an error.
    colored->SetSegmentCount(0);
    colored->CalculateGradient();
    EXPECT_EQ(colored->GradienColors()->Count(), 0);

    // Fills the gradient with 15 colours again before the failing call. Without this the palette
    // would already be empty, and the last check could not show that a failed calculation clears
    // it.
    colored->SetSegmentCount(15);
    colored->CalculateGradient();
    colored->SourceColors()->FreeAll();
    colored->SourceColors()->AddColor(u"only"_s, 255);
    // Caught by hand because the message text is checked too. The failure after the call is
    // needed: if nothing were thrown, the test would otherwise pass unnoticed.
    try {
        colored->CalculateGradient();
        ADD_FAILURE() << "one colour has no gradient";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.Message(), u"internal Error: 5253/310510"_s);
    }
    EXPECT_EQ(colored->GradienColors()->Count(), 0);
}

// --- Parameters -------------------------------------------------------------------------------------

TEST(CurveParams, TheSourceOfAParameterAndItsImage)
{
    // One row of the table: the parameter name and query name put in, and the source and image
    // index expected from them.
    struct TCase
    {
        QString Name;
        QString Query;
        TSV_DataSequenceSource Source;
        int32_t Image;
    };
    using S = TSV_DataSequenceSource;
    // The start of the name picks the source, and a query name overrides it: the first two rows
    // differ only in the query. The marker counts in full, blanks included, so "-|LAYER" without
    // the two blanks is read as a plain data sequence, just like the unmarked "CPT1".
    const TCase cases[] = {
        {u"-|  LAYER:X"_s, QString(), S::dsqsource_Layers, 28},
        {u"-|  LAYER:X"_s, u"Q1"_s, S::dsqsource_Query, 90},
        {u"-|LAYER"_s, QString(), S::dsqsource_DataSequence, 9},
        {u"-> PROBE"_s, QString(), S::dsqsource_Samples, 77},
        {u"-+  GEN:X"_s, QString(), S::dsqsource_GeneralData, 34},
        {u"-}  MES:X"_s, QString(), S::dsqsource_MESSamples, 98},
        {u"-;  MES:X"_s, QString(), S::dsqsource_MESFilters, 98},
        {u"-:  MES:X"_s, QString(), S::dsqsource_MESObject, 98},
        {u"CPT1"_s, QString(), S::dsqsource_DataSequence, 9},
    };
    auto param = TW_Borlex::CreateRoot<TWClass_DataSeqParam>();
    for (const TCase& c : cases) {
        param->SetParamName(c.Name);
        // One parameter object serves all rows, so the query is written even when it is empty.
        // Otherwise Q1 from the second row would stay set and turn the rows after it into query
        // sources.
        param->SetQueryName(c.Query);
        EXPECT_EQ(param->DataSequenceSource(), c.Source) << c.Name.toStdString();
        EXPECT_EQ(param->DataSequenceSourceImage(), c.Image) << c.Name.toStdString();
        const bool measurement = c.Source == S::dsqsource_MESSamples || c.Source == S::dsqsource_MESFilters ||
                                 c.Source == S::dsqsource_MESObject;
        EXPECT_EQ(param->ParamFromMeasurement(), measurement) << c.Name.toStdString();
    }
    // Neither value follows the names set in the loop: the object index is still 1, and the
    // parameter calls itself "Parameter" although its name is now CPT1.
    EXPECT_EQ(param->MFrameObjIndex(), 1);
    EXPECT_EQ(param->GetUserClassName(), u"Parameter"_s);
}

TEST(CurveParams, ANewElementDrawsYellowBarsOnAMasterScale)
{
    auto dataSeq = TW_Borlex::CreateRoot<TWClass_DataSeq>();
    ASSERT_EQ(dataSeq->Serien()->Count(), 1);
    TWClass_DataSeqSerie* serie = FirstSerie(*dataSeq);
    const TWClass_DataSeqGraphic* graphic = serie->Graphic();
    EXPECT_EQ(graphic->DrawType(), TDataSeqDrawType::dsqdt_bar);
    const TWClass_GraphicSign* sign = graphic->Curve()->SignOutLine()->Sign();
    EXPECT_EQ(sign->SignDefs()->SignType(), FTWL_Brush);
    EXPECT_EQ(sign->SignDefs()->MainSign(1)->Index(), 17);
    EXPECT_TRUE(sign->Colors()->UserDefined());
    EXPECT_EQ(sign->Colors()->SignColor(), 65535u);
    EXPECT_TRUE(graphic->Curve()->CloseToAxis());
    // The serie sets up its angle differently from a free-standing one, which starts at 270 with
    // rot_negativ.
    EXPECT_EQ(graphic->AngleParam()->ZeroPosition(), 0);
    EXPECT_EQ(graphic->AngleParam()->Direction(), TRotationDir::rot_positiv);
    EXPECT_EQ(graphic->Tabelle()->Decimals(), 2);
    EXPECT_FALSE(graphic->Link()->UseLink());
    EXPECT_TRUE(graphic->Link()->DrawValues());
    EXPECT_EQ(graphic->Symbol()->XWide(), 20);
    EXPECT_EQ(graphic->Symbol()->YWide(), 20);

    const TWClass_DataSeqSeriesOptions* options = dataSeq->DrawSeries()->SeriesOptions();
    EXPECT_FALSE(options->ArangeHorizontal());
    EXPECT_TRUE(options->DrawEmptySeries());
    EXPECT_FALSE(options->DrawStapel());
    EXPECT_EQ(options->UserHorizontalWide(), 400);
    EXPECT_EQ(options->UserHorizontalDistance(), 100);

    EXPECT_EQ(dataSeq->Layout()->SeqCaption()->Schriftart()->TextAlign(), 6);
    const TWClass_AxisGraphic* lines = dataSeq->ParameterAchse()->Darstellung();
    // On the value axis only the top left side has ticks at first. TickLength is the length in
    // use, DefaultLength a separate public field; the two are treated differently by a load.
    EXPECT_EQ(lines->BottomRight()->MainTick()->TickLength(), 0);
    EXPECT_EQ(lines->BottomRight()->HelpTick()->TickLength(), 0);
    EXPECT_EQ(lines->TopLeft()->MainTick()->TickLength(), 10);
    EXPECT_EQ(lines->TopLeft()->MainTick()->DefaultLength, 10);
    EXPECT_EQ(lines->TopLeft()->HelpTick()->DefaultLength, 0);
    EXPECT_EQ(lines->BottomRight()->MainTick()->DefaultLength, 0);
    EXPECT_EQ(dataSeq->ParameterAchse()->Beschriftung()->Schriftart()->TextAlign(), 14);
    EXPECT_EQ(dataSeq->TiefenAchse()->Beschriftung()->Schriftart()->TextAlign(), 10);
    // The master scale is on from the start. The load test below depends on this when it expects
    // both series to take the element's step.
    EXPECT_TRUE(dataSeq->ParameterAchse()->UseMasterSkala());
}

TEST(CurveParams, ALoadSetsTheAlignmentsAndTheMasterScaleAgain)
{
    auto dataSeq = TW_Borlex::CreateRoot<TWClass_DataSeq>();
    // Both alignments are moved away from their usual 14 and 10 before saving, so that getting 14
    // and 10 back proves the load set them and did not just read them.
    dataSeq->ParameterAchse()->Beschriftung()->Schriftart()->SetTextAlign(0);
    dataSeq->TiefenAchse()->Beschriftung()->Schriftart()->SetTextAlign(2);
    dataSeq->ParameterAchse()->Skala()->SetStep(7.5);
    auto* second = dataSeq->Serien()->AddClassToCollection<TWClass_DataSeqSerie>();
    // A step of the serie's own, differing from the element's 7.5. While the master scale is on,
    // it does not survive the load.
    second->ParamAxisSerie()->SetStep(99);
    // A user's own tick lengths stay; only the lengths ticks choose are set again.
    dataSeq->ParameterAchse()->Darstellung()->BottomRight()->MainTick()->SetTickLength(4);
    dataSeq->ParameterAchse()->Darstellung()->TopLeft()->MainTick()->DefaultLength = 3;

    auto loaded = TW_Borlex::CreateRoot<TWClass_DataSeq>();
    // The fresh root already has its one default serie. The load replaces it and does not add to
    // it, so two saved series give a count of 2, not 3.
    loaded->LoadFromBytes(dataSeq->SaveToBytes());
    EXPECT_EQ(loaded->ParameterAchse()->Beschriftung()->Schriftart()->TextAlign(), 14);
    EXPECT_EQ(loaded->TiefenAchse()->Beschriftung()->Schriftart()->TextAlign(), 10);
    ASSERT_EQ(loaded->Serien()->Count(), 2);
    for (qsizetype i = 0; i < 2; ++i)
        EXPECT_EQ(loaded->Serien()->Serie(i)->ParamAxisSerie()->Step(), 7.5) << i;
    EXPECT_EQ(loaded->ParameterAchse()->Darstellung()->BottomRight()->MainTick()->TickLength(), 4);
    EXPECT_EQ(loaded->ParameterAchse()->Darstellung()->TopLeft()->MainTick()->DefaultLength, 10);

    // Without the master scale every serie keeps its own.
    loaded->ParameterAchse()->SetUseMasterSkala(false);
    // The same 99 as before, now with the master scale off: this time it comes back unchanged from
    // the round trip.
    loaded->Serien()->Serie(1)->ParamAxisSerie()->SetStep(99);
    auto again = TW_Borlex::CreateRoot<TWClass_DataSeq>();
    again->LoadFromBytes(loaded->SaveToBytes());
    EXPECT_EQ(again->Serien()->Serie(1)->ParamAxisSerie()->Step(), 99);

    // An empty collection gets one serie.
    auto series = TW_Borlex::CreateRoot<TWClass_DataSeqSeries>();
    // Removes the serie a new collection starts with, so that an empty collection is what gets
    // saved. The load then creates one, with a SortID counted from 1 although its index is 0.
    series->FreeAll();
    auto reloaded = TW_Borlex::CreateRoot<TWClass_DataSeqSeries>();
    reloaded->LoadFromBytes(series->SaveToBytes());
    ASSERT_EQ(reloaded->Count(), 1);
    EXPECT_EQ(reloaded->Serie(0)->SortID, 1);

    // A serie added to an element with a master scale starts with it.
    auto* added = again->Serien()->AddClassToCollection<TWClass_DataSeqSerie>();
    // The master scale is still off here, as it was saved, so the new serie has its own default
    // step of 10 even though the element's axis holds 7.5. Only a serie added after switching it
    // on starts with 7.5.
    EXPECT_EQ(added->ParamAxisSerie()->Step(), 10);
    again->ParameterAchse()->SetUseMasterSkala(true);
    auto* third = again->Serien()->AddClassToCollection<TWClass_DataSeqSerie>();
    EXPECT_EQ(third->ParamAxisSerie()->Step(), 7.5);
}

TEST(CurveParams, NamesByPlaceAndDrawingType)
{
    auto dataSeq = TW_Borlex::CreateRoot<TWClass_DataSeq>();
    TWClass_DataSeqSerie* serie = FirstSerie(*dataSeq);
    // An empty parameter name is shown as "(Automatic)". The caption follows in brackets only when
    // there is one, and a parameter name replaces the first part without touching the caption.
    EXPECT_EQ(serie->GetUserClassName(), u"(Automatic)"_s);
    serie->SetUserCaption(u"caption"_s);
    EXPECT_EQ(serie->GetUserClassName(), u"(Automatic) (caption)"_s);
    serie->ParamDef()->SetParamName(u"CPT1"_s);
    EXPECT_EQ(serie->GetUserClassName(), u"CPT1 (caption)"_s);

    // Table, curve and link take their names from the drawing type of the graphic that owns them.
    // The same objects are therefore asked again after each SetDrawType; the first answers belong
    // to the bars a new serie starts with.
    TWClass_DataSeqGraphic* graphic = serie->Graphic();
    EXPECT_EQ(graphic->Tabelle()->GetUserClassName(), u"Table"_s);
    EXPECT_EQ(graphic->Curve()->GetUserClassName(), u"Bar chart"_s);
    EXPECT_EQ(graphic->Link()->GetUserClassName(), u"Draw band"_s);
    EXPECT_EQ(serie->ClassImageIndex(), 315);
    graphic->SetDrawType(TDataSeqDrawType::dsqdt_symbols);
    EXPECT_EQ(graphic->Tabelle()->GetUserClassName(), u"Values"_s);
    EXPECT_EQ(graphic->Tabelle()->ClassImageIndex(), 21);
    EXPECT_EQ(&graphic->Tabelle()->GetFrameClass(nullptr), &TWFrame_DataSeqSingleValues::StaticClass());
    EXPECT_EQ(graphic->Link()->GetUserClassName(), u"Connect to data sequence"_s);
    graphic->SetDrawType(TDataSeqDrawType::dsqdt_Curve);
    EXPECT_EQ(graphic->Curve()->GetUserClassName(), u"Curve"_s);
    EXPECT_EQ(graphic->Symbol()->GetUserClassName(), u"Symbols"_s);

    // An axis is named by its side and by the axis that owns it: the sides of the value axis are
    // horizontal, those of the depth axis vertical, so bottom right of the depth axis is the right
    // one.
    const TWClass_Axis* top = dataSeq->ParameterAchse()->Darstellung()->TopLeft();
    EXPECT_EQ(top->GetUserClassName(), u"Top axis"_s);
    EXPECT_EQ(dataSeq->TiefenAchse()->Darstellung()->BottomRight()->GetUserClassName(), u"Right axis"_s);
    EXPECT_EQ(dataSeq->Layout()->Gitter()->GridHor()->GetUserClassName(), u"Horizontal grid lines"_s);
    EXPECT_EQ(dataSeq->Layout()->Gitter()->GridVer()->GetUserClassName(), u"Vertical grid lines"_s);
    EXPECT_EQ(dataSeq->GetUserClassName(), u"Properties"_s);

    // Interpreted values.
    TWClass_DataSeqTable* table = graphic->Tabelle();
    table->SetInterpretValues(true);
    table->SetUseNullValues(true);
    // Two negative values are codes with a text of their own. Any other negative one, such as
    // -2.5, is written as "<" and its amount without the sign, here with one decimal.
    EXPECT_EQ(table->ValueText(-88, 1), u"n.t."_s);
    EXPECT_EQ(table->ValueText(-99, 1), u"n.f."_s);
    EXPECT_EQ(table->ValueText(0, 1), u"n.i."_s);
    EXPECT_EQ(table->ValueText(-2.5, 1), u"<2.5"_s);
    table->SetInterpretValues(false);
    EXPECT_EQ(table->ValueText(-88, 1), u"-88.0"_s);
    // Without null values a zero gives an empty text, while other numbers are still written out.
    table->SetUseNullValues(false);
    EXPECT_EQ(table->ValueText(0, 1), QString());
}

TEST(CurveParams, TheTreeShowsWhatTheSettingsUse)
{
    auto dataSeq = TW_Borlex::CreateRoot<TWClass_DataSeq>();
    TWClass_DataSeqSerie* serie = FirstSerie(*dataSeq);
    TWClass_DataSeqGraphic* graphic = serie->Graphic();
    EXPECT_EQ(Shown(*graphic), (QStringList{u"TWClass_DataSeqCurve"_s, u"TWClass_DataSeqTable"_s,
                                            u"TWClass_DataSeqPeakValues"_s, u"TWClass_DataSeqLink"_s}));
    graphic->SetDrawType(TDataSeqDrawType::dsqdt_table);
    EXPECT_EQ(Shown(*graphic), QStringList{u"TWClass_DataSeqTable"_s});
    graphic->SetDrawType(TDataSeqDrawType::dsqdt_symbols);
    EXPECT_EQ(Shown(*graphic), (QStringList{u"TWClass_DataSeqSymbol"_s, u"TWClass_DataSeqTable"_s,
                                            u"TWClass_DataSeqPeakValues"_s, u"TWClass_DataSeqLink"_s,
                                            u"TWClass_AngleParam"_s}));
    EXPECT_EQ(graphic->Tabelle()->HelpClassID(), 4127);
    EXPECT_EQ(Shown(*graphic->Link()), QStringList());
    // The link stays switched on for the checks that follow. With symbols it shows a parameter, a
    // line and a font; once the type changes to a curve, only the parameter is left.
    graphic->Link()->SetUseLink(true);
    EXPECT_EQ(Shown(*graphic->Link()),
              (QStringList{u"TWClass_DataSeqParam"_s, u"TWClass_Line"_s, u"TWClass_Font"_s}));
    graphic->SetDrawType(TDataSeqDrawType::dsqdt_Curve);
    EXPECT_EQ(Shown(*graphic->Link()), QStringList{u"TWClass_DataSeqParam"_s});
    EXPECT_EQ(Shown(*graphic->Curve()), (QStringList{u"TWClass_GraphicSign"_s, u"TWClass_Line"_s}));
    // With a legend in use the curve no longer shows its own sign, only its line.
    graphic->Curve()->CurveLegend()->SetUseLegend(true);
    EXPECT_EQ(Shown(*graphic->Curve()), QStringList{u"TWClass_Line"_s});
    // Writes the raw byte through the property, as SetDrawType takes the enum. For this value the
    // graphic shows no children at all, yet the serie below still lists the graphic itself.
    graphic->SetPVByte(TWClass_DataSeqGraphic::PropDrawType, 9);
    EXPECT_EQ(Shown(*graphic), QStringList());

    // The serie hides its own axis while the element's axis is the master scale.
    EXPECT_EQ(Shown(*serie), (QStringList{u"TWClass_DataSeqParam"_s, u"TWClass_DataSeqGraphic"_s,
                                          u"TWClass_LegendMacros"_s}));
    dataSeq->ParameterAchse()->SetUseMasterSkala(false);
    EXPECT_EQ(Shown(*serie), (QStringList{u"TWClass_DataSeqParam"_s, u"TWClass_ValueAxisParams"_s,
                                          u"TWClass_DataSeqGraphic"_s, u"TWClass_LegendMacros"_s}));
    EXPECT_EQ(Shown(*dataSeq->ParameterAchse()),
              (QStringList{u"TWClass_ValueAxisParams"_s, u"TWClass_ValueAxisText"_s, u"TWClass_Axis"_s,
                           u"TWClass_Axis"_s}));
    // Series side by side each have their own axis, so the scale disappears from the element's
    // axis while its text and both sides stay. The master scale is already off at this point.
    dataSeq->DrawSeries()->SeriesOptions()->SetArangeHorizontal(true);
    EXPECT_EQ(Shown(*dataSeq->ParameterAchse()),
              (QStringList{u"TWClass_ValueAxisText"_s, u"TWClass_Axis"_s, u"TWClass_Axis"_s}));
    EXPECT_TRUE(dataSeq->ParameterAchse()->Beschriftung()->SeparateAxisOnSeries());
    EXPECT_EQ(Shown(*dataSeq->TiefenAchse()),
              (QStringList{u"TWClass_DepthAxisParams"_s, u"TWClass_DepthAxisText"_s, u"TWClass_Axis"_s,
                           u"TWClass_Axis"_s}));

    // In a graphic document the element's scale comes first.
    std::unique_ptr<TW_Borlex> document = TW_ClassRegistry::Current().CreateClassByNumber(135);
    std::unique_ptr<TW_Borlex> element = TW_ClassRegistry::Current().CreateClassByNumber(138);
    element->SetParentBorlex(document.get());
    // The scale belongs to the element, not to the data sequence. The data sequence finds it
    // through its parent and shows it as its own first node, which is why the whole chain up to
    // the document is set up.
    element->SetObject(5, TW_Borlex::CreateRoot<TWClass_ScaleParams>());
    dataSeq->SetParentBorlex(element.get());
    EXPECT_EQ(Shown(*dataSeq),
              (QStringList{u"TWClass_ScaleParams"_s, u"TWClass_DataSeqDrawSeries"_s, u"TWClass_ValueAxis"_s,
                           u"TWClass_DepthAxis"_s, u"TWClass_DataSeqLayout"_s}));
    // The element and the document are declared later and so destroyed before the data sequence.
    // Detaching keeps it from holding a pointer to a destroyed parent.
    dataSeq->SetParentBorlex(nullptr);
}

TEST(CurveParams, FontsPastedIntoTheirTexts)
{
    auto font = TW_Borlex::CreateRoot<TWClass_Font>();
    font->SetFontName(u"Liberation Serif"_s);
    font->SetFontAngle(900);
    auto text = TW_Borlex::CreateRoot<TWClass_DepthAxisText>();
    TTW_ClipboardInfo info;
    // Asks by class alone, before any font is handed over, whether a paste is possible and under
    // which name it is offered.
    text->GetClipboardInfo(&TWClass_Font::StaticClass(), info);
    EXPECT_TRUE(info.ClipboardInfo.testFlag(TClipInsertOption::tclpo_PasteClass));
    EXPECT_EQ(info.ItemClassName, u"Font"_s);
    text->ExecutePasteFromClipboard(font.get(), TClipInsertOption::tclpo_PasteClass);
    EXPECT_EQ(text->Schriftart()->FontName(), u"Liberation Serif"_s);
    // The axis text takes over the font name but not its angle, which is 0 after the paste. The
    // caption below keeps the 900 of the same font.
    EXPECT_EQ(text->Schriftart()->FontAngle(), 0);

    auto caption = TW_Borlex::CreateRoot<TWClass_DataSeqCaption>();
    caption->ExecutePasteFromClipboard(font.get(), TClipInsertOption::tclpo_PasteClass);
    EXPECT_EQ(caption->Schriftart()->FontAngle(), 900);
    auto other = TW_Borlex::CreateRoot<TWClass_DataSeqCaption>();
    other->SetXOffset(12);
    // A caption also accepts another caption, and then takes over its settings, such as the offset
    // of 12, and not just a font.
    caption->ExecutePasteFromClipboard(other.get(), TClipInsertOption::tclpo_PasteClass);
    EXPECT_EQ(caption->XOffset(), 12);
}

} // namespace CurveParamsTestDetail
