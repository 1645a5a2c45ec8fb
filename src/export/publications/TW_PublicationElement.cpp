#include "export/publications/TW_PublicationElement.h"

#include "commands/TW_MethodHandler.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "export/publications/IBorlexPublicationNode.h"
#include "export/publications/TW_PublicationMethodExportGroundDescriptions.h"
#include "export/publications/TW_PublicationMethodUnzipDataSequences.h"
#include "export/publications/TW_SQLExecute.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQTables.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

using namespace Qt::StringLiterals;

BORLEX_ABSTRACT_CLASS_IMPL(TWClass_PublicationElement, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_PublicationElementSQLExecute, TWClass_PublicationElement)
BORLEX_CLASS_IMPL(TWClass_PublicationElementExportGroundDesc, TWClass_PublicationElement)
BORLEX_CLASS_IMPL(TWClass_PublicationElementUnzipDataSequences, TWClass_PublicationElement)
BORLEX_CLASS_IMPL(TWClass_PublicationElementCloseDatabase, TWClass_PublicationElement)

namespace TWPublicationElementDetail {

constexpr uint16_t TextElementSQLCommand = 2287;
constexpr uint16_t TextElementExportGroundDescriptions = 4294;
constexpr uint16_t TextElementUnpackDataSequences = 2796;
constexpr uint16_t TextElementCloseDatabase = 2326;

// The inside of the dialect's string literal of the text.
QString LiteralInside(const QString& text, const TWDODatabase* sqlTarget)
{
    if (!sqlTarget)
        return text;
    const QString quoted = sqlTarget->WDO_QuoteText(text);
    return quoted.size() >= 2 ? quoted.mid(1, quoted.size() - 2) : quoted;
}

// The node's object query, run on the database; none when the node selects no objects.
std::unique_ptr<TWClass_WQQuery> NodeObjectQuery(TWClass_Database& database, IBorlexPublicationNode& node)
{
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    if (!node.PrepareObjectQuery(*query))
        return nullptr;
    database.QUERY_Execute(*query, nullptr, 0, QString(), 0);
    return query;
}

} // namespace TWPublicationElementDetail

using namespace TWPublicationElementDetail;

// ---- The element

void TWClass_PublicationElement::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropName);
    if (InitProperty<TW_PropertyByte>(PropActive))
        SetActive(true);
}

QString TWClass_PublicationElement::GetUserClassName() const
{
    const QString name = Name();
    return name.isEmpty() ? KindName() : name;
}

bool TWClass_PublicationElement::Execute(TWClass_Database& /*database*/, IBorlexPublicationNode& /*node*/)
{
    return true;
}

QString TWClass_PublicationElement::ParseIDs(IBorlexPublicationNode& node, const QString& text,
                                              const TWDODatabase* sqlTarget)
{
    QString result = text;
    result.replace(u"$PRJID$"_s, LiteralInside(node.PRJ_ID(), sqlTarget), Qt::CaseInsensitive);
    result.replace(u"$LOCID$"_s, QString::number(node.LOC_ID()), Qt::CaseInsensitive);
    result.replace(u"$INVID$"_s, LiteralInside(node.INV_ID(), sqlTarget), Qt::CaseInsensitive);
    return result;
}

QString TWClass_PublicationElement::ParsedName(IBorlexPublicationNode& node) const
{
    return ParseIDs(node, GetUserClassName());
}

// ---- SQL

void TWClass_PublicationElementSQLExecute::InitProperties()
{
    TWClass_PublicationElement::InitProperties();
    InitBorlexClass<TWClass_SQLExecute>(PropSQLExecute);
}

TWClass_SQLExecute* TWClass_PublicationElementSQLExecute::SQLExecute() const
{
    return dynamic_cast<TWClass_SQLExecute*>(GetChildObject(PropSQLExecute));
}

QString TWClass_PublicationElementSQLExecute::KindName() const
{
    return LocalizedString(TextElementSQLCommand);
}

bool TWClass_PublicationElementSQLExecute::Execute(TWClass_Database& database, IBorlexPublicationNode& node)
{
    TPJO_Database* physical = database.WDODatabase();
    const TWClass_SQLExecute* execute = SQLExecute();
    if (!physical || !execute)
        return true;
    const TWClass_SQLCommand* command = execute->SQLCommands()->FindCommand(physical->ProviderType());
    if (!command)
        return true;
    QString sql = command->SQL();
    const TWClass_WQTables* tables = execute->TableNames();
    if (tables->Count() > 0) {
        auto names = TW_Borlex::CreateRoot<TWClass_WQTables>();
        for (const QString& name : tables->TableNames())
            names->AddTable(ParseIDs(node, name));
        sql = names->AddDBOwnerNames(physical->DBOwner(), sql);
    }
    sql = ParseIDs(node, sql, physical);
    try {
        physical->ExecuteSQL(sql);
    } catch (const std::exception&) {
        if (!execute->IgnoreErrors())
            throw;
    }
    return true;
}

// ---- Ground descriptions

void TWClass_PublicationElementExportGroundDesc::InitProperties()
{
    TWClass_PublicationElement::InitProperties();
    InitProperty<TW_PropertyString>(PropDescriptionType);
}

QString TWClass_PublicationElementExportGroundDesc::KindName() const
{
    return LocalizedString(TextElementExportGroundDescriptions);
}

bool TWClass_PublicationElementExportGroundDesc::Execute(TWClass_Database& database, IBorlexPublicationNode& node)
{
    const std::unique_ptr<TWClass_WQQuery> query = NodeObjectQuery(database, node);
    const TPJO_Database* physical = database.WDODatabase();
    if (!query || !physical || !physical->DatabaseOTD())
        return true;
    QString selector = physical->DatabaseOTD()->GetObjectGroundDescriptionStructureDescriptor();
    if (!DescriptionType().isEmpty())
        selector += u':' + DescriptionType();
    TWClass_PublicationMethodExportGroundDescriptions::ExportGroundDescriptions(database, *query, selector);
    return !UserAbortRequested();
}

// ---- Data sequences

QString TWClass_PublicationElementUnzipDataSequences::KindName() const
{
    return LocalizedString(TextElementUnpackDataSequences);
}

bool TWClass_PublicationElementUnzipDataSequences::Execute(TWClass_Database& database, IBorlexPublicationNode& node)
{
    const std::unique_ptr<TWClass_WQQuery> query = NodeObjectQuery(database, node);
    if (!query)
        return true;
    TWClass_PublicationMethodUnzipDataSequences::ExtractDataSequences(database, *query);
    return !UserAbortRequested();
}

// ---- Closing the database

QString TWClass_PublicationElementCloseDatabase::GetUserClassName() const
{
    return LocalizedString(TextElementCloseDatabase);
}

bool TWClass_PublicationElementCloseDatabase::Execute(TWClass_Database& /*database*/, IBorlexPublicationNode& /*node*/)
{
    // The main window works the queue off after the publication window has closed.
    BorlexMethodHandler().StartupMethods().push_back({CloseDatabaseCode, 0});
    return true;
}
