/*
 * Builds the XML text of one object from a template, working on a copy of it. The steps depend on
 * each other: the pattern is prepared, copied, given database and object data, transformed and
 * then written out and read back. An empty string is returned when database, copy or object is not
 * available; a failed temporary file throws.
 */
#include "export/ui/xml/TXMLTemplatePreview.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "export/xml/TW_XMLTemplate.h"
#include "foundation/errors/EBorlexError.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQResultObject.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <memory>

using namespace Qt::StringLiterals;

namespace TXMLTemplatePreviewDetail {

constexpr uint16_t TextNoTemporaryFile = 5642;

} // namespace TXMLTemplatePreviewDetail

QString TXMLTemplatePreview::Build(TWClass_XML_Document& pattern, TWClass_Database& database,
                                   const TWClass_WQResultObject& object)
{
    using namespace TXMLTemplatePreviewDetail;
    TPJO_Database* physical = database.WDODatabase();
    if (!physical)
        return QString();
    // Runs on the caller's pattern, not on the copy, so the copy is made from the prepared state.
    pattern.PrepareDocument(true, physical);
    std::unique_ptr<TW_Borlex> created = pattern.CreateCopy();
    auto* copy = dynamic_cast<TWClass_XML_Document*>(created.get());
    if (!copy)
        return QString();
    copy->SetDatabase(physical);
    auto loaded = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    TObjectDatabaseAccess access(*physical, &database);
    access.OBJECT_LoadData(*loaded, object.PRJID(), object.LocationID(), copy->TabsetToLoad(), {});
    // Ownership is handed over to the copy; loaded must not be used after this.
    copy->SetLocObj(std::move(loaded));
    if (!copy->LocObj())
        return QString();
    copy->RunTransformation();
    // The preview goes through a file as the export's files do, so that it shows their bytes.
    QTemporaryFile file(QDir::tempPath() + u"/borlex_xmlpreview_XXXXXX.xml"_s);
    if (!file.open())
        throw EBorlexError::CreateRes(TextNoTemporaryFile);
    const QByteArray bytes = copy->ToXMLBytes();
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw EBorlexError::CreateRes(TextNoTemporaryFile);
    // Writing left the position at the end, so without this readAll would return nothing.
    file.seek(0);
    const QString text = QString::fromUtf8(file.readAll());
    return text;
}
