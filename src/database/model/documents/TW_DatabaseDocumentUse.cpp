// Using the documents of a registered database: preparing them for display, writing them to a
// file, showing them, the lists of link owners below a tree level and the descriptions of
// borehole pictures.

#include "database/model/TW_Database.h"

#include "database/model/documents/TDatabaseDocumentState.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "documents/TADC_Types.h"
#include "documents/TW_DocumentHooks.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentLink.h"
#include "documents/TW_DocumentLinks.h"
#include "documents/TW_DocumentsOfObject.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/IBorlexGraphicDocumentFactory.h"
#include "foundation/graphics/TSJPGImage.h"
#include "foundation/graphics/TSMetafile.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/Ext_Programs.h"
#include "foundation/util/TTempFileList.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/util/TW_SystemUtils.h"
#include "foundation/util/W3_TC.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTemporaryDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWDatabaseDocumentUseDetail {

// The class number of the map document.
constexpr uint16_t VEZOMapClassNumber = 684;

// The program's private folder of shown documents (only the user may enter it); it goes with the
// program.
const QString& PrivateDocumentFolder()
{
    static QTemporaryDir folder(QDir(GetTempFolder()).filePath(u"borlex-documents-XXXXXX"_s));
    static const QString path = folder.isValid() ? folder.path() : GetTempFolder();
    return path;
}

// A name that stays a plain file name in its folder: no folder separators, no leading dots, no
// control characters.
QString PlainFileName(const QString& name)
{
    QString plain;
    for (const QChar ch : name) {
        if (ch == u'/' || ch == u'\\' || ch == u':' || ch.unicode() < 0x20)
            plain += u'_';
        else
            plain += ch;
    }
    while (plain.startsWith(u'.'))
        plain.remove(0, 1);
    plain = plain.trimmed();
    return plain.isEmpty() ? u"DATA"_s : plain;
}

void SetInfo(TWClass_DocumentItem& item, const QString& text, uint16_t messageID)
{
    auto info = std::make_unique<TADCInfo>();
    info->ADC_Info = text;
    info->ADC_MsgID = messageID;
    item.ADC_PRDATA = std::move(info);
}

// The note of a document that cannot be previewed, and the desktop's icon of its type.
void SetNoPreviewInfo(TWClass_DocumentItem& item, uint16_t commandText)
{
    if (item.IsNULL()) {
        SetInfo(item, LocalizedString(2920), 2920);
    } else if (item.IsADCL()) {
        SetInfo(item, LocalizedString(2198), 2198);
    } else {
        SetInfo(
            item,
            LocalizedStringFmt(2861, {GetFileTypeDescription(item.ADC_TYPE()), LocalizedString(commandText)}),
            2861);
    }
    const QMimeDatabase mimes;
    const QMimeType mime =
        mimes.mimeTypeForFile(u"document."_s + item.ADC_TYPE().toLower(), QMimeDatabase::MatchExtension);
    if (!mime.isDefault())
        item.ADC_ICON = mime.iconName();
}

} // namespace TWDatabaseDocumentUseDetail

using namespace TWDatabaseDocumentUseDetail;

// ---- Preparing ---------------------------------------------------------------------------------

