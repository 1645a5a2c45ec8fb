/*
 * Builds small trees of measurement programmes, node information, change protocols and parameter
 * lists in memory, changes them and compares the outcome with literal values. Programmes are made
 * through one helper, then checked for their flags, names and fields, and saved with a whole
 * description to a temporary folder and loaded back. The node information classes are written to
 * the object stream and to class XML, and the copies are compared by their stream bytes. Tests
 * share no objects, so their order does not matter. One helper class swaps the class registry for
 * as long as it lives, so its scope decides which classes a load builds.
 */
#include "BorlexTestSupport.h"
#include "MeasurementTestSupport.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "measurements/model/TW_DataChangeProtocol.h"
#include "measurements/model/TW_DataEditNodeInfo.h"
#include "measurements/model/TW_DataSeqParams.h"
#include "measurements/model/TW_MESEditInvType.h"
#include "measurements/model/TW_MESEditInvTypes.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MesProgram.h"
#include "measurements/model/TW_MesPrograms.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MeasurementTestSupport;

namespace ProgrammesAndNodeInfoTest {

// The collection creates the programme and holds it; callers get a borrowed pointer that they must
// not delete or use after the list is gone.
TWClass_MesProgram* AddProgram(TWClass_MesPrograms& programs, const QString& name, const QStringList& fields,
                               bool standard = false)
{
    auto* program = programs.AddClassToCollection<TWClass_MesProgram>();
    program->SetName(name);
    for (const QString& field : fields)
        program->FieldList()->AddString(field);
    // Goes through SetStandard and not SetStandardProgram, since the effect of the latter on the
    // neighbours in the list is itself under test.
    program->SetStandard(standard);
    return program;
}

// Returns the flags in list order, so one comparison shows both which programme is the standard
// and that no other one is.
std::vector<bool> StandardsOf(const TWClass_MesPrograms& programs)
{
    std::vector<bool> standards;
    for (qsizetype i = 0; i < programs.Count(); ++i)
        standards.push_back(programs.Program(i)->Standard());
    return standards;
}

TEST(MeasurementProgrammes, OneStandardProgrammeAndItsFields)
{
    auto programs = TW_Borlex::CreateRoot<TWClass_MesPrograms>();
    TWClass_MesProgram* first = AddProgram(*programs, u"First"_s, {u"A"_s}, true);
    AddProgram(*programs, u"Second"_s, {u"B"_s}, true);
    TWClass_MesProgram* third = AddProgram(*programs, u"Third"_s, {u"A"_s, u"B"_s, u"C"_s});
    // The first two programmes were added with the flag on. Setting the third must clear theirs,
    // which gives false, false, true.
    third->SetStandardProgram(true);
    EXPECT_EQ(StandardsOf(*programs), (std::vector<bool>{false, false, true}));
    // The image follows the flag: 17 for the programme that is now the standard, 390 for the first
    // one, which has just lost it.
    EXPECT_EQ(third->ClassImageIndex(), 17);
    EXPECT_EQ(first->ClassImageIndex(), 390);
    // Taking the flag away hands it to no other programme, so a list may be left without a
    // standard.
    third->SetStandardProgram(false);
    EXPECT_EQ(StandardsOf(*programs), (std::vector<bool>{false, false, false}));
    // Outside a programme list nothing changes.
    auto loose = TW_Borlex::CreateRoot<TWClass_MesProgram>();
    loose->SetStandardProgram(true);
    EXPECT_FALSE(loose->Standard());

    // The field list follows a new selection: kept names keep their order, new ones follow.
    third->AddList(TBorlexStringList(QStringList{u"C"_s, u"D"_s, u"A"_s}));
    // From A, B, C and the selection C, D, A: B is not selected and goes, A and C stay in their
    // old order, and D is put at the end. The text closes the last line with CR LF as well.
    EXPECT_EQ(third->FieldList()->Text(), u"A\r\nC\r\nD\r\n"_s);
    TBorlexStringList fields;
    fields.Add(u"stale"_s);
    // GetFields replaces what the target list held, so "stale" is gone afterwards. GetNames,
    // tested below, appends instead.
    third->GetFields(fields);
    EXPECT_EQ(fields.ToQStringList(), (QStringList{u"A"_s, u"C"_s, u"D"_s}));
}

TEST(MeasurementProgrammes, ChecksAndNames)
{
    auto programs = TW_Borlex::CreateRoot<TWClass_MesPrograms>();
    EXPECT_EQ(RefusalOf(*programs), 0);
    TWClass_MesProgram* lone = AddProgram(*programs, u"Standard"_s, {}, true);
    // The refusal depends on the standard flag: this programme has no fields, and once the flag is
    // taken off the same empty programme passes, both by itself and through the list.
    EXPECT_EQ(RefusalOf(*programs), 7632);
    EXPECT_EQ(RefusalOf(*lone), 7632);
    lone->SetStandard(false);
    EXPECT_EQ(RefusalOf(*programs), 0);
    EXPECT_EQ(RefusalOf(*lone), 0);
    // The name differs from "Standard" in case alone and is still refused as a duplicate.
    TWClass_MesProgram* twin = AddProgram(*programs, u"STANDARD"_s, {u"A"_s});
    EXPECT_EQ(RefusalOf(*twin), 5670);
    twin->SetName(QString());
    EXPECT_EQ(RefusalOf(*twin), 1643);
    // A programme without a name shows a localized text in place of an empty one.
    EXPECT_EQ(twin->GetUserClassName(), LocalizedString(6124));
    twin->SetName(u"Standard (2)"_s);
    AddProgram(*programs, u"standard (3)"_s, {u"A"_s});
    // Names with a suffix count too, and here case matters, unlike in the duplicate check:
    // "Standard" meets "Standard" and "Standard (2)", while "standard" meets just "standard (3)".
    EXPECT_EQ(programs->CountMesProgram(u"Standard"_s), 2);
    EXPECT_EQ(programs->CountMesProgram(u"standard"_s), 1);

    TBorlexStringList names;
    names.Add(u"kept"_s);
    programs->GetNames(names);
    EXPECT_EQ(names.ToQStringList(),
              (QStringList{u"kept"_s, u"Standard"_s, u"Standard (2)"_s, u"standard (3)"_s}));
    // The entry "kept" occupies index 0, so the first programme is at 1. Each name added here
    // carries a programme as its object, which lets a caller get from a choice to the programme.
    EXPECT_EQ(names.Objects(1), lone);
}

// A registry in which the programmes are not built: what the program before them read and wrote.
class TStandInProgrammes
{
public:
    TStandInProgrammes() : FScope(FRegistry)
    {
        FRegistry.RegisterStandIn(u"TWClass_MesProgram"_s, 843);
        FRegistry.RegisterStandIn(u"TWClass_MesPrograms"_s, 844);
        RegisterBorlexClasses(FRegistry);
        RegisterGISClasses(FRegistry);
    }

private:
    // Must stay declared before the scope: members are built in this order, so the scope receives
    // a finished registry, and they are destroyed in reverse, so the scope ends while the registry
    // still exists.
    TW_ClassRegistry FRegistry;
    TW_ClassRegistryScope FScope;
};

TEST(MeasurementProgrammes, DescriptionsStoredBeforeTheProgrammesLoadWithThem)
{
    QTemporaryDir folder;
    QByteArray programmes;
    {
        // The inner block ends the life of this description before the load below, so what is
        // found there can come from the folder alone. The bytes are kept outside the block for the
        // later comparisons.
        auto description = SampleDescription();
        TWClass_MeasurementDataType* gws = description->DATATYPE_ROOT_FindDataType(u"GWS"_s);
        AddProgram(*gws->MesPrograms(), u"Standard"_s, {u"GWDEPTH"_s, u"GWLEVEL"_s}, true)->SetOptions(6);
        AddProgram(*gws->MesPrograms(), u"Depth"_s, {u"GWDEPTH"_s});
        description->DESCRIPTION_SaveToFolder(folder.path());
        programmes = gws->MesPrograms()->SaveToBytes();
    }
    // The class number 844 is 0x034C and is stored low byte first, as 4C 03, after the marker and
    // the ident.
    ASSERT_TRUE(programmes.startsWith(HexBytes("01 07 4C 03")));
    EXPECT_TRUE(ReadFileBytes(folder.filePath(u"INVDEF.SYS"_s)).contains(programmes));
    {
        // The content-keeping stand-in of the programmes reads and writes the same bytes, so a
        // description it saved holds the programmes as they are written now.
        TStandInProgrammes standIn;
        const std::unique_ptr<TW_Borlex> kept = TW_ClassRegistry::Current().CreateClassByNumber(844);
        kept->LoadFromBytes(programmes);
        // Beyond the marker and the ident, which a stream gives only to a child.
        EXPECT_EQ(kept->SaveToBytes().mid(2), programmes.mid(2));
    }
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DESCRIPTION_LoadFromFolder(folder.path());
    const TWClass_MeasurementDataType* gws = description->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    ASSERT_EQ(gws->MesPrograms()->Count(), 2);
    const TWClass_MesProgram* standard = gws->MESPROGRAM_GetStandard();
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->Name(), u"Standard"_s);
    EXPECT_EQ(standard->Options(), 6u);
    EXPECT_EQ(standard->FieldList()->Text(), u"GWDEPTH\r\nGWLEVEL\r\n"_s);
    // The lookup by name is case-sensitive: "Depth" finds the second programme, "depth" finds none
    // and gives null.
    EXPECT_EQ(gws->MESPROGRAM_Get(u"Depth"_s), gws->MesPrograms()->Program(1));
    EXPECT_EQ(gws->MESPROGRAM_Get(u"depth"_s), nullptr);

