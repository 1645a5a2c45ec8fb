/*
 * Translates codes of a source vocabulary into codes of a target one, using lists that hold their
 * own entries or are filled from a table of an external database. An empty list finds the document
 * it sits in and hands itself to that document's database settings, which clear it, check file and
 * field names, run one query for the list name and add the rows. A lookup only scans the entries
 * already present, so a list that depends on the database must be initialised before the first
 * lookup. The raiseErrors flag decides whether a bad setup is reported or simply leaves the list
 * empty.
 */
#include "export/xml/TW_XMLKeyList.h"

#include "export/xml/TW_XMLTemplate.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/sql/TWDOBASDatabase.h"

#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_XML_TransformNode, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XML_TransformNodes, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XML_KeyListConfig, TW_Borlex)

namespace TWXMLKeyListDetail {

// Ids of localized texts. The TextField ones and TextCodeList also serve as the argument of
// TextNotSelected, naming the setting that is empty.
constexpr uint16_t TextUntitled = 1042;
constexpr uint16_t TextCodeList = 3998;
constexpr uint16_t TextCodeListDatabase = 8284;
constexpr uint16_t TextFileMissing = 3692;
constexpr uint16_t TextNotSelected = 8288;
constexpr uint16_t TextFieldSource = 8285;
constexpr uint16_t TextFieldTarget = 8286;
constexpr uint16_t TextFieldList = 8287;
constexpr uint16_t TextBadConnection = 8289;
constexpr uint16_t TextNoPlainName = 11591;

bool IsAccessFile(const QString& fileName)
{
    // Only the last extension counts, in any case: "Codes.MDB" is an Access file, "codes.mdb.bak"
    // goes to SQLite.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == u"mdb"_s || suffix == u"accdb"_s;
}

std::unique_ptr<TWDOBASDatabase> OpenKeyListDatabase(const QString& fileName)
{
    auto database = std::make_unique<TWDOBASDatabase>(FDC_DataBase, u"KeyListDB"_s);
    if (IsAccessFile(fileName))
        database->WDO_OpenMSAccessDataBase(fileName);
    else
        database->WDO_OpenConnection(u"DriverID=SQLite;Database="_s + fileName, QString(), true);
    return database;
}

// A name that goes into the statement: a plain identifier only, quoted there.
void CheckPlainName(const QString& name)
{
    // Compiled once and reused. "Code_1" passes; "1Code", "Code-1" and an empty name raise the
    // error, because the first character must be a letter or underscore.
    static const QRegularExpression plain(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
    if (!plain.match(name).hasMatch())
        throw EBorlexError::CreateResFmt(TextNoPlainName, {name});
}

} // namespace TWXMLKeyListDetail

void TWClass_XML_TransformNode::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropSourceKey);
    InitProperty<TW_PropertyString>(PropDestKey);
}

QString TWClass_XML_TransformNode::GetUserClassName() const
{
    // With just one key set the arrow still shows, so an entry without a target reads "A --> ".
    if (SourceKey().isEmpty() && DestKey().isEmpty())
        return LocalizedString(TWXMLKeyListDetail::TextUntitled);
    return SourceKey() + u" --> "_s + DestKey();
}

void TWClass_XML_TransformNodes::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_XML_TransformNode::StaticClass());
}

QString TWClass_XML_TransformNodes::GetUserClassName() const
{
    return LocalizedString(TWXMLKeyListDetail::TextCodeList);
}

TWClass_XML_TransformNode* TWClass_XML_TransformNodes::Node(qsizetype index) const
{
    // The cast gives null for an item of another class, which is why TryTransform tests the
    // pointer before using it.
    return dynamic_cast<TWClass_XML_TransformNode*>(CollectionItemClass(index));
}

void TWClass_XML_TransformNodes::AddTransformNode(const QString& sourceKey, const QString& destKey)
{
    auto* node = AddClassToCollection<TWClass_XML_TransformNode>();
    node->SetSourceKey(sourceKey);
    node->SetDestKey(destKey);
}

QString TWClass_XML_TransformNodes::TryTransform(const QString& key) const
{
    // The comparison is case-sensitive. An entry whose target code is empty gives the same empty
    // result as an unknown key, so callers cannot tell the two apart.
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_XML_TransformNode* node = Node(i); node && node->SourceKey() == key)
            return node->DestKey();
    return QString();
}

void TWClass_XML_TransformNodes::InitNodesFromDB(const QString& listDescriptor, bool raiseErrors)
{
    // Existing entries win: neither entered codes nor an earlier reading are replaced, and
    // repeated calls cost no second query.
    if (Count() > 0)
        return;
    // The search starts at the parent and ends at the nearest document, even if that one has no
    // settings. A list outside any document stays empty without an error, whatever raiseErrors
    // says.
    for (const TW_Borlex* up = ParentBorlex(); up; up = up->ParentBorlex()) {
        if (const auto* document = dynamic_cast<const TWClass_XML_Document*>(up)) {
            if (const TWClass_XML_KeyListConfig* config = document->KeyListConfig())
                config->PrepareRuntimeNodes(*this, listDescriptor, raiseErrors);
            return;
        }
    }
}

