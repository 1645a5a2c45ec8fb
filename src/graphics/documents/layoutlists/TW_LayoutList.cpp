#include "graphics/documents/layoutlists/TW_LayoutList.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_CurrentStreamRead.h"
#include "foundation/model/TW_LegacyHandOver.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutReference.h"
#include "graphics/documents/layoutlists/TW_LayoutReferenceList.h"
#include "graphics/documents/layoutlists/TW_LayoutReferences.h"
#include "graphics/elements/layouts/TW_LayoutCollection.h"
#include "graphics/elements/layouts/TW_LayoutGroup.h"
#include "graphics/elements/layouts/TW_LayoutGroups.h"
#include "graphics/elements/layouts/TW_LayoutListPicture.h"
#include "graphics/elements/layouts/TW_LayoutListPictures.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"
#include "graphics/elements/portal/TW_PortalReportPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <optional>
#include <set>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_LayoutList, TW_Borlex)

namespace TWLayoutListDetail {

constexpr uint16_t TextOldestFormat = 10650;
constexpr uint16_t TextSavingGraphic = 1377;
constexpr uint16_t TextNotInList = 3304;
constexpr int32_t HelpLayoutList = 3728;

bool LayoutListOnMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// 1631 "bad block" after the lines of the failure.
[[noreturn]] void RaiseListBadBlock(const std::exception& failure)
{
    QStringList lines;
    GetErrorMessages(failure, lines);
    lines.append(LocalizedString(1631));
    EBorlexError error = EBorlexError::CreateRes(1631);
    error.SetErrors(lines);
    error.SetMessage(GetErrorMessageText(error, true));
    throw error;
}

// Takes the ids without a layout out of the list, in place.
void PruneIDs(TWClass_IDList* ids, const std::set<uint16_t>& existing)
{
    if (!ids)
        return;
    for (qsizetype i = ids->Count() - 1; i >= 0; --i) {
        const uint32_t id = ids->GetID(i);
        if (id > 0xFFFF || existing.count(uint16_t(id)) == 0)
            ids->AtFree(i);
    }
}

} // namespace TWLayoutListDetail

// --- Object model ----------------------------------------------------------------------------------

void TWClass_LayoutList::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_LayoutCollection>(PropLayouts);
    InitBorlexClass<TWClass_LayoutListPictures>(PropLayoutListPictures);
    InitBorlexClass<TWClass_LayoutGroups>(PropLayoutGroups);
    InitBorlexClass<TWClass_LayoutReports>(PropReports);
}

void TWClass_LayoutList::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    ADCName.clear();
    BadLayoutList = false;
    ActLayoutNumb = 0;
    QuickViewFolder = nullptr;
}

void TWClass_LayoutList::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (source && source->InheritsFrom(StaticClass())) {
        const auto* list = static_cast<const TWClass_LayoutList*>(source);
        ADCName = list->ADCName;
        BadLayoutList = list->BadLayoutList;
    }
}

void TWClass_LayoutList::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(TWLayoutListDetail::HelpLayoutList);
    for (uint8_t ident : {PropLayouts, PropLayoutListPictures, PropLayoutGroups, PropReports})
        if (TW_Borlex* child = GetChildObject(ident))
            child->SetHelpClassID(TWLayoutListDetail::HelpLayoutList);
}

QString TWClass_LayoutList::GetUserClassName() const
{
    if (!FFileName.isEmpty())
        return QFileInfo(FFileName).completeBaseName();
    return ADCName;
}

void TWClass_LayoutList::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                          TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

void TWClass_LayoutList::TreeViewUI_CreateChildNodes()
{
    for (uint8_t ident : {PropLayouts, PropReports, PropLayoutGroups, PropLayoutListPictures})
        if (TW_Borlex* child = GetChildObject(ident))
            TreeViewUI_AddChildClass(child);
}

void TWClass_LayoutList::ListViewUI_AddClassesByIDs(std::vector<TW_Object*>& collector,
                                                    const TWClass_IDList* idList)
{
    if (TWClass_LayoutCollection* layouts = Layouts())
        layouts->ListViewUI_AddClassesByIDs(collector, idList);
}

const TSTMIdf& TWClass_LayoutList::LayoutListIdf()
{
    static const TSTMIdf idf = FindStreamIdentifier(u"Borlex20-LAYLST"_s)->Idf;
    return idf;
}

