/*
 * Checks how a measurement data type manages the parameters in its groups: numbering, reducing,
 * deleting, adding, uniqueness and validity, and the trees from which parameters are picked. Most
 * tests are tables of cases that change a small two-group data type through function objects and
 * then compare its parameter IDs, names or groups. Each case starts from a fresh fixture. The tree
 * test instead installs a sample description as the global system description and has to remove it
 * at the end.
 */
#include "BorlexTestSupport.h"
#include "MeasurementTestSupport.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/fields/TW_TreeNodeData.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace MeasurementTestSupport;

namespace ParameterGroupsTest {

// Lists the group descriptors in their stored order, which shows both the groups an operation
// freed and those it left in place.
QStringList GroupsOf(const TWClass_MeasurementDataType& dataType)
{
    QStringList groups;
    const TWClass_MeasurementParameterGroups* list = dataType.MeasurementParameterGroups();
    for (qsizetype g = 0; g < list->Count(); ++g)
        groups.append(list->Group(g)->Descriptor());
    return groups;
}

// A data type GWS of two groups: A (P1, P2) and B (P3).
struct TFixture
{
    // New parameters have the ID 0, meaning none assigned yet. The order A before B matters, as
    // numbering and searching by name run through the groups in this order.
    TFixture()
    {
        description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        dataType = AddDataType(*description->DataTypes(), u"GWS"_s, u"Levels"_s);
        groupA = AddGroup(*dataType, u"A"_s);
        groupB = AddGroup(*dataType, u"B"_s);
        AddParameter(*groupA, u"P1"_s);
        AddParameter(*groupA, u"P2"_s);
        AddParameter(*groupB, u"P3"_s);
    }
    // Owns the data type and, through it, the groups. The plain pointers below become invalid when
    // an operation frees a group, so checks after such an operation go through dataType.
    std::unique_ptr<TWClass_MeasurementDescription> description;
    TWClass_MeasurementDataType* dataType = nullptr;
    TWClass_MeasurementParameterGroup* groupA = nullptr;
    TWClass_MeasurementParameterGroup* groupB = nullptr;
};

TEST(MeasurementParameters, OperationsOverTheGroups)
{
    struct Case
    {
        const char* Name;
        // Act changes the fixture and Check reads the result; some Act functions also test the
        // return value of the call they make.
        std::function<void(TFixture&)> Act;
        std::function<void(TFixture&)> Check;
    };
    const std::vector<Case> cases = {
        {"ids: 0, 7, 0 after 50000 give 50001, 7, 50002",
         [](TFixture& f) {
             // Only parameters without an ID are numbered, and the count runs on across the
             // groups: P1 gets 50001, P2 keeps its 7 and P3 gets 50002.
             f.groupA->ParamDefs()->FieldDef(1)->SetParam_ID(7);
             uint32_t last = 50000;
             f.dataType->MeasurementParameterGroups()->PARAMID_Actualize(last);
         },
         [](TFixture& f) {
             EXPECT_EQ(ParameterIdsOf(*f.dataType), (std::vector<uint32_t>{50001, 7, 50002}));
         }},
        {"repair: 5, 5, 0 after 100 give 5, 101, 102",
         [](TFixture& f) {
             f.groupA->ParamDefs()->FieldDef(0)->SetParam_ID(5);
             f.groupA->ParamDefs()->FieldDef(1)->SetParam_ID(5);
             // The first of two equal IDs stays and the second counts as wrong, as does 0.
             // Replacements start above the number passed in, so 5, 5, 0 become 5, 101, 102. The
             // result is false because something had to be changed.
             EXPECT_FALSE(f.dataType->MESPARAM_DATATYPE_CheckParamIDs(100));
         },
         [](TFixture& f) {
             EXPECT_EQ(ParameterIdsOf(*f.dataType), (std::vector<uint32_t>{5, 101, 102}));
         }},
        {"repair: 5, 6, 9 are kept",
         [](TFixture& f) {
             // Subtracting 5 turns the IDs 5 and 6 into the positions 0 and 1 in group A.
             for (uint32_t id : {5u, 6u})
                 f.groupA->ParamDefs()->FieldDef(id - 5)->SetParam_ID(id);
             f.groupB->ParamDefs()->FieldDef(0)->SetParam_ID(9);
             // All IDs are different and none is 0, so nothing is renumbered and the call returns
             // true.
             EXPECT_TRUE(f.dataType->MESPARAM_DATATYPE_CheckParamIDs(100));
         },
         [](TFixture& f) {
             EXPECT_EQ(ParameterIdsOf(*f.dataType), (std::vector<uint32_t>{5, 6, 9}));
         }},
        {"reducing to a list naming none of B frees B",
         [](TFixture& f) {
             TBorlexStringList names;
             // The lower-case name still keeps P2, so the list is matched without regard to case.
             // P1 is removed, but A stays because P2 is left in it.
             names.Add(u"p2"_s);
             f.dataType->MESPARAM_DATTYPE_ReduceOnFieldList(names);
         },
         [](TFixture& f) {
             EXPECT_EQ(GroupsOf(*f.dataType), QStringList{u"A"_s});
             EXPECT_EQ(ParameterNamesOf(*f.dataType), QStringList{u"P2"_s});
         }},
        {"reducing to the parameters with a property",
         [](TFixture& f) {
             // Properties are stored as name=value, and the reduction asks for the name alone.
             // Only P3 has one, so A loses both its parameters and is freed with them.
             f.groupB->ParamDefs()->FieldDef(0)->SetField_Prp(u"CAS=7732-18-5"_s);
             f.dataType->MESPARAM_DATTYPE_ReduceOnProperty(u"CAS"_s);
         },
         [](TFixture& f) { EXPECT_EQ(GroupsOf(*f.dataType), QStringList{u"B"_s}); }},
        {"deleting by name frees only the first of two equal names",
         [](TFixture& f) {
             // P1 now exists in A and in B. The search meets the one in A first and stops there,
             // so the later P1 remains at the end of B.
             AddParameter(*f.groupB, u"P1"_s);
             f.dataType->MeasurementParameterGroups()->MESPARAM_DeleteParamByFieldName(u"p1"_s);
         },
         [](TFixture& f) {
             EXPECT_EQ(ParameterNamesOf(*f.dataType), (QStringList{u"P2"_s, u"P3"_s, u"P1"_s}));
         }},
        {"dropping fields frees the groups left empty",
         [](TFixture& f) {
             const auto drop = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
             // Only the name of the definition counts here, again without regard to case. P3 was
             // the only parameter of B, so B goes too.
             drop->AddDoubleFieldDef(u"p3"_s, QString());
             f.dataType->MESPARAM_DATATYPE_DropFields(*drop);
         },
         [](TFixture& f) { EXPECT_EQ(GroupsOf(*f.dataType), QStringList{u"A"_s}); }},
        {"a definition goes to the group its Field_Grp names, none to a missing group",
         [](TFixture& f) {
             const auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
             fields->AddDoubleFieldDef(u"P4"_s, QString())->SetField_Grp(u"B"_s);
             // No group X exists, and none is created for it: P5 is left out without an error.
             fields->AddDoubleFieldDef(u"P5"_s, QString())->SetField_Grp(u"X"_s);
             f.dataType->MESPARAM_DATTYPE_AddFieldDefs(*fields);
         },
         [](TFixture& f) {
             EXPECT_EQ(ParameterNamesOf(*f.dataType), (QStringList{u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s}));
         }},
        {"clearing keeps the groups", [](TFixture& f) { f.dataType->MESPARAM_DATTYPE_ClearAllParameters(); },
         [](TFixture& f) {
             EXPECT_EQ(f.dataType->INFO_FieldCount(), 0);
             // Unlike reducing and dropping, clearing leaves the empty groups in place.
             EXPECT_EQ(GroupsOf(*f.dataType), (QStringList{u"A"_s, u"B"_s}));
         }},
        {"value counts: a list naming none of the parameters is counted",
         [](TFixture& f) { f.dataType->MESPARAM_COMPLEX_ResetValueCount(); },
         [](TFixture& f) {
             // After the reset no parameter has a count, so the call without a list returns true.
             // A list that matches no parameter gives false, although no parameter with a count
             // was found.
             TBorlexStringList other;
             other.Add(u"X"_s);
             EXPECT_FALSE(f.dataType->MeasurementParameterGroups()->MESPARAM_WithoutValueCount(&other));
             EXPECT_TRUE(f.dataType->MeasurementParameterGroups()->MESPARAM_WithoutValueCount(nullptr));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Created inside the loop, because a case may free groups or change IDs that the next one
        // expects untouched.
        TFixture fixture;
        c.Act(fixture);
        c.Check(fixture);
    }
}

// The last argument names the parameter being edited, which is left out of the comparison. P1 may
// therefore keep its own long name or property value, while the same text is refused for P2.
TEST(MeasurementParameters, UniqueNamesAndProperties)
{
    TFixture f;
    TWClass_FieldDef* p1 = f.groupA->ParamDefs()->FieldDef(0);
    p1->SetField_Long(u"Wasserstand über NN"_s);
    p1->SetField_Prp(u"CAS=abc"_s);
    // Long names compare in the upper case of the locale, letters beyond A to Z included.
    EXPECT_FALSE(f.dataType->MESPARAM_DATTYPE_FieldLongIsUnique(u"WASSERSTAND ÜBER NN"_s, u"P2"_s));
    EXPECT_TRUE(f.dataType->MESPARAM_DATTYPE_FieldLongIsUnique(u"WASSERSTAND ÜBER NN"_s, u"P1"_s));
    EXPECT_TRUE(f.dataType->MESPARAM_DATTYPE_FieldLongIsUnique(u"Other"_s, u"P2"_s));
    // Without a field name the long name is reported as unique, even though P1 has the same one.
    EXPECT_TRUE(f.dataType->MESPARAM_DATTYPE_FieldLongIsUnique(u"wasserstand über nn"_s, QString()));
    // Property values compare with case.
    EXPECT_FALSE(f.dataType->MESPARAM_DATTYPE_PropertyIsUnique(u"CAS"_s, u"abc"_s, u"P2"_s));
    EXPECT_TRUE(f.dataType->MESPARAM_DATTYPE_PropertyIsUnique(u"CAS"_s, u"ABC"_s, u"P2"_s));
    EXPECT_TRUE(f.dataType->MESPARAM_DATTYPE_PropertyIsUnique(u"CAS"_s, u"abc"_s, u"P1"_s));
    // An empty value is no conflict, so several parameters may lack the property.
    EXPECT_TRUE(f.dataType->MESPARAM_DATTYPE_PropertyIsUnique(u"CAS"_s, QString(), u"P2"_s));
}

TEST(MeasurementParameters, ChecksOfGroupsAndParameters)
{
    struct Case
    {
        const char* Name;
        std::function<void(TFixture&)> Break;
        // Error number with which group A refuses its own definition, or 0 if it accepts it.
        int32_t GroupRefusal;
        // Error number raised by the check of the whole data type, or 0 if it passes.
        int32_t StructureError;
        // True if a reserved parameter name is reported in a message without making any check
        // fail.
        bool Warning;
    };
    // The checks are independent of each other. A name ending in [x] is refused by the group but
    // passes the structure check, while empty brackets are accepted. ORDER in either case only
    // causes the warning, whereas SMPNAME fails the structure check and causes none.
    const std::vector<Case> cases = {
        {"valid", [](TFixture&) {}, 0, 0, false},
        {"descriptors abc and ABC",
         [](TFixture& f) {
             f.groupA->SetDescriptor(u"abc"_s);
             f.groupB->SetDescriptor(u"ABC"_s);
         },
         5685, 6843, false},
        {"name ending in [x]", [](TFixture& f) { f.groupA->SetDisplayNameCLDefault(u"Levels [x]"_s); }, 5691,
         0, false},
        {"name ending in []", [](TFixture& f) { f.groupA->SetDisplayNameCLDefault(u"Levels []"_s); }, 0, 0,
         false},
        {"parameter ORDER", [](TFixture& f) { AddParameter(*f.groupA, u"ORDER"_s); }, 0, 0, true},
        {"parameter order", [](TFixture& f) { AddParameter(*f.groupA, u"order"_s); }, 0, 0, true},
        {"parameter SMPNAME", [](TFixture& f) { AddParameter(*f.groupB, u"SMPNAME"_s); }, 0, 8331, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFixture f;
        c.Break(f);
        EXPECT_EQ(RefusalOf(*f.groupA), c.GroupRefusal);
        // Descriptors that differ only in case clash in both directions, so group B must refuse as
        // well.
        if (c.StructureError == 6843)
            EXPECT_EQ(RefusalOf(*f.groupB), 5685);
        // The error number is read only where an error is expected. For 0 the check is called
        // directly below and must not throw.
        const uint16_t error =
            c.StructureError == 0 ? 0 : ErrorNumberOf([&] { f.dataType->COMPLEX_CheckBasicDataTypeDefs(); });
        if (c.StructureError == 0)
            EXPECT_NO_THROW(f.dataType->COMPLEX_CheckBasicDataTypeDefs());
        EXPECT_EQ(error, c.StructureError);
        // The text is empty if no parameter has a reserved name, so being empty serves as the
        // answer no.
        const QString message = f.dataType->MESPARAM_COMPLEX_BuildFieldListWithReservedNameMessage();
        EXPECT_EQ(!message.isEmpty(), c.Warning);
        if (c.Warning)
            EXPECT_TRUE(message.startsWith(LocalizedStringColon(5222)));
    }
}

TEST(MeasurementParameters, PickerTreeOfAGroupAndAComplex)
{
    // All changes are made while the test still owns the description, because afterwards the
    // system hands it out as const only.
    auto system = SampleDescription();
    TWClass_MeasurementDataType* che = system->DATATYPE_ROOT_FindDataType(u"CHE"_s);
    TWClass_MeasurementParameterGroup* main = che->MeasurementParameterGroups()->Group(0);
    AddParameter(*main, u"LF"_s)->SetField_Long(u"Conductivity"_s);
    TWClass_FieldDef* text = AddParameter(*main, u"REMARK"_s, 0, u"C"_s);
    text->SetField_Long(u"Another remark"_s);
    main->ParamDefs()->FindFieldDef(u"PH"_s)->SetField_Prp(u"CAS=12408-02-5"_s);
    SetSystemMeasurementDescription(std::move(system));
    const TWClass_MeasurementDescription* description = SystemMeasurementDescription();
    // The data type and group are looked up again in the installed description, so that the trees
    // are built from what the system now holds.
    che = description->DATATYPE_ROOT_FindDataType(u"CHE"_s);
    main = che->MeasurementParameterGroups()->Group(0);

    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    using O = TLTO_BuildFieldListOption;
    // The options work together on each line: REMARK is dropped as no number field, and the prefix
    // X. and the data type CHE are put before the name, so LF becomes X.CHE:LF. The CAS number
    // doesn't appear in the line.
    main->BuildParameters(*tree, nullptr,
                          O::lbtvo_NumberFieldsOnly | O::lbtvo_AppendDatTypeDesc | O::lbtvo_AddCASNumber,
                          u"X."_s, u"CHE"_s);
    // Sorted by long name; the text field is left out; the descriptor carries prefix and data type.
    EXPECT_EQ(TreeLines(*tree),
              (QStringList{u"MAIN   [MAIN]"_s, u"  Conductivity   [X.CHE:LF]"_s, u"  PH   [X.CHE:PH]"_s}));
    // PH is the last child because the lines are sorted by long name and Conductivity comes before
    // it.
    const TWClass_BorlexTreeNode* ph = tree->Items()->GetFirstNode()->GetLastChild();
    // The CAS number is kept in the node's extra data, without the leading CAS= of the property.
    EXPECT_EQ(static_cast<const TWClass_TreeNodeData*>(ph->ExtData())->SymbolCAS(), u"12408-02-5"_s);
    // The node refers to the field definition itself and not to a copy, so this pointer is usable
    // only while the description exists.
    EXPECT_EQ(ph->Data(), main->ParamDefs()->FindFieldDef(u"PH"_s));

    // The data type's own tree: its groups, then each sub data type below it; CAS numbers because
    // the system's data type has one.
    tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    // Filled beforehand to show that the call empties the hint when it has nothing to say.
    QString hint = u"old"_s;
    // Called without the options above, the tree includes the text field and shows plain parameter
    // names without prefix or data type.
    EXPECT_TRUE(che->BuildParameterTree(nullptr, 0, hint, tree.get()));
    EXPECT_TRUE(hint.isEmpty());
    EXPECT_EQ(TreeLines(*tree),
              (QStringList{u"Chemistry   [CHE]"_s, u"  MAIN   [MAIN]"_s, u"    Another remark   [REMARK]"_s,
                           u"    Conductivity   [LF]"_s, u"    PH   [PH]"_s, u"  Chemistry details   [CHS]"_s,
                           u"    SUB   [SUB]"_s, u"      NA   [NA]"_s}));
    // The system description is global, so it is removed here to keep the sample from reaching
    // other tests.
    SetSystemMeasurementDescription(nullptr);
}

} // namespace ParameterGroupsTest
