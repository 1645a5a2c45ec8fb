#include "BorlexTestSupport.h"
#include "TW_FakePortalEnvironment.h"
#include "TW_FakeTableReports.h"

#include "database/model/TW_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/util/TW_AutomationState.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/hooks/IBorlexTableReports.h"
#include "graphics/documents/portal/TPortalPaths.h"
#include "graphics/documents/portal/TPortalResult.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/layouts/TGO_LinkJumpItem.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "graphics/elements/portal/TW_LinkMapItem.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"
#include "graphics/elements/portal/TW_WLGraphicPortalConfig.h"
#include "graphics/elements/portal/TW_WLGraphicWebConfig.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "querymodel/TW_WQFrameQueries.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A frame of the portal tests that reports a connected database.
class TTestPortalDatabaseFrame : public TWClass_GraphicGroup
{
    BORLEX_CLASS(TTestPortalDatabaseFrame)

public:
    TWClass_Database* Database = nullptr;
    TWClass_Database* DATA_Database() const override { return Database; }
};

BORLEX_CLASS_IMPL(TTestPortalDatabaseFrame, TWClass_GraphicGroup)

namespace PortalRenderingTestDetail {

// The portal folders of a test: the site root with the layouts, the temporary and output folders
// the portal may write to, and a folder outside all of them.
struct TPortalTestSite
{
    TPortalTestSite()
    {
        const QDir root(Folder.path());
        for (const QString& name : {u"site"_s, u"tmp"_s, u"out"_s, u"outside"_s})
            root.mkpath(name);
    }
    QString Path(const QString& relative) const { return Folder.filePath(relative); }
    QTemporaryDir Folder;
    TW_FakePortalEnvironment Environment{Path(u"site"_s), Path(u"tmp"_s), Path(u"out"_s)};
};

std::unique_ptr<TWClass_Graphic> PortalNewLayout()
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    graphic->Page()->GetPageParams()->SetPageSizeX(2100);
    graphic->Page()->GetPageParams()->SetPageSizeY(2970);
    auto* box = graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
    box->Basic()->SetXPos(200);
    box->Basic()->SetYPos(200);
    box->Basic()->SetXWide(1000);
    box->Basic()->SetYWide(500);
    return graphic;
}

TWClass_WLGraphicWebConfig* PortalWebConfig(TWClass_Graphic& graphic)
{
    auto* config = graphic.ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig);
    return config->WLGraphicPortalConfig()->WebConfig();
}

// A report element in a multi-object frame: the frame takes no data without objects or queries,
// so no database is needed.
void PortalAddReport(TWClass_Graphic& graphic)
{
    auto* frame = graphic.GraphicObjects()->AddClassToCollection<TWClass_MObjectFrame>();
    // A plain element of the report's kind keeps that kind through a save.
    auto report = TW_Borlex::CreateRoot<TWClass_GraphicElementar>();
    report->Basic()->SetIdent(WLOT_DrawReport);
    frame->AddElement(std::move(report));
}

QString PortalRequest(const QStringList& params, const QStringList& more = {})
{
    return (QStringList{u"[Params]"_s} + params + more).join(u"\r\n"_s);
}

struct TPortalReportsScope
{
    TW_FakeTableReports Fake;
    const IBorlexTableReports* Previous;
    TPortalReportsScope() : Previous(IBorlexTableReports::Install(&Fake)) {}
    ~TPortalReportsScope() { IBorlexTableReports::Install(Previous); }
};

} // namespace PortalRenderingTestDetail

using namespace PortalRenderingTestDetail;

TEST(PortalRendering, PageCountAnswersWithoutDrawing)
{
    const TPortalTestSite site;
    PortalNewLayout()->SaveToFile(site.Path(u"site/A.WLO"_s));
    for (const QString& kind : {u"PageCount"_s, u"pagecount"_s}) {
        const QString request = PortalRequest({u"LAYOUT=A.WLO"_s, u"RESULTTYPE="_s + kind});
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        graphic->PORTAL_PrepareLayout(request, true, false);
        AutomationState().AutomationImageWidth = -1;
        TPortalResult result;
        graphic->PORTAL_ProduceImage(request, result);
        EXPECT_TRUE(result.IsInteger);
        EXPECT_EQ(result.Integer, 1);
        EXPECT_EQ(AutomationState().AutomationPageCount, 1);
        EXPECT_TRUE(result.Bytes.isEmpty());
        EXPECT_EQ(AutomationState().AutomationImageWidth, -1);
    }
}