TSTMIdf TWClass_LayoutList::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = OldStreamClassID;
    return LayoutListIdf();
}

void TWClass_LayoutList::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    using namespace TWLayoutListDetail;
    const TSTMVersion version = stream.CheckStream(LayoutListIdf());
    // The layouts inside read the generation of the list.
    TWLoadedVersionScope listVersion(LayoutListIdf().STM_ID, version);
    TWLoadedVersionScope graphicVersion(TWClass_Graphic::GraphicIdf().STM_ID, version);
    TWLoadedVersionScope layoutVersion(TWClass_Graphic::LayoutIdf().STM_ID, version);
    std::unique_ptr<TWClass_LayoutList> loaded;
    try {
        const QString& family = LayoutListIdf().STM_ID;
        if (TW_LegacyHandOver::IsLegacy(family, version)) {
            // The oldest generation is read as a tree of its own and converted into a new list;
            // without a converter such a file is refused, as a graphic document of that
            // generation is.
            loaded = CreateRoot<TWClass_LayoutList>();
            TW_LegacyHandOver::LoadOrRefuseAsBadBlock(family, version, stream, *loaded, TextOldestFormat);
        } else {
            // Read into a list of its own, so that a failure leaves this one as it was.
            loaded.reset(static_cast<TWClass_LayoutList*>(CreateShell(StaticClass(), nullptr).release()));
            ReadCurrentStreamRecord(*loaded, stream, version);
        }
        if (!loaded->Layouts() || !loaded->Groups() || !loaded->Reports() || !loaded->Pictures())
            TSReader::BadBlock();
        // The layouts of a list are graphic documents; a record of another class there is damage.
        for (qsizetype i = 0; i < loaded->Layouts()->Count(); ++i)
            if (!loaded->Layout(i))
                TSReader::BadBlock();
    } catch (const EBorlexError& e) {
        stream.SetPosition(0);
        if (e.WDError() == 1631 || (!e.Errors().isEmpty() && e.Errors().last() == LocalizedString(1631)))
            throw;
        if (e.WDError() == 0 || e.WDError() == EBorlexError::ForeignErrorNumber)
            RaiseListBadBlock(e);
        RaiseChainedErrorRes(e, 1, 1631);
    } catch (const std::exception& e) {
        stream.SetPosition(0);
        RaiseListBadBlock(e);
    }
    FreeAll();
    loaded->MoveStructureTo(this);
    FirstCalculation();
    BadLayoutList = false;
}

// --- Members -----------------------------------------------------------------------------------------

TWClass_LayoutCollection* TWClass_LayoutList::Layouts() const
{
    return ChildAs<TWClass_LayoutCollection>(PropLayouts);
}

TWClass_LayoutListPictures* TWClass_LayoutList::Pictures() const
{
    return ChildAs<TWClass_LayoutListPictures>(PropLayoutListPictures);
}

TWClass_LayoutGroups* TWClass_LayoutList::Groups() const
{
    return ChildAs<TWClass_LayoutGroups>(PropLayoutGroups);
}

TWClass_LayoutReports* TWClass_LayoutList::Reports() const
{
    return ChildAs<TWClass_LayoutReports>(PropReports);
}

qsizetype TWClass_LayoutList::LayoutCount() const
{
    const TWClass_LayoutCollection* layouts = Layouts();
    return layouts ? layouts->Count() : 0;
}

TWClass_Graphic* TWClass_LayoutList::Layout(qsizetype index) const
{
    const TWClass_LayoutCollection* layouts = Layouts();
    TW_Borlex* layout = layouts && index >= 0 && index < layouts->Count() ? layouts->Layout(index) : nullptr;
    return layout && layout->InheritsFrom(TWClass_Graphic::StaticClass())
               ? static_cast<TWClass_Graphic*>(layout)
               : nullptr;
}

qsizetype TWClass_LayoutList::IndexOfLayout(const TWClass_Graphic* layout) const
{
    const TWClass_LayoutCollection* layouts = Layouts();
    return layouts && layout ? layouts->IndexOf(layout) : -1;
}

void TWClass_LayoutList::AtFreeLayout(qsizetype index)
{
    TWClass_LayoutCollection* layouts = Layouts();
    if (layouts && index >= 0 && index < layouts->Count())
        layouts->AtFree(index);
}

