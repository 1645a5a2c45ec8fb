// What a location object derives before it is written: layer tops, automatic fields and their
// special macros, the rules of particular object types; and the set-up after it was created.
#include "objects/TW_BorlexObject.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Identifiers.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_GaussKrueger.h"
#include "foundation/util/TW_RootFolder.h"
#include "foundation/util/TW_SystemUtils.h"
#include "objects/BorlexObjectLayers.h"
#include "objects/IBorlexLayerQueryServices.h"
#include "objects/TObjectEditServices.h"
#include "objects/TRecordEvaluationServices.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace TWBorlexObjectCalcBeforeSaveDetail {

// Automatic character ids differ from the one issued before, program-wide.
QString& LastAutoCharID()
{
    // The function-local static starts empty and lives as long as the program, so all objects
    // share one value. Callers get a reference, and the record branch and the master-data branch
    // of TABLES_AutoCalculateFields both pass it to Ext_WaitForNewValue.
    static QString last;
    return last;
}

QString Today()
{
    // Day and month carry a leading zero, so the 5th of March 2024 is stored as "05.03.2024". The
    // pattern is fixed and does not follow the user's locale.
    return QDate::currentDate().toString(u"dd.MM.yyyy"_s);
}

bool IsType(const QString& objectType, const char16_t* code)
{
    // fromUtf16 is called without a length, so the code must be a zero-terminated literal.
    return Ext_SameTextAZ(objectType, QString::fromUtf16(code));
}

// Callers name the switch by member pointer, which keeps the two null checks in one place. Without
// a configuration or its special functions the answer is false, so the network-specific branches
// stay off.
bool SpecialFlag(bool (TWClass_BorlexConfigSpecialFunctions::*flag)() const)
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSpecialFunctions* functions =
        config ? config->ConfigSpecialFunctions() : nullptr;
    return functions && (functions->*flag)();
}

// "name=value;name=value" after the keyword's ":"; names upper case.
std::map<QString, QString> MacroParameters(const QString& text)
{
    std::map<QString, QString> parameters;
    for (const QString& part : text.split(u';', Qt::SkipEmptyParts)) {
        // Each part is split at its first "=", so "A=b=c" yields A with the value "b=c". A part
        // without "=" or one that starts with it is dropped. Values keep their case, and of two
        // parts with the same name the later one wins.
        const qsizetype at = part.indexOf(u'=');
        if (at > 0)
            parameters[part.left(at).trimmed().toUpper()] = part.mid(at + 1).trimmed();
    }
    return parameters;
}

// The value of a database configuration parameter ("name=value" lines of the database's section);
// empty when the database or the parameter is missing.
QString DatabaseConfigParameter(const TWClass_Database* database, const QString& name)
{
    const TPJO_Database* physical = database ? database->WDODatabase() : nullptr;
    if (!physical || name.isEmpty())
        return QString();
    for (const QString& line : physical->ConfigParams()) {
        const qsizetype at = line.indexOf(u'=');
        // Names are compared without regard to case, and the first matching line wins, unlike in
        // MacroParameters. A line that begins with "=" has no name and is passed over.
        if (at > 0 && line.left(at).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(at + 1).trimmed();
    }
    return QString();
}

// "%VEZO_GETPOINTVALUE": the attribute of the GIS file a configuration parameter names at the
// record's point. A missing field or parameter, and any failure of reading, is a parameter error.
QString VEZOPointValue(const TWClass_Database* database, const std::map<QString, QString>& parameters,
                       const TWClass_Table* table, const TWClass_Record* record, bool formulaCalculation,
                       bool& parameterError)
{
    // The map is const, so a missing name must be looked up with find and becomes an empty string.
    // Names asked for here have to be upper case, because MacroParameters stores them that way.
    const auto parameter = [&parameters](const QString& name) {
        const auto found = parameters.find(name);
        return found == parameters.end() ? QString() : found->second;
    };
    const TWClass_TableStructure* structure = table ? table->ReadTableStructure() : nullptr;
    const TWClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
    const qsizetype xField = fields ? fields->FindFieldIndex(parameter(u"X"_s)) : -1;
    const qsizetype yField = fields ? fields->FindFieldIndex(parameter(u"Y"_s)) : -1;
    const QString source = parameter(u"SOURCE"_s);
    // One SOURCE leads to two configuration parameters: SOURCE=ABC takes the file from "ABC" and
    // the name of the attribute to read from "ABCFIELD". The file may contain the root folder
    // macro, which is expanded here.
    const QString file = ExpandRootFolderMacro(DatabaseConfigParameter(database, source));
    const QString field = DatabaseConfigParameter(database, source + u"FIELD"_s);
    // All conditions are tested together before anything is read. A field index of 0 or more also
    // proves that the field definitions exist, which the next lookup relies on.
    if (!record || xField < 0 || yField < 0 || source.isEmpty() || file.isEmpty() || field.isEmpty()) {
        parameterError = true;
        return QString();
    }
    // EPSG is optional: when the macro names no existing field for it, 0 is passed on and no
    // parameter error is raised.
    const qsizetype epsgField = fields->FindFieldIndex(parameter(u"EPSG"_s));
    const double x = Ext_StrToFloatOrZero(record->GetValue(xField));
    const double y = Ext_StrToFloatOrZero(record->GetValue(yField));
    const int32_t epsg =
        epsgField >= 0 ? static_cast<int32_t>(Ext_StrToFloatOrZero(record->GetValue(epsgField))) : 0;
    QString value;
    if (!IObjectEditServices::Current().GetFieldValueFromGISFile(file, field, x, y, epsg, value)) {
        parameterError = true;
        return QString();
    }
    // For these two networks the value read is checked against the record's own TK25 field. The
    // read above must have succeeded first, so a failure there is a parameter error for them as
    // well.
    if (SpecialFlag(&TWClass_BorlexConfigSpecialFunctions::NetworkYIRM) ||
        SpecialFlag(&TWClass_BorlexConfigSpecialFunctions::NetworkPESKB)) {
        const qsizetype tk25Field = fields->FindFieldIndex(u"TK25"_s);
        const QString tk25 = tk25Field >= 0 ? record->GetValue(tk25Field) : QString();
        // A coordinate of zero counts as no position. The value found at that point is then
        // discarded for the TK25 already in the record, and no message appears.
        if (x == 0 || y == 0) {
            value = tk25;
        } else {
            // A "0" is treated as nothing found. The comparison then works with an empty value, so
            // a filled TK25 still leads to the message.
            if (value == u"0")
                value.clear();
            // The message only informs: the value from the file is returned whether or not it
            // agrees with TK25.
            if (value.compare(tk25, Qt::CaseInsensitive) != 0)
                MessageBoxText(LocalizedStringFmt(10050, {TWVariant::FromString(u"TK25"_s), TWVariant::FromString(tk25),
                                                          TWVariant::FromString(value)}),
                               LocalizedString(1635), 2);
        }
    }
    // Inside a formula the number must be written with a dot. With a German default locale "3,5"
    // becomes "3.5"; outside formulas the text stays as it was read.
    if (formulaCalculation)
        value.replace(QLocale().decimalPoint(), u"."_s);
    return value;
}

// Variables of the kinds with a value, in their order.
std::vector<const TWClass_ObjectTypeVar*> VariablesOfKinds(const TWClass_ObjectTypeVars* vars,
                                                           std::initializer_list<int32_t> kinds)
{
    // The result follows the order of the definitions, not the order of the kinds in the list. A
    // null vars gives an empty result, which TABLES_AutoCalculateOnChangeFields and
    // TABLES_ClearAutoCharIDs depend on. The pointers belong to vars and must not outlive it.
    std::vector<const TWClass_ObjectTypeVar*> result;
    for (qsizetype i = 0; vars && i < vars->Count(); ++i) {
        const TWClass_ObjectTypeVar* var = vars->Var(i);
        if (var && !var->VarValue().isEmpty() &&
            std::find(kinds.begin(), kinds.end(), var->VarType()) != kinds.end())
            result.push_back(var);
    }
    return result;
}

// The target of a variable: a master-data field, or "TABLE.FIELD".
struct TVarTarget
{
    QString Table;
    QString Field;
};

TVarTarget TargetOf(const TWClass_ObjectTypeVar& var)
{
    // The descriptor is made upper case and split at its first dot: "abc.f1" gives table "ABC" and
    // field "F1", while "f1" alone gives an empty table. Callers use the empty table as the sign
    // for a master-data field.
    const QString target = var.Descriptor().toUpper();
    const qsizetype dot = target.indexOf(u'.');
    if (dot < 0)
        return {QString(), target};
    return {target.left(dot), target.mid(dot + 1)};
}

// "%WLQ": the layer query that a database configuration parameter names (its file), with the
// operation kind and id of the parameters of that name with "OPERATION" and "OPERATIONID", for
// the record. A missing database, parameter, table or record, a kind or id that is no integer,
// and any failure of the evaluation are a parameter error.
QString LayerQueryValue(TWClass_BorlexObject& object, const TWClass_Database* database, const QString& parameterName,
                        const TWClass_Table* table, const TWClass_Record* record, bool& parameterError)
{
    // With the parameter name Q1 the three entries read are "Q1", "Q1OPERATION" and
    // "Q1OPERATIONID". A null database is harmless up to here, since DatabaseConfigParameter then
    // returns an empty string.
    const QString file = ExpandRootFolderMacro(DatabaseConfigParameter(database, parameterName));
    bool operationOk = false;
    bool idOk = false;
    const int32_t operation = DatabaseConfigParameter(database, parameterName + u"OPERATION"_s).toInt(&operationOk);
    const int32_t operationID = DatabaseConfigParameter(database, parameterName + u"OPERATIONID"_s).toInt(&idOk);
    // This test has to come before the call below, which dereferences both table and record. An
    // empty entry fails toInt, so a missing operation or id ends here too.
    if (!database || !table || !record || parameterName.isEmpty() || file.isEmpty() || !operationOk || !idOk) {
        parameterError = true;
        return QString();
    }
    // An exception of the evaluation must not stop the save. It is turned into the error flag, and
    // the callers then leave the target field as it is.
    try {
        return IBorlexLayerQueryServices::Current().LOCVAR_Macro(file, operation, operationID, object, *table, *record);
    } catch (const std::exception&) {
        parameterError = true;
        return QString();
    }
}

} // namespace TWBorlexObjectCalcBeforeSaveDetail

