/*
 * Updates the dictionaries of the SEP3 object type from a master database that holds one view per
 * dictionary and a table of type names. OpenMaster has to come first: it reads the type names and
 * builds the entries to choose from, and RefreshEntry then takes one entry, loads its dictionary
 * afresh, renews type parameters, codes, code types and tree in that order, and saves it last. An
 * exception before the save leaves the file unchanged. Report texts gather over several refreshes
 * until ClearReport, and closing the master does not clear them.
 */
#include "agency/dictionaries/TSEP3DictionaryUpdate.h"

#include "agency/dictionaries/TAgencyDictionaryFiles.h"
#include "agency/exchange/AgencyExchangeFile.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeTypes.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryParam.h"
#include "dictionaries/model/TW_DictionaryParams.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "dictionaries/model/TW_DictionaryTables.h"
#include "dictionaries/model/TW_DictionaryTree.h"
#include "dictionaries/model/TW_DictionaryTreeNode.h"
#include "dictionaries/model/TW_DictionaryTypeParam.h"
#include "dictionaries/model/TW_DictionaryTypeParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"


#include <array>

using namespace Qt::StringLiterals;

namespace {

const QString SEP3ObjectType = u"ABDBSEP3"_s;

// The columns a dictionary view starts with; a SEP3 dictionary's view has all seven.
const std::array<QString, 7> ViewColumns = {u"Dictionary"_s, u"ZS"_s,        u"Kuerzel"_s,  u"Klartext"_s,
                                            u"Typen"_s,      u"Attribute"_s, u"Uebergang"_s};
// Positions in the rows of a view. The views are read with SELECT *, so these numbers hold only
// because CheckViewColumns compares the leading column names first.
constexpr int ZSColumn = 1;
constexpr int CodeColumn = 2;
constexpr int LongColumn = 3;
constexpr int TypesColumn = 4;
constexpr int AttributesColumn = 5;
constexpr int TransitionsColumn = 6;
constexpr int FurtherTypesColumn = 7;

// Compares names by position, ignoring case: the first four columns for a plain dictionary, the
// first seven for a SEP3 one. A view that is too short yields an empty name, which fails like a
// wrong one. The error names the view, the expected column and its zero-based index; further
// columns are not looked at.
void CheckViewColumns(const TWClass_Table& table, const QString& view, bool sep3)
{
    const TWClass_FieldDefs* fields = table.TableStructure()->FieldDefs();
    const int needed = sep3 ? 7 : 4;
    for (int i = 0; i < needed; ++i) {
        const QString name = fields && i < fields->Count() ? fields->FieldDef(i)->Field_Name() : QString();
        if (name.compare(ViewColumns[static_cast<size_t>(i)], Qt::CaseInsensitive) != 0)
            throw EBorlexError::CreateResFmt(11428, {view, ViewColumns[static_cast<size_t>(i)], i});
    }
}

// One type that is added to every SEP3 dictionary regardless of the master's type table. A zero in
// Transitions, as in Types, adds no ID.
struct TFixedType
{
    uint32_t ID;
    const char16_t* Name;
    uint32_t Option;
    int32_t Types; // 0: none
    int32_t Transitions;
};

// The nonzero Types are IDs of rows in this table: grad (24) and tiefe (72) refer to 82, which is
// zahl, and zahl refers to itself. Changing an ID therefore means changing the rows that refer to
// it.
const TFixedType FixedTypes[] = {
    {29, u"hauptbestandteil", 2, 0, 0},
    {52, u"nebenbestandteil", 7, 0, 0},
    {24, u"grad", 4, 82, 82},
    {72, u"tiefe", 4, 82, 82},
    {82, u"zahl", 4, 82, 82},
    {63, u"prozentzahl", 5, 63, 63},
    {6, u"color", 6, 6, 12},
    {86, u"sart", 1, 0, 0},
    {89, u"ergaenz", 1, 0, 0},
};

// Parameter names with the default content they get when a dictionary that uses external and
// internal codes lacks them.
const std::array<std::pair<const char16_t*, const char16_t*>, 5> ExtIntCodeParams = {{
    {u"$TRCODE1F", u"vereinzelte"},
    {u"$TRCODE2F", u"mehrere"},
    {u"$TRCODE3F", u"etliche"},
    {u"$TRCODE4F", u"viele"},
    {u"$TRCODE5F", u"sehr viele"},
}};

} // namespace

TSEP3DictionaryUpdate::TSEP3DictionaryUpdate(TWClass_DictionaryRegistration& registration)
    : FRegistration(registration)
{
}

