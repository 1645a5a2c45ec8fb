// What a layout shows of an analysis object: the run, its analyses, the first ground mass with
// its ground units, the first foundation with its sections and the kernel, as run-time fields of
// the object's general data and run-time tables. Nothing of it is stored.
#include "geotechnics/analysis/TW_TorvidO_AnalyseExecute.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "geotechnics/analysis/TW_TorvidO_Analyse.h"
#include "geotechnics/analysis/TW_TorvidO_Foundation.h"
#include "geotechnics/analysis/TW_TorvidO_GroundMass.h"
#include "geotechnics/analysis/TW_Torvid_FoundationClasses.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "foundation/model/TW_StringList.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace TWTorvidOAnalyseExecuteGraphicDetail {

// Width of the text fields that Field makes. Whatever goes through Field is text, even the
// kernel's run time, which is turned into a string first.
constexpr int32_t TextLength = 254;
// The translation code of the run-time tables.
constexpr uint16_t TableTranslation = 9;
// Upper bound for the sections that get numbered fields of their own in the general data. The
// foundation table takes its rows from the whole section collection instead.
constexpr int MaxNumberedSections = 10;

// The general data of the object, where its run-time fields go.
class TGeneralData
{
public:
    // Holds a reference without owning the object, so the object must outlive this helper.
    explicit TGeneralData(TWClass_BorlexObject& object) : FObject(object) {}

    // Declares a character field and then sets its content. The declaration comes first because
    // the content is addressed by the field's name.
    void Field(const QString& name, const QString& longName, const QString& value)
    {
        FObject.RUNTIME_AddGenDataField(name, u'C', TextLength, 0, longName);
        FObject.GENDATA_SetFieldContent(name, value, true);
    }
    // The five fields of a named part: name, variation, full name, tree name and comment.
    void Group(const QString& prefix, const QString& label, const QString& name, const QString& variation,
               const QString& fullName, const QString& treeName, const QString& comment)
    {
        // The prefix builds the field name and the label the long name: "%ANALYSIS" with
        // "Analysis" gives "%ANALYSIS_NAME", shown as "Analysis name". The leading "%" passed by
        // the callers keeps these names apart from parameter fields, whose prefixes, such as
        // "FOUNDATION_", have none.
        Field(prefix + u"_NAME"_s, label + u" name"_s, name);
        Field(prefix + u"_VARIATION"_s, label + u" variation"_s, variation);
        Field(prefix + u"_FULL_NAME"_s, label + u" full name"_s, fullName);
        Field(prefix + u"_TREE_NAME"_s, label + u" tree name"_s, treeName);
        Field(prefix + u"_COMMENT"_s, label + u" comment"_s, comment);
    }
    // A field per shown value, filled.
    void Values(const TWClass_InputPropertiesValues& values, const QString& fieldPrefix, const QString& longPrefix)
    {
        // An object without a general-data structure, or without a table for it, gets no parameter
        // fields; the caller is not told.
        TWClass_TableStructure* structure = FObject.TABLES_FindGenDataStructure();
        TWClass_Table* table = structure ? FObject.TABLES_FindTable(structure->Description()->Tab_Desc()) : nullptr;
        if (!structure || !table)
            return;
        values.AddToStructure(*structure->FieldDefs(), fieldPrefix, longPrefix);
        structure->FieldDefs()->SetFieldCnt();
        // The table may work on field definitions of its own or share those of the structure. The
        // pointer comparison extends both when they differ and avoids adding the same fields twice
        // when they are one object.
        TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
        if (fields != structure->FieldDefs()) {
            values.AddToStructure(*fields, fieldPrefix, longPrefix);
            fields->SetFieldCnt();
        }
        // Filled last, through the table's definitions, because these must already know the new
        // fields. Without a record the fields stay defined but receive no values here.
        if (TWClass_Record* record = FObject.GENDATA_FindRecord(structure->Description()->Tab_Desc()))
            values.AddToRecord(*record, *fields, fieldPrefix);
    }

private:
    TWClass_BorlexObject& FObject;
};

// A run-time table structure with its two keys.
std::unique_ptr<TWClass_TableStructure> RuntimeStructure(const QString& descriptor, const QString& displayName,
                                                         uint16_t tableType)
{
    // The caller owns the structure and goes on adding fields after the two keys. The field count
    // is brought up to date later, in AddRuntimeTable.
    std::unique_ptr<TWClass_TableStructure> structure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    TWClass_TableDescription* description = structure->Description();
    description->SetTab_Desc(descriptor);
    description->SetDisplayNameCLDefault(displayName);
    description->SetTab_Type(tableType);
    description->SetTab_Language(TableTranslation);
    structure->FieldDefs()->AddSmallFieldDef(u"LOCID"_s, u"LOCID"_s);
    structure->FieldDefs()->AddSmallFieldDef(u"RECID"_s, u"RECID"_s);
    return structure;
}