using namespace TWBorlexObjectCalcBeforeSaveDetail;

// ---- Data-sequence blobs ---------------------------------------------------------------------------

bool TWClass_BorlexObject::DATASEQ_HasBlobs() const
{
    // True only when a structure for table type 10 can be read and its description marks it as a
    // main table; a missing structure gives false.
    const TWClass_TableStructure* registry = TABLES_ReadStructure(uint16_t(10));
    return registry && registry->Description()->IsMainTab();
}

QString TWClass_BorlexObject::DATASEQ_CreateSndBlobString(const TWClass_Table& sequence)
{
    // Each record with a depth becomes one line of field 3, a tab and field 4: "1.5" and "20" give
    // "1.5", tab, "20" and a line end. The last line is ended as well. A record with an empty
    // depth is left out, but an empty field 4 still produces a line.
    QString text;
    for (int32_t i = 0; i < sequence.RecordCount(); ++i) {
        const TWClass_Record* record = sequence.GetRecord(i);
        const QString depth = record->GetValue(3);
        if (!depth.isEmpty())
            text += depth + u'\t' + record->GetValue(4) + u"\r\n"_s;
    }
    return text;
}

// ---- Units and links ----------------------------------------------------------------------------

void TWClass_BorlexObject::TABLES_InsertLink(uint16_t tableType, const QString& inv, const QString& invType)
{
    TWClass_Table* table = TABLES_TableNeeded(tableType);
    if (!table)
        return;
    TWClass_Record* record = table->AppendObjectRecord(false);
    const qsizetype count = table->TableStructure()->FieldDefs()->Count();
    // The object itself in fields 2 and 4, the linked measuring point in 3 and 5.
    const QString own = INVID_GetLocationINVID();
    const std::pair<qsizetype, QString> values[] = {{2, own}, {3, inv}, {4, own}, {5, invType}};
    // The structure may have fewer fields than the link uses. Values beyond its end are left out,
    // so a table with four fields receives only fields 2 and 3.
    for (const auto& [field, value] : values) {
        if (field < count)
            record->SetValue(field, value);
    }
    // The values were written with SetValue, so the record is marked as updated explicitly.
    record->SetRecordState(trst_update);
}

// ---- After creating -----------------------------------------------------------------------------

