// What follows from a changed field of a location object's record: its formulas, coordinates in
// further systems, the TK25 sheet, district, elevation and archive number from the customer
// databases, the fields of the SEP3 and Rupe layer families, and the fields whose code-list offer
// follows the changed one. These rules set values and give hints; they never refuse a value.
#include "objects/TW_BorlexObject.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "dictionaries/model/TObjectDictionaryServices.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/geo/TW_CoordinateSystems.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_GaussKrueger.h"
#include "foundation/util/TW_Geometry.h"
#include "foundation/util/TW_SystemUtils.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TObjectEditServices.h"
#include "objects/TRecordEvaluationServices.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_FieldDependencyDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableValidationHooks.h"

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TWBorlexObjectEditDerivedDetail {

// The derived coordinate pairs of the borehole-point networks.
struct TCoordTransformItm
{
    // Target system of the conversion; after a valid position the same number is written as text
    // into KSysField.
    int32_t DestEPSG;
    const char16_t* XField;
    const char16_t* YField;
    // Digits after the point for the stored text. The geographic pair is in degrees, where seven
    // decimals resolve about a centimetre; the two metric pairs reach the same with two.
    int DecimalX;
    int DecimalY;
    const char16_t* KSysField;
};

// Row i owns slots 2*i and 2*i+1 of the value buffer in Edit_FieldContentChanged, which takes its
// size from this array. A further row therefore needs no other change there.
constexpr std::array<TCoordTransformItm, 3> CoordTransformItms{{
    {4326, u"LAENGE", u"BREITE", 7, 7, u"KSYS_LB"},
    {4647, u"OST", u"NORD", 2, 2, u"KSYS_ON"},
    {31467, u"RECHTS", u"HOCH", 2, 2, u"KSYS_RH"},
}};

// Null when there is no configuration, so callers test the pointer before asking for a network.
const TWClass_BorlexConfigSpecialFunctions* SpecialFunctions()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config ? config->ConfigSpecialFunctions() : nullptr;
}

// An error text in one line for the calculation message.
QString OneLine(const QString& text)
{
    QString line = text;
    // The pair CR LF goes first: "a\r\nb" becomes "a b", whereas replacing the single characters
    // first would leave two blanks.
    line.replace(u"\r\n"_s, u" "_s).replace(u'\r', u' ').replace(u'\n', u' ');
    return line.trimmed();
}

bool SameText(const QString& a, const char16_t* b)
{
    return Ext_SameTextAZ(a, QString::fromUtf16(b));
}

bool OneOf(const QString& text, std::initializer_list<const char16_t*> candidates)
{
    for (const char16_t* candidate : candidates) {
        if (SameText(text, candidate))
            return true;
    }
    return false;
}

// Writes values into the edited record and notes each written field once; names the structure
// lacks are skipped.
class TRecordWriter
{
public:
    // Keeps references only, so record, structure and list must outlive the writer. The list is
    // the caller's own, shared with the formula step, and the writer adds to what is already in
    // it.
    TRecordWriter(TWClass_Record& record, const TWClass_TableStructure& structure, TWClass_IDList& calculated)
        : FRecord(record), FStructure(structure), FCalculated(calculated)
    {
    }
    // A negative result stands for a structure without field definitions as well as for an unknown
    // name; the other methods test for >= 0 and need no further check.
    int32_t Index(const QString& name) const
    {
        const TWClass_FieldDefs* fields = FStructure.FieldDefs();
        return fields ? static_cast<int32_t>(fields->FindFieldIndex(name)) : -1;
    }
    bool Has(const char16_t* name) const { return Index(QString::fromUtf16(name)) >= 0; }
    QString Value(const char16_t* name) const
    {
        // A missing field and an empty one both give an empty string; where the difference
        // matters, ask Has first.
        const int32_t index = Index(QString::fromUtf16(name));
        return index >= 0 ? FRecord.GetValue(index) : QString();
    }
    void Set(const QString& name, const QString& value)
    {
        const int32_t index = Index(name);
        if (index < 0)
            return;
        FRecord.SetValue(index, value);
        // The index is known to be non-negative here, so the cast to unsigned keeps its value. The
        // field is noted even if the new value equals the old one.
        FCalculated.AddNotExistingID(static_cast<uint32_t>(index));
    }
    void Set(const char16_t* name, const QString& value) { Set(QString::fromUtf16(name), value); }

private:
    TWClass_Record& FRecord;
    const TWClass_TableStructure& FStructure;
    TWClass_IDList& FCalculated;
};

} // namespace TWBorlexObjectEditDerivedDetail

