// What a location object of a registered database derives before saving and after creating.
#include "ObjectLifeCycleSupport.h"

#include "database/model/TW_BorlexApplication.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/text/Ext_Identifiers.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gis/formats/TW_GisFormatServices.h"
#include "objects/TObjectEditServices.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"

namespace ObjectCalculationsTest {

using namespace ObjectLifeCycle;

// An object of the type in memory, of the database "Life": master data "HEAD" with the fields,
// and with layers a layer table "LAYERS" whose tops follow the bottoms.
std::unique_ptr<TWClass_BorlexObject>
MakeObject(const QString& code, const QStringList& headFields, bool layers = false, int32_t objectID = 17,
           const QString& projectID = Project, const QList<std::tuple<QString, int32_t, QString>>& vars = {})
{
    // The definitions are local and end with this function; tests that change a structure later do
    // so through the object's ObjectTypeDefinitions.
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto* type = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(code);
    // Each entry names the target field, the kind of the variable and the macro that gives its
    // value. The kind decides when the field is filled, as AutomaticFieldsAndTheirMacros shows.
    for (const auto& [target, kind, value] : vars) {
        auto* var = type->ObjectTypeVars()->AddClassToCollection<TWClass_ObjectTypeVar>();
        var->SetDescriptor(target);
        var->SetVarType(kind);
        var->SetVarValue(value);
    }
    // SHORTNAME and LONGNAME are there for each type; the caller's fields follow them.
    AddObjectTestTable(*definitions, code, u"HEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                       QStringList{u"SHORTNAME"_s, u"LONGNAME"_s} + headFields);
    if (layers) {
        TWClass_TableStructure* structure =
            AddObjectTestTable(*definitions, code, u"LAYERS"_s, 2, u"LOCDEPTN"_s, QString(), {u"PETRO"_s});
        structure->Description()->SetLayerHasComponents(true);
        structure->Description()->SetCalcLayerFromDepth(true);
    }
    // Comes after the variables and tables are complete and before the object is set up from them.
    definitions->CheckObjectTypeStructures();
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->RUNTIME_InitialisationNewInProject(u"Life"_s, projectID, objectID, *definitions, code);
    return object;
}

// Opens a registered database for the test, since the calculations depend on its configuration,
// and keeps a second connection for SQL of the test's own.
class ObjectCalculations : public TObjectLifeCycleTest
{
protected:
    // The registered database (with the agency's own creation procedure when asked).
    void OpenLife(bool kruv = false, const QString& extraLines = QString())
    {
        QString why;
        std::unique_ptr<TPJO_Database> setup = CleanBackend(why);
        // Fails where the servers are required; the callers end on either.
        if (!setup)
            BORLEX_END_UNREACHABLE(GetParam(), why);
        BuildLifeSchema(*setup);
        // The extra lines end up in the configuration of the database "Life", the name MakeObject
        // gives its objects.
        Start(IniOf(u"Life"_s, BackendConnection(), (kruv ? u"LocCreateProc=KRUV\n"_s : QString()) + extraLines))
            .OpenDB(u"Life"_s, QString(), QString(), true);
        // Stays open to the end of the test, which may prepare tables through it.
        FSetup = std::move(setup);
    }
    std::unique_ptr<TPJO_Database> FSetup;
};

TEST_P(ObjectCalculations, LayerTopsFollowTheChangedBottom)
{
    OpenLife();
    if (IsSkipped() || HasFatalFailure())
        return; // no server of this kind
    auto object = MakeObject(u"TESTLAY"_s, {}, true);
    TWClass_Table& layers = *object->TABLES_TableNeeded(u"LAYERS"_s);
    const qsizetype from = layers.TableStructure()->FieldDefs()->FindFieldIndex(u"DEPTHFROM"_s);
    // The bottom depth is the field directly behind the top depth.
    const qsizetype to = from + 1;
    for (const QString& bottom : {u"2"_s, u"5"_s, u"9"_s}) {
        TWClass_Record* record = layers.AppendObjectRecord(false);
        record->SetValue(u"LAYERID"_s, QString::number(layers.RecordCount()));
        record->SetValue(u"LAYERCNTR"_s, u"0"_s);
        record->SetValue(to, bottom);
        // Set after the values, so that the three records stand as read and unchanged before the
        // calculation.
        record->SetRecordState(trst_read);
    }
    // Only the middle layer counts as changed.
    layers.GetRecord(1)->SetRecordState(trst_update);
    object->TABLES_SpecialCalcBeforeSave(0);
    // The first layer has none above it, and its top stays empty.
    EXPECT_EQ(layers.GetRecord(0)->GetValue(from), QString());
    EXPECT_EQ(layers.GetRecord(1)->GetValue(from), u"2"_s);
    // The top of each lower layer is the bottom of the one above: 2 for the second, 5 for the
    // third.
    EXPECT_EQ(layers.GetRecord(2)->GetValue(from), u"5"_s);
    // The third layer was read and not changed by the test. Its new top has to mark it as changed,
    // or the save would have no sign that the record differs.
    EXPECT_EQ(layers.GetRecord(2)->RecordState(), trst_update);
}

TEST_P(ObjectCalculations, HemisphereLettersNegateOnlyExactly)
{
    OpenLife();
    if (IsSkipped() || HasFatalFailure())
        return; // no server of this kind
    struct TCase
    {
        QString Letter;
        QString Expected;
    };
    // A small "s" turns 52.1 into -52.1; a capital "S" or an empty letter leaves the number as it
    // is. Each case takes a new object, so no sign is carried over.
    for (const TCase& c :
         {TCase{u"s"_s, u"-52.1"_s}, TCase{u"S"_s, u"52.1"_s}, TCase{QString(), u"52.1"_s}}) {
        auto object = MakeObject(u"W1BORLOG"_s, {u"LATITUDE"_s, u"LATIT_NS"_s});
        object->GENDATA_SetFieldContent(u"LATITUDE"_s, u"52.1"_s, true);
        object->GENDATA_SetFieldContent(u"LATIT_NS"_s, c.Letter, true);
        object->TABLES_SpecialCalcBeforeSave(0);
        EXPECT_EQ(object->GENDATA_GetFieldContent(u"LATITUDE"_s), c.Expected) << c.Letter.toStdString();
    }
}

TEST_P(ObjectCalculations, ShortNamesOfTwelveCharacters)
{
    OpenLife();
    if (IsSkipped() || HasFatalFailure())
        return; // no server of this kind
    // Twelve characters is the longest name taken over whole. With a thirteenth, "ABCDEFGHIJKLM"
    // becomes "ABCDEFGHIJKL...", the first twelve and three dots.
    const QString twelve = u"ABCDEFGHIJKL"_s;
    for (const QString& name : QStringList{twelve, twelve + u"M"_s}) {
        auto object = MakeObject(u"KABLOKAT"_s, {});
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, name, true);
        object->TABLES_SpecialCalcBeforeSave(0);
        EXPECT_EQ(object->GENDATA_GetShortName(), name.size() == 12 ? name : twelve + u"..."_s);
    }
}

TEST_P(ObjectCalculations, AgencySymbolColoursByEndDepth)
{
    OpenLife(true);
    if (IsSkipped() || HasFatalFailure())
        return; // no server of this kind
    // The pairs stand on both sides of the limits: 19.99 still gives colour 1 and 20 gives 3,
    // 49.99 still gives 3 and 50 gives 10. A depth of 100 gives 14.
    const std::pair<QString, QString> cases[] = {{u"19.99"_s, u"1"_s},
                                                 {u"20"_s, u"3"_s},
                                                 {u"49.99"_s, u"3"_s},
                                                 {u"50"_s, u"10"_s},
                                                 {u"100"_s, u"14"_s}};
    for (const auto& [depth, colour] : cases) {
        auto object = MakeObject(u"KRUVSTV2"_s, {u"ZCOORDE"_s, u"LP_SYMCOL"_s, u"LP_SYMNR"_s, u"XCOORD"_s,
                                                 u"YCOORD"_s, u"XCOORD_4"_s, u"YCOORD_4"_s});
        object->GENDATA_SetFieldContent(u"ZCOORDE"_s, depth, true);
        // A position in the strip of meridian 12 stays as it is.
        object->GENDATA_SetFieldContent(u"XCOORD"_s, u"4512345.5"_s, true);
        object->GENDATA_SetFieldContent(u"YCOORD"_s, u"5800000.25"_s, true);
        object->TABLES_SpecialCalcBeforeSave(0);
        EXPECT_EQ(object->GENDATA_GetFieldContent(u"XCOORD_4"_s), u"4512345.5"_s);
        EXPECT_EQ(object->GENDATA_GetFieldContent(u"YCOORD_4"_s), u"5800000.25"_s);
        EXPECT_EQ(object->GENDATA_GetFieldContent(u"LP_SYMCOL"_s), colour) << depth.toStdString();
        // The symbol number is the same for each depth; only the colour follows it.
        EXPECT_EQ(object->GENDATA_GetFieldContent(u"LP_SYMNR"_s), u"17"_s);
    }
}

TEST_P(ObjectCalculations, NewFilterIdsOfOneSaveDiffer)
{
    OpenLife(true);
    if (IsSkipped() || HasFatalFailure())
        return; // no server of this kind
    FSetup->ExecuteSQL(u"CREATE TABLE BORLEX_LOC_KRU2FILT (M_IDENT INTEGER)"_s);
    // The highest number in the database is 41, so the next free one is 42.
    FSetup->ExecuteSQL(u"INSERT INTO BORLEX_LOC_KRU2FILT (M_IDENT) VALUES (41)"_s);
    auto object = MakeObject(u"KRUVSTV2"_s, {u"ZCOORDE"_s});
    TWClass_ObjectTypeDefinitions& own = *object->ObjectTypeDefinitions();
    AddObjectTestTable(own, u"KRUVSTV2"_s, u"KRU2FILT"_s, 8, u"ASBFILTR"_s, u"FIL"_s,
                       {u"A"_s, u"B"_s, u"C"_s});
    // The table was added after MakeObject had checked the structures, so they are checked again
    // before the table is asked for.
    own.CheckObjectTypeStructures();
    TWClass_Table& filters = *object->TABLES_TableNeeded(u"KRU2FILT"_s);
    // The numbers are expected in field 8, which exists only with more than eight fields.
    ASSERT_GT(filters.TableStructure()->FieldDefs()->Count(), 8);
    filters.AppendObjectRecord(false);
    filters.AppendObjectRecord(false);
    object->TABLES_SpecialCalcBeforeSave(0);
    EXPECT_EQ(filters.GetRecord(0)->GetValue(8), u"42"_s);
    // Neither record is stored yet, so the database still says 41 for both. The second number has
    // to count on from the first to avoid a duplicate.
    EXPECT_EQ(filters.GetRecord(1)->GetValue(8), u"43"_s);
    // The table was made by this test and not by the schema, so the test removes it.
    FSetup->ExecuteSQL(u"DROP TABLE BORLEX_LOC_KRU2FILT"_s);
}

TEST_P(ObjectCalculations, RulesAfterCreating)
{
    OpenLife(true);
    if (IsSkipped() || HasFatalFailure())
        return; // no server of this kind
    // MakeObject's default object number 17 gives ARNUM 9017.
    auto sep3 = MakeObject(u"ABDBSEP3"_s, {u"ARNUM"_s, u"ERFDATUM"_s});
    sep3->RUNTIME_SpecialInitsAfterCreate(false);
    EXPECT_EQ(sep3->GENDATA_GetFieldContent(u"ARNUM"_s), u"9017"_s);
    EXPECT_EQ(sep3->GENDATA_GetFieldContent(u"ERFDATUM"_s), QDate::currentDate().toString(u"dd.MM.yyyy"_s));
    struct TCase
    {
        QString Project;
        QString TK25;
        QString Ident;
    };
    // Digits at the end of the project name give the sheet number: AB1234 gives 1234. A name
    // without them, ABCDEF, gives 9999. The identifier is that number followed by the object
    // number with five digits, so object 5 becomes 1234 and 00005.
    for (const TCase& c :
         {TCase{u"AB1234"_s, u"1234"_s, u"123400005"_s}, TCase{u"ABCDEF"_s, u"9999"_s, u"999900005"_s}}) {
        auto object = MakeObject(u"KRUVSTV2"_s, {u"TK25"_s, u"GA_IDENT"_s}, false, 5, c.Project);
        object->RUNTIME_SpecialInitsAfterCreate(true);
        EXPECT_EQ(object->GENDATA_GetFieldContent(u"TK25"_s), c.TK25);
        EXPECT_EQ(object->GENDATA_GetFieldContent(u"GA_IDENT"_s), c.Ident);
    }
}

TEST_P(ObjectCalculations, AutomaticFieldsAndTheirMacros)
{
    OpenLife();
    if (IsSkipped() || HasFatalFailure())
        return; // no server of this kind
    // Kinds 15 and 28 are calculated on a plain save, kind 24 if its field is empty, and kind 30
    // when the options include ilo_BaseEdit. Each field below has a macro that shows one of these
    // rules.
    const QList<std::tuple<QString, int32_t, QString>> vars = {
        {u"AUTOID"_s, 15, u"$%AUTOCHARID$"_s},
        {u"STAMP"_s, 24, u"$%NOW$"_s},
        {u"CLEARED"_s, 15, u"$%CLEAR$"_s},
        {u"MAXD"_s, 28, u"$%MAXDEPTH:LAYERS$"_s},
        {u"HASLAYERS"_s, 28, u"$%CHECKTABLECOUNT:TABLES=NONE,LAYERS;VALUETRUE=yes;VALUEFALSE=no$"_s},
        {u"EDITOR"_s, 30, u"$%WSUSERNAME$"_s},
    };
    const QStringList fields{u"AUTOID"_s, u"STAMP"_s, u"CLEARED"_s, u"MAXD"_s, u"HASLAYERS"_s, u"EDITOR"_s};
    auto object = MakeObject(u"TESTAUTO"_s, fields, true, 17, Project, vars);
    TWClass_Table& layers = *object->TABLES_TableNeeded(u"LAYERS"_s);
    TWClass_Record* layer = layers.AppendObjectRecord(false);
    layer->SetValue(u"LAYERCNTR"_s, u"0"_s);
    // The one layer ends at 7.5, which $%MAXDEPTH has to find as the greatest depth.
    layer->SetValue(u"DEPTHTO"_s, u"7.5"_s);
    // Filled beforehand, so that the test can tell a field left alone from one calculated anew.
    object->GENDATA_SetFieldContent(u"STAMP"_s, u"kept"_s, true);
    object->GENDATA_SetFieldContent(u"CLEARED"_s, u"old"_s, true);
    object->TABLES_SpecialCalcBeforeSave(0);
    const QString firstID = object->GENDATA_GetFieldContent(u"AUTOID"_s);
    EXPECT_EQ(firstID.size(), 10);
    // Kind 24 fills only an empty field; $%CLEAR$ empties only with new ids.
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"STAMP"_s), u"kept"_s);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"CLEARED"_s), u"old"_s);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"MAXD"_s), u"7.5"_s);
    // The macro names two tables. NONE doesn't exist in this type, but LAYERS has a record, and
    // that is enough for the value of VALUETRUE.
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"HASLAYERS"_s), u"yes"_s);
    // Fields of kind 30 only when the editor saves a change.
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"EDITOR"_s), QString());

    // Emptied, so that the second calculation may fill the field with the time.
    object->GENDATA_SetFieldContent(u"STAMP"_s, QString(), true);
    // The two options are joined as bits: one asks for new automatic ids, the other stands for a
    // save from the editor. The first lets AUTOID change and CLEARED become empty, the second
    // fills EDITOR.
    object->TABLES_SpecialCalcBeforeSave(ImportLOCOption(ilo_CalculateNewAutoIDs) |
                                         ImportLOCOption(ilo_BaseEdit));
    EXPECT_NE(object->GENDATA_GetFieldContent(u"AUTOID"_s), firstID);
    EXPECT_FALSE(object->GENDATA_GetFieldContent(u"STAMP"_s).isEmpty());
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"CLEARED"_s), QString());
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"EDITOR"_s), GetWindowsUserName());

    // A macro that only general data may use leaves its field as it was.
    bool parameterError = false;
    object->TABLES_LOCVARS_SpecialMacros(ImportLOCOption(ilo_ImportGeneralData), u"$%MAXDEPTH:LAYERS$"_s,
                                         nullptr, nullptr, false, parameterError);
    EXPECT_TRUE(parameterError);
    // A text whose macro is not known comes back unchanged, and that is no error. The flag was
    // true from the call before, so this call also shows that it is set back.
    EXPECT_EQ(
        object->TABLES_LOCVARS_SpecialMacros(0, u"a $OTHER$ b"_s, nullptr, nullptr, false, parameterError),
        u"a $OTHER$ b"_s);
    EXPECT_FALSE(parameterError);
}

