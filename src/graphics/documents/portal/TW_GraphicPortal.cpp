// The portal side of the graphic document: requests read from "[Params]" texts, the layout's
// frames connected to the request's data, page pictures, report data, HTML pages with their link
// maps, and the client requests of followed links.
#include "graphics/documents/document/TW_Graphic.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TWE_CustomTreeViewHandler.h"
#include "foundation/util/TSafeFileWriter.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "foundation/config/TExtMemIniFile.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Scramble.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/TW_AutomationState.h"
#include "graphics/documents/hooks/IBorlexPortalEnvironment.h"
#include "graphics/documents/hooks/IBorlexTableReports.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/portal/TPortalPaths.h"
#include "graphics/documents/portal/TPortalResult.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/elements/base/TGO_PortalData.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/layouts/TGO_LinkJumpItem.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "graphics/elements/portal/TW_LinkMapItem.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"
#include "graphics/elements/portal/TW_WLGraphicPortalConfig.h"
#include "graphics/elements/portal/TW_WLGraphicWebConfig.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace TWGraphicPortalDetail {

constexpr int32_t CodeNotLoaded = 4;
constexpr int32_t CodeNoData = 5;
constexpr int32_t CodeNoDatabase = 6;
constexpr int32_t CodeNotWritten = 8;
constexpr uint16_t TextNoData = 4614;
constexpr uint16_t TextJSONFilter = 2065;
constexpr uint16_t TextCSVFilter = 4690;
constexpr uint16_t TextNotConnected = 1582;
constexpr uint16_t TextFileMissing = 3692;
constexpr uint16_t TextQueryMissing = 1581;
constexpr uint16_t TextCannotCreate = 1709;
constexpr uint16_t TextDatabaseNotOpened = 2354;
constexpr int32_t MinResolution = 50;
constexpr int32_t MaxResolution = 5000;
constexpr int32_t DefaultImageResolution = 1000;
const QString Params = u"Params"_s;
const QString CRLF = u"\r\n"_s;

uint16_t KindOf(const TWClass_GraphicElementar* element)
{
    return element && element->Basic() ? element->Basic()->Ident() : uint16_t(0);
}

TWClass_GraphicGroup* AsGroup(TWClass_GraphicElementar* element)
{
    return dynamic_cast<TWClass_GraphicGroup*>(element);
}

bool IsFrame(const TWClass_GraphicElementar* element)
{
    const uint16_t kind = KindOf(element);
    return kind == WLOT_SObjectFrame || kind == WLOT_MObjectFrame;
}

void CollectDeep(const TWClass_GraphicObjects* objects,
                 const std::function<bool(TWClass_GraphicElementar&)>& take,
                 std::vector<TWClass_GraphicElementar*>& found)
{
    if (!objects)
        return;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (!element)
            continue;
        if (take(*element))
            found.push_back(element);
        CollectDeep(TWClass_GraphicObjects::GroupChildren(element), take, found);
    }
}

std::vector<TWClass_GraphicElementar*> AllFrames(const TWClass_Graphic& graphic)
{
    std::vector<TWClass_GraphicElementar*> frames;
    CollectDeep(
        graphic.GraphicObjects(), [](TWClass_GraphicElementar& e) { return IsFrame(&e); }, frames);
    return frames;
}

const TWClass_WLGraphicWebConfig* WebConfig(const TWClass_Graphic& graphic)
{
    const auto* config = graphic.ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig);
    const TWClass_WLGraphicPortalConfig* portal = config ? config->WLGraphicPortalConfig() : nullptr;
    return portal ? portal->WebConfig() : nullptr;
}

bool HasFrameQueries(const TWClass_GraphicGroup& frame)
{
    QStringList names;
    frame.DATA_GetFrameQueryDataSources(names);
    return !names.isEmpty();
}

int32_t PageCountOf(TWClass_Graphic& graphic)
{
    const TWClass_GraphicPage* page = graphic.GraphicPage();
    return page ? page->PageInformation.PageCount : 1;
}