    TBorlexStringList fields;
    fields.Add(u"kept"_s);
    // An unknown programme leaves the target list as it was, whereas a known one, as in the next
    // call, replaces its content.
    description->DATATYPE_COMPLEX_GetMesProgramFields(u"GWS"_s, u"Missing"_s, fields);
    EXPECT_EQ(fields.ToQStringList(), QStringList{u"kept"_s});
    description->DATATYPE_COMPLEX_GetMesProgramFields(u"GWS"_s, u"Depth"_s, fields);
    EXPECT_EQ(fields.ToQStringList(), QStringList{u"GWDEPTH"_s});
    TBorlexStringList choices;
    description->DATATYPE_COMPLEX_GetMesPrograms(u"GWS"_s, true, choices);
    EXPECT_EQ(choices.ToQStringList(), (QStringList{LocalizedString(6568), LocalizedString(7775),
                                                    LocalizedString(6036), u"Standard"_s, u"Depth"_s}));
    // The three fixed entries come first, so programmes start at index 3. The object slot of a
    // fixed entry can hold a plain number, here 2, and that of a programme holds its pointer, so
    // code must know which kind it has before it dereferences the slot.
    EXPECT_EQ(reinterpret_cast<quintptr>(choices.Objects(1)), 2u);
    EXPECT_EQ(choices.Objects(3), standard);
}