TEST_P(ObjectCalculations, HemisphereShownPositiveForEditingAndBackOnSave)
{
    OpenLife();
    if (IsSkipped() || HasFatalFailure())
        return; // no server of this kind
    auto object = MakeObject(u"W1BORLOG"_s, {u"LONGITUDE"_s, u"LONG_EW"_s});
    // The sign holds the hemisphere in storage. For editing, -7.5 becomes 7.5 with the letter "w",
    // and the save makes -7.5 of the two again. The letter has to be a small one, as a capital
    // doesn't negate in the latitude test.
    object->GENDATA_SetFieldContent(u"LONGITUDE"_s, u"-7.5"_s, true);
    object->RUNTIME_SpecialInitsBeforeEdit();
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"LONGITUDE"_s), u"7.5"_s);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"LONG_EW"_s), u"w"_s);
    object->TABLES_SpecialCalcBeforeSave(0);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"LONGITUDE"_s), u"-7.5"_s);
}

TEST_P(ObjectCalculations, ProjectFieldsForLayoutsAreAddedOnce)
{
    OpenLife(true);
    if (IsSkipped() || HasFatalFailure())
        return; // no server of this kind
    // Has the registered database provide the project before its fields are asked for.
    BorlexApplication()->Databases()->FindDataBaseItem(u"Life"_s)->PROJECT_Needed(Project);
    auto object = MakeObject(u"TESTPRJ"_s, {});
    // Both calls prepare the same object for a layout, and the count below shows that the project
    // field is still there just once.
    object->RUNTIME_AddProjectInfoForGraphic();
    object->RUNTIME_PrepareForGraphic(QString());
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"%Project_PRJ_ID"_s), Project);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"%Project_PRJ_NAME"_s), u"Site "_s + Project);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"%Project_PRJ_USER"_s), u"anna"_s);
    const TWClass_FieldDefs& fields = *object->TABLES_FindGenDataStructure()->FieldDefs();
    // Counts over the whole field list, because a search by name would stop at the first match and
    // miss a duplicate.
    qsizetype count = 0;
    for (qsizetype i = 0; i < fields.Count(); ++i)
        count += fields.GetFieldName(i) == u"%Project_PRJ_ID"_s;
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(object->RUNTIME_LocCreateKRUV());
    // The agency's own creation procedure forbids deleting objects in the object manager.
    EXPECT_FALSE(object->RUNTIME_CanDeleteFromDatabase());
    // An object that was not set up in a database has no creation procedure to ask about, and both
    // questions are answered with false.
    auto loose = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    EXPECT_FALSE(loose->RUNTIME_LocCreateKRUV());
    EXPECT_FALSE(loose->RUNTIME_SpecialWarningAfterEditAfterSave());
}

