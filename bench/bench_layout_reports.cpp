// A portal report of a layout list: an overview layout whose multi-object frame holds 100
// boreholes and one detail layout (an A4 sheet of 60 boxes, 60 lines and 30 texts), so that the
// detail prints once per borehole, all into one PDF job with PORTAL_ProduceReport. The simplest
// program doing the same work is the limit: the same 101 calculated documents written one after
// another, each with the document's own PDF writer (WriteToPDFStream). The connection of the
// request's data stands in for the portal's (it gives the overview its 100 objects and the detail
// nothing to load), so both sides draw the same pages. Printed: the ratio ours / limit
// (medians of interleaved rounds, processor time), aim at 2x or less; one report under 10 s.
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_IDList.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/hooks/IBorlexPortalLayoutData.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/elements/base/TGO_PortalData.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicsStartup.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextParams.h"

#include "BorlexBenchGraphicsApp.h"
#include "BorlexBenchTiming.h"
#include "gis/formats/TW_GISClassRegistration.h"

#include <QBuffer>
#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace BenchLayoutReportsDetail {

constexpr int Boreholes = 100;
constexpr int Rounds = 3;

// The overview holds the requested boreholes; the detail sheet takes one at a time.
class TBenchPortalData : public IBorlexPortalLayoutData
{
public:
    bool DataToLayout(TWClass_Graphic& layout, const TGO_PortalData& data) const override
    {
        if (!layout.HasMFrames())
            return false;
        FObjects = data.ObjectIDs;
        return !FObjects.isEmpty();
    }
    QStringList MFrameObjectIDs(const TWClass_Graphic& /*layout*/) const override { return FObjects; }

private:
    mutable QStringList FObjects;
};

std::unique_ptr<TWClass_Graphic> Sheet(const QString& name, bool overview)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    graphic->SetDescription(name);
    graphic->Page()->GetPageParams()->SetPageSizeX(2100);
    graphic->Page()->GetPageParams()->SetPageSizeY(2970);
    TWClass_GraphicObjects* objects = graphic->GraphicObjects();
    if (overview)
        objects->AddClassToCollection<TWClass_MObjectFrame>();
    for (int i = 0; i < 60; ++i) {
        auto* box = objects->AddClassToCollection<TWClass_DrawRectangle>();
        box->SetElementPosition(100 + (i % 6) * 300, 200 + (i / 6) * 250, 250, 200);
        box->Basic()->SetLayer(1);
        box->GetSignOutLine()->SetSolidSingleColor(uint32_t(0x203040 * (i % 5 + 1)) & 0xFFFFFF);
        auto* line = objects->AddClassToCollection<TWClass_DrawLine>();
        line->SetElementRectangle(TWRect{100 + (i % 6) * 300, 2700 - (i / 6) * 20, 250, 10});
        line->Basic()->SetLayer(1);
    }
    for (int i = 0; i < 30; ++i) {
        auto* text = objects->AddClassToCollection<TWClass_DrawText>();
        text->TextParams()->SetText(u"%1 m: silt, sandy, grey"_s.arg(i * 0.5));
        text->Basic()->SetXPos(120 + (i % 3) * 600);
        text->Basic()->SetYPos(2750 + (i / 3) * 20);
        text->Basic()->SetXWide(550);
        text->Basic()->SetLayer(1);
    }
    graphic->CALC_Initialization();
    return graphic;
}

} // namespace BenchLayoutReportsDetail

using namespace BenchLayoutReportsDetail;

int main(int argc, char** argv)
{
    const TBorlexBenchGraphicsApp application(argc, argv);
    const auto start = std::chrono::steady_clock::now();
    {
        TBenchPortalData connection;
        const IBorlexPortalLayoutData* previous = IBorlexPortalLayoutData::Install(&connection);
        auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
        list->AddLayout(*Sheet(u"Overview"_s, true));
        list->AddLayout(*Sheet(u"Borehole"_s, false));
        list->FirstCalculation();
        auto* report = list->Reports()->AddClassToCollection<TWClass_LayoutReport>();
        report->SetUserClassName(u"Boreholes"_s);
        report->LayoutIDs()->AddIDs({1, 2});
        QString request = u"[Params]\r\nREPORTNAME=Boreholes\r\n[Objects]\r\n"_s;
        for (int i = 1; i <= Boreholes; ++i)
            request += u"ObjectID%1=B%1\r\n"_s.arg(i);
        // The limit writes the same documents: the overview once, the sheet once per borehole.
        const auto overview = Sheet(u"Overview"_s, true);
        const auto sheet = Sheet(u"Borehole"_s, false);

        TBenchSide ours, limit;
        qsizetype ourBytes = 0, limitBytes = 0;
        BorlexBenchInterleave(
            Rounds,
            [&] {
                ours.Add(
                    BorlexBenchMeasure([&] { ourBytes = list->PORTAL_ProduceReport(request).Bytes.size(); }));
            },
            [&] {
                limit.Add(BorlexBenchMeasure([&] {
                    limitBytes = 0;
                    for (int i = 0; i <= Boreholes; ++i) {
                        QBuffer buffer;
                        buffer.open(QIODevice::WriteOnly);
                        (i == 0 ? *overview : *sheet).WriteToPDFStream(buffer);
                        limitBytes += buffer.size();
                    }
                }));
            });
        IBorlexPortalLayoutData::Install(previous);
        const std::chrono::duration<double> total = std::chrono::steady_clock::now() - start;
        const double ratio = ours.MedianRatioTo(limit);
        std::printf("%d boreholes: one PDF of %lld bytes; limit %d PDFs of %lld bytes together\n", Boreholes,
                    static_cast<long long>(ourBytes), Boreholes + 1, static_cast<long long>(limitBytes));
        std::printf("ours %.1f ms, limit %.1f ms (processor, median of %d rounds)\n", ours.CPU() * 1000,
                    limit.CPU() * 1000, Rounds);
        std::printf("%-46s ours / limit %.2f   aim <= 2.0   %s\n", "report of 100 boreholes into one PDF",
                    ratio, BorlexBenchVerdict(ratio <= 2.0));
        std::printf("%-46s %.1f s   aim < 10 s   %s\n", "one report (wall time)", ours.Wall(),
                    BorlexBenchVerdict(ours.Wall() < 10.0));
        std::printf("whole run, %d rounds of each side: %.1f s\n", Rounds, total.count());
    }
    return 0;
}