void TWClass_LayoutList::AtInsertLayout(qsizetype index, std::unique_ptr<TWClass_Graphic> layout)
{
    TWClass_LayoutCollection* layouts = Layouts();
    if (!layouts || !layout)
        return;
    layout->SetParentBorlex(layouts);
    layouts->AtInsert(qBound<qsizetype>(0, index, layouts->Count()), std::move(layout));
    layouts->SetSortIDsByOrder();
}

uint16_t TWClass_LayoutList::AddLayout(const TWClass_Graphic& layout)
{
    TWClass_LayoutCollection* layouts = Layouts();
    if (!layouts)
        return 0;
    TW_Borlex* added = layouts->AddLayout(layout);
    BadLayoutList = true;
    return TWClass_LayoutCollection::ListID(*added);
}

bool TWClass_LayoutList::ExchangeLayout(uint16_t oldID, const TWClass_Graphic& layout)
{
    TWClass_LayoutCollection* layouts = Layouts();
    if (!layouts || !layouts->ExchangeLayout(oldID, layout))
        return false;
    BadLayoutList = true;
    return true;
}

void TWClass_LayoutList::DeleteLayout(uint16_t id)
{
    if (TWClass_LayoutCollection* layouts = Layouts())
        layouts->DeleteLayoutByID(id);
}

TWClass_Graphic* TWClass_LayoutList::GetLayoutByLListID(uint16_t id, bool ifNotFoundGetFirst) const
{
    for (qsizetype i = 0; i < LayoutCount(); ++i)
        if (TWClass_Graphic* layout = Layout(i); layout && layout->LListID() == id)
            return layout;
    return ifNotFoundGetFirst ? Layout(0) : nullptr;
}

int32_t TWClass_LayoutList::GetLListIDByName(const QString& name) const
{
    const TWClass_Graphic* layout = GetLayoutByName(name);
    return layout ? layout->LListID() : -1;
}

TWClass_Graphic* TWClass_LayoutList::GetLayoutByName(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    for (qsizetype i = 0; i < LayoutCount(); ++i)
        if (TWClass_Graphic* layout = Layout(i); layout && layout->Description() == name)
            return layout;
    return nullptr;
}

uint16_t TWClass_LayoutList::GetFreeLListID() const
{
    const TWClass_LayoutCollection* layouts = Layouts();
    return layouts ? layouts->NewListID() : 1;
}

TWClass_LayoutListPicture* TWClass_LayoutList::GetLayoutListPictureByName(const QString& name) const
{
    const TWClass_LayoutListPictures* pictures = Pictures();
    return pictures && !name.isEmpty() ? pictures->FindPicture(name) : nullptr;
}

TWClass_Picture* TWClass_LayoutList::GetPictureByName(const QString& name) const
{
    const TWClass_LayoutListPicture* entry = GetLayoutListPictureByName(name);
    return entry ? entry->Picture() : nullptr;
}

QStringList TWClass_LayoutList::GetImageNames() const
{
    QStringList names;
    const TWClass_LayoutListPictures* pictures = Pictures();
    for (qsizetype i = 0; pictures && i < pictures->Count(); ++i)
        if (const TWClass_LayoutListPicture* entry = pictures->Item(i))
            names.append(entry->PictureName());
    return names;
}

TWClass_LayoutReport* TWClass_LayoutList::GetReportByName(const QString& name) const
{
    const TWClass_LayoutReports* reports = Reports();
    return reports ? reports->GetReportByName(name) : nullptr;
}

bool TWClass_LayoutList::EqualReportPageSizes(const TWClass_LayoutReport& report) const
{
    const TWClass_Graphic* first = GetFirstLayoutOfReport(report);
    if (!first)
        return true;
    const TWClass_IDList* ids = report.LayoutIDs();
    for (qsizetype i = 0; ids && i < ids->Count(); ++i) {
        const uint32_t id = ids->GetID(i);
        const TWClass_Graphic* layout = id <= 0xFFFF ? GetLayoutByLListID(uint16_t(id), false) : nullptr;
        if (layout && (layout->GetPageSizeX() != first->GetPageSizeX() ||
                       layout->GetPageSizeY() != first->GetPageSizeY()))
            return false;
    }
    return true;
}

