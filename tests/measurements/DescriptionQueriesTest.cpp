/*
 * Checks the queries a measurement description answers about its data types: joins of nested
 * types, lists and trees for the user interface, parameter names, SQL clauses and the use of
 * dictionaries. Most tests start from a new small description made by QueryDescription, so changes
 * to it stay within the test. Two pieces of state are shared by the whole process, the system
 * structures and the system's measurement description; the tests that change them put the
 * structure back or reset the description to null. Join results are kept on the data types
 * themselves, so a later selection overwrites them.
 */
#include "BorlexTestSupport.h"
#include "MeasurementTestSupport.h"

#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TComplexDataTypeJoin.h"
#include "measurements/model/TW_MESEditInvType.h"
#include "measurements/model/TW_MESEditInvTypes.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MeasurementTestSupport;

namespace DescriptionQueriesTest {

// BOH lists GWS, PRB lists R with its complex R {G1: [S1 {G2: [SS]}, S2]} and the hidden HID,
// FIL lists GWS and the program's own SYS.
std::unique_ptr<TWClass_MeasurementDescription> QueryDescription()
{
    // Parents are built before their children, because each helper call adds to the object
    // returned by an earlier one. Many expected lists and positions below follow from the order
    // and number of parameters here, so adding one shifts them.
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DescriptionType = mesdest_System;
    TWClass_MeasurementDataTypes& list = *description->DataTypes();
    AddParameter(*AddGroup(*AddDataType(list, u"GWS"_s, u"Levels"_s), u"GW"_s), u"GWDEPTH"_s, 1);
    TWClass_MeasurementDataType* root = AddDataType(list, u"R"_s, u"Root"_s);
    AddParameter(*AddGroup(*root, u"RG"_s), u"R1"_s, 1);
    TWClass_MeasurementDataType* s1 = AddSubDataType(*root, u"G1"_s, u"S1"_s, u"Sub 1"_s);
    AddParameter(*AddGroup(*s1, u"A"_s), u"A1"_s, 1);
    // Group 0 is the group A added one line above. S1 thus has two parameters where the other
    // types have one, which makes its block in the join one field longer.
    AddParameter(*s1->MeasurementParameterGroups()->Group(0), u"A2"_s, 2);
    AddParameter(*AddGroup(*AddSubDataType(*s1, u"G2"_s, u"SS"_s, u"Sub of sub 1"_s), u"B"_s), u"B1"_s, 1);
    AddParameter(*AddGroup(*AddSubDataType(*root, u"G1"_s, u"S2"_s, u"Sub 2"_s), u"C"_s), u"C1"_s, 1);
    // Options are a bit mask in which the enum value is the bit's position, hence the shift.
    AddDataType(list, u"HID"_s, u"Hidden"_s, 1u << TWClass_MeasurementDataType::dtopt_Hidden);
    AddDataType(list, u"SYS"_s, u"Program's own"_s, 1u << TWClass_MeasurementDataType::dtopt_BorlexClass);
    AddInvType(*description, u"BOH"_s, 1, {u"GWS"_s});
    AddInvType(*description, u"PRB"_s, 3, {u"R"_s, u"S1"_s, u"SS"_s, u"S2"_s, u"HID"_s});
    AddInvType(*description, u"FIL"_s, 2, {u"GWS"_s, u"SYS"_s});
    return description;
}

TEST(MeasurementQueries, AComplexListTakesTheAncestors)
{
    auto description = QueryDescription();
    TBorlexStringList list(QStringList{u"SS"_s});
    description->COMPLEX_CreateComplexList(list);
    // The ancestors are appended behind the given entry, from the root downwards.
    EXPECT_EQ(list.ToQStringList(), (QStringList{u"SS"_s, u"R"_s, u"S1"_s}));
    // A second selection forgets the first; unknown descriptors are skipped.
    TBorlexStringList other(QStringList{u"S2"_s, u"XYZ"_s});
    description->COMPLEX_CreateComplexList(other);
    // XYZ stays in the list; being unknown, it merely adds no ancestor.
    EXPECT_EQ(other.ToQStringList(), (QStringList{u"S2"_s, u"XYZ"_s, u"R"_s}));
    // The selection is stored on the data types and not in the list, so S1, marked by the first
    // call as an ancestor of SS, must have been unmarked by the second.
    EXPECT_FALSE(description->DATATYPE_COMPLEX_FindDataType(u"S1"_s)->ComplexDataTypeJoin()->Selected);
}

TEST(MeasurementQueries, TheJoinLaysOutMasterAndDetails)
{
    auto description = QueryDescription();
    // Number of fields that stand before the parameters in the block of each data type.
    constexpr int32_t Reserved = 8;
    TBorlexStringList roots;
    description->COMPLEX_PrepareJoin(TBorlexStringList(QStringList{u"SS"_s}), roots);
    EXPECT_EQ(roots.ToQStringList(), QStringList{u"R"_s});
    const TWClass_MeasurementDataType* root = description->DATATYPE_ROOT_FindDataType(u"R"_s);
    // These references are read again after the second PrepareJoin, so they show the new state of
    // the same join objects.
    const TComplexDataTypeJoin& rootJoin = *root->ComplexDataTypeJoin();
    const TComplexDataTypeJoin& s1 =
        *description->DATATYPE_COMPLEX_FindDataType(u"S1"_s)->ComplexDataTypeJoin();
    const TComplexDataTypeJoin& ss =
        *description->DATATYPE_COMPLEX_FindDataType(u"SS"_s)->ComplexDataTypeJoin();
    EXPECT_TRUE(rootJoin.HasSelectedSubs);
    // Blocks follow one another without gaps, and the end index is inclusive. R has 8 + 1 fields
    // at 0 to 8, S1 has 8 + 2 at 9 to 18, and SS has 8 + 1 at 19 to 27, which makes 28 fields in
    // all.
    EXPECT_EQ(rootJoin.DataTypeStart, 0);
    EXPECT_EQ(rootJoin.DataTypeEnd, Reserved);
    EXPECT_EQ(s1.DataTypeStart, Reserved + 1);
    EXPECT_EQ(s1.DataTypeEnd, 2 * Reserved + 2);
    EXPECT_EQ(ss.DataTypeStart, 2 * Reserved + 3);
    EXPECT_EQ(ss.DataTypeEnd, 3 * Reserved + 3);
    // The position counts from the start of the whole join and not of the block: 9 + 2 = 11, as
    // the field name at that index confirms below.
    EXPECT_EQ(s1.DataTypeSMPID, Reserved + 1 + 2);
    EXPECT_EQ(ss.DataTypeParentSMPID, 6);
    // The cast is needed because ComplexStructure() is not callable on a const join.
    const TWClass_FieldDefs* joined =
        const_cast<TComplexDataTypeJoin&>(rootJoin).ComplexStructure()->FieldDefs();
    // Fatal, because the lines below access fields by index up to 27.
    ASSERT_EQ(joined->Count(), 3 * Reserved + 4);
    // The prefix with the data type keeps the fields that recur in every block apart.
    EXPECT_EQ(joined->FieldDef(0)->Field_Name(), u"R:INVID"_s);
    EXPECT_EQ(joined->FieldDef(Reserved)->Field_Name(), u"R:R1"_s);
    EXPECT_EQ(joined->FieldDef(s1.DataTypeSMPID)->Field_Name(), u"S1:SMPID"_s);
    EXPECT_EQ(joined->FieldDef(ss.DataTypeEnd)->Field_Name(), u"SS:B1"_s);

    // A lone root is a plain table from index 0, also after a complex join of the same root.
    description->COMPLEX_PrepareJoin(TBorlexStringList(QStringList{u"R"_s, u"GWS"_s}), roots);
    // The roots are appended without clearing the list, so the first R is left over from the
    // earlier call. The new ones come in the order of the description, GWS before R, and not in
    // that of the selection.
    EXPECT_EQ(roots.ToQStringList(), (QStringList{u"R"_s, u"GWS"_s, u"R"_s}));
    EXPECT_FALSE(rootJoin.HasSelectedSubs);
    EXPECT_EQ(rootJoin.DataTypeStart, 0);
    EXPECT_EQ(rootJoin.DataTypeEnd, Reserved);
    // Nine fields are left, those of R alone; GWS is a root of its own and does not enter this
    // structure.
    EXPECT_EQ(const_cast<TComplexDataTypeJoin&>(rootJoin).ComplexStructure()->FieldDefs()->Count(),
              Reserved + 1);
}

// The register extension without its parent-sample field, for the lifetime of the object.
class TWithoutParentSampleField
{
public:
    // Changes the shared system structures, so everything that reads MESREGEXT sees the shorter
    // list until the destructor has run. The field must be present at construction, which rules
    // out two of these objects at the same time.
    TWithoutParentSampleField()
    {
        FFields = SystemStructures().GetSystemStructure(u"MESREGEXT"_s)->FieldDefs();
        TWClass_FieldDef* field = FFields->FindFieldDef(u"PARSMPID"_s, FIndex);
        // The copy has to be taken before the next line removes the original from the collection.
        FSaved = field->CreateCopy();
        FFields->FreeCollectionItem(field);
    }
    // Inserts at the remembered index and not at the end, because field positions in joins depend
    // on the order.
    ~TWithoutParentSampleField() { FFields->InsertClassCopyToCollection(FIndex, FSaved.get()); }
    // A copied object would insert the field a second time on destruction.
    TWithoutParentSampleField(const TWithoutParentSampleField&) = delete;
    TWithoutParentSampleField& operator=(const TWithoutParentSampleField&) = delete;

private:
    // Points into the shared structures and is not owned here; only the saved copy is.
    TWClass_FieldDefs* FFields = nullptr;
    qsizetype FIndex = -1;
    std::unique_ptr<TW_Borlex> FSaved;
};

TEST(MeasurementQueries, ASubDataTypeWithoutParentSampleFieldHasNoParentPosition)
{
    auto description = QueryDescription();
    TBorlexStringList roots;
    {
        // The field needs to be absent only while PrepareJoin computes the layout. The block ends
        // the change before the checks, and the results remain on the data type.
        TWithoutParentSampleField without;
        description->COMPLEX_PrepareJoin(TBorlexStringList(QStringList{u"S2"_s}), roots);
    }
    const TComplexDataTypeJoin& s2 =
        *description->DATATYPE_COMPLEX_FindDataType(u"S2"_s)->ComplexDataTypeJoin();
    // -1 stands for a position that does not exist.
    EXPECT_EQ(s2.DataTypeParentSMPID, -1);
    // With the field missing, R has only 7 + 1 fields, at 0 to 7, so S2 starts at 8 instead of 9.
    EXPECT_EQ(s2.DataTypeStart, 8);
    // Confirms that the field is back in its old first place, on which other tests rely.
    EXPECT_EQ(
        SystemStructures().GetSystemStructure(u"MESREGEXT"_s)->FieldDefs()->FindFieldIndex(u"PARSMPID"_s), 0);
}

TEST(MeasurementQueries, DataTypeListsOfInvestigationTypes)
{
    auto description = QueryDescription();
    struct Case
    {
        const char* Name;
        QStringList InvTypes;
        TDataTypeListOptions Options;
        QStringList Expected;
    };
    using O = TDataTypeListOption;
    // A null string as entry selects all investigation types, unlike a list without entries. GWS
    // belongs to both BOH and FIL but appears once, HID and SYS are left out, and names match
    // regardless of case. The entries are ordered by their text, so "Sub 2" comes before "Sub of
    // sub 1" although S2 is added after SS.
    const std::vector<Case> cases = {
        {"all, roots only", {QString()}, {}, {u"Levels  [GWS]"_s, u"Root  [R]"_s}},
        {"all and a named one, each once", {QString(), u"boh"_s}, {}, {u"Levels  [GWS]"_s, u"Root  [R]"_s}},
        {"with sub data types and images",
         {u"PRB"_s},
         O::datatlopt_ComplexDataTypes | O::datatlopt_AddImage,
         {u"111\tRoot  [R]"_s, u"111\tSub 1  [S1]"_s, u"111\tSub 2  [S2]"_s, u"111\tSub of sub 1  [SS]"_s}},
        {"unknown investigation type", {u"XYZ"_s}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TBorlexStringList list;
        // The entry shows that the call appends to the list instead of clearing it.
        list.Add(u"kept"_s);
        description->GUI_BuildDataTypesList(TBorlexStringList(c.InvTypes), list, c.Options);
        EXPECT_EQ(list.ToQStringList(), QStringList{u"kept"_s} + c.Expected);
        // Starts at 1 because the first entry was added here without an object.
        for (int i = 1; i < list.Count(); ++i)
            EXPECT_NE(list.Objects(i), nullptr);
    }
    TBorlexStringList single;
    description->GUI_BuildDataTypesList(u"FIL"_s, single, {});
    EXPECT_EQ(single.ToQStringList(), QStringList{u"Levels  [GWS]"_s});
}

TEST(MeasurementQueries, DataTypesTheEditorMayOffer)
{
    auto description = QueryDescription();
    auto invTypes = TW_Borlex::CreateRoot<TWClass_MESEditInvTypes>();
    TBorlexStringList dataTypes;
    description->INVTYPES_AddPossibleDataTypes(*invTypes, dataTypes);
    // With no investigation type chosen nothing is restricted: all root data types are offered,
    // even the hidden one and the program's own. Sub data types are missing although PRB names
    // them.
    EXPECT_EQ(dataTypes.ToQStringList(), (QStringList{u"GWS"_s, u"R"_s, u"HID"_s, u"SYS"_s}));
    for (const QString& descriptor : {u"BOH"_s, u"FIL"_s})
        invTypes->AddClassToCollection<TWClass_MESEditInvType>()->SetInvTypeDesc(descriptor);
    dataTypes.Clear();
    description->INVTYPES_AddPossibleDataTypes(*invTypes, dataTypes);
    // Only what all chosen types have in common is offered: BOH has GWS, FIL has GWS and SYS,
    // which leaves GWS.
    EXPECT_EQ(dataTypes.ToQStringList(), QStringList{u"GWS"_s});
    dataTypes.Clear();
    description->INVTYPES_AddPossibleDataTypes(u"fil"_s, dataTypes);
    description->INVTYPES_AddPossibleDataTypes(u"XYZ"_s, dataTypes);
    // The two calls add to the same list. An unknown investigation type contributes nothing and
    // leaves the earlier entries alone.
    EXPECT_EQ(dataTypes.ToQStringList(), (QStringList{u"GWS"_s, u"SYS"_s}));
}

TEST(MeasurementQueries, ParameterTreesOfTheUserInterface)
{
    auto description = QueryDescription();
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    description->GUI_COMPLEX_BuildParameters(*tree, nullptr, {}, QString(), u"boh"_s);
    EXPECT_EQ(TreeLines(*tree), (QStringList{u"BOH points   [BOH]"_s, u"  Levels   [GWS]"_s,
                                             u"    GW   [GW]"_s, u"      GWDEPTH   [GWDEPTH]"_s}));
    // The top node shows the investigation type, but its data pointer refers to the description.
    EXPECT_EQ(tree->Items()->GetFirstNode()->Data(), description.get());

    // A new tree, so that no node of the previous build can appear among the lines.
    tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    description->GUI_BuildSelectorParameters(*tree, nullptr, u"S2"_s);
    const QStringList lines = TreeLines(*tree);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.at(0), u"Sub 2   [S2]"_s);
    EXPECT_EQ(lines.at(1), u"  C   [C]"_s);
    // The sample name, date and time come with the parameters.
    EXPECT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines.contains(u"    C1   [C1]"_s));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const QString& line) { return line.endsWith(u"[SMPDATE]"_s); }));

    // Without a selection: every listed data type, sub data types included, each with its own
    // complex below it.
    tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    description->GUI_BuildSelectorParameters(*tree, nullptr, QString());
    QStringList topLevel;
    // Walks the siblings of the first node only, so the nodes below them are not collected.
    for (TWClass_BorlexTreeNode* node = tree->Items()->GetFirstNode(); node; node = node->GetNextSibling())
        topLevel.append(node->Text());
    EXPECT_EQ(topLevel, (QStringList{u"Levels   [GWS]"_s, u"Root   [R]"_s, u"Sub 1   [S1]"_s,
                                     u"Sub 2   [S2]"_s, u"Sub of sub 1   [SS]"_s}));
}