void TWClass_Database::DOCUMENTS_ADCPrepare(TWClass_DocumentItem& item, TADC_PrepareOptions options)
{
    if (item.HasPreparedData())
        return;
    const QString type = item.ADC_TYPE();
    try {
        if (!IsPreviewableFileType(type)) {
            if (!item.ADC_CreateFromURL)
                SetNoPreviewInfo(item, 2890);
            return;
        }
        if (!options.testFlag(TADC_PrepareOption::AdcPo_WithoutUnLoad))
            item.UnLoadData();
        const TProgressActionScope progress(2860, 2, false);
        if (!item.ADC_DATA) {
            if (item.ADC_FILE().isEmpty()) {
                DOCUMENTS_ReadDocumentData(item, true);
            } else {
                const QString fileName = DOCUMENTS_GetDocumentFileName(item.ADC_FILE());
                if (!QFileInfo::exists(fileName))
                    throw EBorlexError::CreateResFmt(3692, {fileName});
                auto content = std::make_unique<TBorlexStream>();
                content->LoadFromFile(fileName);
                item.ADC_DATA = std::move(content);
            }
        }
        ProgressAction_SetActionTxtInc(LocalizedString(2740));
        TBorlexImageFormat format = gifmt_unknown;
        if (item.IsRTF())
            return;
        if (item.IsVEZOMap()) {
            // Map documents are built only for a graphic display outside the map print
            // preparation: the map class of the registry, read from the content, prepares its
            // drawing with the item and this database (its layers' documents).
            if (options.testFlag(TADC_PrepareOption::AdcPo_GraphicDisplay) && !MapPrintPreparationRunning()) {
                std::unique_ptr<TW_Borlex> map = TW_ClassRegistry::Current().CreateClassByNumber(TWDatabaseDocumentUseDetail::VEZOMapClassNumber);
                item.ADC_DATA->SetPosition(0);
                map->LoadFromBytes(item.ADC_DATA->Data());
                map->PrepareDrawBorlexClass(&item, this);
                item.ADC_PRDATA = std::move(map);
            }
        } else if (item.IsFileType(u"WLL")) {
            SetNoPreviewInfo(item, 2315);
        } else if (IsMetafileType(type)) {
            auto metafile = std::make_unique<TSMetafile>();
            item.ADC_DATA->SetPosition(0);
            metafile->LoadFromStream(*item.ADC_DATA);
            item.ADC_PRDATA = std::move(metafile);
        } else if (GetRasterImageType(type, format)) {
            auto picture = std::make_unique<TSJPGImage>();
            item.ADC_DATA->SetPosition(0);
            picture->LoadFromStream(*item.ADC_DATA, format);
            item.ADC_PRDATA = std::move(picture);
        } else if (IsGraphicDocumentFileType(type)) {
            std::unique_ptr<TW_Borlex> graphic =
                IBorlexGraphicDocumentFactory::Current().CreateGraphicDocument(
                    item.ADC_DATA->Data(),
                    !options.testFlag(TADC_PrepareOption::AdcPo_WithOutGraphicFirstCalc));
            if (graphic)
                item.ADC_PRDATA = std::move(graphic);
            else
                SetNoPreviewInfo(item, 2890);
        } else {
            SetNoPreviewInfo(item, 2890);
        }
    } catch (const std::exception& e) {
        QStringList lines;
        GetErrorMessages(e, lines);
        lines.append(LocalizedStringFmt(2859, {item.ADC_NAME(), item.ADC_ID()}));
        QStringList reversed(lines.crbegin(), lines.crend());
        SetInfo(item, reversed.join(u"\r\n"_s), 0);
        if (options.testFlag(TADC_PrepareOption::AdcPo_RaiseException))
            throw EBorlexError::CreateList(lines);
    }
}

void TWClass_Database::DOCUMENTS_PrepareDocumentItemsData(TWClass_DocumentItems& items,
                                                          TADC_PrepareOptions options)
{
    const TProgressActionScope progress(2860, static_cast<int32_t>(items.Count()) + 1, true);
    for (qsizetype i = 0; i < items.Count(); ++i) {
        TWClass_DocumentItem* item = items.Item(i);
        if (!item)
            continue;
        ProgressAction_SetActionTxtInc(item->ADC_NAME());
        DOCUMENTS_ADCPrepare(*item, options);
    }
}