TEST(PortalRendering, ImageResolutionZeroDrawsThousandPixels)
{
    const TPortalTestSite site;
    PortalNewLayout()->SaveToFile(site.Path(u"site/A.WLO"_s));
    const QString request =
        PortalRequest({u"LAYOUT=A.WLO"_s, u"OutFileName=page.png"_s}, {u"[Image]"_s, u"Resolution=0"_s});
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->PORTAL_PrepareLayout(request, true, false);
    TPortalResult result;
    graphic->PORTAL_ProduceImage(request, result);
    QImage image;
    ASSERT_TRUE(image.loadFromData(result.Bytes, "PNG"));
    EXPECT_EQ(std::max(image.width(), image.height()), 1000);
    EXPECT_EQ(AutomationState().AutomationImageHeight, 1000);
    EXPECT_EQ(AutomationState().AutomationErrorValue, 0);
    // A relative result name lies in the output folder.
    EXPECT_EQ(result.FileName, QFileInfo(site.Path(u"out/page.png"_s)).absoluteFilePath());
    EXPECT_EQ(ReadFileBytes(site.Path(u"out/page.png"_s)), result.Bytes);
}

TEST(PortalRendering, PageResolutionOutsideItsRangeFallsBack)
{
    const TPortalTestSite site;
    auto layout = PortalNewLayout();
    PortalWebConfig(*layout)->SetResolution(640);
    layout->SaveToFile(site.Path(u"site/A.WLO"_s));
    const std::pair<QString, int32_t> cases[] = {
        {u"40"_s, 640},  {u"6000"_s, 640}, {u"50"_s, 50},    {u"5000"_s, 5000},
        {u"300"_s, 300}, {u"abc"_s, 640},  {QString(), 640},
    };
    for (const auto& [resolution, expected] : cases) {
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        graphic->PORTAL_PrepareLayout(PortalRequest({u"LAYOUT=A.WLO"_s, u"Resolution="_s + resolution,
                                                     u"PageNumber=-3"_s, u"PORTAL=x"_s}),
                                      true, false);
        EXPECT_EQ(graphic->LinkMapItems()->Resolution, expected) << resolution.toStdString();
        EXPECT_EQ(graphic->LinkMapItems()->PageNumber, 1);
        EXPECT_EQ(graphic->LinkMapItems()->Portal, 0);
    }
}

TEST(PortalRendering, DataFormatsGiveJSONOrCSVWithByteOrderMark)
{
    const TPortalTestSite site;
    TPortalReportsScope reports;
    reports.Fake.Rows = {{u"Name"_s, u"Place"_s}, {u"Müller"_s, u"Köln; Rhein"_s}};
    auto layout = PortalNewLayout();
    PortalAddReport(*layout);
    layout->SaveToFile(site.Path(u"site/R.WLO"_s));
    for (const QString& format : {u"JSON"_s, u"2"_s, u"json"_s}) {
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        TPortalResult result;
        graphic->PORTAL_ProduceData(PortalRequest({u"LAYOUT=R.WLO"_s, u"Dataformat="_s + format}), false,
                                    result);
        const QJsonArray rows = QJsonDocument::fromJson(result.Bytes).array();
        ASSERT_EQ(rows.size(), 2) << format.toStdString();
        EXPECT_EQ(rows[1].toArray()[0].toString(), u"Müller"_s);
    }
    for (const QString& format : {QString(), u"csv"_s, u"1"_s}) {
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        TPortalResult result;
        graphic->PORTAL_ProduceData(PortalRequest({u"LAYOUT=R.WLO"_s, u"Dataformat="_s + format}), false,
                                    result);
        ASSERT_TRUE(result.Bytes.startsWith("\xEF\xBB\xBF")) << format.toStdString();
        const QString text = QString::fromUtf8(result.Bytes.mid(3));
        EXPECT_TRUE(text.startsWith(u"Name"_s));
        EXPECT_TRUE(text.contains(u"Müller"_s));
        // The report's own lines, each ended by CR LF.
        const QChar separator = Ext_ListSeparator();
        EXPECT_EQ(text, u"Name"_s + separator + u"Place\r\nMüller"_s + separator + u"Köln; Rhein\r\n"_s);
    }
    // Saved as a file the user chooses.
    TW_FakePortalEnvironment chooser(site.Path(u"site"_s), site.Path(u"tmp"_s), site.Path(u"out"_s));
    chooser.ChosenFile = site.Path(u"outside/report.csv"_s);
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TPortalResult result;
    graphic->PORTAL_ProduceData(PortalRequest({u"LAYOUT=R.WLO"_s}), true, result);
    EXPECT_EQ(chooser.AskedFilter, LocalizedString(4690));
    EXPECT_EQ(chooser.AskedRegistryName, u"ExportExcelReports"_s);
    EXPECT_TRUE(ReadFileBytes(chooser.ChosenFile).startsWith("\xEF\xBB\xBF"));
}