bool TWClass_BorlexObject::Edit_YIRM_HasValidCoordinates()
{
    // Zero means "not entered" for both coordinates and for the system number, so a position lying
    // exactly on an axis counts as missing too.
    return GENDATA_GetX() != 0.0 && GENDATA_GetY() != 0.0 && GENDATA_GetFieldContentInteger(u"KSYS"_s) != 0;
}

// Offers in the dictionary SHBPKART only the map sheets at the current position. Returns false if
// the network, object type or dictionary does not apply, or if no GIS file yields a key; the
// caller turns false into a hint.
bool TWClass_BorlexObject::Edit_PrepareYIRM_DictionaryBPKART()
{
    using namespace TWBorlexObjectEditDerivedDetail;
    const TWClass_BorlexConfigSpecialFunctions* special = SpecialFunctions();
    if (!special || !special->NetworkYIRM() || !Ext_SameTextAZ(ObjectDescriptor(), u"ABDBSEP3"_s))
        return false;
    const QString dictionary = u"SHBPKART"_s;
    if (!ITableEditSupportServices::Current().DictionaryIsRegistered(dictionary))
        return false;
    const IObjectEditServices& services = IObjectEditServices::Current();
    if (!Edit_YIRM_HasValidCoordinates()) {
        // Without a usable position the tree is built from an empty key list. That counts as
        // success, since a missing position is no failed lookup.
        IObjectDictionaryServices::Current().BuildValidKeysTree(dictionary, {});
        return true;
    }
    const auto& settings = special->YIRMSettings();
    const std::pair<QString, QString> files[] = {{settings.GISTK25, settings.GISTK25FIELD},
                                                 {settings.GISDGK5, settings.GISDGK5FIELD},
                                                 {settings.GISTK2, settings.GISTK2FIELD}};
    const double x = GENDATA_GetX();
    const double y = GENDATA_GetY();
    const int32_t epsg = GENDATA_GetFieldContentInteger(u"KSYS"_s);
    QStringList keys;
    for (const auto& [file, field] : files) {
        QString value;
        // A failed lookup or the value "0" adds no key, and the remaining files are still asked.
        // With the results "4012", "0" and a failure, the list holds just "4012" and the method
        // returns true.
        if (services.GetFieldValueFromGISFile(file, field, x, y, epsg, value) &&
            !Ext_SameTextAZ(value, u"0"_s))
            keys.append(value);
    }
    IObjectDictionaryServices::Current().BuildValidKeysTree(dictionary, keys);
    return !keys.isEmpty();
}

void TWClass_BorlexObject::Edit_CalculateObjectFormulas(TWClass_Record& editRecord, int32_t fieldIndex,
                                                        TWClass_IDList* calculatedFields)
{
    // The calculation runs in either case; a null list merely means that the caller does not want
    // to know which fields it touched.
    const std::vector<int32_t> calculated =
        IRecordEvaluationServices::Current().CalculateObjectFormulas(*this, editRecord, fieldIndex);
    if (!calculatedFields)
        return;
    for (const int32_t index : calculated)
        calculatedFields->AddNotExistingID(static_cast<uint32_t>(index));
}