QString TWClass_Database::DOCUMENTS_ADCPrepareOLE(TWClass_DocumentItem& item, bool rememberTempFile)
{
    try {
        if (item.IsUAN())
            return item.IsURL() ? item.ADC_FILE() : DOCUMENTS_GetDocumentFileName(item.ADC_FILE());
        if (!item.ADC_FILE().isEmpty()) {
            const QString fileName = DOCUMENTS_GetDocumentFileName(item.ADC_FILE());
            if (!QFileInfo::exists(fileName))
                throw EBorlexError::CreateResFmt(1632, {fileName});
            return fileName;
        }
        if (!item.ADC_DATA) {
            const TProgressActionScope progress(2860, 2, false);
            DOCUMENTS_ReadDocumentData(item, true);
        }
        const QString name = PlainFileName(item.ADC_NAME()) + u" ("_s + LocalizedString(2355) + u' ' +
                             LocalizedString(2891) + u")."_s + PlainFileName(item.ADC_TYPE());
        const QString fileName = QDir(PrivateDocumentFolder()).filePath(name);
        QFile::remove(fileName);
        try {
            item.ADC_DATA->SaveToFile(fileName);
        } catch (...) {
            QFile::remove(fileName);
            throw;
        }
        if (rememberTempFile)
            TempFilesToDelete().Add(fileName);
        return fileName;
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 1, 2885);
    }
}

void TWClass_Database::DOCUMENTS_DisplayDocument(TWClass_DocumentItem& item)
{
    const bool fromDatabase = item.StoredInDB();
    const QString fileName = DOCUMENTS_ADCPrepareOLE(item, false);
    // Texts and pages are shown by the program itself, and its modal viewer is done with the file.
    if (!item.IsURL() && ShowDocumentInViewer(item.ADC_TYPE().toUpper(), fileName, item.ADC_NAME())) {
        if (fromDatabase)
            QFile::remove(fileName);
        return;
    }
    const bool handedOver = ShowDocumentItem(fileName, item.IsURL());
    AppProcessMessages();
    if (!fromDatabase)
        return;
    // The desktop's program may still read the file: it goes when the program ends.
    if (handedOver)
        TempFilesToDelete().Add(fileName);
    else
        QFile::remove(fileName);
}

void TWClass_Database::DOCUMENTS_ShowDocument(const QString& linkObjectID, const QString& documentName,
                                              QString& text, bool buildPortalParams)
{
    text.clear();
    std::unique_ptr<TWClass_DocumentItem> found;
    qint64 id = 0;
    if (Ext_TryStrToInt64(documentName.trimmed(), id) && id >= INT32_MIN && id <= INT32_MAX) {
        try {
            found = DOCUMENTS_ReadDocumentItem(static_cast<int32_t>(id));
        } catch (const std::exception&) {
        }
    }
    // The levels searched by name: the owner, its project, the database.
    std::vector<std::pair<QString, QString>> levels;
    const std::pair<QString, QString> databaseLevel{QString::fromUtf16(ADCDatabasePrjID),
                                                    QString::fromUtf16(ADCDatabaseOwnerID)};
    if (!linkObjectID.isEmpty()) {
        levels.emplace_back(linkObjectID.left(6), linkObjectID);
        levels.emplace_back(linkObjectID.left(6), QString::fromUtf16(ADCProjectOwnerID));
    }
    levels.push_back(databaseLevel);
    const auto findAt = [&](size_t from, const QString& name,
                            size_t& level) -> std::unique_ptr<TWClass_DocumentItem> {
        for (size_t i = from; i < levels.size(); ++i) {
            auto documents = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
            documents->PRJID = levels[i].first;
            documents->INVID = levels[i].second;
            DOCUMENTS_ReadObjectDocumentItems(*documents);
            if (const TWClass_DocumentItem* item = documents->FindFirstDokumentByName(name)) {
                level = i;
                std::unique_ptr<TW_Borlex> copy = item->CreateCopy();
                return std::unique_ptr<TWClass_DocumentItem>(
                    static_cast<TWClass_DocumentItem*>(copy.release()));
            }
        }
        return nullptr;
    };
    size_t level = 0;
    bool byName = false;
    if (!found) {
        found = findAt(0, documentName, level);
        byName = true;
    } else {
        // A document read by id: its level follows its owner.
        level = levels.size() - 1;
    }
    if (!found)
        throw EBorlexError::CreateResFmt(1370, {documentName});
    if (found->IsADCL()) {
        const QString parentName = found->GetParentDocumentName();
        const QString linkFile = found->ADC_FILE();
        if (!byName) {
            // A link read by id: the levels above follow its owner.
            TPJO_Database& database = *WDODatabase();
            QStringList owner;
            database.ReadFieldValues(database.WDO_GetPrefixTabName(u"ADC_ADCLINK"_s), u"PRJ_ID"_s,
                                     u"ADC_ID = "_s + QString::number(found->ADC_ID()), false, &owner, false,
                                     true);
            QStringList ownerID;
            database.ReadFieldValues(database.WDO_GetPrefixTabName(u"ADC_ADCLINK"_s), u"INVID"_s,
                                     u"ADC_ID = "_s + QString::number(found->ADC_ID()), false, &ownerID,
                                     false, true);
            levels.clear();
            if (!owner.isEmpty() && !ownerID.isEmpty() && ownerID.first() != databaseLevel.second) {
                if (ownerID.first() != QString::fromUtf16(ADCProjectOwnerID))
                    levels.emplace_back(owner.first(), ownerID.first());
                levels.emplace_back(owner.first(), QString::fromUtf16(ADCProjectOwnerID));
            }
            levels.push_back(databaseLevel);
            // The link itself stands on the first of these levels.
            level = 0;
        }
        size_t parentLevel = 0;
        std::unique_ptr<TWClass_DocumentItem> parent =
            level + 1 < levels.size() ? findAt(level + 1, parentName, parentLevel) : nullptr;
        if (!parent)
            throw EBorlexError::CreateResFmt(1370, {parentName});
        parent->SetADC_NAME(linkFile);
        found = std::move(parent);
    } else if (byName && found->IsPDF()) {
        found->SetADC_NAME(documentName);
    }
    if (!buildPortalParams) {
        DOCUMENTS_DisplayDocument(*found);
        return;
    }
    const bool fromDatabase = found->StoredInDB();
    const QString fileName = DOCUMENTS_ADCPrepareOLE(*found, false);
    text = QStringList{u"[DOCUMENT]"_s, u"FileName="_s + fileName,
                       u"DeleteTempFile="_s + (fromDatabase ? u"1"_s : u"0"_s),
                       u"DocumentType="_s + found->ADC_TYPE(), u"Name="_s + found->ADC_NAME()}
               .join(u"\r\n"_s);
}