TSEP3DictionaryUpdate::~TSEP3DictionaryUpdate()
{
    CloseMaster();
}

// Can be called again at no cost, since a master that is not open is skipped. The names and
// entries go with the connection, because they describe only that master.
void TSEP3DictionaryUpdate::CloseMaster()
{
    if (FMaster)
        FMaster->WDO_CloseDataBase();
    FMaster.reset();
    FTableNames.clear();
    FTypeNames.clear();
    FEntries.clear();
}

void TSEP3DictionaryUpdate::OpenMaster(const QString& fileName, const QString& odbcConnection)
{
    CloseMaster();
    // The call also fills FTableNames, against which both the entries below and RefreshEntry check
    // a name before it is used in a statement.
    FMaster = Agency_OpenExchangeFile(fileName, odbcConnection, u"BORLEX_IMPSEP3"_s, FTableNames);
    // From here the master is open, so each failure closes it again before the exception goes on.
    // Otherwise RefreshEntry would find a master without usable entries.
    try {
        if (!FTableNames.contains(u"Typen"_s, Qt::CaseInsensitive))
            throw EBorlexError::CreateRes(11416);
        auto types = TW_Borlex::CreateRoot<TWClass_Table>();
        FMaster->ReadUnstructuredTableData(u"SELECT * FROM "_s + FMaster->WDO_QuoteName(u"Typen"_s), *types,
                                           TReadTableContentOption::rtcoo_ExpandStructure);
        // The name is taken from the second column by position. The row order matters, because
        // RebuildTypeParams derives the type IDs from it.
        for (int32_t r = 0; r < types->RecordCount(); ++r)
            FTypeNames.append(types->GetRecord(r)->GetValue(1));
        for (const QString& descriptor : AgencyObjectTypeDictionaries(SEP3ObjectType, false)) {
            const TWClass_DictionaryRegistrationItem* item =
                FRegistration.GetRegistrationItemByDescriptor(descriptor);
            // An entry needs three things: a registration, a dictionary kept in a file, and a view
            // of the same name in the master.
            if (!item || item->IsDatabaseDictionary() ||
                !FTableNames.contains(descriptor, Qt::CaseInsensitive))
                continue;
            // The descriptor in brackets at the end is what RefreshEntry cuts out again, so both
            // places must keep the same form.
            FEntries.append(item->DisplayNameIPLocalized() + u" ["_s + descriptor + u']');
        }
        if (FEntries.isEmpty())
            throw EBorlexError::CreateRes(11417);
        FEntries.sort(Qt::CaseInsensitive);
    } catch (...) {
        CloseMaster();
        throw;
    }
}

void TSEP3DictionaryUpdate::ClearReport()
{
    FErrors.clear();
    FWithoutBundesland.clear();
}