void TWClass_BorlexObject::RUNTIME_SpecialInitsAfterCreate(bool createdByImport)
{
    const QString type = ObjectDescriptor();
    const TWClass_Database* database = ParentDatabase();
    const TPJO_Database* physical = database ? database->WDODatabase() : nullptr;
    const QString owner = physical ? physical->WDO_GetObjOwner() : QString();
    const QString today = Today();
    const auto set = [this](const QString& field, const QString& value) {
        GENDATA_SetFieldContent(field, value, true);
    };
    // An imported object keeps the data it brought along: no automatic ids, dates or user names
    // are assigned here. The KRUVSTV2 block and the class data call further down run in both
    // cases.
    if (!createdByImport) {
        // The order matters. The head records are prepared before fields are filled, the automatic
        // fields come before the formulas that may read them, and the assignments by object type
        // come last, so they override an automatic value in the same field.
        GENDATA_PrepareAllHeadRecords();
        const TPJO_ImportLOCOptions options = ImportLOCOption(ilo_CalculateNewAutoIDs);
        TABLES_AutoCalculateFields(options);
        TABLES_AutoCalculateFormulas(options);
        if (IsType(type, u"ABDBSEP3")) {
            // Outside this network the number is derived from the object id, so object 12 gets
            // ARNUM 9012. Within it ARNUM is not set here, and a set of fixed starting values is
            // written instead.
            if (!SpecialFlag(&TWClass_BorlexConfigSpecialFunctions::NetworkYIRM)) {
                set(u"ARNUM"_s, QString::number(ObjectID() + 9000));
            } else {
                set(u"VERTR"_s, u"U"_s);
                set(u"XCOORD"_s, QString());
                set(u"YCOORD"_s, QString());
                set(u"BLAND"_s, u"SH"_s);
                set(u"HFIND"_s, u"NV"_s);
                set(u"HSYS"_s, QString());
                set(u"LOGMESS"_s, u"0"_s);
            }
            set(u"ERFNAME"_s, owner);
            set(u"ERFDATUM"_s, today);
        } else if (IsType(type, u"ABDBKWEP") || IsType(type, u"ADANOMS") || IsType(type, u"KABLOKAT")) {
            set(u"ERFDAT"_s, today);
        } else if (IsType(type, u"GUTAKWEP") || IsType(type, u"GDANOMS")) {
            set(u"ERFDAT"_s, today);
            set(u"LONGNAME"_s, QString());
        } else if (IsType(type, u"RUPEGEOA")) {
            set(u"B_DATUM"_s, today);
            set(u"S_DATUM"_s, today);
        } else if (IsType(type, u"KLENHA")) {
            set(u"ERFKD"_s,
                SpecialFlag(&TWClass_BorlexConfigSpecialFunctions::NetworkFUMT) ? ActiveDSUserName() : owner);
            set(u"ERFDAT"_s, today);
        }
    }
    // The same condition guards the KRUVSTV2 part of TABLES_SpecialCalcBeforeSave. It is outside
    // the test for import, so imported objects get TK25 and GA_IDENT too, but not ERFNAME and
    // ERFDAT.
    if (IsType(type, u"KRUVSTV2") && physical && physical->LocCreateKRUV()) {
        bool ok = false;
        // The number is taken from the third to sixth characters of the project id; if they are no
        // integer, 9999 stands in. GA_IDENT puts it in front of the object id: 2534 and object 17
        // give 253400017. The sum is formed in 64 bits because 9999 times 100000 plus a large
        // object id could exceed 32 bits.
        int32_t tk25 = ProjectID().mid(2, 4).toInt(&ok);
        if (!ok)
            tk25 = 9999;
        set(u"TK25"_s, QString::number(tk25));
        set(u"GA_IDENT"_s, QString::number(static_cast<int64_t>(ObjectID()) + int64_t{tk25} * 100000));
        if (!createdByImport) {
            set(u"ERFNAME"_s, owner);
            set(u"ERFDAT"_s, today);
        }
    }
    // The class data is told last, when the fields set above already have their values. It
    // receives the import flag and can tell the two cases apart.
    if (const TWClass_Table* classTable = GENDATA_GetBorlexClassTable()) {
        if (TW_Borlex* classData = classTable->TableClassData())
            classData->WObjectClassData_AfterCreate(createdByImport);
    }
}

// ---- Before saving ------------------------------------------------------------------------------