int32_t TWClass_LayoutList::GetFirstLayoutIdxOfReport(const TWClass_LayoutReport& report) const
{
    const TWClass_IDList* ids = report.LayoutIDs();
    return ids && ids->Count() > 0 ? int32_t(ids->GetID(0)) : -1;
}

int32_t TWClass_LayoutList::GetFirstLayoutIdxOfReport(qsizetype reportIndex) const
{
    const TWClass_LayoutReports* reports = Reports();
    if (!reports || reportIndex < 0 || reportIndex >= reports->Count() || !reports->Item(reportIndex))
        return -1;
    return GetFirstLayoutIdxOfReport(*reports->Item(reportIndex));
}

TWClass_Graphic* TWClass_LayoutList::GetFirstLayoutOfReport(const TWClass_LayoutReport& report) const
{
    const int32_t id = GetFirstLayoutIdxOfReport(report);
    return id >= 0 && id <= 0xFFFF ? GetLayoutByLListID(uint16_t(id), false) : nullptr;
}

int32_t TWClass_LayoutList::GetAnyOtherLayoutID(uint16_t id) const
{
    for (qsizetype i = 0; i < LayoutCount(); ++i)
        if (const TWClass_Graphic* layout = Layout(i); layout && layout->LListID() != id)
            return layout->LListID();
    return -1;
}

// --- Files -------------------------------------------------------------------------------------------

void TWClass_LayoutList::FirstCalculation()
{
    TWClass_LayoutCollection* layouts = Layouts();
    if (!layouts)
        return;
    std::set<uint16_t> seen;
    for (qsizetype i = 0; i < layouts->Count(); ++i) {
        TW_Borlex* layout = layouts->Layout(i);
        if (!layout)
            continue;
        uint16_t id = TWClass_LayoutCollection::ListID(*layout);
        if (id == 0 || seen.count(id) > 0) {
            // The first id no layout has, before or after this one.
            std::set<uint16_t> used = seen;
            for (qsizetype j = i + 1; j < layouts->Count(); ++j)
                if (const TW_Borlex* later = layouts->Layout(j))
                    used.insert(TWClass_LayoutCollection::ListID(*later));
            id = 1;
            while (used.count(id) > 0 && id < 0xFFFF)
                ++id;
            layout->SetPVWord16(TWClass_LayoutCollection::PropLListID, id);
        }
        seen.insert(id);
    }
    for (qsizetype i = 0; i < LayoutCount(); ++i) {
        TWClass_Graphic* layout = Layout(i);
        if (!layout)
            continue;
        layout->CreateSessionID();
        layout->SetIsLayout(true);
        try {
            layout->CALC_Initialization();
        } catch (const std::exception&) {
            // A layout that cannot be prepared stays in the list as it is.
        }
    }
    if (TWClass_LayoutGroups* groups = Groups())
        for (qsizetype i = 0; i < groups->Count(); ++i)
            if (TWClass_LayoutGroup* group = groups->Item(i))
                TWLayoutListDetail::PruneIDs(group->LayoutIDs(), seen);
    if (TWClass_LayoutReports* reports = Reports())
        for (qsizetype i = 0; i < reports->Count(); ++i)
            if (TWClass_LayoutReport* report = reports->Item(i))
                TWLayoutListDetail::PruneIDs(report->LayoutIDs(), seen);
}

void TWClass_LayoutList::LoadFromFileExt(const QString& fileName)
{
    try {
        if (!QFile::exists(fileName))
            throw EBorlexError::CreateResFmt(3692, {fileName});
        TBorlexStream stream;
        stream.LoadFromFile(fileName);
        LoadBorlexClassFromStream(stream);
        FFileName = fileName;
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 1632, -1, {fileName});
    }
}

void TWClass_LayoutList::SaveToFileExt(const QString& fileName)
{
    std::optional<TProgressActionScope> progress;
    if (TWLayoutListDetail::LayoutListOnMainThread())
        progress.emplace(TWLayoutListDetail::TextSavingGraphic, 0, false);
    for (qsizetype i = 0; i < LayoutCount(); ++i)
        if (TWClass_Graphic* layout = Layout(i))
            layout->SetIsLayout(true);
    TBorlexStream stream;
    SaveBorlexClassToStream(stream);
    stream.SaveToFile(fileName);
    FFileName = fileName;
    BadLayoutList = false;
}

