// The log elements through the default log layout into PDF: one borehole of 250 m (13 pages at
// 1:100) with 500 layers, 50 groundwater levels, 500 samples and a well of 60 parts, printed with
// the well column, a symbol column of its consistency marks and the frame's legend. Against the
// limit, the same calculated pages recorded once as pictures and replayed into a bare QPdfWriter
// (shared with bench_log_pdf); the ratio ours / limit is printed, aim 2x or less, and the drawing
// alone (the print's own calculation taken off) against the same limit. Then the
// calculation the added elements cost: the layout calculated with and without the well, the
// symbol column and the legend, the difference printed, aim under 100 ms.
//
//   bench_log_elements
#include "BorlexBenchLogPdf.h"
#include "BorlexBenchMain.h"
#include "BorlexBenchTiming.h"
#include "LogElementsLayout.h"

#include "graphics/elements/base/TWL_OType.h"
#include "logdata/TSVO_GWaterPics.h"
#include "logdata/TSVO_SamplePics.h"
#include "logdata/TSVO_WellPics.h"
#include "logs/elements/TW_DrawGWater.h"
#include "logs/elements/TW_DrawSamples.h"
#include "logs/elements/TW_DrawWell.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableStructure.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace BenchLogElementsDetail {

constexpr int Rounds = 5;
constexpr int GroundwaterLevels = 50;

using BorlexBenchLogPdf::B1Shape;
using LayerColumnFixture::TFixtureBorehole;

// The head field of the n-th groundwater level (the first is the type's own "GWFIRST").
QString GroundwaterField(int n)
{
    return n == 1 ? u"GWFIRST"_s : u"GW%1"_s.arg(n, 2, 10, QChar(u'0'));
}

// The default borehole type with 49 more head fields of groundwater sign kind 1, as "GWFIRST".
void AddGroundwaterFields(TWClass_ObjectTypeDefinitions& definitions)
{
    TWClass_TableStructure* head = definitions.TableStructureByDescriptor(u"BHHEAD"_s);
    if (!head || !head->FieldDefs())
        throw std::runtime_error("the borehole type has no head table");
    TWClass_FieldDefs& fields = *head->FieldDefs();
    const TWClass_FieldDef* first = fields.FindFieldDef(u"GWFIRST"_s);
    if (!first)
        throw std::runtime_error("the borehole type has no GWFIRST");
    const uint32_t options = first->Field_Opt();
    for (int n = 2; n <= GroundwaterLevels; ++n)
        fields.AddField(GroundwaterField(n), u"N"_s, u"Groundwater %1"_s.arg(n), options,
                        uint16_t(fields.GetHighestFieldCnt() + 1), 2, 8);
}

// 250 m: 500 layers of B1's soils, a sample every half metre, a well of 30 casings and 30 screens
// of 4 m each and 50 groundwater levels every 5 m.
TFixtureBorehole DeepBorehole()
{
    TFixtureBorehole b = B1Shape(1);
    b.Title = u"DEEP"_s;
    b.FinalDepth = u"250.00"_s;
    const TFixtureBorehole shape = B1Shape(1);
    b.Layers.clear();
    b.Samples.clear();
    b.WellParts.clear();
    for (int i = 1; i <= 500; ++i) {
        auto layer = shape.Layers[size_t(i % 5)];
        layer.Bottom = i * 0.5;
        b.Layers.push_back(layer);
        const double top = (i - 1) * 0.5 + 0.1;
        b.Samples.push_back(
            {u"P%1"_s.arg(i), QString::number(top, 'f', 2), QString::number(top + 0.2, 'f', 2)});
    }
    for (int i = 0; i < 60; ++i)
        b.WellParts.push_back({i % 2 == 0 ? u"casing"_s : u"screen"_s, QString::number(i * 4.0, 'f', 2),
                               QString::number(i * 4.0 + 4, 'f', 2)});
    b.Backfill = {{u"ts"_s, u"0.00"_s, u"20.00"_s}, {u"fik"_s, u"20.00"_s, u"245.00"_s}};
    return b;
}

// Stores the borehole with its groundwater levels in the added head fields.
void StoreDeepBorehole(TObjectDatabaseAccess& access)
{
    TFixtureBorehole borehole = DeepBorehole();
    borehole.GwFirst = u"2.50"_s;
    for (int n = 2; n <= GroundwaterLevels; ++n)
        borehole.HeadValues.emplace_back(GroundwaterField(n), QString::number(n * 5.0 - 2.5, 'f', 2));
    BorlexBenchLogPdf::StoreOrThrow(access, 1, borehole);
}

// What the calculated columns hold: groundwater levels, samples, well parts (pipes and backfill)
// and symbol marks.
struct TColumnContent
{
    qsizetype Groundwater = 0;
    qsizetype Samples = 0;
    qsizetype WellParts = 0;
    qsizetype Symbols = 0;
};

TColumnContent ColumnContent(TWClass_Graphic& layout)
{
    TColumnContent content;
    TWClass_GraphicObjects::ForEachDeep(
        layout.GraphicObjects(), [&content](TWClass_GraphicElementar& element) {
            if (const auto* water = dynamic_cast<const TWClass_DrawGWater*>(&element); water && water->GWPics)
                content.Groundwater = water->GWPics->Count();
            if (const auto* samples = dynamic_cast<const TWClass_DrawSamples*>(&element);
                samples && samples->PRBPics)
                content.Samples = samples->PRBPics->Count();
            if (const auto* well = dynamic_cast<const TWClass_DrawWell*>(&element); well && well->ASBRPics)
                content.WellParts = well->ASBRPics->Count() + (well->ASBEPics ? well->ASBEPics->Count() : 0);
            if (const auto* symbols = dynamic_cast<const TWClass_DrawSymbolLog*>(&element);
                symbols && symbols->GrfPics)
                content.Symbols = symbols->GrfPics->Count();
        });
    return content;
}