void TWClass_Database::DOCUMENTS_SaveAs(TWClass_DocumentItem& item, const QString& fileName)
{
    if (item.IsURL() || item.IsNULL())
        return;
    const TProgressActionScope progress(2923, 3, false);
    ProgressAction_SetActionTxtInc(item.ADC_NAME());
    if (item.ADC_FILE().isEmpty()) {
        if (!item.ADC_DATA)
            DOCUMENTS_ReadDocumentData(item, true);
        item.ADC_DATA->SaveToFile(fileName);
        SetFileDate(fileName, item.ADC_DATETIME());
        return;
    }
    const QString source = DOCUMENTS_GetDocumentFileName(item.ADC_FILE());
    if (!QFileInfo::exists(source))
        throw EBorlexError::CreateResFmt(1632, {source});
    CopyFileOrFail(source, fileName);
}

// ---- Lists of link owners --------------------------------------------------------------------------

void TWClass_Database::DOCUMENTS_ReadLinkedChildKeys(TADC_TreeEntryType parentType, const QString& projectID,
                                                     QStringList& keys, int32_t locationNumber)
{
    TPJO_Database& database = *WDODatabase();
    QString field;
    QString condition;
    switch (parentType) {
    case AdcTet_Database:
        field = u"PRJ_ID"_s;
        condition = u"PRJ_ID <> "_s + database.QuotedValue(QString::fromUtf16(ADCDatabasePrjID));
        break;
    case AdcTet_Project:
        field = u"INVID"_s;
        condition = u"(PRJ_ID = "_s + database.QuotedValue(projectID) + u")"_s + u" AND "_s + u"("_s +
                    u"INVID"_s + u" <> "_s + database.QuotedValue(QString::fromUtf16(ADCProjectOwnerID)) +
                    u")"_s;
        break;
    case AdcTet_Location:
        field = u"INVID"_s;
        condition = u"(INVID LIKE "_s + database.GetSQLINVIDJoker(projectID, locationNumber) + u")"_s +
                    u" AND "_s + u"("_s + u" NOT "_s + u"("_s + u"INVID"_s + u" LIKE "_s +
                    database.QuotedValue(projectID + Ext_IntToStrZero(locationNumber, 4) +
                                         database.WDO_SingleJoker(3) + u"000"_s) +
                    u"))"_s;
        break;
    default:
        return;
    }
    database.ReadFieldValues(database.WDO_GetPrefixTabName(u"ADC_ADCLINK"_s), field, condition, true, &keys,
                             false, true);
}