// The structure joins the object's own definitions (an earlier one of the descriptor goes), so
// that layouts find the table by its descriptor, and the object gets its empty table.
TWClass_Table* AddRuntimeTable(TWClass_BorlexObject& object, std::unique_ptr<TWClass_TableStructure> structure)
{
    // Must come before the structure is copied into the definitions below, so that the copy
    // carries the count of the finished field list.
    structure->FieldDefs()->SetFieldCnt();
    const QString descriptor = structure->Description()->Tab_Desc();
    // The old table goes before the structure of the same descriptor is deleted. Together the two
    // deletions let a repeated preparation replace the table instead of adding a second one.
    object.TABLES_DeleteTable(descriptor);
    TWClass_ObjectTypeDefinitions* definitions = object.ObjectTypeDefinitions();
    if (TWClass_TableStructure* earlier = definitions->TableStructureByDescriptor(descriptor))
        definitions->TableStructures()->Delete(earlier);
    // The collection keeps a copy, and the structure passed in is destroyed when this function
    // returns. From here on only the registered copy may be used, also for creating the table.
    auto* registered =
        static_cast<TWClass_TableStructure*>(definitions->TableStructures()->AddClassCopyToCollection(structure.get()));
    registered->ObjectTypeStructureChecked = true;
    // The descriptor is listed once in the first object type, even after several preparations.
    // Without an object type this step is skipped and the table is still created.
    TWClass_ObjectType* type = definitions->ObjectTypes()->ObjectType(0);
    if (type && !type->TableNames()->HasString(descriptor, true))
        type->TableNames()->AddString(descriptor);
    return object.TABLES_CreateObjectTable(registered);
}

// The first chosen object of the run, a copy of the project's; none.
template <class T> std::unique_ptr<T> FirstChosen(const TW_Borlex& chosen)
{
    // Takes the first item of the wanted class and skips null items and others. The class check is
    // what permits the static_cast, and release hands the copy over to the returned pointer, so
    // the caller may convert and change it without touching the collection.
    for (qsizetype i = 0; i < chosen.Count(); ++i) {
        const TW_Borlex* item = chosen.CollectionItemClass(i);
        if (item && item->InheritsFrom(T::StaticClass()))
            return std::unique_ptr<T>(static_cast<T*>(item->CreateCopy().release()));
    }
    return nullptr;
}

void GroundModel(TWClass_BorlexObject& object, TGeneralData& general, TWClass_TorvidO_GroundMass& mass,
                 const QString& unitSystem)
{
    // Changes the ground mass itself, which is why the caller passes a copy. It comes first so
    // that the values and field units read below are already in the requested unit system.
    mass.UNITS_GRAPHIC_UnitSystemConvert(unitSystem);
    general.Group(u"%GROUNDMODEL"_s, u"Ground model"_s, mass.Name(), mass.VariationName(), mass.FullName(),
                  mass.TreeName(), mass.Comment());
    general.Values(*mass.GroundModelPropertiesValues(), u"GROUNDMODEL_"_s, u"Ground model "_s);

    const QString prefix = u"GROUNDMODEL_"_s;
    const QString longPrefix = u"Ground model "_s;
    std::unique_ptr<TWClass_TableStructure> structure = RuntimeStructure(u"GROUNDMODEL"_s, u"Ground model"_s, 2);
    TWClass_FieldDefs& fields = *structure->FieldDefs();
    const TWClass_TorvidO_GroundUnits* units = mass.TorvidO_GroundUnits();
    // Null when there are no ground units. The unit and format of the depth column come from the
    // first ground unit's bottom and serve the whole column; each step to them is tested, since
    // the value may lack a definition.
    const TWClass_TorvidO_GroundUnit* first = units->Item(0);
    const TWClass_InputProperty* bottomDefinition = first ? first->BottomVariant()->PropertyDefinitions() : nullptr;
    const TWClass_FieldDef* bottomField = bottomDefinition ? bottomDefinition->FieldDef() : nullptr;
    if (first) {
        TWClass_FieldDef* depth = fields.AddDoubleFieldDef(u"DEPTH"_s, u"Depth to"_s);
        if (bottomField) {
            depth->SetField_Unit(bottomField->Field_Unit());
            depth->SetField_Fmt(bottomField->Field_Fmt());
        }
    } else {
        // Without ground units the table is still created, with no records, and the depth column
        // is described by hand as numeric: 20 wide, 4 decimals, display format "20.2". A layout
        // that refers to DEPTH thus still finds the column.
        TWClass_FieldDef* depth = fields.AddTextFieldDef(u"DEPTH"_s, 20, u"Depth to"_s);
        depth->SetField_Type(u"N"_s);
        depth->SetField_Dec(4);
        depth->SetField_Fmt(u"20.2"_s);
    }
    fields.AddTextFieldDef(u"DEPTH_UNIT"_s, 60, u"Depth to "_s + LocalizedString(6317));
    fields.AddTextFieldDef(u"GROUNDUNIT"_s, 40, u"Ground unit"_s);
    TWClass_FieldDef* behaviour = fields.AddTextFieldDef(u"GROUNDBEHAV"_s, 40, u"Ground behaviour"_s);
    behaviour->SetField_Dic(u"$GEGBEHA"_s);
    behaviour->SetField_Opt(4);
    // Ground units may differ in their parameters, so each one contributes its fields before the
    // table is made, not just the first.
    for (qsizetype i = 0; i < units->Count(); ++i)
        units->Item(i)->InputPropertiesValues()->AddToStructure(fields, prefix, longPrefix);
    // The reference fields points into the structure given away here and is dangling afterwards,
    // so the records are filled through the definitions of the new table.
    TWClass_Table* table = AddRuntimeTable(object, std::move(structure));
    const TWClass_FieldDefs& tableFields = *table->TableStructure()->FieldDefs();
    // One record per ground unit, in the order of the collection. The parameter values use the
    // same prefix as the structure above, because the prefix is part of the field names.
    for (qsizetype i = 0; i < units->Count(); ++i) {
        const TWClass_TorvidO_GroundUnit* unit = units->Item(i);
        TWClass_Record* record = table->AppendRecord();
        const TWClass_InputPropertyValue* bottom = unit->BottomVariant();
        record->SetValue(u"DEPTH"_s, bottom->ResultValue());
        record->SetValue(u"DEPTH_UNIT"_s, bottomField ? bottomField->Field_Unit() : QString());
        record->SetValue(u"GROUNDUNIT"_s, unit->GroundType());
        record->SetValue(u"GROUNDBEHAV"_s, unit->GroundBehaviour());
        unit->InputPropertiesValues()->AddToRecord(*record, tableFields, prefix);
    }
}