// Opens the request's database for a frame and connects the frame to the request's data. The
// request names the database; its credential is the registered connection's.
void ConnectFrame(TWClass_GraphicGroup& frame, const TGO_PortalData& data)
{
    TWClass_BorlexApplication* application = BorlexApplication();
    TWClass_Databases* databases = application ? application->Databases() : nullptr;
    TWClass_Database* database = nullptr;
    try {
        if (!databases)
            throw EBorlexError::CreateResFmt(TextDatabaseNotOpened, {data.DataBase});
        database = databases->WebServiceDataBaseNeeded(data.DataBase, QString(), QString(), !data.ClientCall);
        if (!database)
            throw EBorlexError::CreateResFmt(TextDatabaseNotOpened, {data.DataBase});
    } catch (...) {
        AutomationState().AutomationErrorValue = CodeNoDatabase;
        throw;
    }
    if (data.Scale > 0)
        frame.SetScale(static_cast<uint32_t>(data.Scale));
    frame.DATA_ExecuteMasterFrameQuery(*database, &data);
    frame.DATA_ConnectAndCalcDrawElements();
}

// A value put into a request line: a line break would start a line of its own.
QString OneLine(const QString& value)
{
    QString text = value;
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n' || c.unicode() == 0)
            c = u' ';
    return text;
}

TWLinkType LinkTypeOfPath(const QString& path)
{
    if (path.compare(u"/getportalpage"_s, Qt::CaseInsensitive) == 0)
        return glinkt_GetPortalPage;
    if (path.compare(u"/getportaldata"_s, Qt::CaseInsensitive) == 0)
        return glinkt_GetPortalData;
    if (path.compare(u"/getportalreport"_s, Qt::CaseInsensitive) == 0)
        return glinkt_GetPortalReport;
    if (path.compare(u"/showdocument"_s, Qt::CaseInsensitive) == 0)
        return glinkt_ShowDocument;
    return glinkt_GoToURL;
}

// The layout of the name in the layout list that holds graphic (or that the quick view gave it);
// none when the graphic is in no such list or the list lacks the name.
TWClass_Graphic* LayoutListLayoutOfName(const TWClass_Graphic& graphic, const QString& name)
{
    const TW_Borlex* list = graphic.GetLayoutList();
    return list && list->InheritsFrom(TWClass_LayoutList::StaticClass())
               ? static_cast<const TWClass_LayoutList*>(list)->GetLayoutByName(name)
               : nullptr;
}

// The value of the first query line of the name (ignoring case); empty.
QString QueryValue(const QStringList& lines, const QString& name)
{
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0 && line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1).trimmed();
    }
    return QString();
}

// The node of a layout's frame queries and the node of one query in a selection tree.
constexpr uint16_t TextQueries = 2991;
constexpr int32_t ImageQueries = 260;
constexpr int32_t ImageQuery = 90;

} // namespace TWGraphicPortalDetail

// --- Requests ------------------------------------------------------------------------------------

void TWClass_Graphic::PORTAL_PrepareLayout(const QString& request, bool loadLayout, bool clientRequest)
{
    using namespace TWGraphicPortalDetail;
    TExtMemIniFile ini;
    ini.SetStringsFromString(request);
    if (loadLayout) {
        const QString name = ini.ReadString(Params, u"LAYOUT"_s, QString());
        try {
            LoadFromFileExt(TPortalPaths::ConfinedLayout(name), nullptr);
        } catch (...) {
            AutomationState().AutomationErrorValue = CodeNotLoaded;
            throw;
        }
    }
    TWClass_LinkMapItems* items = LinkMapItems();
    items->Service = ini.ReadString(Params, u"Service"_s, QString());
    items->ServiceQuery = ini.ReadString(Params, u"ServiceQuery"_s, QString());
    items->TmpImageFileName = ini.ReadString(Params, u"TmpImageFileName"_s, QString());
    items->EncodeURL = ini.ReadString(Params, u"EncodeURL"_s, QString()).trimmed() != u"0"_s;
    items->Portal = ini.ReadInteger(Params, u"PORTAL"_s, 0);
    items->CreateImageOnly = ini.ReadString(Params, u"IMAGEONLY"_s, QString()).trimmed() == u"1"_s;
    // The client learns the picture's plain file name only, never a folder.
    const QString picture = QFileInfo(QString(items->TmpImageFileName).replace(u'\\', u'/')).fileName();
    items->ImageURL =
        items->Service + u"/getportalfile?"_s +
        Ext_EncodeURLParams(u"PORTAL="_s + QString::number(items->Portal) + u"&FILE="_s + picture);
    const int32_t page = ini.ReadInteger(Params, u"PageNumber"_s, 1);
    items->PageNumber = page > 0 ? page : 1;
    const TWClass_WLGraphicWebConfig* web = WebConfig(*this);
    items->Resolution = web ? web->Resolution() : items->Resolution;
    const QString resolution = ini.ReadString(Params, u"Resolution"_s, QString()).trimmed();
    if (Ext_IsInteger(resolution)) {
        const int32_t value = Ext_StrToIntOrZero(resolution);
        if (value >= MinResolution && value <= MaxResolution)
            items->Resolution = value;
    }
    TGO_PortalData data;
    data.InitFromParams(ini);
    // A request names the database only; a credential written into it is not used.
    data.UserName.clear();
    data.Password.clear();
    data.ClientCall = clientRequest;
    PORTAL_DataToLayout(data);
}