void TSEP3DictionaryUpdate::RefreshEntry(const QString& entry)
{
    if (!FMaster)
        throw EBorlexError::CreateResFmt(1044, {QString()});
    // Searching from the end lets the display name contain brackets itself. For "Farbe [S3FARBE]"
    // the brackets are at 6 and 14, so seven characters from 7 give "S3FARBE". Text without a
    // bracket pair is taken as the descriptor.
    const qsizetype open = entry.lastIndexOf(u'[');
    const qsizetype close = entry.lastIndexOf(u']');
    const QString descriptor = open >= 0 && close > open ? entry.mid(open + 1, close - open - 1) : entry;
    // The descriptor names the view: only one the master lists is read.
    if (!FTableNames.contains(descriptor, Qt::CaseInsensitive))
        throw EBorlexError::CreateRes(11417);

    std::unique_ptr<TWClass_Dictionary> dictionary = AgencyLoadDictionaryFile(FRegistration, descriptor);
    const bool sep3 = dictionary->Description()->IsSEP3();
    // The type parameters must be in place before ReadCodeTypes, which looks up its names among
    // them.
    if (sep3)
        RebuildTypeParams(*dictionary);
    const QString inputCategories = AgencyObjectTypeInputCategories(SEP3ObjectType);

    auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
    FMaster->ReadUnstructuredTableData(u"SELECT * FROM "_s + FMaster->WDO_QuoteName(descriptor), *rows,
                                       TReadTableContentOption::rtcoo_ExpandStructure);
    // Checked before the codes are touched, so that a view with a different layout cannot put
    // texts into the wrong places.
    CheckViewColumns(*rows, descriptor, sep3);
    const TWClass_FieldDefs& columns = *rows->TableStructure()->FieldDefs();
    const int32_t bundesland = static_cast<int32_t>(columns.FindFieldIndex(u"Bundesland"_s));
    // A missing Bundesland column is only noted for the report; the refresh goes on with a
    // negative index, and RebuildTree then gives its nodes empty categories.
    if (bundesland < 0)
        FWithoutBundesland.append(descriptor);

    // The categories read from the file are removed before the refresh, which is given the
    // Bundesland column and the object type's input categories.
    dictionary->Codes()->RemoveCodeCategories();
    Dictionary_RefreshCodes(*rows, *dictionary, CodeColumn, LongColumn,
                            static_cast<int32_t>(columns.FindFieldIndex(u"Normtext"_s)), bundesland, 0,
                            inputCategories, true, &FErrors);

    if (dictionary->Description()->UseExtIntCodes()) {
        TWClass_DictionaryParams* params = dictionary->Params();
        for (const auto& [name, content] : ExtIntCodeParams) {
            const QString paramName = QString::fromUtf16(name);
            // A parameter that already exists keeps its content; only missing ones are added.
            if (params->FindParam(paramName))
                continue;
            auto* param = params->AddClassToCollection<TWClass_DictionaryParam>();
            param->SetParamName(paramName);
            param->SetDefaultContent(QString::fromUtf16(content));
        }
    }
    if (sep3)
        ReadCodeTypes(*dictionary, *rows);

    // One filled ZS value is enough to rebuild the tree. If the column is blank throughout, the
    // tree loaded from the file stays.
    bool anyZS = false;
    for (int32_t r = 0; r < rows->RecordCount() && !anyZS; ++r)
        anyZS = !Ext_TrimRightBlanks(rows->GetRecord(r)->GetValue(ZSColumn)).isEmpty();
    if (anyZS)
        RebuildTree(*dictionary, *rows, bundesland);

    AgencySaveDictionaryFile(FRegistration, *dictionary, descriptor);
}

// Replaces all type parameters. The master's types get IDs from 1000 in row order, so the first is
// 1000 and the third 1002, with option 0. The fixed types follow with their own IDs, all below
// 100, so the two groups cannot collide.
void TSEP3DictionaryUpdate::RebuildTypeParams(TWClass_Dictionary& dictionary) const
{
    TWClass_DictionaryTypeParams* params = dictionary.TypeParams();
    params->FreeAll();
    for (qsizetype i = 0; i < FTypeNames.size(); ++i) {
        auto* param = params->AddClassToCollection<TWClass_DictionaryTypeParam>();
        param->SetTypeID(static_cast<uint32_t>(1000 + i));
        param->SetTypeName(FTypeNames[i]);
        param->SetTypeOption(0);
    }
    for (const TFixedType& fixed : FixedTypes) {
        auto* param = params->AddClassToCollection<TWClass_DictionaryTypeParam>();
        param->SetTypeID(fixed.ID);
        param->SetTypeName(QString::fromUtf16(fixed.Name));
        param->SetTypeOption(fixed.Option);
        if (fixed.Types)
            param->TypeTypes()->Types()->AddID(static_cast<uint32_t>(fixed.Types));
        if (fixed.Transitions)
            param->TypeTypes()->Transitions()->AddID(static_cast<uint32_t>(fixed.Transitions));
    }
}