void Foundation(TWClass_BorlexObject& object, TGeneralData& general, TWClass_TorvidO_Foundation& foundation,
                const QString& unitSystem)
{
    foundation.UNITS_GRAPHIC_UnitSystemConvert(unitSystem);
    general.Group(u"%FOUNDATION"_s, u"Foundation"_s, foundation.Name(), foundation.VariationName(),
                  foundation.FullName(), foundation.TreeName(), foundation.Comment());
    // May be null; then there is no type name field and the foundation is treated as having no
    // sections.
    const TWClass_Torvid_FoundationType* type = foundation.GetFoundationType();
    if (type)
        general.Field(u"%FOUNDATIONTYPENAME"_s, u"Foundation type name"_s, type->Name());
    general.Values(*foundation.InputPropertiesValues(), u"FOUNDATION_"_s, u"Foundation "_s);
    const TWClass_InputPropertiesValuesCollection* sections = foundation.SubInputPropertyValues();
    const bool withSections = type && type->HasSections() && sections->Count() > 0;
    if (withSections) {
        // The two-digit numbers start at 01. With 12 sections, 1 to 10 fill FOUNDATION_SEC01_ to
        // FOUNDATION_SEC10_, the twelfth goes to FOUNDATION_SECLAST_, and the eleventh appears
        // only in the table.
        for (qsizetype i = 0; i < sections->Count() && i < MaxNumberedSections; ++i) {
            const QString number = QString::number(i + 1).rightJustified(2, u'0');
            general.Values(*sections->Set(i), u"FOUNDATION_SEC"_s + number + u'_',
                           u"Foundation Section "_s + number + u' ');
        }
        // The last section is repeated here even when it already has a number, so a layout can
        // address it without knowing how many there are: with 3 sections, the third fills both
        // SEC03 and SECLAST.
        general.Values(*sections->Set(sections->Count() - 1), u"FOUNDATION_SECLAST_"_s,
                       u"Foundation Section Last "_s);
    }
    std::unique_ptr<TWClass_TableStructure> structure = RuntimeStructure(u"FOUNDATION"_s, u"Foundation"_s, 16);
    // The first section alone determines the parameter columns. Without sections the table is
    // still added, with just its two keys and no rows.
    if (withSections)
        sections->Set(0)->AddToStructure(*structure->FieldDefs(), u"FOUNDATION_"_s, u"Foundation "_s);
    TWClass_Table* table = AddRuntimeTable(object, std::move(structure));
    if (withSections)
        sections->AddToTable(*table, u"FOUNDATION_"_s);

    // The foundation as the foundation objects of the database hold it: their structure, with
    // the loaded foundation as its class data.
    const TWClass_Database* database = object.ParentDatabase();
    // Each link to the database's definitions may be absent. The function then ends without the
    // W1GRACTN table, while the fields and the section table made above remain.
    const TPJO_Database* connection = database ? database->WDODatabase() : nullptr;
    const TWClass_ObjectTypeDefinitions* types = connection ? connection->DatabaseOTD() : nullptr;
    const TWClass_TableStructure* source = types ? types->TableStructureByDescriptor(u"W1GRACTN"_s) : nullptr;
    if (!source)
        return;
    std::unique_ptr<TWClass_TableStructure> own =
        RuntimeStructure(source->Description()->Tab_Desc(), source->Description()->DisplayNameCLDefault(), 35);
    own->Description()->SetTab_Opt(1025);
    own->FieldDefs()->AssignClass(source->FieldDefs());
    TWClass_Table* foundationTable = AddRuntimeTable(object, std::move(own));
    // The table receives a copy because the caller's foundation is destroyed soon after this
    // function returns. The copy is taken after the unit conversion and so carries the converted
    // values.
    foundationTable->SetTableClassData(foundation.CreateCopy());
}

} // namespace TWTorvidOAnalyseExecuteGraphicDetail