void TWClass_BorlexObject::TABLES_SpecialCalcBeforeSave(TPJO_ImportLOCOptions options)
{
    // Without a parent database nothing is derived at all, not even the automatic fields.
    // Otherwise the steps run in a fixed order: empty register records, rules by object type,
    // layer tops, automatic fields, formulas and finally the on-change fields.
    const TWClass_Database* database = ParentDatabase();
    if (!database)
        return;
    const TPJO_Database* physical = database->WDODatabase();
    const QString type = ObjectDescriptor();
    const QString today = Today();
    const bool keepOriginal = (options & ImportLOCOption(ilo_KeepOriginalData)) != 0;

    // Register records without content and without details go.
    for (const uint16_t tableType : {uint16_t(10), uint16_t(22), uint16_t(18)}) {
        TWClass_Table* table = TABLES_FindTableByType(tableType);
        if (!table)
            continue;
        // The loop runs from the end because deleting a record moves the later ones down. Counting
        // upwards would skip the record after each deleted one.
        for (int32_t i = table->RecordCount() - 1; i >= 0; --i) {
            const TWClass_Record* record = table->GetRecord(i);
            // Both tests must hold: an empty register record that still has details is kept, since
            // those details belong to it.
            if (TTABS_RegisterRecordEmpty(tableType, *table, *record) &&
                TTABS_DetailTabEmpty(tableType, *record))
                table->DeleteRecord(i);
        }
    }

    const auto set = [this](const QString& field, const QString& value) {
        GENDATA_SetFieldContent(field, value, true);
    };
    const auto text = [this](const char16_t* field) {
        return GENDATA_GetFieldContent(QString::fromUtf16(field));
    };
    // rightJustified fills with zeros on the left and never cuts a longer value. BOHRZ_VON is
    // built this way: "1987", "3" and "5" become "19870305", and three empty parts become
    // "00000000".
    const auto leftPad = [](const QString& value, int width) { return value.rightJustified(width, u'0'); };

    if (IsType(type, u"KRUVSTV2") && physical && physical->LocCreateKRUV()) {
        // The position in the 3-degree strip of central meridian 12.
        if (GENDATA_HasCoordinates()) {
            double r = 0.0;
            double h = 0.0;
            GaussKruegerToMeridian(GENDATA_GetX(), GENDATA_GetY(), 12.0, r, h);
            GENDATA_SetFieldContent(u"XCOORD_4"_s, Ext_FloatToStrDot(r), true);
            GENDATA_SetFieldContent(u"YCOORD_4"_s, Ext_FloatToStrDot(h), true);
        }
        // The limits belong to the next higher class: an end depth of 19.9 gives 1, exactly 20
        // gives 3, exactly 50 gives 10, and 100 or more gives 14.
        const double end = GENDATA_GetEndDepth();
        set(u"LP_SYMCOL"_s, QString::number(end < 20.0 ? 1 : end < 50.0 ? 3 : end < 100.0 ? 10 : 14));
        set(u"LP_SYMNR"_s, TABLES_GetRecordCount(u"KRU2SVDA"_s) > 0 ? u"56"_s : u"17"_s);
        set(u"BOHRZ_VON"_s,
            leftPad(text(u"BZEITA_J"), 4) + leftPad(text(u"BZEITA_M"), 2) + leftPad(text(u"BZEITA_T"), 2));
        TWClass_Table* filters = TABLES_FindTable(u"KRU2FILT"_s);
        if (filters && TABLES_FindStructure(u"KRU2FILT"_s)) {
            // One save hands out ids counting up from the database's next free one.
            int32_t next = 0;
            // The database is asked at the first record that lacks an id, so a table without gaps
            // causes no query. If the free id is 501 and three records are empty, they get 501,
            // 502 and 503. The later numbers are counted in memory, not asked for again.
            bool asked = false;
            for (int32_t i = 0; i < filters->RecordCount(); ++i) {
                TWClass_Record* record = filters->GetRecord(i);
                // Field 8 holds the id. One already given is never replaced, so saving again
                // leaves it stable.
                if (!record->GetValue(8).isEmpty())
                    continue;
                if (!asked) {
                    // physical is a pointer to const, so the database object is fetched again for
                    // the calls below. It cannot be null here, because the enclosing condition has
                    // tested it.
                    TPJO_Database* writable = database->WDODatabase();
                    next =
                        writable->GetFreeID(writable->WDO_GetPrefixTabName(u"LOC_KRU2FILT"_s), u"M_IDENT"_s);
                    asked = true;
                } else {
                    ++next;
                }
                record->SetValueCheckUpdate(8, QString::number(next));
            }
        }
    }
    if ((IsType(type, u"KRUVSTV2") && SpecialFlag(&TWClass_BorlexConfigSpecialFunctions::NetworkPESKB)) ||
        IsType(type, u"KABLOKAT")) {
        // A long name of up to 12 characters is copied whole. A longer one is cut to 12 and gets
        // three dots, so the result never exceeds 15 characters.
        const QString longName = GENDATA_GetLongName();
        set(u"SHORTNAME"_s, longName.size() > 12 ? longName.left(12) + u"..."_s : longName);
    }
    if (IsType(type, u"GOXTGWMB") || IsType(type, u"GOXTQUEL")) {
        // The first record decides for the whole table: if it is empty, the table is cleared.
        TWClass_Table* table = TABLES_FindTable(IsType(type, u"GOXTGWMB") ? u"GOXTGMBE"_s : u"GOXTQLSE"_s);
        if (table && table->RecordCount() > 0 && table->GetRecord(0)->IsEmpty())
            table->TableData()->ClearRecords();
    }
    if (IsType(type, u"SHSTDAGD")) {
        // The name is joined from up to three parts, and an empty part takes its slash with it.
        // "2534", "17" and "GE" give "2534/0017/GE"; without the number the result is "2534/GE".
        QString name = text(u"BPKTKARTE");
        if (const QString number = text(u"LFD_ARNUM"); !number.isEmpty())
            name += u'/' + leftPad(number, 4);
        if (const QString subject = text(u"ARFACH"); !subject.isEmpty())
            name += u'/' + subject;
        set(u"LONGNAME"_s, name);
    }
    // The date moves only when the general data was changed. Unlike the KLENHA stamp below, this
    // one is also written when original data is to be kept.
    if ((IsType(type, u"ABDBKWEP") || IsType(type, u"GUTAKWEP") || IsType(type, u"ADANOMS") ||
         IsType(type, u"GDANOMS")) &&
        GENDATA_WasChanged())
        set(u"DATAEND"_s, today);
    if (IsType(type, u"DELMOGEO"))
        set(u"LONGNAME"_s, GENDATA_GetShortName());
    // With ilo_KeepOriginalData the user and date that came with the data stay. Otherwise a change
    // of the general data records who saved it and when.
    if (IsType(type, u"KLENHA") && !keepOriginal && GENDATA_WasChanged()) {
        set(u"UEBERN"_s, SpecialFlag(&TWClass_BorlexConfigSpecialFunctions::NetworkFUMT)
                             ? ActiveDSUserName()
                             : (physical ? physical->WDO_GetObjOwner() : QString()));
        set(u"DATUMUE"_s, today);
    }
    // The order inside this block matters: LONGNAME is cut from ANAME at the very end, so the
    // ANAME that one network composes here must be written before it.
    if (IsType(type, u"ABDBSEP3")) {
        // BID is composed only while it is empty. Once given it stays, even if TK25, ARFACH or
        // ARNUM change later.
        if (text(u"BID").isEmpty())
            set(u"BID"_s,
                text(u"TK25") + text(u"ARFACH") + Ext_IntToStrZero(Ext_StrToIntOrZero(text(u"ARNUM")), 4));
        set(u"SHORTNAME"_s, text(u"AKBEZ").left(15));
        if (SpecialFlag(&TWClass_BorlexConfigSpecialFunctions::NetworkYIRM)) {
            QString name = text(u"BOHRPUNKTK");
            if (const QString number = text(u"ARNUM"); !number.isEmpty())
                name += u'/' + leftPad(number, 4);
            if (const QString subject = text(u"ARFACH"); !subject.isEmpty())
                name += u'/' + subject;
            set(u"ANAME"_s, name);
        }
        set(u"LONGNAME"_s, text(u"ANAME").left(40));
    }
    const bool hemisphereType = IsType(type, u"W1BORLOG") || IsType(type, u"W1GRGRM") ||
                                IsType(type, u"W1GRACTN") || IsType(type, u"W1GRANLY") ||
                                IsType(type, u"W1GRPANL");
    if (IsType(type, u"W1BORLOG")) {
        const QString shortName = GENDATA_GetLongName().left(15);
        // The short name follows the first 15 characters of the long name. LocRegUpdate is raised
        // only when this really changes it, so an unchanged name does not ask for that update.
        if (shortName != GENDATA_GetShortName()) {
            set(u"SHORTNAME"_s, shortName);
            LocRegUpdate = true;
        }
    }
    if (hemisphereType) {
        // The letter is compared exactly: "s" and "w" mark the southern and western values.
        const std::pair<const char16_t*, const char16_t*> pairs[] = {{u"LATITUDE", u"LATIT_NS"},
                                                                     {u"LONGITUDE", u"LONG_EW"},
                                                                     {u"LATWGS84", u"LATWGS84D"},
                                                                     {u"LONGWGS84", u"LONGWGS84D"}};
        const QString letters[] = {u"s"_s, u"w"_s, u"s"_s, u"w"_s};
        // Each value is paired with its letter by position. A LATITUDE of 54.3 with "s" is stored
        // as -54.3.
        for (int i = 0; i < 4; ++i) {
            const QString valueField = QString::fromUtf16(pairs[i].first);
            if (GENDATA_GetFieldContent(QString::fromUtf16(pairs[i].second)) != letters[i])
                continue;
            const double value = GENDATA_GetFieldContentReal(valueField);
            // Only positive values are turned. This makes the step repeatable: at the next save
            // the value is already negative and keeps its sign, and zero is left alone.
            if (value > 0.0)
                GENDATA_SetFieldContent(valueField, Ext_FloatToStrDot(-value), true);
        }
        if (!IsType(type, u"W1BORLOG") && !keepOriginal) {
            if (const TWClass_Table* classTable = GENDATA_GetBorlexClassTable()) {
                if (TW_Borlex* classData = classTable->TableClassData())
                    classData->WObjectClassData_SetVersion(classData->WObjectClassData_GetVersion());
            }
        }
    }
    // An object that has only its general data has no layers to work on, so the whole layer step
    // is skipped.
    if (!TABLES_ObjectHasOnlyGeneralData(options))
        TABLES_SpecialCalcLayersBeforeSave(options);
    // The layer tops must be final before this point, because formulas read the fields of their
    // records. Automatic fields come before formulas for the same reason, as in
    // RUNTIME_SpecialInitsAfterCreate.
    TABLES_AutoCalculateFields(options);
    TABLES_AutoCalculateFormulas(options);
    const TPJO_ImportLOCOptions onChange = ImportLOCOption(ilo_ImportGeneralData) |
                                           ImportLOCOption(ilo_BaseEdit) |
                                           ImportLOCOption(ilo_ObjectQueryEdit);
    // The on-change fields apply only in the three modes collected above and only if the tables
    // report an update. The question is asked last, after the layer, field and formula steps have
    // made their own changes.
    if ((options & onChange) != 0 && TABLES_CalculateUpdated())
        TABLES_AutoCalculateOnChangeFields(options);
}