void TWClass_Database::DOCUMENTS_GetChildDocumentsList(TADC_TreeEntryType parentType,
                                                       const QString& projectID, TWClass_DocumentLinks& links,
                                                       bool parentReadOnly, int32_t locationNumber)
{
    links.FreeAll();
    TPJO_Database& database = *WDODatabase();
    QStringList keys;
    DOCUMENTS_ReadLinkedChildKeys(parentType, projectID, keys, locationNumber);
    switch (parentType) {
    case AdcTet_Database: {
        ReadProjectList();
        const bool allowed = DOCUMENTS_AllowOnNode(adcn_Project);
        for (const QString& key : keys) {
            TWClass_DocumentLink* link = links.AddLink();
            const QString id = key.left(6);
            link->SetADC_PRJID(id);
            link->SetADC_INVID(QString::fromUtf16(ADCProjectOwnerID));
            bool readOnly = allowed ? parentReadOnly : true;
            const TWClass_ProjectParams* project = ProjectList()->FindProjectParams(id);
            link->SetADC_NAME(project ? project->PrjName() : id);
            if (project && project->IsReadOnly())
                readOnly = true;
            link->SetADC_READONLY(readOnly);
        }
        return;
    }
    case AdcTet_Project: {
        // A measuring point lists its location, also when only the point has documents.
        QStringList kept;
        for (const QString& key : keys) {
            if (key.size() < 16)
                continue;
            const QString location = key.mid(6, 4);
            if (key.mid(13, 3).toInt() == 0) {
                kept.append(key);
                continue;
            }
            const bool listed = std::any_of(keys.cbegin(), keys.cend(), [&](const QString& other) {
                return other.size() >= 16 && other.left(6) == key.left(6) && other.mid(6, 4) == location &&
                       other.mid(13, 3).toInt() == 0;
            });
            if (!listed)
                kept.append(key.left(6) + location + u"???"_s + u"000"_s);
        }
        kept.sort();
        kept.removeDuplicates();
        const bool allowed = DOCUMENTS_AllowOnNode(adcn_Location);
        for (const QString& key : kept) {
            TWClass_DocumentLink* link = links.AddLink();
            link->SetADC_PRJID(projectID);
            link->SetADC_INVID(key);
            bool readOnly = allowed ? parentReadOnly : true;
            auto table = TW_Borlex::CreateRoot<TWClass_Table>();
            database.ReadUnstructuredTableData(
                database.WDO_GetPrefixTabName(u"LOC_LOCREG"_s), u"INVID,LONGNAME,OPT_PARAM"_s,
                u"(PRJ_ID = "_s + database.QuotedValue(projectID) + u")"_s + u" AND "_s + u"("_s +
                    u"LOCID"_s + u" = "_s + QString::number(key.mid(6, 4).toInt()) + u")"_s,
                QString(), false, *table, TReadTableContentOption::rtcoo_ExpandStructure);
            if (table->RecordCount() > 0) {
                const TWClass_Record& row = *table->GetRecord(0);
                link->SetADC_INVID(row.GetValue(0));
                link->SetADC_NAME(row.GetValue(1));
                readOnly = readOnly || (row.GetValueInt(2) & 1) != 0;
            } else {
                link->SetADC_NAME(key.mid(6, 4));
            }
            link->SetADC_READONLY(readOnly);
        }
        return;
    }
    case AdcTet_Location: {
        const bool allowed = DOCUMENTS_AllowOnNode(adcn_Measurementpoint);
        for (const QString& key : keys) {
            TWClass_DocumentLink* link = links.AddLink();
            link->SetADC_PRJID(projectID);
            link->SetADC_INVID(key);
            link->SetADC_READONLY(allowed ? parentReadOnly : true);
            link->SetADC_NAME(key);
            const LTPRegType regType = database.DatabaseOTD()->GetRegisterType(key.mid(10, 3));
            const QString table = regType == rt_FILREG   ? u"LOC_FILREG"_s
                                  : regType == rt_PRBREG ? u"LOC_PRBREG"_s
                                                         : u"LOC_LOCREG"_s;
            const QString nameField = regType == rt_LOCREG ? u"LONGNAME"_s : u"INVNAME"_s;
            QStringList names;
            try {
                database.ReadFieldValues(database.WDO_GetPrefixTabName(table), nameField,
                                         u"INVID = "_s + database.QuotedValue(key), false, &names, false,
                                         true);
            } catch (const std::exception&) {
            }
            for (const QString& name : names) {
                if (!name.isEmpty()) {
                    link->SetADC_NAME(name);
                    break;
                }
            }
        }
        return;
    }
    default:
        return;
    }
}

