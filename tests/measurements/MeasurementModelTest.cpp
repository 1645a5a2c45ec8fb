/*
 * Exercises the rules of the measurement model: look-ups, the order and numbering within a
 * complex, validity checks, option bits and what a database takes over from the system. A complex
 * is a root data type with its sub data types, which hang below it in groups and may have groups
 * of their own. Many queries differ in whether they see roots only or whole complexes, and in
 * whether they compare exactly or ignore case, and the cases pin down both. Tests that need a
 * system description hand one over to a global slot and clear the slot at the end.
 */
#include "BorlexTestSupport.h"
#include "MeasurementTestSupport.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"
#include "measurements/model/TW_MeasurementDataTypeGroups.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/model/TW_ShortCut.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_UserRights.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MeasurementTestSupport;

namespace MeasurementModelTest {

// Lists the top level only, in list order. Sub data types sit inside their root's groups and do
// not appear, so the result shows whether a data type was moved below another one.
QStringList DescriptorsOf(const TWClass_MeasurementDataTypes& list)
{
    QStringList descriptors;
    for (qsizetype i = 0; i < list.Count(); ++i)
        descriptors.append(list.DataType(i)->Descriptor());
    return descriptors;
}

// --- Look-ups -----------------------------------------------------------------------------------

TEST(MeasurementLookups, DataTypesByExactDescriptorInvestigationTypesIgnoringCase)
{
    auto description = SampleDescription();
    // The look-ups for G78 below rely on this call having run.
    description->DESCRIPTION_AddSystemDataTypes();
    EXPECT_NE(description->DATATYPE_ROOT_FindDataType(u"G78"_s), nullptr);
    EXPECT_EQ(description->DATATYPE_ROOT_FindDataType(u"g78"_s), nullptr);
    EXPECT_EQ(description->DATATYPE_COMPLEX_FindDataType(u"g78"_s), nullptr);
    // The root search stops at the top level, so CHS is invisible to it, while the complex search
    // also goes down into the groups.
    EXPECT_EQ(description->DATATYPE_ROOT_FindDataType(u"CHS"_s), nullptr);
    EXPECT_NE(description->DATATYPE_COMPLEX_FindDataType(u"CHS"_s), nullptr);
    EXPECT_EQ(description->InvTypes()->FindInvType(u"prb"_s), description->InvTypes()->FindInvType(u"PRB"_s));
    EXPECT_NE(description->InvTypes()->FindInvType(u"Boh"_s), nullptr);
    EXPECT_EQ(description->InvTypes()->FindInvType(u"XYZ"_s), nullptr);
    // A sub data type's descriptor deletes nothing.
    EXPECT_FALSE(description->DATATYPE_COMPLEX_DeleteDataType(u"CHS"_s));
    EXPECT_NE(description->DATATYPE_COMPLEX_FindDataType(u"CHS"_s), nullptr);
}

TEST(MeasurementLookups, DeletingARootTakesItsComplexOutOfTheInvestigationTypes)
{
    auto description = SampleDescription();
    // PRB now lists CHE, CHS, CHE. The repeated root shows how many occurrences a deletion
    // removes.
    description->InvTypes()->FindInvType(u"PRB"_s)->DataTypes()->AddString(u"CHE"_s);
    EXPECT_TRUE(description->DATATYPE_COMPLEX_DeleteDataType(u"CHE"_s));
    EXPECT_EQ(description->DATATYPE_COMPLEX_FindDataType(u"CHS"_s), nullptr);
    // The first occurrence only; the investigation type still lists the second.
    EXPECT_EQ(description->InvTypes()->FindInvType(u"PRB"_s)->DataTypes()->Text(), u"CHE\r\n"_s);
    // GWS was the only entry of BOH. An investigation type whose list becomes empty through the
    // deletion is removed as well.
    EXPECT_TRUE(description->DATATYPE_COMPLEX_DeleteDataType(u"GWS"_s));
    EXPECT_EQ(description->InvTypes()->FindInvType(u"BOH"_s), nullptr);
}

// The order of a complex matters beyond display: it decides the order in which members are written
// into the investigation types' lists and in which parameter ids are given out.
TEST(MeasurementLookups, ComplexOrderIsMasterFirstDepthFirst)
{
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    TWClass_MeasurementDataType* root = AddDataType(*description->DataTypes(), u"ROO"_s, u"Root"_s);
    TWClass_MeasurementDataType* sub1 = AddSubDataType(*root, u"Tests"_s, u"SB1"_s, u"Sub 1"_s);
    AddSubDataType(*sub1, u"Inner"_s, u"SS1"_s, u"Sub of sub 1"_s);
    AddSubDataType(*root, u"Tests"_s, u"SB2"_s, u"Sub 2"_s);
    // SB1 is followed by its own child SS1 before the walk goes on to SB2, the second child of the
    // root.
    EXPECT_EQ(ComplexOf(*root), (QStringList{u"ROO"_s, u"SB1"_s, u"SS1"_s, u"SB2"_s}));
    EXPECT_EQ(root->INFO_COMPLEX_DataTypeCount(), 4);
    EXPECT_EQ(root->INFO_FindDirectChildDataType(u"SB2"_s)->Descriptor(), u"SB2"_s);
    EXPECT_EQ(root->INFO_FindDirectChildDataType(u"SS1"_s), nullptr);
    const TWClass_MeasurementDataType* ss1 = description->DATATYPE_COMPLEX_FindDataType(u"SS1"_s);
    // The parent is the next data type above, SB1, and not the group object in between. The root
    // look-up climbs on from there to ROO.
    EXPECT_EQ(ss1->INFO_GetParentDataType(), sub1);
    EXPECT_EQ(const_cast<TWClass_MeasurementDataType*>(ss1)->INFO_GetRootDataType(), root);
    // An empty group adds no member.
    TWClass_MeasurementDataType* lone = AddDataType(*description->DataTypes(), u"LON"_s, u"Lone"_s);
    // Counts go by data types and not by groups, so the empty group leaves the complex at one
    // member, the root itself.
    lone->MeasurementDataTypeGroups()->AddClassToCollection<TWClass_MeasurementDataTypeGroup>();
    EXPECT_EQ(lone->INFO_COMPLEX_DataTypeCount(), 1);
    EXPECT_FALSE(lone->INFO_HasSubDataTypes());

    // Investigation types listing the root take the complex.
    AddInvType(*description, u"PRB"_s, 3, {u"ROO"_s});
    // PRB listed just ROO. The rest of the complex is added behind it in the order of the walk.
    description->DATATYPE_COMPLEX_AddSubDataTypesToInvTypes(root);
    EXPECT_EQ(description->InvTypes()->FindInvType(u"PRB"_s)->DataTypes()->Text(),
              u"ROO\r\nSB1\r\nSS1\r\nSB2\r\n"_s);
}

// Parameter ids are unique across a complex. New ones continue after the highest id in use, but
// never start below 50001.
TEST(MeasurementLookups, ComplexParameterIdsStartAbove50000)
{
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    TWClass_MeasurementDataType* root = AddDataType(*description->DataTypes(), u"ROO"_s, u"Root"_s);
    for (const QString& sub : {u"SB1"_s, u"SB2"_s}) {
        TWClass_MeasurementParameterGroup* group =
            AddGroup(*AddSubDataType(*root, u"Tests"_s, sub, sub), u"G"_s + sub);
        // The ids 4 and 9 are preset in both sub data types, so they occur twice until they are
        // cleared.
        AddParameter(*group, sub + u"A"_s, 4);
        AddParameter(*group, sub + u"B"_s, 9);
    }
    // Clearing comes first, so that the old ids are given up and the parameters count as
    // unnumbered in the next step.
    root->MESPARAM_COMPLEX_PARAMID_ClearAll();
    // The argument is the highest id known so far. Since 12 lies under 50000, numbering begins at
    // 50001 and runs through SB1 and then SB2.
    root->MESPARAM_COMPLEX_PARAMID_Actualize(12);
    std::vector<uint32_t> ids;
    // The const view makes the call return pointers to const members, as the loop variable
    // expects. The root has no parameters, so it adds nothing to the ids.
    for (const TWClass_MeasurementDataType* member : std::as_const(*root).COMPLEX_GetPointer()) {
        // The index for a data type's own parameters begins at 8, so the first is asked for with 8
        // and the second with 9.
        for (int32_t p = 0; p < member->INFO_FieldCount(); ++p)
            ids.push_back(member->MESPARAM_DATTYPE_FindFieldDefByIndex(8 + p)->Param_ID());
    }
    EXPECT_EQ(ids, (std::vector<uint32_t>{50001, 50002, 50003, 50004}));
    root->MESPARAM_COMPLEX_PARAMID_ClearAll();
    // This time the given id is above 50000 and is continued: four parameters get 60001 to 60004,
    // and the last is the highest both in the complex and in the description.
    root->MESPARAM_COMPLEX_PARAMID_Actualize(60000);
    EXPECT_EQ(root->MESPARAM_COMPLEX_PARAMID_GetHighest(), 60004u);
    EXPECT_EQ(description->COMPLEX_PARAMID_GetLast(), 60004u);
}

// Rows of the database's data type relations: RELATIONID, PARENTID, SORTID, RELAT_TYP, RELAT_NAME,
// DAT_TYPE, BORLEXGUID.
void AddRelation(TWClass_Table& table, int id, int parent, int sort, int type, const QString& name,
                 const QString& root, const QString& guid = QString())
{
    // Values are set by position, so the order of the list below has to match the column order
    // named above the function. Numbers go in as text.
    TWClass_Record* record = table.AppendRecord();
    const QStringList values{QString::number(id),
                             QString::number(parent),
                             QString::number(sort),
                             QString::number(type),
                             name,
                             root,
                             guid};
    for (qsizetype i = 0; i < values.size(); ++i)
        record->SetValue(i, values.at(i));
}

TEST(MeasurementLookups, RelationRowsBuildTheComplexAndSkipMissingSubTypesWithTheirChildren)
{
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DescriptionType = mesdest_DBDefault;
    // The data types all start as roots in one flat list. Building the structure then moves those
    // that a relation row places under a root into its groups.
    for (const QString& descriptor : {u"ROO"_s, u"SB1"_s, u"SS1"_s, u"SB3"_s, u"OTH"_s})
        AddDataType(*description->DataTypes(), descriptor, descriptor);
    std::unique_ptr<TWClass_Table> relations = TWClass_Table::CreateFromSystemStructure(u"DATRELAT"_s);
    // AddRelation writes seven columns by position, so the table must have at least that many
    // before the rows are added.
    ASSERT_GE(relations->TableStructure()->FieldDefs()->Count(), 7);
    // The type column tells the rows apart: 1 is the root, 2 a group and 3 a sub data type. The
    // parent id links them, so row 5 reads upwards as SS1, group Inner, SB1, group Tests, ROO.
    AddRelation(*relations, 1, 0, 1, 1, u"ROO"_s, u"ROO"_s, u"{R}"_s);
    AddRelation(*relations, 2, 1, 1, 2, u"Tests"_s, u"ROO"_s, u"{G1}"_s);
    AddRelation(*relations, 3, 2, 1, 3, u"SB1"_s, u"ROO"_s);
    // The root is written "roo" here. SS1 below this group still ends up in the complex, so the
    // root column is compared ignoring case.
    AddRelation(*relations, 4, 3, 1, 2, u"Inner"_s, u"roo"_s, u"{G2}"_s);
    AddRelation(*relations, 5, 4, 1, 3, u"SS1"_s, u"ROO"_s);
    // A sub data type the description does not hold, with a group and a member below it.
    AddRelation(*relations, 6, 2, 2, 3, u"MIS"_s, u"ROO"_s);
    AddRelation(*relations, 7, 6, 1, 2, u"Lost"_s, u"ROO"_s);
    // SB3 itself exists, but its way up leads through the skipped MIS. It must not be attached
    // elsewhere and stays a root.
    AddRelation(*relations, 8, 7, 1, 3, u"SB3"_s, u"ROO"_s);
    // Rows of another root and rows pointing at each other are no members of this complex.
    AddRelation(*relations, 9, 2, 3, 3, u"OTH"_s, u"XXX"_s);
    // Rows 10 and 11 name each other as parent, so neither can be reached from the root. Building
    // has to end normally and must not follow them round in a circle.
    AddRelation(*relations, 10, 11, 1, 2, u"Loop"_s, u"ROO"_s);
    AddRelation(*relations, 11, 10, 1, 2, u"Loop"_s, u"ROO"_s);
    description->DESCRIPTION_COMPLEX_BuildStructure(*relations);

    // SB1 and SS1 have left the top level because they now hang below ROO. SB3 and OTH were not
    // placed and remain in their old order.
    EXPECT_EQ(DescriptorsOf(*description->DataTypes()), (QStringList{u"ROO"_s, u"SB3"_s, u"OTH"_s}));
    const TWClass_MeasurementDataType* root = description->DATATYPE_ROOT_FindDataType(u"ROO"_s);
    EXPECT_EQ(ComplexOf(*root), (QStringList{u"ROO"_s, u"SB1"_s, u"SS1"_s}));
    // Group(0) is read next, so the test stops here if there is none. The groups Lost and Loop
    // must not have been created under the root.
    ASSERT_EQ(root->MeasurementDataTypeGroups()->Count(), 1);
    EXPECT_EQ(root->MeasurementDataTypeGroups()->Group(0)->Name(), u"Tests"_s);
    EXPECT_EQ(root->MeasurementDataTypeGroups()->Group(0)->GUID(), u"{G1}"_s);
    EXPECT_EQ(description->DATATYPE_COMPLEX_FindDataType(u"SS1"_s)->INFO_GetParentDataType()->Descriptor(),
              u"SB1"_s);
}

// --- Validity -----------------------------------------------------------------------------------

struct TValidity
{
    // Result of one validity check. ErrorNumber is 0 when the object is valid.
    bool Valid;
    int32_t ErrorNumber;
};

// Runs the check and tests on the way that the parts of its answer agree: the return value with
// the flag in the info, and on failure the message with the text of the error number. The callers
// can then compare numbers only.
TValidity CheckOf(TW_Borlex& object)
{
    TTW_ValidInfo info;
    const bool valid = object.ClassIsValid(info);
    EXPECT_EQ(valid, info.IsValid);
    if (!valid) {
        EXPECT_EQ(info.ErrorMessage, LocalizedString(static_cast<uint16_t>(info.ErrorNumber)));
    }
    return {valid, info.ErrorNumber};
}

// The check reports a single error, the first in a fixed order: name, length of the descriptor,
// duplicate, investigation type, shortcut. Rows with several faults prove the order.
TEST(MeasurementValidity, DataTypeChecksRunInTheirOrder)
{
    auto description = SampleDescription();
    TWClass_MeasurementDataType* gws = description->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    EXPECT_TRUE(CheckOf(*gws).Valid);

    // A row describes one new root data type and the error expected for it, with 0 for none.
    // Listed adds the descriptor to BOH, and BadShortCut sets the Ctrl key without a letter.
    struct Case
    {
        const char* Name;
        const char16_t* Descriptor;
        const char16_t* DisplayName;
        bool Listed;
        bool BadShortCut;
        int32_t Expected;
    };
    // The first row is wrong in its name, its descriptor, its missing investigation type and its
    // shortcut, and must report the name, 1643. The CHS row shows that the search for duplicates
    // also covers sub data types of other roots.
    const Case cases[] = {
        {"empty name first", u"XY", u"", false, true, 1643},
        {"two characters", u"XY", u"Name", true, false, 7049},
        {"four characters, before the duplicate search", u"GWSS", u"Name", true, false, 7049},
        {"duplicate of a root", u"GWS", u"Name", true, false, 5687},
        {"duplicate of a sub data type", u"CHS", u"Name", true, false, 5687},
        {"no investigation type lists the root", u"NEW", u"Name", false, false, 5699},
        {"bad shortcut", u"NEW", u"Name", true, true, 8629},
        {"valid", u"NEW", u"Name", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TWClass_MeasurementDataType* dataType = AddDataType(
            *description->DataTypes(), QString::fromUtf16(c.Descriptor), QString::fromUtf16(c.DisplayName));
        if (c.Listed)
            description->InvTypes()->FindInvType(u"BOH"_s)->DataTypes()->AddString(dataType->Descriptor());
        // Ctrl without a letter is an incomplete shortcut. An untouched one, with neither, counts
        // as valid.
        dataType->ShortCut()->SetCtrl(c.BadShortCut);
        const TValidity validity = CheckOf(*dataType);
        EXPECT_EQ(validity.Valid, c.Expected == 0);
        EXPECT_EQ(validity.ErrorNumber, c.Expected);
        // The search puts the descriptor back.
        EXPECT_EQ(dataType->Descriptor(), QString::fromUtf16(c.Descriptor));
        // The next row needs a description without this data type. The loop has no step of its own
        // that takes the descriptor out of BOH's list again, so keep the row expecting 5699 ahead
        // of those that list NEW.
        description->DataTypes()->FreeCollectionItem(dataType);
    }
    // Alone in its description the data type does not find itself.
    EXPECT_TRUE(CheckOf(*gws).Valid);
    // A data type outside a description checks its name, descriptor and shortcut only.
    auto loose = TW_Borlex::CreateRoot<TWClass_MeasurementDataTypes>();
    // There is no description to search here, so neither the duplicate check nor the one for
    // investigation types can fail.
    TWClass_MeasurementDataType* outside = AddDataType(*loose, u"GWS"_s, u"Loose"_s);
    EXPECT_TRUE(CheckOf(*outside).Valid);
    // A letter without Ctrl is just as incomplete as Ctrl without a letter.
    outside->ShortCut()->SetLetter(u"K"_s);
    EXPECT_EQ(CheckOf(*outside).ErrorNumber, 8629);
}

TEST(MeasurementValidity, ASuccessfulCheckListsTheSubDataTypesAndDropsUnknownOnes)
{
    auto description = SampleDescription();
    TWClass_StringList* prb = description->InvTypes()->FindInvType(u"PRB"_s)->DataTypes();
    // The list lacks the sub data type CHS and holds XXX, which no data type has as its
    // descriptor.
    prb->SetText(u"CHE\r\nXXX\r\n"_s);
    // The check is not a pure query: when it succeeds it also brings the investigation types'
    // lists up to date, so callers must expect them to change.
    EXPECT_TRUE(CheckOf(*description->DATATYPE_ROOT_FindDataType(u"CHE"_s)).Valid);
    EXPECT_EQ(prb->Text(), u"CHE\r\nCHS\r\n"_s);
}

TEST(MeasurementValidity, ParameterGroupChecks)
{
    auto description = SampleDescription();
    TWClass_MeasurementDataType* gws = description->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    TWClass_MeasurementParameterGroup* first = gws->MeasurementParameterGroups()->Group(0);
    // The second group has two faults: text between square brackets in its name, and a descriptor
    // that differs from the first group's only in case. The name is reported first.
    TWClass_MeasurementParameterGroup* second = AddGroup(*gws, u"gw"_s, u"Levels [m]"_s);
    EXPECT_EQ(CheckOf(*second).ErrorNumber, 5691);
    // Empty brackets pass the name check, so the duplicate descriptor comes to light. It is
    // reported for either of the two groups.
    second->SetDisplayNameCLDefault(u"Levels []"_s);
    EXPECT_EQ(CheckOf(*second).ErrorNumber, 5685);
    EXPECT_EQ(CheckOf(*first).ErrorNumber, 5685);
    second->SetDescriptor(u"LV"_s);
    EXPECT_TRUE(CheckOf(*second).Valid);
    second->SetDisplayNameCLDefault(QString());
    EXPECT_EQ(CheckOf(*second).ErrorNumber, 6933);
}

TEST(MeasurementValidity, StructureErrorsAreChainedWithTheClosingLine)
{
    // Break puts exactly one fault into a sound description; Expected and FirstLine are the error
    // number and the first text that must result.
    struct Case
    {
        const char* Name;
        std::function<void(TWClass_MeasurementDescription&)> Break;
        int32_t Expected;
        QString FirstLine;
    };
    // The duplicates are written in lower case, so these checks ignore case, unlike the exact
    // look-up of data types. The message repeats the descriptor as the later item spells it, for
    // example "chs" and not "CHS".
    const std::vector<Case> cases = {
        {"investigation type twice",
         [](TWClass_MeasurementDescription& d) { AddInvType(d, u"boh"_s, 1, {u"GWS"_s}); }, 6835,
         LocalizedStringFmt(6835, {u"boh"_s})},
        {"data type twice across complexes",
         [](TWClass_MeasurementDescription& d) { AddDataType(*d.DataTypes(), u"chs"_s, u"Other"_s); }, 6819,
         LocalizedStringFmt(6819, {u"chs"_s})},
        {"group twice",
         [](TWClass_MeasurementDescription& d) {
             AddGroup(*d.DATATYPE_ROOT_FindDataType(u"GWS"_s), u"gw"_s, u"Second"_s);
         },
         6843, LocalizedStringFmt(6843, {u"gw"_s, u"Groundwater"_s})},
        {"parameter named like a reserved field",
         [](TWClass_MeasurementDescription& d) {
             AddParameter(*d.DATATYPE_COMPLEX_FindDataType(u"CHS"_s)->MeasurementParameterGroups()->Group(0),
                          u"smpname"_s);
         },
         8331, LocalizedStringFmt(8331, {u"smpname"_s})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto description = SampleDescription();
        // The unchanged sample must pass first. This ties the error that follows to the fault
        // added by Break. The description is new for each row, so faults do not add up.
        EXPECT_NO_THROW(description->DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs());
        c.Break(*description);
        try {
            description->DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs();
            // Reached only when nothing was thrown; without it a check that stays silent would
            // pass the test.
            ADD_FAILURE() << "no error";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), c.Expected);
            EXPECT_EQ(e.Errors(), (QStringList{c.FirstLine, LocalizedString(6834)}));
        }
    }
}

TEST(MeasurementValidity, ReservedWordParametersGiveAWarning)
{
    auto description = SampleDescription();
    TWClass_MeasurementDataType* che = description->DATATYPE_ROOT_FindDataType(u"CHE"_s);
    // The caption holds a marker text, so the test can see that a call without a warning leaves it
    // alone. The return value is true when there is nothing to warn about.
    QString caption = u"unchanged"_s;
    QString message;
    EXPECT_TRUE(che->CheckClassWarning(caption, message));
    EXPECT_EQ(caption, u"unchanged"_s);
    AddParameter(
        *description->DATATYPE_COMPLEX_FindDataType(u"CHS"_s)->MeasurementParameterGroups()->Group(0),
        u"order"_s);
    // The parameter belongs to CHS, but the warning is asked for at the root CHE, so the check
    // covers the whole complex.
    EXPECT_FALSE(che->CheckClassWarning(caption, message));
    EXPECT_EQ(caption, LocalizedString(6291));
    EXPECT_TRUE(message.startsWith(LocalizedStringColon(5222) + u"\n\norder :   order\n"_s));
    EXPECT_TRUE(message.endsWith(LocalizedString(5226)));
}

// --- Options ------------------------------------------------------------------------------------

TEST(MeasurementOptions, DescriptorConventions)
{
    // A descriptor and whether it follows the geotechnical pattern.
    struct Case
    {
        const char16_t* Descriptor;
        bool Geotechnical;
    };
    // The pattern is a capital L and exactly two digits other than 00. L07 fits, while L7 and L007
    // have the wrong length, LAB has no digits and l07 fails on case.
    for (const Case& c :
         {Case{u"L07", true}, Case{u"L99", true}, Case{u"L00", false}, Case{u"LAB", false},
          Case{u"l07", false}, Case{u"L7", false}, Case{u"L007", false}, Case{u"GWS", false}}) {
        SCOPED_TRACE(QString::fromUtf16(c.Descriptor).toStdString());
        EXPECT_EQ(TWClass_MeasurementDataType::IsGeotechnicalDescriptor(QString::fromUtf16(c.Descriptor)),
                  c.Geotechnical);
    }
    auto list = TW_Borlex::CreateRoot<TWClass_MeasurementDataTypes>();
    EXPECT_TRUE(AddDataType(*list, u"G78"_s, u"Grain"_s)->INFO_IsGrainSize());
    EXPECT_FALSE(AddDataType(*list, u"g78"_s, u"Grain"_s)->INFO_IsGrainSize());
    // The table name is the descriptor followed by VAL01.
    EXPECT_EQ(AddDataType(*list, u"CHE"_s, u"Chemistry"_s)->INFO_TableTabVal(), u"CHEVAL01"_s);
}

TEST(MeasurementOptions, OptionBits)
{
    auto list = TW_Borlex::CreateRoot<TWClass_MeasurementDataTypes>();
    // Bit 18 alone switches the time stamp on.
    TWClass_MeasurementDataType* dataType = AddDataType(*list, u"GWS"_s, u"Levels"_s, 1u << 18);
    EXPECT_TRUE(dataType->INFO_UseTimeStamp());
    // This sets one bit and leaves bit 18 standing. A data type without a date cannot have a time
    // stamp, so this option takes precedence.
    dataType->SetOption(TWClass_MeasurementDataType::dtopt_WithoutDateTime, true);
    EXPECT_FALSE(dataType->INFO_UseTimeStamp());
    EXPECT_NE(dataType->Option_WithDateTime(), dataType->Option_WithoutDateTime());
    // Replaces the whole set of bits. Bit 10 next to bit 18 is enough to turn the time stamp off
    // again.
    dataType->SetOptions(1u << 18 | 1u << 10);
    EXPECT_FALSE(dataType->INFO_UseTimeStamp());
    EXPECT_NE(dataType->Option_WithTime(), dataType->Option_WithoutTime());
    EXPECT_NE(dataType->Option_WithName(), dataType->Option_WithoutName());
    EXPECT_EQ(dataType->INFO_GetModelName(), LocalizedString(5212));
    dataType->TABLE_SetLDM();
    EXPECT_EQ(dataType->INFO_GetModelName(), LocalizedString(5213));
    EXPECT_TRUE(dataType->INFO_CanImportData());
    // Each pass sets one bit alone, replacing the options of the pass before, so each of the three
    // blocks the import by itself.
    for (auto bit : {TWClass_MeasurementDataType::dtopt_Hidden, TWClass_MeasurementDataType::dtopt_ReadOnly,
                     TWClass_MeasurementDataType::dtopt_BorlexClass}) {
        dataType->SetOptions(1u << bit);
        EXPECT_FALSE(dataType->INFO_CanImportData());
    }
    // The descending sort reads back from its text item.
    dataType->SetSortFieldDown(true);
    EXPECT_TRUE(dataType->SortFieldDown());
    // Saving and loading shows that the direction of the sort is stored with the data type and not
    // just kept in memory.
    auto copy = TW_Borlex::CreateRoot<TWClass_MeasurementDataTypes>();
    copy->LoadFromBytes(list->SaveToBytes());
    EXPECT_TRUE(copy->DataType(0)->SortFieldDown());
    // A stored text that cannot be read as a Boolean counts as false and raises no error.
    dataType->SetPVString(TWClass_MeasurementDataType::PropSortFieldDown, u"no Boolean"_s);
    EXPECT_FALSE(dataType->SortFieldDown());
}

TEST(MeasurementOptions, CanChangeSystemDataModelComesFromTheSystemDescription)
{
    auto database = SampleDescription();
    database->DescriptionType = mesdest_DBDefault;
    TWClass_MeasurementDataType* gws = database->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    // The flag is set on the database's own data type to show that reading it ignores this value.
    gws->SetCanChangeSystemDT(true);
    // No system description, no system counterpart: false, whatever the stored flag says.
    EXPECT_FALSE(gws->CanChangeSystemDT());
    auto system = SampleDescription();
    // Only CHS is released in the system. GWS has a counterpart there too, but without the flag,
    // so the answer for it stays false.
    system->DATATYPE_COMPLEX_FindDataType(u"CHS"_s)->SetCanChangeSystemDT(true);
    SetSystemMeasurementDescription(std::move(system));
    EXPECT_FALSE(gws->CanChangeSystemDT());
    EXPECT_TRUE(database->DATATYPE_COMPLEX_FindDataType(u"CHS"_s)->CanChangeSystemDT());
    // The local pointer was moved away above, so the system description is now reached through the
    // global accessor. The change takes effect at once; nothing is cached in the database.
    SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"GWS"_s)->SetCanChangeSystemDT(true);
    EXPECT_TRUE(gws->CanChangeSystemDT());
    // The data type is marked as a system one. It may then be changed as long as the system allows
    // it, which ends when the system description is removed.
    gws->SetOption(TWClass_MeasurementDataType::dtopt_System, true);
    EXPECT_TRUE(gws->INFO_CanChangeDataModell());
    SetSystemMeasurementDescription(nullptr);
    EXPECT_FALSE(gws->INFO_CanChangeDataModell());
}