TEST(PortalRendering, NoReportDataGivesCode5)
{
    const TPortalTestSite site;
    const TPortalReportsScope reports;
    PortalNewLayout()->SaveToFile(site.Path(u"site/A.WLO"_s));
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TPortalResult result;
    try {
        graphic->PORTAL_ProduceData(PortalRequest({u"LAYOUT=A.WLO"_s}), false, result);
        FAIL() << "no error";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.WDError(), 4614);
    }
    EXPECT_EQ(AutomationState().AutomationErrorValue, 5);
}

TEST(PortalRendering, ClientRequestsByLinkType)
{
    auto graphic = PortalNewLayout();
    graphic->SetClassFileName(u"/data/site/Main.WLO"_s);
    struct TCase
    {
        QString Address;
        TWLinkType Type;
        QStringList Lines;
    };
    const TCase cases[] = {
        {u"/getportalpage"_s, glinkt_None, {}},
        {u"https://example.org/info?LAYOUT=B"_s, glinkt_GoToURL, {}},
        {u"/GETPORTALPAGE?LAYOUT=B&PageNumber=2"_s,
         glinkt_GetPortalPage,
         {u"[Params]"_s, u"ServiceQuery=LAYOUT=B&PageNumber=2"_s, u"EXECUTE=ProducePortalPage"_s,
          u"LAYOUT=/data/site/B.WLO"_s, u"PageNumber=2"_s, u"Resolution=1000"_s, u"Compression=70"_s}},
        {u"/getportalpage?LAYOUT=B&PageNumber=x&ObjectID1=P1:7&Query1=Depth~3"_s,
         glinkt_GetPortalPage,
         {u"[Params]"_s, u"ServiceQuery=LAYOUT=B&PageNumber=x&ObjectID1=P1:7&Query1=Depth~3"_s,
          u"EXECUTE=ProducePortalPage"_s, u"LAYOUT=/data/site/B.WLO"_s, u"PageNumber=1"_s,
          u"Resolution=1000"_s, u"Compression=70"_s, u"[Objects]"_s, u"ObjectID1=P1:7"_s, u"[QueryParams]"_s,
          u"Query1=Depth~3"_s}},
        {u"/getportaldata?LAYOUT=B&Dataformat=json&QLConfig1=1080~X=1"_s,
         glinkt_GetPortalData,
         {u"[Params]"_s, u"ServiceQuery=LAYOUT=B&Dataformat=json&QLConfig1=1080~X=1"_s,
          u"EXECUTE=ProducePortalData"_s, u"LAYOUT=/data/site/B.WLO"_s, u"Dataformat=json"_s,
          u"[QLConfigs]"_s, u"QLConfig1=1080~X=1"_s}},
        {u"/getportalreport?LAYOUTLIST=L&REPORTNAME=Wells"_s,
         glinkt_GetPortalReport,
         {u"[Params]"_s, u"ServiceQuery=LAYOUTLIST=L&REPORTNAME=Wells"_s, u"EXECUTE=ProducePortalReport"_s,
          u"LAYOUTLIST=/data/site/L.WLL"_s, u"REPORTNAME=Wells"_s, u"RESULTTYPE=FileName"_s}},
        {u"/showdocument?DOCUMENT=report.pdf"_s,
         glinkt_ShowDocument,
         {u"[Params]"_s, u"ServiceQuery=DOCUMENT=report.pdf"_s, u"EXECUTE=ShowDocument"_s,
          u"DOCUMENT=report.pdf"_s}},
        // A link names its target by a plain name only.
        {u"/getportalpage?LAYOUT=../../etc/passwd"_s, glinkt_None, {}},
        {u"/getportalreport?LAYOUTLIST=/tmp/L"_s, glinkt_None, {}},
    };
    for (const TCase& c : cases) {
        TWClass_LinkMapItem* item = graphic->LinkMapItems()->AddItem();
        item->SetBorlexServiceAction(c.Address);
        item->SetClientJumpPageNumber(3);
        TGO_LinkJumpItem jump;
        graphic->PORTAL_ClientPrepareRequest(*item, jump);
        EXPECT_EQ(jump.LinkType, c.Type) << c.Address.toStdString();
        EXPECT_EQ(jump.RequestParams, c.Lines) << c.Address.toStdString();
        EXPECT_EQ(jump.ClientJumpPageNumber, 3);
    }
}