TEST(MeasurementQueries, SoundingAndGraphicParameterNames)
{
    auto description = QueryDescription();
    TWClass_MeasurementDataType* gws = description->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    TWClass_FieldDef* depth = gws->MESPARAM_DATTYPE_FindFieldDef(u"GWDEPTH"_s);
    depth->SetField_Long(u"Depth to water"_s);
    depth->SetField_Prp(u"CAS=7732-18-5"_s);
    // Added without setting a long name here, so it serves the lookup by field name and the query
    // for a property that is not there.
    AddParameter(*gws->MeasurementParameterGroups()->Group(0), u"GWLEVEL"_s, 2);
    EXPECT_EQ(description->COMPLEX_GetFieldProperty(u"GWS"_s, u"gwdepth"_s, u"CAS"_s), u"7732-18-5"_s);
    EXPECT_TRUE(description->COMPLEX_GetFieldProperty(u"GWS"_s, u"GWLEVEL"_s, u"CAS"_s).isEmpty());
    EXPECT_TRUE(description->COMPLEX_GetFieldProperty(u"XXX"_s, u"GWDEPTH"_s, u"CAS"_s).isEmpty());

    struct Case
    {
        QString Name;
        const TWClass_MeasurementDataType* DataType;
        QString FieldName;
    };
    // A colon after the data type is followed by the long name, a "$" by the field name. The sign
    // after the dash may be "}", ";" or ":", and two blanks must follow it; the last two rows each
    // break one of these rules. SMPNAME is found too, although it is not one of the added
    // parameters.
    const Case cases[] = {
        {u"-}  GWS : Depth to water"_s, gws, u"GWS:GWDEPTH"_s},
        {u"-;  GWS $ GWLEVEL"_s, gws, u"GWS:GWLEVEL"_s},
        {u"-:  GWS $ SMPNAME"_s, gws, u"GWS:SMPNAME"_s},
        {u"-}  GWS : Unknown"_s, nullptr, QString()},
        {u"-}  XXX : Depth to water"_s, nullptr, QString()},
        {u"-]  GWS : Depth to water"_s, nullptr, QString()},
        {u"-} GWS : Depth to water"_s, nullptr, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        // Filled beforehand to prove that a failed lookup empties the output instead of leaving
        // the old name in it.
        QString fieldName = u"stale"_s;
        EXPECT_EQ(description->COMPLEX_HasSndMesParam(c.Name, fieldName), c.DataType);
        EXPECT_EQ(fieldName, c.FieldName);
    }

    EXPECT_EQ(description->COMPLEX_FindGraphicParam(u"GWS:GWDEPTH"_s), depth);
    EXPECT_EQ(description->COMPLEX_GetUIGraphicParamName(u"GWS:GWDEPTH"_s),
              u"Depth to water   [GWS:GWDEPTH]"_s);
    EXPECT_EQ(description->COMPLEX_FindGraphicParam(u"GWS:XX"_s), nullptr);
    // An unknown name is returned unchanged, so the user interface still has something to show.
    EXPECT_EQ(description->COMPLEX_GetUIGraphicParamName(u"GWS:XX"_s), u"GWS:XX"_s);
    EXPECT_EQ(description->COMPLEX_GetUIGraphicParamName(QString()), QString());
}

TEST(MeasurementQueries, SQLClausesBindNothingButLiterals)
{
    using D = TWClass_MeasurementDescription;
    // An empty list gives an empty clause and not one that matches nothing, so a caller has to
    // treat that case itself.
    EXPECT_EQ(D::SQL_GetClauselINVIDList(TBorlexStringList()), QString());
    EXPECT_EQ(D::SQL_GetClauselINVIDList(TBorlexStringList(QStringList{u"B1"_s})), u"INVID = 'B1'"_s);
    // A quote within the text is doubled and the single backslash stays single; "\\" is only its
    // spelling in the source.
    EXPECT_EQ(D::SQL_GetClauselINVIDList(TBorlexStringList(QStringList{u"A'B"_s, u"C\\D"_s})),
              u"INVID = 'A''B' OR INVID = 'C\\D'"_s);
    // MySQL and MariaDB sessions of the program read backslashes as they stand.
    EXPECT_EQ(
        D::SQL_GetClauselINVIDList(TBorlexStringList(QStringList{u"A'B"_s, u"C\\D"_s}), TSQLDialect::MySQL),
        u"INVID = 'A''B' OR INVID = 'C\\D'"_s);
    EXPECT_EQ(D::SQL_GetClauselSMPIDList(TBorlexStringList()), QString());
    // Sample identifiers are numbers and are written without quotes; the blank before the 7 is
    // dropped.
    EXPECT_EQ(D::SQL_GetClauselSMPIDList(TBorlexStringList(QStringList{u"12"_s, u" 7"_s})),
              u"SMPID = 12 OR SMPID = 7"_s);
    for (const QString& id : {u"1 OR 1=1"_s, u"'7'"_s, u"1.5"_s, QString()}) {
        SCOPED_TRACE(id.toStdString());
        // The valid 1 in front shows that a single bad identifier makes the whole call throw, with
        // no clause built from the rest.
        EXPECT_THROW(D::SQL_GetClauselSMPIDList(TBorlexStringList(QStringList{u"1"_s, id})), EBorlexError);
    }
}

TEST(MeasurementQueries, DictionariesOfTheDataTypes)
{
    auto system = QueryDescription();
    // The changes are made before the description is handed over, because afterwards it is reached
    // through a const pointer only.
    system->DATATYPE_ROOT_FindDataType(u"GWS"_s)
        ->MESPARAM_DATTYPE_FindFieldDef(u"GWDEPTH"_s)
        ->SetField_Type(u"C"_s);
    system->DATATYPE_ROOT_FindDataType(u"GWS"_s)
        ->MESPARAM_DATTYPE_FindFieldDef(u"GWDEPTH"_s)
        ->SetField_Dic(u"USED"_s);
    SetSystemMeasurementDescription(std::move(system));
    const TWClass_MeasurementDescription* description = SystemMeasurementDescription();

    // Without object types only the data types are named, behind two line breaks.
    const QString usage = description->DICT_DictionaryUsage({u"USED"_s, u"Used codes"_s});
    // The data type appears with its long name "Levels" and not with its descriptor.
    EXPECT_EQ(usage, u"\n\n"_s + LocalizedStringFmt(4173, {u"Used codes"_s}) + u":\n\nLevels\n"_s);
    EXPECT_TRUE(description->DICT_DictionaryUsage({u"OTHER"_s, u"Other"_s}).isEmpty());

    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"lib"_s));
    // The trailing slash is needed because file names are appended directly to this string.
    const QString library = dir.filePath(u"lib"_s) + u'/';
    // The third file lies one level above the library folder, where the entries with "../" point.
    for (const QString& file :
         QStringList{library + u"USED.WSD"_s, library + u"FREE.WSD"_s, dir.filePath(u"x.WSD"_s)})
        WriteFileBytes(file, "dictionary");
    TBorlexStringList check(QStringList{u"USED"_s, u"FREE"_s, u"../x"_s, u"../x.WSD"_s, u"MISSING"_s});
    // This description assigns no dictionary to any field. That USED survives therefore shows that
    // the system's description is consulted as well.
    auto other = QueryDescription();
    // The result is not the number of deleted files: of the three files only FREE.WSD disappears,
    // yet 2 is returned.
    EXPECT_EQ(other->DICT_COMPLEX_RemoveUnusedDictionaries(library, check), 2);
    EXPECT_TRUE(QFile::exists(library + u"USED.WSD"_s));
    EXPECT_FALSE(QFile::exists(library + u"FREE.WSD"_s));
    EXPECT_TRUE(QFile::exists(dir.filePath(u"x.WSD"_s)));
    // Also keeps the description from staying installed for later tests.
    SetSystemMeasurementDescription(nullptr);
    // Without the system's description nothing is known to be unused.
    EXPECT_EQ(other->DICT_COMPLEX_RemoveUnusedDictionaries(library, check), 0);
}

} // namespace DescriptionQueriesTest