// Rights arrive as texts of the form "descriptor=number", and the bits of the number for hidden
// and read-only are copied into the options of the data type.
TEST(MeasurementOptions, UserRightsSetHiddenAndReadOnly)
{
    auto description = SampleDescription();
    TWClass_MeasurementDataType* gws = description->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    TWClass_MeasurementDataType* chs = description->DATATYPE_COMPLEX_FindDataType(u"CHS"_s);
    // Bit 5 has nothing to do with the rights and has to survive each of the calls below.
    gws->SetOptions(1u << 5);
    // The lambda returns an owning pointer. Calling get() on that temporary is fine inside the
    // call, since it lives until the end of the whole statement.
    const auto rightsOf = [](std::initializer_list<std::pair<int32_t, QString>> rights) {
        auto list = TW_Borlex::CreateRoot<TWClass_UserRights>();
        for (const auto& [kind, value] : rights)
            list->AddRight(kind, QString(), value);
        return list;
    };
    // 768 is 256 + 512, so bits 8 and 9 are both set for GWS. 512 is bit 9 alone, which makes CHS
    // read-only but not hidden. Spaces around the equals sign do no harm.
    description->USERRIGHTS_SetDataTypeOptions(rightsOf({{2, u"GWS=768"_s}, {2, u"CHS = 512"_s}}).get());
    EXPECT_EQ(gws->Options(), (1u << 5) | (1u << 8) | (1u << 9));
    EXPECT_TRUE(chs->Option_ReadOnly());
    EXPECT_FALSE(chs->Option_Hidden());
    // Other bits of the number are not taken; another kind, no "=", no number change nothing.
    description->USERRIGHTS_SetDataTypeOptions(
        rightsOf({{2, u"GWS=0"_s}, {2, u"CHS"_s}, {1, u"CHS=0"_s}, {2, u"CHS=none"_s}, {2, u"XXX=768"_s}})
            .get());
    // A number of 0 clears both bits, and bit 5 stays. None of the CHS entries is usable, so its
    // earlier setting remains.
    EXPECT_EQ(gws->Options(), 1u << 5);
    EXPECT_TRUE(chs->Option_ReadOnly());
    // 4095 has bits 0 to 11 set, yet only 8 and 9 are taken from it.
    description->USERRIGHTS_SetDataTypeOptions(rightsOf({{2, u"GWS=4095"_s}}).get());
    EXPECT_EQ(gws->Options(), (1u << 5) | (1u << 8) | (1u << 9));
    // Calling without a list of rights must be accepted.
    description->USERRIGHTS_SetDataTypeOptions(nullptr);
}