bool TWClass_Graphic::PORTAL_DataToLayout(TGO_PortalData& portalData)
{
    using namespace TWGraphicPortalDetail;
    EXCEPTION_ClearStack();
    const std::vector<TWClass_GraphicElementar*> frames = AllFrames(*this);
    bool result = false;
    const auto applyQuickView = [&] {
        if (TWClass_GraphicQVClasses* classes = QVClasses())
            classes->SetPortalParams(portalData.QLConfigs);
        QView_AllParamsToGraphic();
        SetCOM_VersionName(portalData.VersionName);
    };
    if (IsLayout()) {
        for (TWClass_GraphicElementar* element : frames)
            if (TWClass_GraphicGroup* frame = AsGroup(element))
                frame->DATA_Clear(false);
        applyQuickView();
        for (TWClass_GraphicElementar* element : frames) {
            TWClass_GraphicGroup* frame = AsGroup(element);
            if (!frame)
                continue;
            const bool multi = KindOf(element) == WLOT_MObjectFrame;
            if (multi && portalData.ObjectIDs.isEmpty() && !HasFrameQueries(*frame))
                continue;
            result = result || multi;
            const int32_t codeBefore = AutomationState().AutomationErrorValue;
            try {
                ConnectFrame(*frame, portalData);
            } catch (...) {
                if (portalData.ClientCall)
                    throw;
                // A portal request tries once more with the database configuration read again;
                // when that succeeds the first failure is not reported.
                frame->DATA_Clear(false);
                if (TWClass_BorlexApplication* application = BorlexApplication())
                    if (TWClass_Databases* databases = application->Databases())
                        databases->RefreshConfigDataBases();
                ConnectFrame(*frame, portalData);
                AutomationState().AutomationErrorValue = codeBefore;
            }
        }
    } else {
        if (!portalData.PortalQueries.isEmpty()) {
            for (TWClass_GraphicElementar* element : frames) {
                if (TWClass_GraphicGroup* frame = AsGroup(element)) {
                    frame->DATA_PortalParamsToFrameQueries(&portalData);
                    frame->DATA_Refresh(false);
                }
            }
        }
        applyQuickView();
    }
    if (!ExceptionStack.isEmpty())
        throw EBorlexError::CreateList(ExceptionStack);
    SetGRLPagesC();
    return result;
}

bool TWClass_Graphic::PORTAL_ObjectIsSelectedWOMObject(const QString& request) const
{
    TGO_PortalData data;
    return data.ObjectIsSelectedWOMObject(request);
}

// --- Producers -----------------------------------------------------------------------------------

void TWClass_Graphic::PORTAL_ProduceImage(const QString& request, TPortalResult& result)
{
    using namespace TWGraphicPortalDetail;
    result = TPortalResult();
    TExtMemIniFile ini;
    ini.SetStringsFromString(request);
    TAutomationState& state = AutomationState();
    state.AutomationPageCount = PageCountOf(*this);
    if (ini.ReadString(Params, u"RESULTTYPE"_s, QString())
            .trimmed()
            .compare(u"PageCount"_s, Qt::CaseInsensitive) == 0) {
        result.IsInteger = true;
        result.Integer = state.AutomationPageCount;
        return;
    }
    const QString outFileName = ini.ReadString(Params, u"OutFileName"_s, QString());
    const int32_t imageType = ini.ReadInteger(u"Image"_s, u"ImageType"_s, 11);
    int32_t resolution = ini.ReadInteger(u"Image"_s, u"Resolution"_s, DefaultImageResolution);
    if (resolution <= 0)
        resolution = DefaultImageResolution;
    const int32_t compression = ini.ReadInteger(u"Image"_s, u"Compression"_s, 70);
    const int32_t page = ini.ReadInteger(Params, u"PageNumber"_s, 1);
    // The result file is checked before anything is drawn.
    const QString target = outFileName.isEmpty() ? QString() : TPortalPaths::ConfinedResult(outFileName);
    result.Bytes = GetImageData(target, imageType, resolution, compression, page);
    result.FileName = target;
}