void TWClass_BorlexObject::TABLES_SpecialCalcLayersBeforeSave(TPJO_ImportLOCOptions options)
{
    // Layer tops from the bottoms: a changed bottom is the top of the layer below, and a changed
    // layer starts at the bottom of the layer above.
    const TWClass_Tables& tables = *DataTables();
    for (qsizetype t = 0; t < tables.Count(); ++t) {
        TWClass_Table* table = tables.Table(t);
        const TWClass_TableDescription* description =
            table && table->TableStructure() ? table->TableStructure()->Description() : nullptr;
        // A table takes part only if its description asks for it; others keep their layer tops as
        // entered.
        if (!description || !description->CalculateLayerFromDepth())
            continue;
        const TWClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
        const qsizetype intvField = fields.FindFieldIndex(u"INTV"_s);
        const qsizetype counterField = fields.FindFieldIndex(u"LAYERCNTR"_s);
        const qsizetype fromField = fields.FindFieldIndex(u"DEPTHFROM"_s);
        const qsizetype toField = fields.FindFieldIndex(u"DEPTHTO"_s);
        // Both depth fields are required. INTV and LAYERCNTR may be missing, and the code below
        // has a fallback for each.
        if (fromField < 0 || toField < 0)
            continue;
        std::vector<TWClass_Record*> mains;
        for (int32_t i = 0; i < table->RecordCount(); ++i) {
            TWClass_Record* record = table->GetRecord(i);
            // Only records whose counter is zero, or all records if there is no counter field,
            // count as main layers. The others neither receive a top nor serve as a neighbour. A
            // counter that is no number reads as zero and so makes a main layer.
            if (counterField < 0 || Ext_StrToIntOrZero(record->GetValue(counterField)) == 0)
                mains.push_back(record);
        }
        // Layers are neighbours only within the same INTV. Without that field each record returns
        // an empty string, which puts the whole table into one group.
        const auto intv = [intvField](const TWClass_Record* record) {
            return intvField < 0 ? QString() : record->GetValue(intvField);
        };
        const auto bottom = [toField](const TWClass_Record* record) {
            return BorlexObjectLayers::DepthValue(*record, static_cast<int32_t>(toField));
        };
        // The changed layers are taken as they were before any top was written.
        std::vector<TWClass_Record*> changed;
        // The list must be complete before the next loop starts. That loop marks the layer below
        // as updated, so testing the state on the way would also treat neighbours that were not
        // changed themselves.
        for (TWClass_Record* record : mains) {
            if (record->RecordState() == trst_update)
                changed.push_back(record);
        }
        for (TWClass_Record* record : changed) {
            const double b = bottom(record);
            TWClass_Record* above = nullptr;
            TWClass_Record* below = nullptr;
            // Neighbours are found by depth, so the order of the records does not matter. With
            // bottoms 2, 5 and 9 and the middle layer changed, above is the one at 2 and below the
            // one at 9: the middle layer gets the top 2 and the lowest the top 5.
            for (TWClass_Record* other : mains) {
                if (other == record || intv(other) != intv(record))
                    continue;
                const double ob = bottom(other);
                // The comparisons are strict, so a layer with the same bottom is neither above nor
                // below. Among several candidates at the same depth the first one found is kept.
                if (ob < b && (!above || ob > bottom(above)))
                    above = other;
                if (ob > b && (!below || ob < bottom(below)))
                    below = other;
            }
            const QString bottomText = record->GetValue(toField);
            // The depths are compared as numbers, so a top that differs only in its spelling is
            // not rewritten and its record is not marked as updated.
            if (below && BorlexObjectLayers::DepthValue(*below, static_cast<int32_t>(fromField)) != b) {
                below->SetValue(fromField, bottomText);
                below->SetRecordState(trst_update);
            }
            // The top is copied as text from the layer above, which keeps its spelling. The
            // uppermost layer of an INTV starts at "0". No state is set, since this record is
            // already marked as updated.
            record->SetValue(fromField, above ? above->GetValue(toField) : u"0"_s);
        }
    }
    const QString type = ObjectDescriptor();
    if (IsType(type, u"KLENHA")) {
        for (const char16_t* descriptor : {u"KLESCHGE", u"KLESCHS3"}) {
            TWClass_Table* table = TABLES_FindTable(QString::fromUtf16(descriptor));
            // Only a table that was changed renews the user, the date and ESTRAT. If both were
            // changed, KLESCHS3 comes second and its ESTRAT remains.
            if (!table || !table->STATE_CalculateUpdated())
                continue;
            if ((options & ImportLOCOption(ilo_KeepOriginalData)) == 0) {
                GENDATA_SetFieldContent(u"ERFSD"_s,
                                        SpecialFlag(&TWClass_BorlexConfigSpecialFunctions::NetworkFUMT)
                                            ? ActiveDSUserName()
                                            : DatabaseUserName(),
                                        true);
                GENDATA_SetFieldContent(u"DATUMSD"_s, Today(), true);
            }
            if (table->RecordCount() > 0) {
                // The two tables keep the value in different columns, 3 in KLESCHGE and 7 in
                // KLESCHS3. It is taken from the last record of the table.
                const qsizetype field = Ext_SameTextAZ(QString::fromUtf16(descriptor), u"KLESCHGE"_s) ? 3 : 7;
                QString stratigraphy = table->GetRecord(table->RecordCount() - 1)->GetValue(field);
                // Only the part before the first comma, and of that the part before the first
                // hyphen, is kept: "ab-cd,ef" becomes "ab".
                stratigraphy = stratigraphy.section(u',', 0, 0).section(u'-', 0, 0);
                GENDATA_SetFieldContent(u"ESTRAT"_s, stratigraphy, true);
            }
        }
        // SVZ is written at each save that reaches the layer step, whether or not the tables were
        // changed. One record in either table is enough for "J".
        GENDATA_SetFieldContent(
            u"SVZ"_s,
            TABLES_GetRecordCount(u"KLESCHGE"_s) + TABLES_GetRecordCount(u"KLESCHS3"_s) > 0 ? u"J"_s : u"N"_s,
            true);
    }
    // The customer rules of the KRUVSTV2 sign parts and the RUPEGEOA layer kinds wait for their
    // layer operations.
}