// --- System information for a database ---------------------------------------------------------

TEST(MeasurementSystemInformation, DatabaseDataTypesTakeTranslationsAndBitsZeroAndFour)
{
    auto system = SampleDescription();
    TWClass_MeasurementDataType* systemChe = system->DATATYPE_ROOT_FindDataType(u"CHE"_s);
    // Bits 0 and 4 are the ones a database takes over; bit 11 is there to show that others are
    // not.
    systemChe->SetOptions((1u << 0) | (1u << 4) | (1u << 11));
    systemChe->DisplayName_LocalizeStrings()->SetString(gstr_english, u"Chemistry (en)"_s);
    systemChe->MeasurementParameterGroups()->Group(0)->DisplayName_LocalizeStrings()->SetString(
        gstr_english, u"Main (en)"_s);
    systemChe->MESPARAM_DATTYPE_FindFieldDef(u"PH"_s)->Field_LongLocalizeStrings()->SetString(gstr_english,
                                                                                              u"pH value"_s);
    system->InvTypes()->FindInvType(u"PRB"_s)->DisplayName_LocalizeStrings()->SetString(gstr_english,
                                                                                        u"Samples (en)"_s);
    // The system must be in the global slot before the database asks for its information.
    SetSystemMeasurementDescription(std::move(system));

    auto database = SampleDescription();
    database->DescriptionType = mesdest_DBDefault;
    TWClass_MeasurementDataType* che = database->DATATYPE_ROOT_FindDataType(u"CHE"_s);
    che->SetOptions(1u << 9);
    database->DESCRIPTION_AddSystemDataTypeParameters(nullptr);
    // Bit 9 is the database's own and stays, bits 0 and 4 come from the system, and the system's
    // bit 11 is left behind.
    EXPECT_EQ(che->Options(), (1u << 0) | (1u << 4) | (1u << 9));
    EXPECT_EQ(che->DisplayName_LocalizeStrings()->GetString(gstr_english), u"Chemistry (en)"_s);
    EXPECT_EQ(
        che->MeasurementParameterGroups()->Group(0)->DisplayName_LocalizeStrings()->GetString(gstr_english),
        u"Main (en)"_s);
    EXPECT_EQ(
        che->MESPARAM_DATTYPE_FindFieldDef(u"PH"_s)->Field_LongLocalizeStrings()->GetString(gstr_english),
        u"pH value"_s);
    EXPECT_EQ(
        database->InvTypes()->FindInvType(u"PRB"_s)->DisplayName_LocalizeStrings()->GetString(gstr_english),
        u"Samples (en)"_s);
    // A data type the system does not know keeps its options.
    TWClass_MeasurementDataType* own = AddDataType(*database->DataTypes(), u"OWN"_s, u"Own"_s, 1u << 9);
    // Running the transfer a second time is harmless for data types that have no counterpart in
    // the system.
    database->DESCRIPTION_AddSystemDataTypeParameters(nullptr);
    EXPECT_EQ(own->Options(), 1u << 9);
    SetSystemMeasurementDescription(nullptr);
}