using namespace TWTorvidOAnalyseExecuteGraphicDetail;

void TWClass_TorvidO_AnalyseExecute::WObjectClassData_PrepareForGraphic(const QString& unitSystem)
{
    // Every field goes into the general data, so without an enclosing object or its general-data
    // structure nothing is prepared at all.
    TWClass_BorlexObject* object = EnclosingObject();
    if (!object || !object->TABLES_FindGenDataStructure())
        return;
    TGeneralData general(*object);
    general.Group(u"%ANALYSIS"_s, u"Analysis"_s, Name(), VariationName(), FullName(), TreeName(),
                  GetPVString(PropComment));
    // The run's own parameters get no prefix; those of the ground model and the foundation do,
    // which keeps equally named parameters apart.
    general.Values(*InputPropertiesValues(), QString(), QString());
    const TWClass_TorvidO_Analyses* analyses = TorvidO_Analyses();
    for (qsizetype i = 0; i < analyses->Count(); ++i) {
        const TWClass_TorvidO_Analyse* analysis = analyses->Item(i);
        if (!analysis)
            continue;
        // The field name is the same for each analysis, so with several analyses the content is
        // set again under that one name.
        general.Field(u"%ANALYSISTYPENAME"_s, u"Analysis type name"_s, analysis->GetUserClassName());
        const TWClass_TorvidO_ModelNorms* choices = analysis->ModelNorms();
        for (qsizetype j = 0; j < choices->Count(); ++j) {
            // The field name is made from the model's name at run time: a model called "Bearing"
            // would give the field "%Bearing", holding the names of its chosen norms.
            if (const TWClass_TorvidO_ModelNorm* choice = choices->Item(j))
                general.Field(u'%' + choice->ModelName(), choice->ModelName(), choice->NormNames());
        }
    }

    auto masses = TW_Borlex::CreateRoot<TW_Borlex>();
    GetCurrentGroundMassGUIDs(*masses);
    // Only the first chosen ground mass is shown, however many the run calculates. Without one,
    // neither its fields nor the GROUNDMODEL table are made in this call.
    if (std::unique_ptr<TWClass_TorvidO_GroundMass> mass = FirstChosen<TWClass_TorvidO_GroundMass>(*masses)) {
        // The properties are prepared before GroundModel converts and reads them. The foundation
        // below follows the same order.
        mass->PrepareProperties();
        GroundModel(*object, general, *mass, unitSystem);
    }
    auto foundations = TW_Borlex::CreateRoot<TW_Borlex>();
    GetCurrentFoundationGUIDs(*foundations);
    if (std::unique_ptr<TWClass_TorvidO_Foundation> foundation =
            FirstChosen<TWClass_TorvidO_Foundation>(*foundations)) {
        foundation->PrepareProperties();
        Foundation(*object, general, *foundation, unitSystem);
    }

    // Set last and independently of the blocks above, so the message and kernel fields exist even
    // when no ground mass or foundation is chosen.
    general.Field(u"%EXECUTEMESSAGE"_s, u"Execute Message"_s, ExecuteMessage());
    general.Field(u"%KERNELNAME"_s, u"Kernel name"_s, KernelName());
    general.Field(u"%KERNELVERSION"_s, u"Kernel version"_s, KernelVersion());
    general.Field(u"%KERNELRUN"_s, u"Kernel run time stamp"_s, Ext_DateTimeToStrMs(KernelRun()));
}