// A before-save formula reads the attribute of the polygon file the database's configuration names
// at the borehole's point, given in another system (cs2cs: 25832 (500000, 5761038.212) is 31467
// (3500073.040, 5762903.289), inside the district "Mitte").
TEST_P(ObjectCalculations, APointValueOfAGISFileFillsAField)
{
    // DISTRICTS names the polygon file and DISTRICTSFIELD the attribute to read. The macro refers
    // to the file by the first key, given as Source=DISTRICTS.
    OpenLife(false, u"DISTRICTS=" BORLEX_FIXTURES_DIR "/gis/areas.shp\nDISTRICTSFIELD=DISTRICT\n"_s);
    if (IsSkipped())
        return; // no server of this kind
    // Installing null returns the services in use until now; they are kept so that the end of the
    // test can put them back for the tests that follow.
    const IObjectEditServices* before = IObjectEditServices::Install(nullptr);
    InstallGISFormatServices();
    // X, Y and EPSG in the macro name fields of the object and not values. The second formula asks
    // for NORTH, a field that is not among those given to MakeObject.
    const QList<std::tuple<QString, int32_t, QString>> vars = {
        {u"DISTRICT"_s, 28, u"$%VEZO_GETPOINTVALUE:X=XCOORD;Y=YCOORD;EPSG=EPSG;Source=DISTRICTS$"_s},
        {u"MISSING"_s, 28, u"$%VEZO_GETPOINTVALUE:X=XCOORD;Y=NORTH;Source=DISTRICTS$"_s},
    };
    auto object = MakeObject(u"TESTGIS"_s, {u"XCOORD"_s, u"YCOORD"_s, u"EPSG"_s, u"DISTRICT"_s, u"MISSING"_s}, false,
                             17, Project, vars);
    object->GENDATA_SetFieldContent(u"XCOORD"_s, u"3500073.040"_s, true);
    object->GENDATA_SetFieldContent(u"YCOORD"_s, u"5762903.289"_s, true);
    object->GENDATA_SetFieldContent(u"EPSG"_s, u"31467"_s, true);
    object->GENDATA_SetFieldContent(u"MISSING"_s, u"kept"_s, true);
    object->TABLES_SpecialCalcBeforeSave(0);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"DISTRICT"_s), u"Mitte"_s);
    // A formula naming a field the table lacks leaves its target as it was.
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"MISSING"_s), u"kept"_s);
    // Outside every polygon the value is 0.
    object->GENDATA_SetFieldContent(u"XCOORD"_s, u"3400000"_s, true);
    object->TABLES_SpecialCalcBeforeSave(0);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"DISTRICT"_s), u"0"_s);
    IObjectEditServices::Install(before);
}

BORLEX_INSTANTIATE_BACKEND_TESTS(ObjectCalculations);

} // namespace ObjectCalculationsTest