// Runs the rules in a fixed order for one changed field. The changed name stays the same
// throughout, so a field written by one rule does not trigger the rules that ask for its name: a
// TK25 sheet set in step 4 draws no archive number in step 6. There is one message text, and a
// later rule overwrites an earlier hint; if no rule has one, the caller's text stays.
void TWClass_BorlexObject::Edit_FieldContentChanged(TWClass_Record& editRecord, int32_t fieldIndex,
                                                    TWClass_IDList& calculatedFields,
                                                    TWClass_IDList& dictionaryRefreshFields,
                                                    QString& calculationMessage)
{
    using namespace TWBorlexObjectEditDerivedDetail;
    const TWClass_TableStructure* structure = editRecord.TableStructure();
    if (!structure)
        return;
    const TWClass_TableDescription* description = structure->Description();
    const QString tableCode = description ? description->Tab_Desc() : QString();
    const uint16_t tableType = description ? description->Tab_Type() : uint16_t(0);
    const TWClass_FieldDefs* fieldDefs = structure->FieldDefs();
    // An index outside the definitions gives an empty name, which matches none of the field names
    // tested below; the formulas still receive the index as it came.
    const QString changed = fieldDefs && fieldIndex >= 0 && fieldIndex < fieldDefs->Count()
                                ? fieldDefs->GetFieldName(fieldIndex)
                                : QString();
    const TWClass_BorlexConfigSpecialFunctions* special = SpecialFunctions();
    const bool networkYIRM = special && special->NetworkYIRM();
    TRecordWriter record(editRecord, *structure, calculatedFields);

    // 1. The formulas of the table.
    Edit_CalculateObjectFormulas(editRecord, fieldIndex, &calculatedFields);

    // 2. The coordinates in the further systems of the borehole-point networks.
    if (networkYIRM && OneOf(changed, {u"XCOORD", u"YCOORD", u"KSYS"})) {
        const double x = GENDATA_GetX();
        const double y = GENDATA_GetY();
        const int32_t epsg = GENDATA_GetFieldContentInteger(u"KSYS"_s);
        const bool valid = Edit_YIRM_HasValidCoordinates();
        bool outside = false;
        if (valid) {
            const TVEZOCoordinateSystem system = VEZOCoordinateSystemByEPSG(epsg);
            // A system that is unknown or has no extent is not range-checked, and the conversion
            // below decides whether it can handle it.
            if (system.Known && system.HasExtent) {
                // Rounds for the message text only; the comparison uses the exact limits, and a
                // coordinate equal to a limit still counts as inside.
                const auto bound = [](double value) { return QString::number(std::llround(value)); };
                if (x < system.XMin || x > system.XMax) {
                    MessageBoxText(LocalizedStringFmt(8306, {bound(system.XMin), bound(system.XMax)}),
                                   LocalizedString(1635), 2);
                    outside = true;
                } else if (y < system.YMin || y > system.YMax) {
                    // Y is tested only after X has passed, so one change brings up at most one
                    // box.
                    MessageBoxText(LocalizedStringFmt(8307, {bound(system.YMin), bound(system.YMax)}),
                                   LocalizedString(1635), 2);
                    outside = true;
                }
            }
        }
        // A position outside the extent leaves the dictionary and the derived pairs as they were;
        // the entered value itself stays.
        if (!outside) {
            // The dictionary is prepared only for a valid position, as the left operand decides
            // first.
            if (valid && !Edit_PrepareYIRM_DictionaryBPKART())
                calculationMessage = LocalizedString(9317);
            // All pairs are converted before any is written: a system the conversion does not
            // know leaves every derived field as it was.
            std::array<QString, CoordTransformItms.size() * 2> values;
            // Stays true for an incomplete position. The buffer then still holds empty strings, so
            // the writing loop clears the derived pairs instead of leaving coordinates of the
            // former position behind.
            bool converted = true;
            if (valid) {
                try {
                    for (size_t i = 0; i < CoordTransformItms.size(); ++i) {
                        double destX = 0.0;
                        double destY = 0.0;
                        VEZOCoordConvert2D(epsg, CoordTransformItms[i].DestEPSG, x, y, destX, destY);
                        // For i = 1 the system is 4647: slot 2 receives the value for OST and slot
                        // 3 the one for NORD, each with two decimals.
                        values[2 * i] = Ext_FloatToStrFixedDot(destX, CoordTransformItms[i].DecimalX);
                        values[2 * i + 1] = Ext_FloatToStrFixedDot(destY, CoordTransformItms[i].DecimalY);
                    }
                } catch (const EBorlexError& error) {
                    // Replaces the dictionary hint if both occur, because the failed conversion is
                    // reported last.
                    calculationMessage = OneLine(error.Message());
                    converted = false;
                }
            }
            if (converted) {
                for (size_t i = 0; i < CoordTransformItms.size(); ++i) {
                    const TCoordTransformItm& item = CoordTransformItms[i];
                    record.Set(item.XField, values[2 * i]);
                    record.Set(item.YField, values[2 * i + 1]);
                    // When the pairs are cleared, their system fields keep their content.
                    if (valid)
                        record.Set(item.KSysField, QString::number(item.DestEPSG));
                }
            }
        }
    }

    // 3. The paired systems of one network: Gauss-Krueger and zone 32N.
    if (special && special->NetworkKWEP() && OneOf(changed, {u"XCOORD", u"YCOORD", u"XUTM32N", u"YUTM32N"})) {
        const double gkX = GENDATA_GetX();
        const double gkY = GENDATA_GetY();
        const double utmX = GENDATA_GetFieldContentReal(u"XUTM32N"_s);
        const double utmY = GENDATA_GetFieldContentReal(u"YUTM32N"_s);
        // The direction depends on which pair is complete, not on which field was changed. A
        // complete Gauss-Krueger pair takes precedence, and the zone 32N pair serves as source
        // only if one of the Gauss-Krueger values is zero. EPSG then names the source system:
        // 31467 or 25832.
        if (gkX != 0.0 && gkY != 0.0) {
            double e = 0.0;
            double n = 0.0;
            Ext_GK3ToLocalGrid(e, n, gkX, gkY);
            record.Set(u"XUTM32N", Ext_FloatToStrDot(e));
            record.Set(u"YUTM32N", Ext_FloatToStrDot(n));
            record.Set(u"EPSG", u"31467"_s);
        } else if (utmX != 0.0 && utmY != 0.0) {
            double r = 0.0;
            double h = 0.0;
            Ext_LocalGridToGK3(r, h, utmX, utmY);
            record.Set(u"XCOORD", Ext_FloatToStrDot(r));
            record.Set(u"YCOORD", Ext_FloatToStrDot(h));
            record.Set(u"EPSG", u"25832"_s);
        }
    }

    // 4. The TK25 sheet of the position.
    if (OneOf(changed, {u"XCOORD", u"YCOORD", u"XUTM32N", u"YUTM32N"}) && record.Has(u"TK25") &&
        !(SameText(tableCode, u"KRUVSTV2") && RUNTIME_LocCreateKRUV()) && !networkYIRM &&
        BorlexConfigDatabase().CalculateTK25(tableCode)) {
        // Read from the edited record, so that coordinates which step 3 has just derived from the
        // zone 32N pair are already used. Missing or empty fields count as zero.
        const double x = Ext_StrToFloatOrZero(record.Value(u"XCOORD"));
        const double y = Ext_StrToFloatOrZero(record.Value(u"YCOORD"));
        // The northing is passed first, then the easting.
        const QString sheet = TK25SheetNumberTextChecked(y, x);
        if (sheet.isEmpty()) {
            // With one coordinate still zero the entry is unfinished, so no hint appears; the TK25
            // field keeps its value in either case.
            if (SameText(tableCode, u"ABDBSEP3") && x != 0.0 && y != 0.0)
                calculationMessage = LocalizedString(2592);
        } else {
            // Fetched before the write, because the message names both the old and the new sheet.
            const QString before = GENDATA_GetFieldContent(u"TK25"_s);
            record.Set(u"TK25", sheet);
            if (SameText(tableCode, u"ABDBSEP3") && sheet != before)
                calculationMessage = LocalizedStringFmt(2594, {before, sheet});
        }
    }

    // 5. The interpretation group of a layer version.
    if (tableType == 18 && SameText(changed, u"INTGRUPPE")) {
        // The name has matched a field definition, so fieldIndex is in range here.
        const QString group = editRecord.GetValue(fieldIndex);
        LAYERS_SetIntGruppe(editRecord.GetValueInt(2), group);
        if (SameText(tableCode, u"S3SCHTIT") && !Ext_SameTextAZ(group, u"ERST"_s) && fieldDefs &&
            fieldDefs->Count() > 13) {
            const QString kind = editRecord.GetValue(13);
            // An empty kind or one beginning with 0 is replaced by "2"; any other entry, such as
            // "1", is kept. The group ERST is exempt.
            if (kind.isEmpty() || kind.startsWith(u'0')) {
                editRecord.SetValue(13, u"2"_s);
                // This field is addressed by position and bypasses the writer, so it has to be
                // noted here by hand.
                calculatedFields.AddNotExistingID(13);
            }
        }
    }

    // 6. District, elevation and archive number from the customer database.
    TWClass_Database* database = ParentDatabase();
    // One pass over the customer database for a given coordinate pair. It does nothing without an
    // open connection. Both passes share the remembered position and the changed name, so the
    // second one queries again only if its pair differs from the first.
    const auto delmoPass = [&](const QString& xField, const QString& yField) {
        if (!database || !database->WDODatabase())
            return;
        TPJO_Database& connection = *database->WDODatabase();
        const double x = GENDATA_GetFieldContentReal(xField);
        const double y = GENDATA_GetFieldContentReal(yField);
        if (OneOf(changed, {u"XCOORD", u"YCOORD"}) && x != 0.0 && y != 0.0 &&
            (x != REM_CurrentXCoord || y != REM_CurrentYCoord)) {
            // Remembered before the queries, so a failing lookup is not repeated until the
            // position changes.
            REM_CurrentXCoord = x;
            REM_CurrentYCoord = y;
            try {
                QString district;
                connection.DELMO_GetGemarkung(x, y, district);
                record.Set(u"GEMARKUNG", district);
            } catch (const EBorlexError& error) {
                calculationMessage = OneLine(error.Message());
                REM_DELMO_CalcGemError = true;
            }
            // A separate try block: the elevation is still fetched when the district lookup has
            // failed.
            try {
                QString message;
                const double height = connection.DELMO_GetHoehe(x, y, message);
                // A message from the database outranks the returned height, which is then neither
                // offered nor stored.
                if (!message.isEmpty()) {
                    calculationMessage = message;
                } else if (height != GENDATA_GetElevation() &&
                           MessageDialogText(LocalizedStringFmt(9131, {height}), LocalizedString(9130),
                                             {mbYes, mbNo}, mbYes, mtConfirmation) == mrYes) {
                    record.Set(u"ZCOORDB", Ext_FloatToStrFixedDot(height, 2));
                    // The accepted height is the reference for the manual-entry test below. After
                    // accepting 52.5, entering 53 clears the mark D in HFIND, while entering 52.5
                    // again keeps it.
                    REM_CurrentZCoordB = height;
                    record.Set(u"HFIND", u"D"_s);
                }
            } catch (const EBorlexError& error) {
                calculationMessage = OneLine(error.Message());
            }
        }
        // An elevation entered by hand is no longer the digitally determined one.
        if (SameText(changed, u"ZCOORDB") && GENDATA_GetElevation() != REM_CurrentZCoordB &&
            GENDATA_GetFieldContent(u"HFIND"_s) == u"D"_s)
            record.Set(u"HFIND", QString());
        if (OneOf(changed, {u"TK25", u"ARFACH"}) && record.Has(u"ARNUM")) {
            const QString arfach = GENDATA_GetFieldContent(u"ARFACH"_s);
            const QString tk25 = GENDATA_GetFieldContent(u"TK25"_s);
            // Returning to the sheet and ARFACH the record was loaded with restores its own number
            // instead of drawing a new one. Both loaded values must be filled for this.
            if (!REM_LoadARFACH.isEmpty() && !REM_LoadTK25.isEmpty() && REM_LoadARFACH == arfach &&
                REM_LoadTK25 == tk25) {
                record.Set(u"ARNUM", REM_LoadARNUM);
            } else {
                // Must be read before the new number is written, or the comparison for the hint
                // would find no difference.
                const QString previous = record.Value(u"ARNUM");
                TObjectDatabaseAccess access(connection, database);
                const QString next = QString::number(access.OBJECT_GetNextARNUM(
                    GENDATA_MainTableDescriptor(), INVID_GetLocationINVID(), tk25, arfach));
                record.Set(u"ARNUM", next);
                if (special && special->NetworkFUMT() && next != previous)
                    calculationMessage = LocalizedString(9316);
            }
        }
    };
    // The pass for RECHTS and HOCH runs only in addition to the first and after it, so its values
    // and messages prevail.
    if (RUNTIME_LocEditDELMO()) {
        delmoPass(u"XCOORD"_s, u"YCOORD"_s);
        if (RUNTIME_LocEditDELMO_SEP3())
            delmoPass(u"RECHTS"_s, u"HOCH"_s);
    }

    // 7. The sequence fields of the Rupe layers.
    if (IsObjectTypeFamilyRUPE(tableCode)) {
        // QHO is only a default for an empty CHRSTRAT; an existing entry is kept.
        if (SameText(changed, u"HBS1") && record.Has(u"CHRSTRAT") &&
            editRecord.GetValueHasCodeType(u"HBS1"_s, 9) && record.Value(u"CHRSTRAT").isEmpty())
            record.Set(u"CHRSTRAT", u"QHO"_s);
        const int32_t layerIDField = record.Index(u"LAYERID"_s);
        if (SameText(changed, u"ABFOLGE") && layerIDField >= 0) {
            // The record spans its main layer.
            double top = 0.0;
            double bottom = 0.0;
            // Fills top and bottom, which then replace DEPTHFROM and DEPTHTO, including values
            // entered there before.
            LAYERS_GetMainFromTo(tableCode, editRecord.GetValueInt(layerIDField), QString(), top, bottom);
            record.Set(u"DEPTHFROM", Ext_FloatToStrFixedDot(top, 2));
            record.Set(u"DEPTHTO", Ext_FloatToStrFixedDot(bottom, 2));
        }
    }

    // 8. The fields whose offer follows the changed one.
    if (const TWClass_FieldDependencyDefs* dependencies = structure->FieldDependencyDefs()) {
        // In a chain A, B, C a change of A refreshes B and C, a change of B only C, and a change
        // of C nothing, as nothing follows it. The values of these fields are not touched here;
        // only their indices are collected.
        for (const QStringList& names : dependencies->Chains()) {
            for (qsizetype a = 0; a + 1 < names.size(); ++a) {
                if (!Ext_SameTextAZ(names[a], changed))
                    continue;
                for (qsizetype b = a + 1; b < names.size(); ++b) {
                    const int32_t index = record.Index(names[b]);
                    // A name the structure lacks is skipped without ending the chain, and a field
                    // reached through several chains is listed once.
                    if (index >= 0)
                        dictionaryRefreshFields.AddNotExistingID(static_cast<uint32_t>(index));
                }
            }
        }
    }
}