void TWClass_LayoutList::SaveTOWLR(const QString& fileName)
{
    const QFileInfo target(fileName);
    const QString baseName = target.fileName().section(u'.', 0, 0);
    const QString folder = QDir(target.absolutePath()).filePath(baseName) + u'/';
    if (QFileInfo::exists(folder.chopped(1)))
        throw EBorlexError::CreateResFmt(10059, {folder});
    TWClass_LayoutCollection* layouts = Layouts();
    if (!layouts)
        return;
    layouts->NeedUniqueLayoutNames();
    // The file names must be unique as well: "A.B" and "A,B" both become "A_B".
    QStringList fileNames;
    std::set<QString> folded;
    for (qsizetype i = 0; i < LayoutCount(); ++i) {
        const TWClass_Graphic* layout = Layout(i);
        const QString name = MakeValidFileName(layout ? layouts->LayoutName(*layout) : QString()) + u".WLO"_s;
        if (!folded.insert(name.toCaseFolded()).second || !Ext_IsPlainFileName(name))
            throw EBorlexError::CreateRes(5646);
        fileNames.append(name);
    }
    if (!QDir().mkpath(folder))
        throw EBorlexError::CreateResFmt(1709, {folder});
    try {
        auto references = TW_Borlex::CreateRoot<TWClass_LayoutReferenceList>();
        references->SetClassFileName(target.absoluteFilePath());
        for (qsizetype i = 0; i < LayoutCount(); ++i) {
            TWClass_Graphic* layout = Layout(i);
            if (!layout)
                continue;
            const QString layoutFile = folder + fileNames[i];
            std::unique_ptr<TWClass_Graphic> copy = layout->GetCopyOfGraphic(true, false);
            copy->SaveToFile(layoutFile);
            references->References()->AddLayoutReferenceFromWLL(layoutFile, layout->LListID());
        }
        if (const TWClass_LayoutReports* reports = Reports())
            references->Reports()->AssignClass(reports);
        references->SaveToFile(target.absoluteFilePath());
    } catch (...) {
        QDir(folder).removeRecursively();
        throw;
    }
}

// --- Portal reports -------------------------------------------------------------------------------

QPoint TWClass_LayoutList::PORTAL_GetInitialPageSize(const QString& reportName) const
{
    if (LayoutCount() == 0) {
        TLayoutReportRun::SetErrorCode(4);
        throw EBorlexError::CreateResFmt(1590, {GetUserClassName()}, EC_LayoutEngine_Error);
    }
    const TWClass_LayoutReport* report = GetReportByName(reportName);
    const TWClass_Graphic* first = report ? GetFirstLayoutOfReport(*report) : nullptr;
    if (!first) {
        TLayoutReportRun::SetErrorCode(4);
        throw EBorlexError::CreateResFmt(TWLayoutListDetail::TextNotInList, {reportName},
                                         EC_LayoutEngine_Error);
    }
    return QPoint(first->GetPageSizeX(), first->GetPageSizeY());
}

void TWClass_LayoutList::PORTAL_PrintReport(const QString& reportName, TWClass_PortalReportPrinter& printer,
                                            const TGO_PortalData& data)
{
    const TWClass_LayoutReport* report = GetReportByName(reportName);
    if (!report) {
        TLayoutReportRun::SetErrorCode(4);
        throw EBorlexError::CreateResFmt(TWLayoutListDetail::TextNotInList, {reportName},
                                         EC_WebService_System_Error);
    }
    std::vector<TWClass_Graphic*> positions;
    const TWClass_IDList* ids = report->LayoutIDs();
    for (qsizetype i = 0; ids && i < ids->Count(); ++i) {
        const uint32_t id = ids->GetID(i);
        positions.push_back(id <= 0xFFFF ? GetLayoutByLListID(uint16_t(id), false) : nullptr);
    }
    TLayoutReportRun(printer, data).Print(positions);
}

TLayoutReportResult TWClass_LayoutList::PORTAL_ProduceReport(const QString& request)
{
    return TLayoutReportRun::Produce(
        request, [this](const QString& reportName) { return PORTAL_GetInitialPageSize(reportName); },
        [this](const QString& reportName, TWClass_PortalReportPrinter& printer, const TGO_PortalData& data) {
            PORTAL_PrintReport(reportName, printer, data);
        });
}