TEST(MeasurementNodeInfo, ChangeProtocolCountsPerKind)
{
    auto protocol = TW_Borlex::CreateRoot<TWClass_DataChangeProtocol>();
    for (const QString& parameter : {u"A"_s, u"B"_s, u"C"_s})
        protocol->AddParameter(dcpChange, parameter);
    protocol->AddParameter(dcpError, u"X"_s);
    // The cast brings in a kind number for which no enumerator is used here. The unchanged "A;B;C"
    // and the error count of 1 show that it lands in neither of those kinds.
    protocol->AddParameter(static_cast<dcpType>(7), u"Y"_s);
    EXPECT_EQ(protocol->Parameters(dcpChange), u"A;B;C"_s);
    EXPECT_EQ(protocol->ParameterCount(dcpChange), 3);
    // The same texts and counts can be read by property number, which must agree with the direct
    // getters.
    EXPECT_EQ(protocol->GetPVString(TWClass_DataChangeProtocol::PropParameterChange), u"A;B;C"_s);
    EXPECT_EQ(protocol->GetPVInt16(TWClass_DataChangeProtocol::PropParameterErrorCount), 1);
    EXPECT_EQ(protocol->ParameterCount(dcpAdd), 0);
    protocol->Reset();
    EXPECT_TRUE(protocol->Parameters(dcpChange).isEmpty());
    EXPECT_EQ(protocol->ParameterCount(dcpError), 0);
}