void TWClass_Database::DOCUMENTS_GetAllDocumentsList(TADC_TreeEntryType parentType, const QString& projectID,
                                                     TWClass_DocumentLinks& links, bool parentReadOnly,
                                                     int32_t locationNumber)
{
    links.FreeAll();
    TPJO_Database& database = *WDODatabase();
    switch (parentType) {
    case AdcTet_Location: {
        const bool allowed = DOCUMENTS_AllowOnNode(adcn_Measurementpoint);
        for (const QString& table : {u"LOC_PRBREG"_s, u"LOC_FILREG"_s}) {
            auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
            database.ReadUnstructuredTableData(
                database.WDO_GetPrefixTabName(table), u"INVID,INVNAME"_s,
                u"(INVID LIKE "_s + database.GetSQLINVIDJoker(projectID, locationNumber) + u")"_s, QString(),
                false, *rows, TReadTableContentOption::rtcoo_ExpandStructure);
            for (int32_t i = 0; i < rows->RecordCount(); ++i) {
                const TWClass_Record& row = *rows->GetRecord(i);
                TWClass_DocumentLink* link = links.AddLink();
                link->SetADC_PRJID(projectID);
                link->SetADC_INVID(row.GetValue(0));
                link->SetADC_NAME(row.GetValue(1).isEmpty() ? row.GetValue(0) : row.GetValue(1));
                link->SetADC_READONLY(allowed ? parentReadOnly : true);
            }
        }
        return;
    }
    case AdcTet_Project: {
        const bool allowed = DOCUMENTS_AllowOnNode(adcn_Location);
        auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
        database.ReadUnstructuredTableData(
            database.WDO_GetPrefixTabName(u"LOC_LOCREG"_s), u"INVID,LONGNAME,OPT_PARAM"_s,
            u"(PRJ_ID = "_s + database.QuotedValue(projectID) + u")"_s, QString(), false, *rows,
            TReadTableContentOption::rtcoo_ExpandStructure);
        for (int32_t i = 0; i < rows->RecordCount(); ++i) {
            const TWClass_Record& row = *rows->GetRecord(i);
            TWClass_DocumentLink* link = links.AddLink();
            link->SetADC_PRJID(projectID);
            link->SetADC_INVID(row.GetValue(0));
            link->SetADC_NAME(row.GetValue(1).isEmpty() ? row.GetValue(0) : row.GetValue(1));
            link->SetADC_READONLY((allowed ? parentReadOnly : true) || (row.GetValueInt(2) & 1) != 0);
        }
        return;
    }
    case AdcTet_Database: {
        ReadProjectList();
        const bool allowed = DOCUMENTS_AllowOnNode(adcn_Project);
        const TWClass_ProjectList& projects = *ProjectList();
        for (qsizetype i = 0; i < projects.Count(); ++i) {
            const TWClass_ProjectParams* project = projects.Item(i);
            if (!project)
                continue;
            TWClass_DocumentLink* link = links.AddLink();
            link->SetADC_PRJID(project->PrjID());
            link->SetADC_INVID(QString::fromUtf16(ADCProjectOwnerID));
            link->SetADC_NAME(project->PrjName());
            link->SetADC_READONLY(!allowed || parentReadOnly || project->IsReadOnly());
        }
        return;
    }
    default:
        return;
    }
}

