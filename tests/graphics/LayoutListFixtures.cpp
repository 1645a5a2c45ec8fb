#include "LayoutListFixtures.h"

#include "BorlexTestSupport.h"
#include "TW_OutsideTools.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TW_IDList.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace LayoutListFixtures {

std::unique_ptr<TWClass_Graphic> Layout(const QString& description, int32_t width, int32_t height,
                                        bool overview)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    graphic->SetDescription(description);
    graphic->Page()->GetPageParams()->SetPageSizeX(width);
    graphic->Page()->GetPageParams()->SetPageSizeY(height);
    if (overview)
        graphic->GraphicObjects()->AddClassToCollection<TWClass_MObjectFrame>();
    graphic->SetGRLPagesC();
    return graphic;
}

std::unique_ptr<TWClass_LayoutList> OverviewList()
{
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    list->AddLayout(*Layout(u"Overview"_s, A3X, A3Y, true));
    list->AddLayout(*Layout(u"A"_s));
    list->AddLayout(*Layout(u"B"_s));
    auto* report = list->Reports()->AddClassToCollection<TWClass_LayoutReport>();
    report->SetUserClassName(u"Boreholes"_s);
    report->LayoutIDs()->AddIDs({1, 2, 3});
    return list;
}

QByteArray ListHeader(uint8_t major, uint8_t minor)
{
    TBorlexStream stream;
    TSWriter writer(stream);
    writer.WriteInt16(3006);
    writer.WriteSTM_ID(u"Borlex20-LAYLST"_s);
    writer.WriteByte(major);
    writer.WriteByte(minor);
    return stream.Data();
}

QByteArray AnsiList(const QByteArray& description)
{
    const QByteArray layout =
        StreamRecord(135, 0, {StreamWord16Item(1, 1), StreamAnsiStringItem(3, description)});
    return ListHeader(0, 16) + StreamRecord(202, 0, {StreamRecord(201, 1, {layout})});
}

QByteArray UnicodeList(const QString& description)
{
    const QByteArray layout =
        StreamRecord(135, 0, {StreamWord16Item(1, 1), StreamStringItem(3, description)});
    return ListHeader(0, 17) + StreamRecord(202, 0, {StreamRecord(201, 1, {layout})});
}

QStringList PdfPageSizes(const QString& pdf, int pages)
{
    const TOutsideToolRun run =
        RunOutsideTool(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, QString::number(pages), pdf});
    EXPECT_TRUE(OutsideToolSucceeded(run));
    QStringList sizes;
    static const QRegularExpression line(u"Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)"_s);
    for (auto it = line.globalMatch(run.Output); it.hasNext();) {
        const auto m = it.next();
        sizes << QString::number(std::lround(m.captured(1).toDouble())) + u" x "_s +
                     QString::number(std::lround(m.captured(2).toDouble()));
    }
    return sizes;
}

int PdfPageCount(const QString& pdf)
{
    const TOutsideToolRun run = PdfInfo(pdf);
    EXPECT_TRUE(OutsideToolSucceeded(run));
    static const QRegularExpression pages(u"Pages:\\s+(\\d+)"_s);
    const auto m = pages.match(run.Output);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace LayoutListFixtures