void TWClass_Graphic::PORTAL_ProduceData(const QString& request, bool saveAsFile, TPortalResult& result)
{
    using namespace TWGraphicPortalDetail;
    result = TPortalResult();
    TExtMemIniFile ini;
    ini.SetStringsFromString(request);
    const QString format = ini.ReadString(Params, u"Dataformat"_s, QString()).trimmed();
    const bool json = format == u"2"_s || format.compare(u"json"_s, Qt::CaseInsensitive) == 0;
    // A link of a layout-list page names another layout of its list: the data come from a copy of
    // that layout. Any other name is a layout file of the site.
    const QString layoutName = ini.ReadString(Params, u"LAYOUT"_s, QString());
    std::unique_ptr<TWClass_Graphic> document;
    if (TWClass_Graphic* listed = LayoutListLayoutOfName(*this, layoutName)) {
        document = listed->GetCopyOfGraphic(true, false);
        // Its relative settings start in the folder of the list, as on the page.
        document->QVLayoutList = GetLayoutList();
        document->CalculateAfterRead();
        document->PORTAL_PrepareLayout(request, false, saveAsFile);
    } else {
        document = CreateRoot<TWClass_Graphic>();
        document->PORTAL_PrepareLayout(request, true, saveAsFile);
    }
    const std::vector<TWClass_GraphicElementar*> frames = AllFrames(*document);
    const TWClass_GraphicElementar* report = nullptr;
    if (!frames.empty()) {
        std::vector<TWClass_GraphicElementar*> reports;
        CollectDeep(
            TWClass_GraphicObjects::GroupChildren(frames.front()),
            [](TWClass_GraphicElementar& e) { return KindOf(&e) == WLOT_DrawReport; }, reports);
        report = reports.empty() ? nullptr : reports.front();
    }
    // The element's own lines: its JSON lines, or its content separated by the user's list
    // separator.
    QStringList lines;
    if (report) {
        if (json)
            IBorlexTableReports::Current().ReportJSONLines(*report, lines);
        else
            IBorlexTableReports::Current().ReportLines(*report, lines, Ext_ListSeparator());
    }
    if (lines.isEmpty()) {
        AutomationState().AutomationErrorValue = CodeNoData;
        throw EBorlexError::CreateRes(TextNoData);
    }
    QByteArray bytes;
    if (!json)
        // The byte-order mark tells spreadsheet programs the text is UTF-8.
        bytes = QByteArray("\xEF\xBB\xBF");
    for (const QString& line : std::as_const(lines))
        bytes += (line + CRLF).toUtf8();
    if (!saveAsFile) {
        result.Bytes = bytes;
        return;
    }
    QString fileName;
    if (!IBorlexPortalEnvironment::Current().ChooseSaveFile(
            LocalizedString(json ? TextJSONFilter : TextCSVFilter), u"ExportExcelReports"_s, fileName))
        return;
    try {
        TSafeFileWriter::WriteFile(fileName, bytes, TextCannotCreate);
    } catch (const EBorlexError&) {
        AutomationState().AutomationErrorValue = CodeNotWritten;
        throw;
    }
    result.FileName = fileName;
}

bool TWClass_Graphic::PORTAL_ProduceText(const QString& request, QString& text)
{
    text.clear();
    TExtMemIniFile ini;
    ini.SetStringsFromString(request);
    const QString name = ini.ReadString(TWGraphicPortalDetail::Params, u"ElementName"_s, QString());
    if (name.isEmpty())
        return false;
    std::vector<TWClass_GraphicElementar*> found;
    FindElementsByName(name, found);
    if (found.empty())
        return false;
    if (auto* textElement = dynamic_cast<TWClass_DrawText*>(found.front()))
        text = textElement->PORTAL_RenderText();
    return true;
}

// --- Link map and HTML ---------------------------------------------------------------------------

void TWClass_Graphic::PORTAL_SetLinkMapParams()
{
    TWClass_LinkMapItems* items = LinkMapItems();
    if (const TWClass_WLGraphicWebConfig* web = TWGraphicPortalDetail::WebConfig(*this)) {
        items->Resolution = web->Resolution();
        items->ImageType = web->PortalImageType();
    }
}