void TWClass_XML_KeyListConfig::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDBFileName);
    InitProperty<TW_PropertyString>(PropKeyTableName);
    InitProperty<TW_PropertyString>(PropFldSourceKey);
    InitProperty<TW_PropertyString>(PropFldDestKey);
    InitProperty<TW_PropertyString>(PropFldListDescriptor);
}

QString TWClass_XML_KeyListConfig::GetUserClassName() const
{
    return LocalizedString(TWXMLKeyListDetail::TextCodeListDatabase);
}

void TWClass_XML_KeyListConfig::GetTableNames(QStringList& list, bool reload)
{
    // The cache is cleared before the file is tried, so a missing file or a failing read cannot
    // leave the names of a former database behind.
    if (reload) {
        FTableNames.clear();
        const QString fileName = DBFileName();
        if (!fileName.isEmpty() && QFileInfo::exists(fileName)) {
            std::unique_ptr<TWDOBASDatabase> database = TWXMLKeyListDetail::OpenKeyListDatabase(fileName);
            database->WDO_GetTableNamesList(FTableNames);
            database->WDO_CloseDataBase();
        }
    }
    list = FTableNames;
}

void TWClass_XML_KeyListConfig::PrepareRuntimeNodes(TWClass_XML_TransformNodes& codeList,
                                                    const QString& listDescriptor, bool raiseErrors) const
{
    using namespace TWXMLKeyListDetail;
    // Clearing comes before every check, so each early return or error below leaves an empty list
    // and not the codes of another descriptor.
    codeList.Clear();
    const QString fileName = DBFileName();
    // An unset file name means that no database is in use; it is no error even with raiseErrors.
    if (fileName.isEmpty())
        return;
    if (!QFileInfo::exists(fileName)) {
        if (raiseErrors)
            throw EBorlexError::CreateResFmt(TextFileMissing, {fileName});
        return;
    }
    // Each value is paired with the text that names it in the message; the first empty one ends
    // the call. The table name is not among them: if empty, it is refused by CheckPlainName
    // further down.
    const std::pair<QString, uint16_t> needed[] = {{Fld_SourceKey(), TextFieldSource},
                                                   {Fld_DestKey(), TextFieldTarget},
                                                   {Fld_ListDescriptor(), TextFieldList},
                                                   {listDescriptor, TextCodeList}};
    for (const auto& [value, what] : needed) {
        if (value.isEmpty()) {
            if (raiseErrors)
                throw EBorlexError::CreateResFmt(TextNotSelected, {LocalizedString(what)});
            return;
        }
    }
    // Declared outside the try block so that the rows outlive the connection; the list is touched
    // only after the whole read has succeeded.
    QList<QStringList> rows;
    try {
        // The unique_ptr releases the database object when a name check or the query throws before
        // the explicit close.
        std::unique_ptr<TWDOBASDatabase> database = OpenKeyListDatabase(fileName);
        for (const QString& name : {KeyTableName(), Fld_SourceKey(), Fld_DestKey(), Fld_ListDescriptor()})
            CheckPlainName(name);
        // The names are plain identifiers, quoted and qualified with the table (a quoted name that
        // is no column would read as a text in SQLite); the list name is bound.
        const QString table = database->WDO_QuoteName(KeyTableName());
        // The explicit QString return type forces a finished string. Where QStringBuilder is
        // enabled, a deduced type could be an expression that still refers to temporaries gone
        // after the return.
        const auto column = [&](const QString& name) -> QString { return table + u"."_s + database->WDO_QuoteName(name); };
        // For table Codes with fields Src, Dst and List this selects Codes.Src and Codes.Dst where
        // Codes.List equals the bound descriptor, each name quoted. The column order matters: the
        // loop below takes value 0 as source and value 1 as target.
        const QString sql = u"SELECT "_s + column(Fld_SourceKey()) + u", "_s + column(Fld_DestKey()) +
                            u" FROM "_s + table + u" WHERE "_s + column(Fld_ListDescriptor()) + u" = ?"_s;
        rows = database->WDO_ReadBoundRows(sql, {QVariant(listDescriptor)});
        database->WDO_CloseDataBase();
    } catch (const std::exception& e) {
        if (!raiseErrors)
            return;
        // The error is the settings' one, below the lines of its cause.
        QStringList lines;
        GetErrorMessages(e, lines);
        EBorlexError error = EBorlexError::CreateRes(TextBadConnection);
        error.SetErrors(lines + error.Errors());
        throw error;
    }
    // value() gives an empty string where a row is too short, so no index check is needed.
    for (const QStringList& row : rows)
        codeList.AddTransformNode(row.value(0), row.value(1));
    // Sorting goes by GetSortValue, the source key, and follows the last insertion because the
    // entries are added in the order the query returned them.
    codeList.SortUp(false);
}
