#include "export/formats/TW_PublicationMethodExportSEP.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "export/publications/IBorlexPublicationNode.h"
#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/util/TSafeFileWriter.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TSVO_SEPFltrs.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_PublicationMethodExportSEP, TWClass_PublicationMethod)

namespace TWPublicationMethodExportSEPDetail {

// The SEP 3 objects have a format of their own.
const QString SEP3Type = u"ABDBSEP3"_s;

// The lines with CR LF in the legacy code page, written whole or not at all.
void SaveSEPLines(const QString& fileName, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + u"\r\n"_s;
    TSafeFileWriter::WriteFile(fileName, Ext_TextToAnsi(text, 0));
}

QString PositionName(int32_t position)
{
    return QString::number(position).rightJustified(5, u'0') + u".HY"_s;
}

} // namespace TWPublicationMethodExportSEPDetail

using namespace TWPublicationMethodExportSEPDetail;

void TWClass_PublicationMethodExportSEP::InitProperties()
{
    TWClass_PublicationMethod::InitProperties();
    InitProperty<TW_PropertyByte>(PropExportType);
}

void TWClass_PublicationMethodExportSEP::Execute()
{
    FWrittenFiles.clear();
    TWClass_WQQuery* query = WOMClass ? WOMClass->ExecutedQuery() : nullptr;
    TPJO_Database* physical = Database ? Database->WDODatabase() : nullptr;
    const TWClass_WQResult* result = query ? query->QueryResult() : nullptr;
    const TSVO_SEPFltrs* filters = Filters ? Filters : ProgramSEPFilters();
    if (!result || !physical)
        return;
    const TWClass_WQResultObjects* objects = result->Objects();
    const int32_t count = int32_t(objects->Count());
    const bool catalog = ExportType() == texpst_Catalog;
    ProgressBegin(count);
    const auto ended = qScopeGuard([this] { ProgressEnd(); });

    TObjectDatabaseAccess access(*physical, Database);
    QStringList catalogLines;
    QStringList indexLines;
    for (int32_t i = 0; i < count && !Cancel; ++i) {
        const TWClass_WQResultObject* item = objects->Item(i);
        const int32_t position = i + 1;
        Progress(position, count, item ? item->VisName() : QString());
        if (!item || !filters)
            continue;
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*object, item->PRJID(), item->LocationID(), {}, MakeTableTypeSet({10, 11}));
        if (object->ObjectDescriptor().compare(SEP3Type, Qt::CaseInsensitive) == 0 ||
            !filters->GetFltr(object->ObjectDescriptor()))
            continue;
        QStringList lines;
        if (object->EXPORT_WriteSEPToStrings(*filters, lines) != 0)
            continue;
        if (catalog) {
            catalogLines.append(lines);
            indexLines.append(PositionName(position));
            continue;
        }
        const QString fileName = QDir(OutputDestination).filePath(PositionName(position));
        SaveSEPLines(fileName, lines);
        FWrittenFiles.append(fileName);
    }
    // A cancelled catalogue keeps the objects done so far.
    if (catalog) {
        const QFileInfo target(OutputDestination);
        const QString indexName = target.dir().filePath(target.completeBaseName() + u".NHY"_s);
        SaveSEPLines(OutputDestination, catalogLines);
        SaveSEPLines(indexName, indexLines);
        FWrittenFiles.append({OutputDestination, indexName});
    }
}