void TWClass_Graphic::PORTAL_GetLinkMap(int32_t width, int32_t height)
{
    TWClass_LinkMapItems* items = LinkMapItems();
    items->FreeAll();
    TWClass_GraphicObjects* objects = GraphicObjects();
    if (!PortalEnabled() || !objects || width <= 0 || height <= 0)
        return;
    PORTAL_SetLinkMapParams();
    const TWRect page = GetFullPageRect();
    const TWO_System world(page.Left, page.Top, page.Right, page.Bottom, 0, 0, width, height, true, Center);
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        if (TWClass_GraphicElementar* element = objects->ElementAt(i))
            element->PORTAL_GetLinkMap(world, *items);
    }
}

TWClass_LinkMapItem* TWClass_Graphic::PORTAL_FindLinkItem(const TWO_System& world, const QPoint& devicePoint)
{
    const QPoint page(qRound(world.ConXW(devicePoint.x())), qRound(world.ConYW(devicePoint.y())));
    return LinkMapItems()->FindItem(page);
}

void TWClass_Graphic::PORTAL_RenderDivs(int32_t width, int32_t height, QString& text)
{
    text.clear();
    TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects || width <= 0 || height <= 0)
        return;
    const TWRect page = GetFullPageRect();
    const TWO_System world(page.Left, page.Top, page.Right, page.Bottom, 0, 0, width, height, true, Center);
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        if (TWClass_GraphicElementar* element = objects->ElementAt(i))
            text += element->PORTAL_RenderDiv(world);
    }
}

void TWClass_Graphic::PORTAL_GetPageSizeForPortalResolution(int32_t& width, int32_t& height) const
{
    const TWClass_WLGraphicWebConfig* web = TWGraphicPortalDetail::WebConfig(*this);
    int32_t pixelsPerMetre = 0;
    GetMaxExtendSize(web ? web->Resolution() : 800, width, height, pixelsPerMetre);
}

void TWClass_Graphic::PORTAL_GetPortalPageBody(int32_t width, int32_t height, QString& text,
                                               TWClass_LinkMapItems* staticPages)
{
    using namespace TWGraphicPortalDetail;
    const TWClass_WLGraphicWebConfig* web = WebConfig(*this);
    TWClass_LinkMapItems* items = LinkMapItems();
    text.clear();
    if (web && web->RefreshIntervall() > 0)
        text += u"<META HTTP-EQUIV=\"REFRESH\" CONTENT=\""_s + QString::number(web->RefreshIntervall()) +
                u"\">"_s + CRLF;
    text += u"<BODY BGCOLOR="_s + Ext_ColorToHTML(static_cast<uint32_t>(web ? web->BKColor() : 0xFFFFFF)) +
            u'>' + CRLF;
    const int32_t pageNumber = items->PageNumber;
    SetActiveGraphPage(pageNumber);
    PORTAL_GetLinkMap(width, height);
    const QString map = items->GetHTML(staticPages, items->Count() == 0);
    text += map;
    const uint8_t align = web ? web->ImageAlign() : 2;
    text += u"<DIV ALIGN="_s + (align == 1 ? u"LEFT"_s : align == 3 ? u"RIGHT"_s : u"CENTER"_s) + u'>' + CRLF;
    text += u"  <DIV STYLE=\"POSITION:RELATIVE;WIDTH:%1px;HEIGHT:%2px;\">"_s.arg(width).arg(height) + CRLF;
    text += u"  <IMG SRC=\""_s + TWClass_LinkMapItems::EscapeAttribute(items->ImageURL) + u"\" "_s;
    text += u"ALT=\"\" "_s;
    text += u"WIDTH=\"%1\" HEIGHT=\"%2\" BORDER=\"0\""_s.arg(width).arg(height);
    if (!map.isEmpty())
        text += u" USEMAP=\"#LinkMap\""_s;
    text += u'>' + CRLF;
    QString divs;
    PORTAL_RenderDivs(width, height, divs);
    text += divs;
    text += u"  </DIV>"_s + CRLF + u"</DIV>"_s + CRLF + u"</BODY>"_s + CRLF;
}