// ---- Automatic fields ---------------------------------------------------------------------------

QString TWClass_BorlexObject::TABLES_LOCVARS_SpecialMacros(TPJO_ImportLOCOptions options,
                                                           const QString& value, const TWClass_Table* table,
                                                           const TWClass_Record* record,
                                                           bool formulaCalculation, bool& parameterError)
{
    // The flag is reset on entry, so a caller can trust it after each call. Macros stand between
    // two dollar signs, and text outside them passes through unchanged.
    parameterError = false;
    QString result = value;
    qsizetype start = result.indexOf(u'$');
    while (start >= 0) {
        const qsizetype end = result.indexOf(u'$', start + 1);
        // A dollar sign without a partner ends the search and stays in the text.
        if (end < 0)
            break;
        const QString macro = result.mid(start + 1, end - start - 1);
        const QString upper = macro.toUpper();
        bool recognised = true;
        QString replacement;
        // The length includes the percent sign and must match the keyword tested, such as 9 for
        // "%MAXDEPTH". The rest is cut from the original macro and not from the upper-case copy,
        // so parameter values keep their case. One ":" or "=" after the keyword is removed.
        const auto parametersAfter = [&macro](qsizetype keywordLength) {
            QString rest = macro.mid(keywordLength).trimmed();
            if (rest.startsWith(u':') || rest.startsWith(u'='))
                rest = rest.mid(1);
            return rest;
        };
        if (upper.startsWith(u"%VEZO_GETPOINTVALUE"_s)) {
            replacement = VEZOPointValue(ParentDatabase(), MacroParameters(parametersAfter(19)), table, record,
                                         formulaCalculation, parameterError);
        } else if (upper.startsWith(u"%CHECKTABLECOUNT"_s)) {
            // An object with only general data counts as an error, not as a count of zero. The
            // caller then leaves the target field alone and does not write VALUEFALSE into it.
            if (TABLES_ObjectHasOnlyGeneralData(options)) {
                parameterError = true;
            } else {
                std::map<QString, QString> parameters = MacroParameters(parametersAfter(16));
                bool any = false;
                // "TABLES=A1,B2;VALUETRUE=J;VALUEFALSE=N" gives "J" as soon as one of the two
                // tables has a record; the remaining ones are then no longer counted. A missing
                // VALUETRUE or VALUEFALSE gives an empty text.
                for (const QString& descriptor : parameters[u"TABLES"_s].split(u',', Qt::SkipEmptyParts))
                    any = any || TABLES_GetRecordCount(descriptor.trimmed()) > 0;
                replacement = any ? parameters[u"VALUETRUE"_s] : parameters[u"VALUEFALSE"_s];
            }
        } else if (upper.startsWith(u"%MAXDEPTH"_s)) {
            if (TABLES_ObjectHasOnlyGeneralData(options))
                parameterError = true;
            else
                replacement = Ext_FloatToStrGeneralDot(TABLES_GetMaxTableDepth(parametersAfter(9)));
        } else if (upper.startsWith(u"%WLQ"_s)) {
            if (TABLES_ObjectHasOnlyGeneralData(options))
                parameterError = true;
            else
                replacement = LayerQueryValue(*this, ParentDatabase(), parametersAfter(4), table, record, parameterError);
        } else {
            recognised = false;
        }
        // The text returned here may be partly replaced already, so callers must test the flag
        // before they use it.
        if (parameterError)
            return result;
        // An unknown macro stays with both its dollar signs. The search goes on behind the closing
        // one, so that it is not mistaken for the start of another macro. Field and record callers
        // hand the text on to the TRANSLATE functions.
        if (!recognised) {
            start = result.indexOf(u'$', end + 1);
            continue;
        }
        result.replace(start, end - start + 1, replacement);
        // The search resumes behind the inserted text. A dollar sign that came in with a value is
        // therefore not read as a macro, and the loop cannot run over its own output.
        start = result.indexOf(u'$', start + replacement.size());
    }
    return result;
}