TEST(PortalRendering, ClientRequestNamesTheDatabaseWithoutItsCredential)
{
    auto graphic = PortalNewLayout();
    auto database = TW_Borlex::CreateRoot<TWClass_Database>();
    database->SetPVString(1, u"Boreholes"_s);
    auto* frame = graphic->GraphicObjects()->AddClassToCollection<TTestPortalDatabaseFrame>();
    frame->Basic()->SetIdent(WLOT_SObjectFrame);
    frame->Database = database.get();
    EXPECT_EQ(graphic->PORTAL_ClientGetDBFromLayout(), database.get());
    TWClass_LinkMapItem* item = graphic->LinkMapItems()->AddItem();
    item->SetBorlexServiceAction(u"/getportalpage?LAYOUT=B"_s);
    TGO_LinkJumpItem jump;
    graphic->PORTAL_ClientPrepareRequest(*item, jump);
    const QString text = jump.RequestParams.join(u'\n');
    EXPECT_TRUE(text.contains(u"[Database]\nName=Boreholes"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Password="_s, Qt::CaseInsensitive));
    EXPECT_FALSE(text.contains(u"Username="_s, Qt::CaseInsensitive));
    // A line break in a link's value starts no section of its own.
    item->SetBorlexServiceAction(u"/getportalpage?LAYOUT=B&Dataformat=1\r\n[Database]\r\nPassword=x"_s);
    graphic->PORTAL_ClientPrepareRequest(*item, jump);
    EXPECT_EQ(jump.RequestParams.count(u"[Database]"_s), 1);
    for (const QString& line : jump.RequestParams)
        EXPECT_FALSE(line.startsWith(u"Password"_s)) << line.toStdString();
}

TEST(PortalRendering, PageBodyWithPortalOffKeepsTheNullMap)
{
    auto graphic = PortalNewLayout();
    graphic->LinkMapItems()->ImageURL = u"/svc/getportalfile?x"_s;
    QString body;
    graphic->PORTAL_GetPortalPageBody(210, 297, body, nullptr);
    const QString expected = u"<BODY BGCOLOR=#FFFFFF>\r\n"_s +
                             TW_Borlex::CreateRoot<TWClass_LinkMapItems>()->GetHTML(nullptr, true) +
                             u"<DIV ALIGN=CENTER>\r\n"
                             u"  <DIV STYLE=\"POSITION:RELATIVE;WIDTH:210px;HEIGHT:297px;\">\r\n"
                             u"  <IMG SRC=\"/svc/getportalfile?x\" ALT=\"\" WIDTH=\"210\" HEIGHT=\"297\" "
                             u"BORDER=\"0\" USEMAP=\"#LinkMap\">\r\n"
                             u"  </DIV>\r\n"
                             u"</DIV>\r\n"
                             u"</BODY>\r\n"_s;
    EXPECT_EQ(body, expected);
    EXPECT_TRUE(body.contains(u"HREF=\"NULL\""_s));
    // A refresh interval and another alignment.
    PortalWebConfig(*graphic)->SetRefreshIntervall(30);
    PortalWebConfig(*graphic)->SetImageAlign(3);
    graphic->PORTAL_GetPortalPageBody(210, 297, body, nullptr);
    EXPECT_TRUE(body.startsWith(u"<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"30\">\r\n<BODY"_s));
    EXPECT_TRUE(body.contains(u"<DIV ALIGN=RIGHT>"_s));
}

TEST(PortalRendering, ClassicPageWritesThePictureAndEscapesTheAddress)
{
    const TPortalTestSite site;
    PortalNewLayout()->SaveToFile(site.Path(u"site/A.WLO"_s));
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->PORTAL_PrepareLayout(PortalRequest({u"LAYOUT=A.WLO"_s, u"Service=\"><script>alert(1)</script>"_s,
                                                 u"TmpImageFileName=page1.png"_s, u"Resolution=400"_s}),
                                  true, false);
    QString page;
    graphic->PORTAL_GetPortalPageClassic(nullptr, page);
    EXPECT_TRUE(page.startsWith(u"<HTML><HEAD><TITLE>Borlex-Portal</TITLE></HEAD>\r\n<BODY"_s));
    EXPECT_TRUE(page.endsWith(u"</BODY>\r\n</HTML>\r\n"_s));
    EXPECT_FALSE(page.contains(u"<script>"_s));
    EXPECT_TRUE(page.contains(u"SRC=\"&quot;&gt;&lt;script&gt;"_s));
    // The address names the picture by its plain name, scrambled.
    EXPECT_FALSE(page.contains(site.Path(u"tmp"_s)));
    QImage picture(site.Path(u"tmp/page1.png"_s));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(std::max(picture.width(), picture.height()), 400);
    EXPECT_TRUE(page.contains(u"WIDTH=\"%1\" HEIGHT=\"%2\""_s.arg(picture.width()).arg(picture.height())));
    // An image-only request answers nothing but still writes the picture.
    graphic->LinkMapItems()->CreateImageOnly = true;
    QFile::remove(site.Path(u"tmp/page1.png"_s));
    graphic->PORTAL_GetPortalPageClassic(nullptr, page);
    EXPECT_TRUE(page.isEmpty());
    EXPECT_TRUE(QFile::exists(site.Path(u"tmp/page1.png"_s)));
}

TEST(PortalRendering, HintsOfTheLinkMapNeverComeOutRaw)
{
    auto items = TW_Borlex::CreateRoot<TWClass_LinkMapItems>();
    TWClass_LinkMapItem* item = items->AddItem();
    item->SetRectangle(1, 2, 30, 40);
    item->SetBorlexServiceAction(u"/getportalpage?"_s);
    item->SetURLParams(u"LAYOUT=B"_s);
    item->SetHintText(u"\"><script>alert(1)</script>"_s);
    const QString html = items->GetHTML(nullptr, false);
    EXPECT_FALSE(html.contains(u"<script>"_s)) << html.toStdString();
    EXPECT_FALSE(html.contains(u"\"><"_s)) << html.toStdString();
    // The address and a target (a static page reference) are attribute-escaped.
    item->SetURLParams(u"LAYOUT=\"><script>"_s);
    auto staticPages = TW_Borlex::CreateRoot<TWClass_LinkMapItems>();
    const QString withPages = items->GetHTML(staticPages.get(), false);
    EXPECT_FALSE(withPages.contains(u"<script>"_s)) << withPages.toStdString();
}

// --- Safety ----------------------------------------------------------------------------------------

TEST(PortalSafety, LayoutsOutsideTheSiteRootAreNotLoaded)
{
    const TPortalTestSite site;
    PortalNewLayout()->SaveToFile(site.Path(u"site/A.WLO"_s));
    PortalNewLayout()->SaveToFile(site.Path(u"outside/X.WLO"_s));
    ASSERT_TRUE(QFile::link(site.Path(u"outside/X.WLO"_s), site.Path(u"site/Link.WLO"_s)));
    ASSERT_TRUE(QFile::link(site.Path(u"outside"_s), site.Path(u"site/dir"_s)));
    const QString cases[] = {
        u"../outside/X.WLO"_s,
        u"..\\outside\\X.WLO"_s,
        site.Path(u"outside/X.WLO"_s),
        site.Path(u"site/../outside/X.WLO"_s),
        u"Link.WLO"_s,
        u"dir/X.WLO"_s,
        u"/etc/passwd"_s,
        QString(),
    };
    for (const QString& name : cases) {
        AutomationState().AutomationErrorValue = 0;
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        EXPECT_THROW(graphic->PORTAL_PrepareLayout(PortalRequest({u"LAYOUT="_s + name}), true, false),
                     EBorlexError)
            << name.toStdString();
        EXPECT_EQ(AutomationState().AutomationErrorValue, 4) << name.toStdString();
        EXPECT_TRUE(graphic->ClassFileName().isEmpty()) << name.toStdString();
        EXPECT_EQ(graphic->GraphicObjects()->Count(), 0) << name.toStdString();
    }
    // Inside the site root, by a relative or a full name.
    for (const QString& name : {u"A.WLO"_s, site.Path(u"site/A.WLO"_s), u"./A.WLO"_s}) {
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        graphic->PORTAL_PrepareLayout(PortalRequest({u"LAYOUT="_s + name}), true, false);
        EXPECT_EQ(graphic->GraphicObjects()->Count(), 1) << name.toStdString();
    }
    // A missing layout inside the site root is named by the loader, with code 4 as well.
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    EXPECT_THROW(graphic->PORTAL_PrepareLayout(PortalRequest({u"LAYOUT=Missing.WLO"_s}), true, false),
                 EBorlexError);
    EXPECT_EQ(AutomationState().AutomationErrorValue, 4);
}

TEST(PortalSafety, PicturesAndResultsOutsideTheirFoldersAreNotWritten)
{
    const TPortalTestSite site;
    PortalNewLayout()->SaveToFile(site.Path(u"site/A.WLO"_s));
    ASSERT_TRUE(QFile::link(site.Path(u"outside/target.png"_s), site.Path(u"tmp/link.png"_s)));
    const QString cases[] = {
        site.Path(u"outside/p.png"_s), u"../outside/p.png"_s, site.Path(u"tmp/link.png"_s),
        site.Path(u"site/p.png"_s),    u"missing/p.png"_s,
    };
    for (const QString& name : cases) {
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        graphic->PORTAL_PrepareLayout(PortalRequest({u"LAYOUT=A.WLO"_s, u"TmpImageFileName="_s + name}), true,
                                      false);
        AutomationState().AutomationErrorValue = 0;
        QString page;
        EXPECT_THROW(graphic->PORTAL_GetPortalPageClassic(nullptr, page), EBorlexError) << name.toStdString();
        EXPECT_EQ(AutomationState().AutomationErrorValue, 8) << name.toStdString();
        TPortalResult result;
        const QString request = PortalRequest({u"OutFileName="_s + name});
        EXPECT_THROW(graphic->PORTAL_ProduceImage(request, result), EBorlexError) << name.toStdString();
        EXPECT_EQ(AutomationState().AutomationErrorValue, 8);
    }
    EXPECT_EQ(QDir(site.Path(u"outside"_s)).entryList(QDir::Files).size(), 0);
    EXPECT_FALSE(QFile::exists(site.Path(u"site/p.png"_s)));
}

TEST(PortalSafety, WithoutConfiguredFoldersEveryNamedPathIsRefused)
{
    QTemporaryDir folder;
    EXPECT_TRUE(TPortalPaths::Confined(QString(), u"a.png"_s, false).isEmpty());
    EXPECT_TRUE(TPortalPaths::Confined(folder.path(), u"."_s, false).isEmpty());
    EXPECT_TRUE(TPortalPaths::Confined(folder.path(), u"a\0b"_s, false).isEmpty());
    EXPECT_EQ(TPortalPaths::Confined(folder.path(), u"sub/../a.png"_s, false),
              QFileInfo(folder.path()).canonicalFilePath() + u"/a.png"_s);
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    EXPECT_THROW(graphic->PORTAL_PrepareLayout(PortalRequest({u"LAYOUT=A.WLO"_s}), true, false),
                 EBorlexError);
}

TEST(PortalSafety, BadRequestTextsGiveErrorsOrAreIgnored)
{
    const TPortalTestSite site;
    PortalNewLayout()->SaveToFile(site.Path(u"site/A.WLO"_s));
    const QString huge(1024 * 1024, u'~');
    const QString hugeValue = u"1080~X="_s + QString(1024 * 1024, u'9');
    const QStringList requests = {
        PortalRequest({u"LAYOUT=A.WLO"_s},
                      {u"[QLConfigs]"_s, u"QLConfig1=~~~"_s, u"QLConfig2=1080~X=1~~Y"_s}),
        PortalRequest({u"LAYOUT=A.WLO"_s, u"=empty key"_s, u"="_s}, {u"[QLConfigs]"_s, u"=1080~X=1"_s}),
        PortalRequest({u"LAYOUT=A.WLO"_s}, {u"[QLConfigs]"_s, u"QLConfig1="_s + huge}),
        PortalRequest({u"LAYOUT=A.WLO"_s, u"Service="_s + huge, u"PageNumber="_s + hugeValue}),
        PortalRequest({u"LAYOUT=A.WLO"_s}, {u"[QLConfigs]"_s, u"QLConfig1="_s + hugeValue}),
        PortalRequest({u"LAYOUT=A.WLO"_s},
                      {u"[Objects]"_s, u"ObjectID1="_s + huge, u"[QueryParams]"_s, u"Query1=~"_s}),
        u"[Params"_s + huge,
    };
    for (const QString& request : requests) {
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        try {
            graphic->PORTAL_PrepareLayout(request, true, false);
            TPortalResult result;
            graphic->PORTAL_ProduceImage(request + u"\r\n[Params]\r\nRESULTTYPE=PageCount"_s, result);
        } catch (const EBorlexError& error) {
            EXPECT_FALSE(error.Message().isEmpty());
        }
    }
}

TEST(PortalRendering, TemplatePagesTakeTheBodyAndStayInTheLayoutFolder)
{
    const TPortalTestSite site;
    auto layout = PortalNewLayout();
    PortalWebConfig(*layout)->SetHTMLTemplateFile(u"page.html"_s);
    layout->SaveToFile(site.Path(u"site/T.WLO"_s));
    WriteFileBytes(site.Path(u"site/page.html"_s), "<HTML><P>Müller</P>#borlexPortalPageContent</HTML>");
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->PORTAL_PrepareLayout(PortalRequest({u"LAYOUT=T.WLO"_s}), true, false);
    QString page;
    graphic->PORTAL_GetPortalPageClassic(nullptr, page);
    EXPECT_TRUE(page.startsWith(u"<HTML><P>Müller</P><BODY BGCOLOR="_s)) << page.toStdString();
    EXPECT_TRUE(page.endsWith(u"</BODY>\r\n</HTML>"_s));
    // A template outside the layout's folder is refused.
    WriteFileBytes(site.Path(u"outside/page.html"_s), "<HTML>#BORLEXPORTALPAGECONTENT</HTML>");
    PortalWebConfig(*graphic)->SetHTMLTemplateFile(u"../outside/page.html"_s);
    EXPECT_THROW(graphic->PORTAL_GetPortalPageClassic(nullptr, page), EBorlexError);
}

TEST(PortalSafety, ImagesLargerThanTheBoundAreRefusedWithoutAFile)
{
    const TPortalTestSite site;
    PortalNewLayout()->SaveToFile(site.Path(u"site/A.WLO"_s));
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    const QString request =
        PortalRequest({u"LAYOUT=A.WLO"_s, u"OutFileName=big.png"_s}, {u"[Image]"_s, u"Resolution=25000"_s});
    graphic->PORTAL_PrepareLayout(request, true, false);
    TPortalResult result;
    try {
        graphic->PORTAL_ProduceImage(request, result);
        FAIL() << "no error";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.WDError(), 4201);
    }
    EXPECT_FALSE(QFile::exists(site.Path(u"out/big.png"_s)));
}

TEST(PortalRendering, ElementTextByName)
{
    auto graphic = PortalNewLayout();
    auto* text = graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawText>();
    text->TextParams()->SetText(u"Borehole B1 <deep>"_s);
    text->Basic()->SetElementName(u"Title"_s);
    QString answer;
    EXPECT_TRUE(graphic->PORTAL_ProduceText(PortalRequest({u"ElementName=title"_s}), answer));
    EXPECT_EQ(answer, u"Borehole B1 <deep>"_s);
    EXPECT_FALSE(graphic->PORTAL_ProduceText(PortalRequest({u"ElementName=Missing"_s}), answer));
    EXPECT_FALSE(graphic->PORTAL_ProduceText(PortalRequest({}), answer));
    EXPECT_TRUE(answer.isEmpty());
}

TEST(PortalRendering, LinkCheckNamesMissingTargetsAndUnconnectedLayouts)
{
    const TPortalTestSite site;
    auto graphic = PortalNewLayout();
    QStringList protocol;
    graphic->PORTAL_CheckGraphic(protocol);
    EXPECT_EQ(protocol, QStringList{u"- "_s + LocalizedString(1582)});

    auto database = TW_Borlex::CreateRoot<TWClass_Database>();
    auto* frame = graphic->GraphicObjects()->AddClassToCollection<TTestPortalDatabaseFrame>();
    frame->Basic()->SetIdent(WLOT_SObjectFrame);
    frame->Database = database.get();
    graphic->SetClassFileName(site.Path(u"site/Main.WLO"_s));
    PortalNewLayout()->SaveToFile(site.Path(u"site/B.WLO"_s));
    for (const QString& address : {u"/getportalpage?LAYOUT=B"_s, u"/getportalpage?LAYOUT=Gone"_s,
                                   u"/getportalpage?LAYOUT=B&Query1=Depth~3"_s, u"https://example.org"_s})
        graphic->LinkMapItems()->AddItem()->SetBorlexServiceAction(address);
    protocol.clear();
    graphic->PORTAL_CheckGraphic(protocol);
    ASSERT_EQ(protocol.size(), 2) << protocol.join(u'\n').toStdString();
    EXPECT_TRUE(protocol[0].startsWith(u"- /getportalpage?LAYOUT=Gone "_s));
    EXPECT_TRUE(protocol[0].contains(LocalizedStringFmt(3692, {site.Path(u"site/Gone.WLO"_s)})));
    EXPECT_TRUE(protocol[1].contains(LocalizedStringFmt(1581, {u"Depth"_s})));
}

TEST(PortalRendering, LinkCheckFindsAQueryOfTheTargetLayoutByItsName)
{
    const TPortalTestSite site;
    auto target = PortalNewLayout();
    auto* targetFrame = target->GraphicObjects()->AddClassToCollection<TWClass_SObjectFrame>();
    static_cast<TWClass_WQFrameQueries*>(targetFrame->DATA_FrameQueries())
        ->Queries()
        ->AddSingleQuery()
        ->SetQueryName(u"Depth"_s);
    target->SaveToFile(site.Path(u"site/B.WLO"_s));
    auto graphic = PortalNewLayout();
    auto database = TW_Borlex::CreateRoot<TWClass_Database>();
    auto* frame = graphic->GraphicObjects()->AddClassToCollection<TTestPortalDatabaseFrame>();
    frame->Basic()->SetIdent(WLOT_SObjectFrame);
    frame->Database = database.get();
    graphic->SetClassFileName(site.Path(u"site/Main.WLO"_s));
    for (const QString& address :
         {u"/getportalpage?LAYOUT=B&Query1=Depth~3"_s, u"/getportalpage?LAYOUT=B&Query1=Width~3"_s})
        graphic->LinkMapItems()->AddItem()->SetBorlexServiceAction(address);
    QStringList protocol;
    graphic->PORTAL_CheckGraphic(protocol);
    ASSERT_EQ(protocol.size(), 1) << protocol.join(u'\n').toStdString();
    EXPECT_TRUE(protocol[0].contains(LocalizedStringFmt(1581, {u"Width"_s})));
}