void TWClass_Graphic::PORTAL_WritePortalImageFile(TWClass_LinkMapItems& items, int32_t& width,
                                                  int32_t& height)
{
    using namespace TWGraphicPortalDetail;
    width = 0;
    height = 0;
    if (items.TmpImageFileName.isEmpty())
        return;
    // Checked before anything is drawn; a refused name writes nothing.
    const QString target = TPortalPaths::ConfinedPicture(items.TmpImageFileName);
    try {
        TSafeFileWriter file(target, TextCannotCreate);
        if (items.ImageType == 1)
            GetJPGStream(items.PageNumber, items.Resolution, height, width, WLDT_HTML, file.Device());
        else
            GetPNGStream(items.PageNumber, items.Resolution, height, width, WLDT_HTML, file.Device());
        file.Commit();
    } catch (const EBorlexError& e) {
        // Only the file's own failures say that it was not written; a drawing error keeps its code.
        if (e.WDError() == TextCannotCreate)
            AutomationState().AutomationErrorValue = CodeNotWritten;
        throw;
    }
}

void TWClass_Graphic::PORTAL_GetPortalPageClassic(TWClass_LinkMapItems* staticPages, QString& text)
{
    TWClass_LinkMapItems* items = LinkMapItems();
    items->CheckPageNumber(TWGraphicPortalDetail::PageCountOf(*this));
    int32_t width = 0;
    int32_t height = 0;
    PORTAL_WritePortalImageFile(*items, width, height);
    text.clear();
    if (items->CreateImageOnly)
        return;
    QString body;
    PORTAL_GetPortalPageBody(width, height, body, staticPages);
    const TWClass_WLGraphicWebConfig* web = TWGraphicPortalDetail::WebConfig(*this);
    if (!web || web->HTMLTemplateFile().isEmpty()) {
        text = u"<HTML><HEAD><TITLE>Borlex-Portal</TITLE></HEAD>"_s + TWGraphicPortalDetail::CRLF + body +
               u"</HTML>"_s + TWGraphicPortalDetail::CRLF;
        return;
    }
    // The template must lie in the layout's folder or below (TemplateFilePath raises otherwise).
    const QString templateFile = web->TemplateFilePath(ClassFileName());
    QFile file(templateFile);
    if (!file.open(QIODevice::ReadOnly))
        throw EBorlexError::CreateResFmt(TWGraphicPortalDetail::TextFileMissing, {templateFile});
    text = QString::fromUtf8(file.readAll());
    text.replace(u"#BORLEXPORTALPAGECONTENT"_s, body, Qt::CaseInsensitive);
}

void TWClass_Graphic::PORTAL_GetPortalPage(TWClass_LinkMapItems* staticPages, QString& text)
{
    PORTAL_GetPortalPageClassic(staticPages, text);
}

// --- Client side ---------------------------------------------------------------------------------

TWClass_Database* TWClass_Graphic::PORTAL_ClientGetDBFromLayout() const
{
    const TWClass_GraphicObjects* objects = GraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        const TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (!dynamic_cast<const TWClass_GraphicGroup*>(element))
            continue;
        if (TWClass_Database* database = element->DATA_Database())
            return database;
    }
    return nullptr;
}