// ---- Descriptions --------------------------------------------------------------------------------

void TWClass_Database::DOCUMENTS_LoadBoreholeImageDescriptions(TWClass_DocumentItems& items,
                                                               const QString& /*unitSystemName*/)
{
    TPJO_Database& database = *WDODatabase();
    for (qsizetype i = 0; i < items.Count();) {
        TWClass_DocumentItem* item = items.Item(i);
        const TWClass_TableStructure* structure =
            item ? DocumentDescriptionStructure(*database.DatabaseOTD(), item->ADC_DESC()) : nullptr;
        const TWClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
        const auto indexOf = [&](const QString& first, const QString& second) {
            qsizetype index = fields ? fields->FindFieldIndex(first) : -1;
            return index >= 0 || !fields ? index : fields->FindFieldIndex(second);
        };
        const qsizetype top = indexOf(u"DEPTHTOP"_s, u"DEPTHFROM"_s);
        const qsizetype bottom = indexOf(u"DEPTHBOT"_s, u"DEPTHTO"_s);
        if (!item || top < 0 || bottom < 0) {
            items.FreeCollectionItem(items.CollectionItemClass(i));
            continue;
        }
        DOCUMENTS_LoadDocumentDescription(*item);
        const TWClass_Record& record = *item->ADC_DESCRecord;
        auto info = std::make_unique<TADCPicLogInfo>();
        info->DepthTop = record.GetValueReal(top);
        info->DepthBottom = record.GetValueReal(bottom);
        const auto integer = [&](const QString& name) {
            const qsizetype index = fields->FindFieldIndex(name);
            return index >= 0 ? record.GetValueInt(index) : 0;
        };
        info->PixHeaderTop = integer(u"PIXHEADTOP"_s);
        info->PixHeaderBottom = integer(u"PIXHEADBOT"_s);
        info->PixTop = integer(u"PIXTOP"_s);
        info->PixBottom = integer(u"PIXBOTTOM"_s);
        info->Angle = integer(u"ANGLE"_s);
        info->PixLeft = integer(u"PIXLEFT"_s);
        info->PixRight = integer(u"PIXRIGHT"_s);
        if (info->DepthTop == info->DepthBottom) {
            items.FreeCollectionItem(item);
            continue;
        }
        item->ADC_PicLogInfo = std::move(info);
        ++i;
    }
}

QString TWClass_Database::DOCUMENTS_GetVEZODocInfo(TWClass_DocumentItem& item)
{
    const TWClass_TableStructure* structure =
        DocumentDescriptionStructure(*WDODatabase()->DatabaseOTD(), item.ADC_DESC());
    if (!structure)
        return QString();
    DOCUMENTS_LoadDocumentDescription(item);
    const qsizetype field = structure->FieldDefs()->FindFieldIndex(u"EGISDISOPT"_s);
    return field >= 0 && item.ADC_DESCRecord ? item.ADC_DESCRecord->GetValue(field) : QString();
}

void TWClass_Database::DOCUMENTS_SetVEZODocInfo(TWClass_DocumentItem& item, const QString& displayOption)
{
    const TWClass_TableStructure* structure =
        DocumentDescriptionStructure(*WDODatabase()->DatabaseOTD(), item.ADC_DESC());
    if (!structure)
        return;
    DOCUMENTS_LoadDocumentDescription(item);
    const qsizetype field = structure->FieldDefs()->FindFieldIndex(u"EGISDISOPT"_s);
    if (field < 0)
        return;
    item.ADC_DESCRecord->SetValue(field, displayOption);
    DOCUMENTS_HandleDescription(tecmd_update, item);
}