TEST(MeasurementNodeInfo, NewNodeInformationShowsTheRegisteredUnits)
{
    auto info = TW_Borlex::CreateRoot<TWClass_DataEditNodeInfo>();
    EXPECT_EQ(info->NodeUnitDestination(), tuc_locreg);
    EXPECT_EQ(info->NodeUnitConversionType(), uvc_NoConversion);
    EXPECT_EQ(info->RecordUnitConversionType(), uvc_NoConversion);
    EXPECT_FALSE(info->GetPVBoolean(TWClass_DataEditNodeInfo::PropNodeReadOnly));

    // Stored values are kept on loading, the metric destination (0 would be the default of a
    // new value) included.
    info->SetNodeUnitDestination(tuc_original);
    info->SetNodeUnitConversionType(ucv_Imperial2Metric);
    auto loaded = TW_Borlex::CreateRoot<TWClass_DataEditNodeInfo>();
    // A new object starts with tuc_locreg, so finding tuc_original after the load proves that the
    // stored value won over the initial one.
    loaded->LoadFromBytes(info->SaveToBytes());
    EXPECT_EQ(loaded->NodeUnitDestination(), tuc_original);
    EXPECT_EQ(loaded->NodeUnitConversionType(), ucv_Imperial2Metric);
}

// Each class comes back the same through the object stream and through class XML.
TEST(MeasurementNodeInfo, ClassesRoundTripThroughStreamAndClassXML)
{
    auto info = TW_Borlex::CreateRoot<TWClass_DataEditNodeInfo>();
    auto* entry = info->NodeInvTypes()->AddClassToCollection<TWClass_MESEditInvType>();
    entry->SetInvTypeDesc(u"PRB"_s);
    entry->SetInvTypeName(u"Borehole sample"_s);
    entry->SetInvTypeRegType(mprt_PrbReg);
    entry->SetSampleTypeName(u"Core"_s);
    entry->SetSampleTypeNumber(2);
    info->SetPVBoolean(TWClass_DataEditNodeInfo::PropNodeReadOnly, true);
    info->SetPVString(TWClass_DataEditNodeInfo::PropObjectTypeDesc, u"BOREHOLE"_s);
    info->SetRecordUnitConversionType(ucv_Metric2Imperial);

    auto protocol = TW_Borlex::CreateRoot<TWClass_DataChangeProtocol>();
    protocol->AddParameter(dcpAdd, u"WN"_s);
    protocol->AddParameter(dcpDelete, u"RHO"_s);

    auto parameters = TW_Borlex::CreateRoot<TWClass_DataSeqParams>();
    // A new list already has one parameter, so this gives it a second and the round trip covers
    // more than the initial state.
    parameters->AddClassToCollection(TWClass_DataSeqParams::ParameterClass());

    // The casts give the three pointers one common type, which the braced list needs. The loop
    // then treats them through the base class alone.
    for (TW_Borlex* object : {static_cast<TW_Borlex*>(info.get()), static_cast<TW_Borlex*>(protocol.get()),
                              static_cast<TW_Borlex*>(parameters.get())}) {
        SCOPED_TRACE(object->ClassType().Name().toStdString());
        const QByteArray bytes = object->SaveToBytes();
        const std::unique_ptr<TW_Borlex> streamed = TW_Borlex::CreateRoot(object->ClassType());
        streamed->LoadFromBytes(bytes);
        EXPECT_EQ(streamed->SaveToBytes(), bytes);
        const std::unique_ptr<TW_Borlex> fromXML = TW_Borlex::CreateRoot(object->ClassType());
        fromXML->LoadFromClassXMLString(object->SaveToClassXMLString());
        // The XML copy is judged by its stream bytes too, so one measure serves both ways. A value
        // that the stream itself dropped would not show up here, which is why single values are
        // read after the loop.
        EXPECT_EQ(fromXML->SaveToBytes(), bytes);
    }
    auto loaded = TW_Borlex::CreateRoot<TWClass_DataEditNodeInfo>();
    loaded->LoadFromClassXMLString(info->SaveToClassXMLString());
    ASSERT_EQ(loaded->NodeInvTypes()->Count(), 1);
    EXPECT_EQ(loaded->NodeInvTypes()->EditInvType(0)->SampleTypeNumber(), 2);
    EXPECT_EQ(loaded->NodeInvTypes()->EditInvType(0)->InvTypeRegType(), mprt_PrbReg);
    EXPECT_EQ(loaded->RecordUnitConversionType(), ucv_Metric2Imperial);
}