void TWClass_BorlexObject::TABLES_AutoCalculateFields(TPJO_ImportLOCOptions options)
{
    const TWClass_ObjectTypeVars* vars = ReadObjectTypeDefinitions()->FindObjectTypeVars(ObjectDescriptor());
    if (!vars)
        return;
    const bool newIDs = (options & ImportLOCOption(ilo_CalculateNewAutoIDs)) != 0;
    // In these two edit modes only new or updated records are recalculated, so an edit does not
    // alter records it did not touch.
    const bool restricted =
        (options & (ImportLOCOption(ilo_BaseEdit) | ImportLOCOption(ilo_ObjectQueryEdit))) != 0;
    for (const TWClass_ObjectTypeVar* var : VariablesOfKinds(vars, {15, 24, 28})) {
        const int32_t kind = var->VarType();
        // Kinds 15 and 28 replace an existing value, and kind 24 fills empty fields only. Kind 28
        // is also free of the restriction to touched records.
        const bool overrides = kind == 15 || kind == 28;
        const bool recordRestricted = restricted && kind != 28;
        const TLocVarCalcMacroType macroType = var->GetCalcMacroType();
        const TVarTarget target = TargetOf(*var);
        if (!target.Table.isEmpty()) {
            TWClass_Table* table = TABLES_FindTable(target.Table);
            const qsizetype field =
                table ? table->TableStructure()->FieldDefs()->FindFieldIndex(target.Field) : -1;
            // A table the object does not have, or a field unknown to its structure, skips the
            // variable without an error.
            if (field < 0)
                continue;
            const TWClass_FieldDef* fieldDef = table->TableStructure()->FieldDefs()->FieldDef(field);
            for (int32_t i = 0; i < table->RecordCount(); ++i) {
                TWClass_Record* record = table->GetRecord(i);
                if (recordRestricted && record->RecordState() != trst_update &&
                    record->RecordState() != trst_new)
                    continue;
                const bool empty = record->GetValue(field).isEmpty();
                QString value;
                switch (macroType) {
                case cmt_autocharid:
                    // An id that exists is kept whatever the kind of the variable, because other
                    // rules than those for values apply: it is replaced only when new ids are
                    // asked for.
                    if (newIDs || empty)
                        record->SetValueCheckUpdate(field, Ext_WaitForNewValue(LastAutoCharID()));
                    // This continues the loop over the records, since the id is already written
                    // and must not reach the common assignment after the switch.
                    continue;
                case cmt_clear:
                    // Clearing belongs to giving out new ids, as after creating an object. In an
                    // ordinary save the field keeps its content.
                    if (newIDs)
                        record->SetValueCheckUpdate(field, QString());
                    continue;
                case cmt_dbusername:
                    value = DatabaseUserName();
                    break;
                case cmt_WUserName:
                    value = GetWindowsUserName();
                    break;
                case cmt_now:
                    value = fieldDef->GetDateTimeAsString(Ext_NowDateTime());
                    break;
                case cmt_macro: {
                    bool parameterError = false;
                    value = TABLES_LOCVARS_SpecialMacros(options, var->VarValue(), table, record, false,
                                                         parameterError);
                    if (parameterError)
                        continue;
                    // The special macros are resolved first, and the translation with the data of
                    // this record sees only what they left.
                    value = TRANSLATE_RecordData(value, 0, record, table->TableStructure(), TSVO_TransOpts());
                    break;
                }
                }
                // An equal value is not written again. A differing one is written only by an
                // overriding kind or into an empty field.
                if (value != record->GetValue(field) && (overrides || empty))
                    record->SetValueCheckUpdate(field, value);
            }
            continue;
        }
        // A master-data target.
        const QString current = GENDATA_GetFieldContent(target.Field);
        // For master data the rules of the record loop are passed on as arguments: overrides
        // decides about filled fields, and recordRestricted carries the limit of the edit modes.
        switch (macroType) {
        case cmt_autocharid:
            if (!newIDs && !current.isEmpty())
                break;
            GENDATA_SetFieldContent(target.Field, Ext_WaitForNewValue(LastAutoCharID()), true);
            break;
        case cmt_dbusername:
            GENDATA_SetFieldContent(target.Field, DatabaseUserName(), overrides, recordRestricted);
            break;
        case cmt_WUserName:
            GENDATA_SetFieldContent(target.Field, GetWindowsUserName(), overrides, recordRestricted);
            break;
        case cmt_now:
            GENDATA_SetFieldContentDateTime(target.Field, Ext_NowDateTime(), overrides, recordRestricted);
            break;
        case cmt_clear:
            if (newIDs)
                GENDATA_SetFieldContent(target.Field, QString(), true);
            break;
        case cmt_macro: {
            // Table type 1 supplies the record for the macros. If it has none, null is passed, and
            // the macros that need a record report a parameter error, which leaves the field
            // unchanged.
            const TWClass_Table* general = TABLES_FindTableByType(1);
            bool parameterError = false;
            QString value = TABLES_LOCVARS_SpecialMacros(
                options, var->VarValue(), general,
                general && general->RecordCount() > 0 ? general->GetRecord(0) : nullptr, false,
                parameterError);
            if (parameterError)
                break;
            value = TRANSLATE_GeneralData(value, 0, TSVO_TransOpts());
            GENDATA_SetFieldContent(target.Field, value, overrides, recordRestricted);
            break;
        }
        }
    }
    // New GUIDs: of the class data with new ids, and of records without one.
    const TWClass_Tables& tables = *DataTables();
    for (qsizetype t = 0; t < tables.Count(); ++t) {
        TWClass_Table* table = tables.Table(t);
        if (!table)
            continue;
        if (newIDs) {
            if (TW_Borlex* classData = table->TableClassData())
                classData->GUID_GenerateNew();
        }
        const qsizetype guidField = table->TableStructure()->FieldDefs()->FindFieldIndex(u"BORLEXGUID"_s);
        if (guidField < 0)
            continue;
        // In the table of type 10 only updated records are given a GUID, even when new ids are
        // asked for. This keeps the step from marking its untouched records as changed.
        const bool register10 = TABLES_TypeOf(*table) == 10;
        for (int32_t i = 0; i < table->RecordCount(); ++i) {
            TWClass_Record* record = table->GetRecord(i);
            if (register10 && record->RecordState() != trst_update)
                continue;
            // An existing GUID survives an ordinary save. A new one marks its record as updated,
            // as SetValue is again paired with the explicit state.
            if (newIDs || record->GetValue(guidField).isEmpty()) {
                record->SetValue(guidField, Ext_NewGUIDString());
                record->SetRecordState(trst_update);
            }
        }
    }
}