// Ours: the calculated layout printed into a PDF of all its pages.
size_t PrintPdf(TWClass_Graphic& layout)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    layout.WriteToPDFStream(buffer);
    return size_t(buffer.size());
}

int32_t PageCount(const TWClass_Graphic& layout)
{
    return std::max(layout.Page()->PageInformation.PageCount, 1);
}

// The layout without the added elements: the well, the symbol column and the legend.
void RemoveAddedElements(TWClass_Graphic& layout)
{
    TWL_OTypes added;
    added.set(WLOT_DrawWell).set(WLOT_DrawSymbolLog).set(WLOT_DrawGraphicLegend);
    std::vector<TWClass_MObjectFrame*> frames;
    TWClass_GraphicObjects::ForEachDeep(layout.GraphicObjects(),
                                        [&frames](TWClass_GraphicElementar& element) {
                                            if (auto* frame = dynamic_cast<TWClass_MObjectFrame*>(&element))
                                                frames.push_back(frame);
                                        });
    for (TWClass_MObjectFrame* frame : frames)
        frame->RemoveElementsByType(added);
}

} // namespace BenchLogElementsDetail

using namespace BenchLogElementsDetail;

int main(int argc, char** argv)
{
    BorlexBenchKeepFreedMemory();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::unique_ptr<BorlexBenchLogPdf::TLogBenchProgram> program;
    try {
        program =
            std::make_unique<BorlexBenchLogPdf::TLogBenchProgram>(StoreDeepBorehole, AddGroundwaterFields);
    } catch (const std::exception& e) {
        std::printf("%s\n", BorlexBenchObjects::ErrorText(e).c_str());
        return 1;
    }
    bool ok = true;
    {
        std::vector<std::unique_ptr<TWClass_WQResult>> results;
        results.push_back(BorlexBenchLogPdf::OneObject(1));
        const LogElementsLayout::TElementsLayoutOptions options{2000, false};
        const std::unique_ptr<TWClass_Graphic> layout =
            LogElementsLayout::ElementsLayout(program->LayoutFile(), results.front().get(), options);
        const int32_t pages = PageCount(*layout);
        const TColumnContent content = ColumnContent(*layout);
        std::printf("columns: %lld groundwater levels, %lld samples, %lld well pictures, %lld symbol marks\n",
                    static_cast<long long>(content.Groundwater), static_cast<long long>(content.Samples),
                    static_cast<long long>(content.WellParts), static_cast<long long>(content.Symbols));
        // The first print loads nothing more; the pictures are the pages as calculated.
        PrintPdf(*layout);
        const auto pictures = BorlexBenchLogPdf::RecordPages(*layout, results);
        TBenchSide ours, limit;
        size_t oursBytes = 0;
        size_t limitBytes = 0;
        BorlexBenchInterleave(
            Rounds, [&] { ours.Add(BorlexBenchMeasure([&] { oursBytes = PrintPdf(*layout); })); },
            [&] {
                limit.Add(BorlexBenchMeasure([&] { limitBytes = BorlexBenchLogPdf::ReplayPdf(pictures); }));
            });
        std::printf(
            "250 m, 500 layers, %d groundwater levels, 500 samples, 60 well parts: %d pages; PDF of %zu "
            "bytes (limit %zu bytes)\n",
            GroundwaterLevels, pages, oursBytes, limitBytes);
        ok = pages == 13 && pictures.size() == 13 && oursBytes > 0 &&
             content.Groundwater == GroundwaterLevels && content.Samples == 500 && content.WellParts >= 60 &&
             content.Symbols > 0;
        BorlexBenchPrintCost("log elements PDF", ours, limit, "PDF", 2.0);

        // The calculation with and without the added elements, the object loaded in both.
        const std::unique_ptr<TWClass_Graphic> bare =
            LogElementsLayout::ElementsLayout(program->LayoutFile(), results.front().get(), options);
        RemoveAddedElements(*bare);
        const auto calculate = [&results](TWClass_Graphic& document) {
            document.SetQueryResultToLayout(results.front().get());
            document.SetGRLPagesC();
        };
        TBenchSide full, without;
        BorlexBenchInterleave(
            Rounds, [&] { full.Add(BorlexBenchMeasure([&] { calculate(*layout); })); },
            [&] { without.Add(BorlexBenchMeasure([&] { calculate(*bare); })); });
        // The print calculates the pages again before it draws them: the drawing alone against the
        // limit's replay.
        const double drawing = (ours.CPU() - full.CPU()) / limit.CPU();
        std::printf(
            "%-44s calculation %.1f ms of ours %.1f ms; drawing alone ours/limit %.2f  aim <= 2.00  %s\n",
            "log elements PDF, drawing", full.CPU() * 1000, ours.CPU() * 1000, drawing,
            BorlexBenchVerdict(drawing <= 2.0));
        const double added = (full.CPU() - without.CPU()) * 1000;
        std::printf("%-44s %.1f ms (calculation %.1f ms, without them %.1f ms)  aim < 100 ms  %s\n",
                    "log elements, their calculation", added, full.CPU() * 1000, without.CPU() * 1000,
                    BorlexBenchVerdict(added < 100));
    }
    program.reset();
    if (!ok)
        std::printf("the print did not give the 13 pages and the columns expected\n");
    return ok ? 0 : 1;
}