void TWClass_Graphic::PORTAL_ClientPrepareRequest(const TWClass_LinkMapItem& item, TGO_LinkJumpItem& jump)
{
    using namespace TWGraphicPortalDetail;
    jump = TGO_LinkJumpItem();
    jump.URL = item.FullURL();
    jump.Hint = item.HintText();
    jump.ClientJumpPageNumber = item.ClientJumpPageNumber();
    const qsizetype question = jump.URL.indexOf(u'?');
    jump.LinkType = LinkTypeOfPath(question < 0 ? jump.URL.trimmed() : jump.URL.left(question).trimmed());
    if (jump.LinkType == glinkt_GoToURL)
        return;
    if (question < 0) {
        jump.LinkType = glinkt_None;
        return;
    }
    const QString query = jump.URL.mid(question + 1);
    QStringList lines;
    for (const QString& part : query.split(u'&'))
        if (!part.trimmed().isEmpty())
            lines.append(OneLine(part.trimmed()));
    const QString folder =
        ClassFileName().isEmpty() ? QString() : QFileInfo(ClassFileName()).absolutePath() + u'/';
    QStringList request{u"[Params]"_s, u"ServiceQuery="_s + OneLine(query)};
    // A link names the layout or list by its plain file name; any path makes it no request.
    const auto plainTarget = [&](const QString& name) {
        if (Ext_IsPlainFileName(name))
            return true;
        jump.LinkType = glinkt_None;
        jump.RequestParams.clear();
        return false;
    };
    switch (jump.LinkType) {
    case glinkt_GetPortalPage:
    case glinkt_GetPortalData: {
        const QString layout = QueryValue(lines, u"LAYOUT"_s);
        if (!plainTarget(layout))
            return;
        jump.URL = GetLayoutList() ? layout : folder + layout + u".WLO"_s;
        request.append(jump.LinkType == glinkt_GetPortalPage ? u"EXECUTE=ProducePortalPage"_s
                                                             : u"EXECUTE=ProducePortalData"_s);
        request.append(u"LAYOUT="_s + jump.URL);
        if (jump.LinkType == glinkt_GetPortalPage) {
            const QString page = QueryValue(lines, u"PageNumber"_s);
            request.append(u"PageNumber="_s +
                           QString::number(Ext_IsInteger(page) ? Ext_StrToIntOrZero(page) : 1));
            request.append(u"Resolution=1000"_s);
            request.append(u"Compression=70"_s);
        } else {
            request.append(u"Dataformat="_s + QueryValue(lines, u"Dataformat"_s));
        }
        break;
    }
    case glinkt_GetPortalReport: {
        const QString list = QueryValue(lines, u"LAYOUTLIST"_s);
        if (!plainTarget(list))
            return;
        jump.URL = folder + list + u".WLL"_s;
        request.append(u"EXECUTE=ProducePortalReport"_s);
        request.append(u"LAYOUTLIST="_s + jump.URL);
        request.append(u"REPORTNAME="_s + QueryValue(lines, u"REPORTNAME"_s));
        request.append(u"RESULTTYPE=FileName"_s);
        break;
    }
    case glinkt_ShowDocument:
        jump.URL = QueryValue(lines, u"DOCUMENT"_s);
        request.append(u"EXECUTE=ShowDocument"_s);
        request.append(u"DOCUMENT="_s + jump.URL);
        break;
    default:
        break;
    }
    // The database by name only: the served request takes the registered connection's login.
    if (const TWClass_Database* database = PORTAL_ClientGetDBFromLayout())
        request << u"[Database]"_s << u"Name="_s + OneLine(database->DatabaseName());
    const auto section = [&](const QString& name, const QString& prefix) {
        QStringList found;
        for (const QString& line : lines)
            if (line.startsWith(prefix))
                found.append(line);
        if (!found.isEmpty())
            request << u'[' + name + u']' << found;
    };
    section(u"Objects"_s, u"ObjectID"_s);
    section(u"QueryParams"_s, u"Query"_s);
    section(u"QLConfigs"_s, u"QLConfig"_s);
    jump.RequestParams = request;
}

void TWClass_Graphic::PORTAL_ClientExecuteRequest(const QStringList& requestLines)
{
    PORTAL_PrepareLayout(requestLines.join(TWGraphicPortalDetail::CRLF), false, true);
    SetActiveGraphPage(LinkMapItems()->PageNumber);
}

void TWClass_Graphic::PORTAL_GetFrameQueryNames(QStringList& names) const
{
    names.clear();
    const TWClass_GraphicObjects* objects = GraphicObjects();
    for (uint16_t kind : {uint16_t(WLOT_SObjectFrame), uint16_t(WLOT_MObjectFrame)}) {
        for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
            TWClass_GraphicElementar* element = objects->ElementAt(i);
            if (TWGraphicPortalDetail::KindOf(element) != kind)
                continue;
            // The queries' own names, as a link names them (not the data-source captions).
            const TWClass_GraphicGroup* frame = TWGraphicPortalDetail::AsGroup(element);
            const TWClass_WQSingleQueries* queries = frame ? frame->FrameSingleQueries() : nullptr;
            for (qsizetype q = 0; queries && q < queries->Count(); ++q)
                if (const TWClass_WQSingleQuery* query = queries->Item(q))
                    names.append(query->QueryName());
            return;
        }
    }
}

TWE_TreeNode* TWClass_Graphic::PORTAL_AddLayoutFrameQueryNodes(const QString& layoutName,
                                                               TWE_CustomTreeViewHandler& tree,
                                                               TWE_TreeNode* parentNode) const
{
    using namespace TWGraphicPortalDetail;
    if (ClassFileName().isEmpty() || layoutName.isEmpty())
        return nullptr;
    // The layout is named by its plain name in this document's folder (raises for any path).
    const QString fileName =
        Ext_SafeJoinFileName(QFileInfo(ClassFileName()).absolutePath(), layoutName + u".WLO"_s);
    auto layout = CreateRoot<TWClass_Graphic>();
    layout->LoadFromFileExt(fileName, nullptr);
    QStringList names;
    layout->PORTAL_GetFrameQueryNames(names);
    TWE_TreeNode* node = tree.Add(nullptr, parentNode, !names.isEmpty(), -1, ImageQueries, QString(),
                                  LocalizedString(TextQueries), nullptr);
    for (const QString& name : names)
        tree.Add(nullptr, node, false, -1, ImageQuery, QString(), name, nullptr);
    return node;
}