// Translates the type names in each row into the type IDs of its code. A name that is no type
// parameter throws, which ends the whole refresh before the save.
void TSEP3DictionaryUpdate::ReadCodeTypes(TWClass_Dictionary& dictionary, const TWClass_Table& rows) const
{
    const TWClass_DictionaryTypeParams* typeParams = dictionary.TypeParams();
    // Empties the list first, so IDs from the file do not survive, then adds one ID per
    // comma-separated name. Blank parts are skipped, and the caller chooses the error text so that
    // the message tells which column was wrong.
    auto fillList = [&](TWClass_IDList& list, const QString& code, const QString& text, uint16_t errorText) {
        list.FreeAll();
        for (const QString& part : text.split(u',')) {
            const QString name = part.trimmed();
            if (name.isEmpty())
                continue;
            const TWClass_DictionaryTypeParam* param = typeParams->FindParamByTypeName(name);
            if (!param)
                throw EBorlexError::CreateResFmt(errorText, {code, name});
            list.AddID(param->TypeID());
        }
    };
    for (int32_t r = 0; r < rows.RecordCount(); ++r) {
        const TWClass_Record& record = *rows.GetRecord(r);
        const QString code = Ext_TrimRightBlanks(record.GetValue(CodeColumn));
        bool number = false;
        const qlonglong value = code.toLongLong(&number);
        // Codes that are positive whole numbers or contain a dot are left alone, such as "12" or
        // "3.1"; "0" is not, because its value is not above zero.
        if (code.isEmpty() || (number && value > 0) || code.contains(u'.'))
            continue;
        TWClass_DictionaryCode* item = dictionary.Codes()->SEARCH_SearchCode(code, false);
        // A row whose code is not in the dictionary after the refresh is passed over without an
        // error.
        if (!item)
            continue;
        QString types = record.GetValue(TypesColumn);
        const QString further = record.GetValue(FurtherTypesColumn);
        // The further types are joined on with a comma. With "a,b" and "c" this gives "a,b,c"; if
        // the first column is empty, the leading comma makes an empty part that fillList skips.
        if (!further.isEmpty())
            types += u',' + further;
        const QString attributes = record.GetValue(AttributesColumn);
        TWClass_DictionaryCodeTypes* codeTypes = item->CodeTypes();
        fillList(*codeTypes->Types(), code, types, 11419);
        fillList(*codeTypes->Transitions(), code, record.GetValue(TransitionsColumn), 11425);
        fillList(*codeTypes->Attributes(), code, attributes, 11426);
        // The first match in this order decides, so a code with both Quant_M and Quant_S gets
        // dctnu_Menge1. The match is case-sensitive, and without one the number type stays as it
        // was.
        if (attributes.contains(u"Quant_M"_s))
            item->SetTranslateNumberType(dctnu_Menge1);
        else if (attributes.contains(u"Quant_S"_s))
            item->SetTranslateNumberType(dctnu_Anteil1);
        else if (attributes.contains(u"Quant_Q"_s))
            item->SetTranslateNumberType(dctnu_Qualitaet);
        else if (attributes.contains(u"Quant_A"_s))
            item->SetTranslateNumberType(dctnu_Menge3);
    }
}

// Builds the tree from the dotted numbers in ZS. Each node carries its number as node data while
// the tree grows, so that later rows can find their parent by it. Rows without a number get no
// node, and a parent has to appear in an earlier row than its children.
void TSEP3DictionaryUpdate::RebuildTree(TWClass_Dictionary& dictionary, const TWClass_Table& rows,
                                        int32_t bundeslandIndex) const
{
    dictionary.TREE_Reset();
    TWClass_DictionaryTreeNode* root = dictionary.DictionaryTree()->RootNode();
    for (int32_t r = 0; r < rows.RecordCount(); ++r) {
        const TWClass_Record& record = *rows.GetRecord(r);
        const QString zs = Ext_TrimRightBlanks(record.GetValue(ZSColumn));
        if (zs.isEmpty())
            continue;
        TWClass_DictionaryTreeNode* parent = root;
        // The parent's number is the part before the last dot: "1.2.3" hangs under "1.2", and "4"
        // without a dot goes directly under the root.
        if (const qsizetype dot = zs.lastIndexOf(u'.'); dot >= 0) {
            const QString parentID = zs.left(dot);
            parent = dictionary.TREE_GetTreeNodeByNodeData(parentID);
            if (!parent)
                AgencyRaiseMissingTreeParent(parentID, zs);
        }
        const QString code = record.GetValue(CodeColumn);
        // Relies on the refreshed codes: a known code becomes a code node, while any other row
        // becomes a class node titled with its long text.
        TWClass_DictionaryTreeNode* node =
            dictionary.SEARCH_CODEExists(code)
                ? parent->AddChildNode(dicttn_code, code, zs)
                : parent->AddChildNode(dicttn_class, record.GetValue(LongColumn), zs);
        QString categories = bundeslandIndex >= 0 ? record.GetValue(bundeslandIndex) : QString();
        // Spaces are removed throughout, so "A, B" is stored as "A,B".
        categories.remove(u' ');
        node->SetNodeCategories(categories);
    }
    // The numbers served only to find parents and are cleared before the dictionary is saved.
    dictionary.TREE_ClearNodeData();
}

QString TSEP3DictionaryUpdate::ErrorReport() const
{
    return FErrors.join(u'\n');
}

QString TSEP3DictionaryUpdate::BundeslandReport() const
{
    // An empty result means that there is nothing to report, so no message text is built around an
    // empty list.
    return FWithoutBundesland.isEmpty() ? QString()
                                        : LocalizedStringFmt(11427, {FWithoutBundesland.join(u'\n')});
}