void TWClass_BorlexObject::TABLES_AutoCalculateOnChangeFields(TPJO_ImportLOCOptions options)
{
    const TWClass_ObjectTypeVars* vars = ReadObjectTypeDefinitions()->FindObjectTypeVars(ObjectDescriptor());
    // A missing definition needs no test here, because VariablesOfKinds returns nothing for null.
    for (const TWClass_ObjectTypeVar* var : VariablesOfKinds(vars, {30})) {
        const TLocVarCalcMacroType macroType = var->GetCalcMacroType();
        const TVarTarget target = TargetOf(*var);
        if (target.Table.isEmpty()) {
            // On-change values in the master data are overwritten each time, with no regard to the
            // existing content. Every macro type without a case of its own is handled as macro
            // text.
            switch (macroType) {
            case cmt_dbusername:
                GENDATA_SetFieldContent(target.Field, DatabaseUserName(), true);
                break;
            case cmt_WUserName:
                GENDATA_SetFieldContent(target.Field, GetWindowsUserName(), true);
                break;
            case cmt_now:
                GENDATA_SetFieldContentDateTime(target.Field, Ext_NowDateTime(), true);
                break;
            default: {
                const TWClass_Table* general = TABLES_FindTableByType(1);
                bool parameterError = false;
                QString value = TABLES_LOCVARS_SpecialMacros(
                    options, var->VarValue(), general,
                    general && general->RecordCount() > 0 ? general->GetRecord(0) : nullptr, false,
                    parameterError);
                if (parameterError)
                    break;
                GENDATA_SetFieldContent(target.Field, TRANSLATE_GeneralData(value, 0, TSVO_TransOpts()),
                                        true);
                break;
            }
            }
            continue;
        }
        TWClass_Table* table = TABLES_FindTable(target.Table);
        const qsizetype field =
            table ? table->TableStructure()->FieldDefs()->FindFieldIndex(target.Field) : -1;
        if (field < 0)
            continue;
        const TWClass_FieldDef* fieldDef = table->TableStructure()->FieldDefs()->FieldDef(field);
        for (int32_t i = 0; i < table->RecordCount(); ++i) {
            TWClass_Record* record = table->GetRecord(i);
            // Here the rule differs from the master data: a value set once in a record stays. Only
            // the two user names and the current time are filled in for records; other macro types
            // leave the field empty.
            if (!record->GetValue(field).isEmpty())
                continue;
            if (macroType == cmt_dbusername)
                record->SetValueCheckUpdate(field, DatabaseUserName());
            else if (macroType == cmt_WUserName)
                record->SetValueCheckUpdate(field, GetWindowsUserName());
            else if (macroType == cmt_now)
                record->SetValueCheckUpdate(field, fieldDef->GetDateTimeAsString(Ext_NowDateTime()));
        }
    }
}

void TWClass_BorlexObject::TABLES_AutoCalculateFormulas(TPJO_ImportLOCOptions options)
{
    const TWClass_ObjectTypeVars* vars = ReadObjectTypeDefinitions()->FindObjectTypeVars(ObjectDescriptor());
    if (!vars)
        return;
    const IRecordEvaluationServices& services = IRecordEvaluationServices::Current();
    const bool restricted =
        (options & (ImportLOCOption(ilo_BaseEdit) | ImportLOCOption(ilo_ObjectQueryEdit))) != 0;
    for (const TWClass_ObjectTypeVar* var : VariablesOfKinds(vars, {18, 25, 29})) {
        const int32_t kind = var->VarType();
        // Kind 25 fills empty fields only; kind 29 also recalculates records the edit did not touch.
        const bool overrides = kind == 18 || kind == 29;
        const bool recordRestricted = restricted && kind != 29;
        const TVarTarget target = TargetOf(*var);
        // Formulas work on the records of a table, so a variable that aims at a master-data field
        // is passed over here.
        if (target.Table.isEmpty())
            continue;
        TWClass_Table* table = TABLES_FindTable(target.Table);
        const TWClass_FieldDefs* fields = table ? table->TableStructure()->FieldDefs() : nullptr;
        const qsizetype field = fields ? fields->FindFieldIndex(target.Field) : -1;
        if (field < 0)
            continue;
        const TWClass_FieldDef* fieldDef = fields->FieldDef(field);
        for (int32_t i = 0; i < table->RecordCount(); ++i) {
            TWClass_Record* record = table->GetRecord(i);
            if (recordRestricted && record->RecordState() != trst_update && record->RecordState() != trst_new)
                continue;
            // A record whose formula cannot be evaluated keeps its value.
            try {
                bool parameterError = false;
                // The true asks for formula notation, so that an inserted GIS value carries a
                // decimal dot.
                const QString formula = TABLES_LOCVARS_SpecialMacros(options, var->VarValue(), table, record,
                                                                     true, parameterError);
                if (parameterError)
                    continue;
                bool calculated = false;
                const double value =
                    services.EvaluateRecordFormulaOnce(formula, *record, *fields, false, calculated);
                // A formula that could not be calculated leaves the stored value alone; without
                // this test the returned number would be written as if it were a result.
                if (!calculated)
                    continue;
                // The result is brought into the format of the field before it is compared. A
                // difference that the format does not show therefore causes no write.
                const QString text = fieldDef->GetRealFormatIString(value);
                const QString current = record->GetValue(field);
                if (text == current || (!overrides && !current.isEmpty()))
                    continue;
                record->SetValueCheckUpdate(field, text);
                // This is reached only after a real change, so a recalculation with the same
                // result does not touch the registration.
                TABLES_CheckSetLocRegUpdate(target.Field);
            } catch (const std::exception&) {
            }
        }
    }
}

void TWClass_BorlexObject::TABLES_ClearAutoCharIDs(const TWClass_TableStructure& structure,
                                                   TWClass_Record& record)
{
    const TWClass_ObjectTypeVars* vars = ReadObjectTypeDefinitions()->FindObjectTypeVars(ObjectDescriptor());
    const QString descriptor = structure.Description()->Tab_Desc();
    // Only the given record is changed, and only for variables whose table matches the given
    // structure. An id emptied here is filled with a new one by the next
    // TABLES_AutoCalculateFields that reaches the record, since it gives ids to empty fields. The
    // record state is left to the caller.
    for (const TWClass_ObjectTypeVar* var : VariablesOfKinds(vars, {15, 24})) {
        if (var->GetCalcMacroType() != cmt_autocharid)
            continue;
        const TVarTarget target = TargetOf(*var);
        if (target.Table.isEmpty() || !Ext_SameTextAZ(target.Table, descriptor))
            continue;
        const qsizetype field = structure.FieldDefs()->FindFieldIndex(target.Field);
        if (field >= 0)
            record.SetValue(field, QString());
    }
}