void TWClass_Graphic::PORTAL_GetMFrameObjectIDs(QStringList& ids) const
{
    ids.clear();
    const TWClass_GraphicObjects* objects = GraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (TWGraphicPortalDetail::KindOf(element) != WLOT_MObjectFrame)
            continue;
        if (const auto* frame = dynamic_cast<const TWClass_MObjectFrame*>(element)) {
            frame->DATA_GetObjectIDs(ids);
            return;
        }
    }
}

void TWClass_Graphic::PORTAL_DrawLinkRectangles(TWO_DeviceContext& dc, const TWO_System& world)
{
    QPainter* painter = dc.Painter();
    TWClass_LinkMapItems* items = LinkMapItems();
    if (!painter || !items)
        return;
    painter->save();
    painter->setPen(QPen(QColor(0, 0, 255), 0));
    painter->setBrush(Qt::NoBrush);
    for (qsizetype i = 0; i < items->Count(); ++i) {
        const TWClass_LinkMapItem* item = items->Item(i);
        QRect area;
        if (!item || item->ItemType() != TLinkMapItemType::lmitype_rectangle || !item->GetRectangle(area))
            continue;
        const int32_t left = world.ConWX(area.left());
        const int32_t top = world.ConWY(area.top());
        const int32_t right = world.ConWX(area.right());
        const int32_t bottom = world.ConWY(area.bottom());
        // The area is half open, as the hit test takes it: the outline lies on its last pixels.
        const int32_t x = std::min(left, right);
        const int32_t y = std::min(top, bottom);
        painter->drawRect(x, y, std::max(0, std::abs(right - left) - 1),
                          std::max(0, std::abs(bottom - top) - 1));
    }
    painter->restore();
}

void TWClass_Graphic::PORTAL_CheckGraphic(QStringList& protocol)
{
    using namespace TWGraphicPortalDetail;
    if (!PORTAL_ClientGetDBFromLayout()) {
        protocol.append(u"- "_s + LocalizedString(TextNotConnected));
        return;
    }
    if (TWClass_GraphicObjects* objects = GraphicObjects())
        for (qsizetype i = 0; i < objects->Count(); ++i)
            if (TWClass_GraphicElementar* element = objects->ElementAt(i))
                element->PORTAL_CheckGraphic(protocol);
    TWClass_LinkMapItems* items = LinkMapItems();
    for (qsizetype i = 0; i < items->Count(); ++i) {
        const TWClass_LinkMapItem* item = items->Item(i);
        if (!item)
            continue;
        TGO_LinkJumpItem jump;
        PORTAL_ClientPrepareRequest(*item, jump);
        if (jump.LinkType != glinkt_GetPortalPage && jump.LinkType != glinkt_GetPortalReport &&
            jump.LinkType != glinkt_GetPortalData)
            continue;
        const QString address = item->FullURL();
        if (GetLayoutList() && jump.LinkType != glinkt_GetPortalReport) {
            // Membership in the layout list is checked by the list itself.
            continue;
        }
        if (!QFileInfo::exists(jump.URL)) {
            protocol.append(u"- "_s + address + u' ' + LocalizedStringFmt(TextFileMissing, {jump.URL}) +
                            CRLF);
            continue;
        }
        TGO_PortalData data;
        data.InitFromRequestString(jump.RequestParams.join(CRLF));
        if (jump.LinkType == glinkt_GetPortalReport || data.PortalQueries.isEmpty())
            continue;
        try {
            auto target = CreateRoot<TWClass_Graphic>();
            target->LoadFromFileExt(jump.URL, nullptr);
            QStringList names;
            target->PORTAL_GetFrameQueryNames(names);
            for (const TGO_PortalQuery& query : data.PortalQueries)
                if (!names.contains(query.QueryName, Qt::CaseInsensitive))
                    protocol.append(u"- "_s + address + u' ' +
                                    LocalizedStringFmt(TextQueryMissing, {query.QueryName}) + CRLF);
        } catch (const std::exception& error) {
            protocol.append(u"- "_s + address + u' ' + QString::fromUtf8(error.what()));
        }
    }
}