TEST(MeasurementSystemInformation, DictionaryUsageOfTheDataTypes)
{
    auto description = SampleDescription();
    // The dictionary is entered at a parameter of a sub data type, so the query has to go through
    // whole complexes to find it.
    description->DATATYPE_COMPLEX_FindDataType(u"CHS"_s)
        ->MESPARAM_DATTYPE_FindFieldDef(u"NA"_s)
        ->SetField_Dic(u"LABS"_s);
    EXPECT_TRUE(description->DICT_COMPLEX_NeedDictionary(u"LABS"_s));
    EXPECT_TRUE(description->DICT_COMPLEX_NeedDictionary(u"labs"_s));
    EXPECT_FALSE(description->DICT_COMPLEX_NeedDictionary(u"OTHER"_s));
    QStringList users;
    description->DICT_COMPLEX_ListOfDatTypesUseDictionary(u"LABS"_s, users);
    EXPECT_EQ(users, QStringList{u"Chemistry"_s});
    // The list is emptied by the caller, so that the next expectation sees only what the second
    // call adds.
    users.clear();
    // This query compares the dictionary name exactly, while DICT_COMPLEX_NeedDictionary ignores
    // case. For "labs" one therefore says yes and the other lists no user.
    description->DICT_COMPLEX_ListOfDatTypesUseDictionary(u"labs"_s, users);
    EXPECT_TRUE(users.isEmpty());
}

} // namespace MeasurementModelTest