TEST(MeasurementNodeInfo, AParameterListNeverStaysEmpty)
{
    auto parameters = TW_Borlex::CreateRoot<TWClass_DataSeqParams>();
    // Stops the test on failure, because the next lines access item 0. Sort ids start at 1, not 0.
    ASSERT_EQ(parameters->Count(), 1);
    EXPECT_EQ(parameters->CollectionItemClass(0)->SortID, 1);
    EXPECT_EQ(parameters->CollectionItemClass(0)->BorlexClassRegGUID(),
              TWClass_DataSeqParams::ParameterClassNumber);

    // An empty list as stored gets one parameter on loading; a stored one keeps its content.
    auto loaded = TW_Borlex::CreateRoot<TWClass_DataSeqParams>();
    loaded->LoadFromBytes(StreamRecord(771, 0, {}));
    EXPECT_EQ(loaded->Count(), 1);
    // Item 1 is a parameter's name, item 12 its unit.
    const QByteArray stored = StreamRecord(771, 0,
                                           {StreamRecord(126, 0, {StreamStringItem(1, u"WN"_s)}),
                                            StreamRecord(126, 0, {StreamStringItem(12, u"mg/l"_s)})});
    // The list still holds the parameter from the load before. A count of 2 and not 3 shows that
    // loading replaces the items and adds no extra one when some are stored.
    loaded->LoadFromBytes(stored);
    ASSERT_EQ(loaded->Count(), 2);
    EXPECT_EQ(loaded->CollectionItemClass(1)->SortID, 2);
    EXPECT_EQ(loaded->CollectionItemClass(0)->GetPVString(1), u"WN"_s);
    EXPECT_EQ(loaded->CollectionItemClass(1)->GetPVString(12), u"mg/l"_s);
    // What is saved loads again to the same list and saves to the same bytes.
    const QByteArray saved = loaded->SaveToBytes();
    auto again = TW_Borlex::CreateRoot<TWClass_DataSeqParams>();
    again->LoadFromBytes(saved);
    ASSERT_EQ(again->Count(), 2);
    EXPECT_EQ(again->CollectionItemClass(0)->GetPVString(1), u"WN"_s);
    EXPECT_EQ(again->CollectionItemClass(1)->GetPVString(12), u"mg/l"_s);
    // Equal bytes after a second save mean that loading and saving has reached a stable form, even
    // though the hand-made input may differ from it.
    EXPECT_EQ(again->SaveToBytes(), saved);
    // A copy keeps its items and gets none in addition.
    EXPECT_EQ(loaded->CreateCopy()->Count(), 2);
}

} // namespace ProgrammesAndNodeInfoTest
