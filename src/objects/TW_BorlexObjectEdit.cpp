// The EDIT_ family of the location object: what an editor may change in a record, which codes it
// may offer, the object's own checks of a record before it is taken over, and the stepping through
// the versions of versioned tables.
#include "objects/TW_BorlexObject.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/model/TDictionaryQueryRestriction.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_GaussKrueger.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_FieldDependencies.h"
#include "schema/tables/TW_FieldDependencyDef.h"
#include "schema/tables/TW_FieldDependencyDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWBorlexObjectEditDetail {

bool SameText(const QString& a, const char16_t* b)
{
    return Ext_SameTextAZ(a, QString::fromUtf16(b));
}

bool OneOf(const QString& text, std::initializer_list<const char16_t*> candidates)
{
    return std::any_of(candidates.begin(), candidates.end(),
                       [&text](const char16_t* candidate) { return SameText(text, candidate); });
}

// No description gives an empty code, which then matches none of the rules that name a table.
QString TableCode(const TWClass_TableStructure& structure)
{
    const TWClass_TableDescription* description = structure.Description();
    return description ? description->Tab_Desc() : QString();
}

uint16_t TableType(const TWClass_TableStructure& structure)
{
    const TWClass_TableDescription* description = structure.Description();
    return description ? description->Tab_Type() : uint16_t(0);
}

// The result -1 stands both for an unknown field and for a structure without field definitions;
// the helpers Changed and ValueOf test for it before they go on.
int32_t FieldIndex(const TWClass_TableStructure& structure, const QString& name)
{
    const TWClass_FieldDefs* fields = structure.FieldDefs();
    return fields ? static_cast<int32_t>(fields->FindFieldIndex(name)) : -1;
}

QString FieldName(const TWClass_TableStructure& structure, int32_t index)
{
    const TWClass_FieldDefs* fields = structure.FieldDefs();
    return fields && index >= 0 && index < fields->Count() ? fields->GetFieldName(index) : QString();
}

// A field listed among the changed ones, by name; false when the structure lacks it.
bool Changed(const TWClass_TableStructure& structure, const TWClass_IDList& fields, const char16_t* name,
             int32_t& index)
{
    // The index is set even when the result is false, so it serves as the field in error only
    // after a true result. Rules built on this helper leave a record alone when the field they
    // watch was not edited.
    index = FieldIndex(structure, QString::fromUtf16(name));
    return index >= 0 && fields.HasID(static_cast<uint32_t>(index));
}

// The value of a named field of the record; empty when the structure lacks it.
QString ValueOf(const TWClass_TableStructure& structure, const TWClass_Record& record, const char16_t* name)
{
    const int32_t index = FieldIndex(structure, QString::fromUtf16(name));
    return index >= 0 ? record.GetValue(index) : QString();
}

// Holds one finding at a time: another call overwrites the field and the message, so the checks
// return right after a refusal. IsValid is only cleared here, never set, so the caller has to pass
// it in as true for the later checks to run.
void Refuse(TTW_ValidInfo& validInfo, int32_t fieldIndex, const QString& message)
{
    validInfo.IsValid = false;
    validInfo.InFieldIndex = fieldIndex;
    validInfo.ErrorMessage = message;
}

// Without a configuration there are no special functions, and the network switches below then read
// as off.
const TWClass_BorlexConfigSpecialFunctions* SpecialFunctions()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config ? config->ConfigSpecialFunctions() : nullptr;
}

bool NetworkPESKB()
{
    const TWClass_BorlexConfigSpecialFunctions* special = SpecialFunctions();
    return special && special->NetworkPESKB();
}

bool NetworkYIRM()
{
    const TWClass_BorlexConfigSpecialFunctions* special = SpecialFunctions();
    return special && special->NetworkYIRM();
}

// The records of a layer table that count as neighbours of the record: the main layers of a table
// with components, every record otherwise, in table order.
std::vector<const TWClass_Record*> LayerSequence(const TWClass_Table& table, bool components,
                                                 int32_t counterField)
{
    std::vector<const TWClass_Record*> sequence;
    for (int32_t i = 0; i < table.RecordCount(); ++i) {
        const TWClass_Record* record = table.GetRecord(i);
        // With components, records that are not main layers are left out, so a main layer is
        // compared with the main layers around it and not with its own sub-layers.
        if (!components || record->IsMainLayer(counterField))
            sequence.push_back(record);
    }
    return sequence;
}

} // namespace TWBorlexObjectEditDetail

// ---- Run-time set-up of the customer systems ----------------------------------------------------

bool TWClass_BorlexObject::RUNTIME_LocCreateKRUV() const
{
    const TWClass_Database* database = ParentDatabase();
    const TPJO_Database* connection = database ? database->WDODatabase() : nullptr;
    return connection && connection->LocCreateKRUV();
}

bool TWClass_BorlexObject::RUNTIME_LocEditDELMO() const
{
    using namespace TWBorlexObjectEditDetail;
    // The object type is tested first, so for other types the connection is not asked at all. A
    // missing database or connection also turns the DELMO rules off.
    if (!OneOf(ObjectDescriptor(), {u"KLENHA", u"ABDBSEP3"}))
        return false;
    const TWClass_Database* database = ParentDatabase();
    const TPJO_Database* connection = database ? database->WDODatabase() : nullptr;
    return connection && connection->LocEditDELMO();
}

bool TWClass_BorlexObject::RUNTIME_LocEditDELMO_SEP3() const
{
    return IsSEP3() && RUNTIME_LocEditDELMO();
}

// ---- Versions ----------------------------------------------------------------------------------

TWClass_Table* TWClass_BorlexObject::EDIT_PrepareVersion(TVersionTableType kind, int32_t& version,
                                                         int32_t& versionRecordIndex,
                                                         QString& masterTableDesc, QString& detailTableDesc)
{
    // The outputs are reset before the first exit, so a caller never finds the values of an
    // earlier call beside a null result.
    versionRecordIndex = -1;
    masterTableDesc.clear();
    detailTableDesc.clear();
    qsizetype versionField = -1;
    QString detailStructure;
    if (!TTABS_GetTITDesc(kind, masterTableDesc, versionField, detailStructure) || versionField < 0)
        return nullptr;
    // A version of -1 asks for the default: the first version there is, or else 1 for KRUVSTV2
    // objects and 0 for all others. The chosen number goes back through the reference.
    if (version == -1) {
        version = TTABS_GetFirstVersion(kind);
        if (version == -1)
            version = Ext_SameTextAZ(ObjectDescriptor(), u"KRUVSTV2"_s) ? 1 : 0;
    }
    return TTABS_CreateNewVersion(kind, version, versionRecordIndex, detailTableDesc, masterTableDesc);
}

// For callers that need just the table and the version; the record index and the two descriptors
// are dropped.
TWClass_Table* TWClass_BorlexObject::EDIT_PrepareVersion(TVersionTableType kind, int32_t& version)
{
    int32_t versionRecordIndex = -1;
    QString masterTableDesc;
    QString detailTableDesc;
    return EDIT_PrepareVersion(kind, version, versionRecordIndex, masterTableDesc, detailTableDesc);
}

// Returns the version reached, or -1 when there is none, and changes versionRecordIndex only on
// success, so an editor stays where it was after a failed step. With three title records and index
// 2, engd_GotoNext aims at 3 and returns -1, while engd_GotoPrev goes to 1.
int32_t TWClass_BorlexObject::EDIT_NavigateVersion(TVersionTableType kind, TEditorNavigation navigation,
                                                   int32_t& versionRecordIndex)
{
    QString titleDescriptor;
    QString detailStructure;
    qsizetype versionField = -1;
    if (!TTABS_GetTITDesc(kind, titleDescriptor, versionField, detailStructure) || versionField < 0)
        return -1;
    int32_t version = -1;
    // A new version has no title record to look up yet, so its number is asked for directly; the
    // other steps read it from the record they land on.
    if (navigation == engd_Create) {
        version = TTABS_GetNewVersionNumber(kind);
    } else {
        const TWClass_Table* title = TABLES_FindTable(titleDescriptor);
        if (!title || title->RecordCount() == 0)
            return -1;
        int32_t target = -1;
        switch (navigation) {
        case engd_GotoFirst:
            target = 0;
            break;
        case engd_GotoLast:
            target = title->RecordCount() - 1;
            break;
        case engd_GotoPrev:
            target = versionRecordIndex - 1;
            break;
        case engd_GotoNext:
            target = versionRecordIndex + 1;
            break;
        case engd_Create:
            break;
        }
        // One range test serves all steps. An incoming index of -1 lets engd_GotoNext land on the
        // first record and makes engd_GotoPrev fail.
        const TWClass_Record* record =
            target >= 0 && target < title->RecordCount() ? title->GetRecord(target) : nullptr;
        if (!record)
            return -1;
        bool isNumber = false;
        // The version is the number written in the record, not the record's position in the table,
        // so a text that is no number ends the step.
        version = record->GetValue(versionField).trimmed().toInt(&isNumber);
        if (!isNumber)
            return -1;
    }
    if (version < 0)
        return -1;
    // Creating and moving both pass through TTABS_CreateNewVersion, which reports the title row of
    // the version. A separate variable takes it, so that the caller's index is untouched if the
    // call fails.
    int32_t titleRow = -1;
    QString detailDescriptor;
    if (!TTABS_CreateNewVersion(kind, version, titleRow, detailDescriptor, titleDescriptor) || titleRow < 0)
        return -1;
    versionRecordIndex = titleRow;
    return version;
}

// ---- Checks ------------------------------------------------------------------------------------

void TWClass_BorlexObject::Edit_ValidateLayerDepths(const TWClass_TableStructure& validateStructure,
                                                    const TWClass_Record& validateRecord,
                                                    const TWClass_IDList& fields, TTW_ValidInfo& validInfo)
{
    using namespace TWBorlexObjectEditDetail;
    const int32_t fromField = validateStructure.GetDepthFromFldNr();
    const int32_t toField = validateStructure.GetDepthToFldNr();
    // The depth rules run only when a depth field is among the changed ones, so editing a remark
    // is not stopped by a depth that was already there.
    const bool depthChanged = (fromField >= 0 && fields.HasID(static_cast<uint32_t>(fromField))) ||
                              (toField >= 0 && fields.HasID(static_cast<uint32_t>(toField)));
    if (!depthChanged || toField < 0)
        return;
    const QString descriptor = TableCode(validateStructure);
    const TWClass_Table* table = TABLES_FindTable(descriptor);
    if (!table)
        return;
    // The record of the table that is validated: the record itself, or the one it was copied from.
    const TWClass_Record* placed = nullptr;
    // A copy being edited has no place of its own in the table, and BorlexTag then leads to its
    // original. The tag is only compared with the table's records, so a tag of some other record
    // finds nothing and the depth checks are left out.
    if (validateRecord.OwningTable() == table) {
        placed = &validateRecord;
    } else if (validateRecord.BorlexTag) {
        for (int32_t i = 0; i < table->RecordCount() && !placed; ++i) {
            if (table->GetRecord(i) == validateRecord.BorlexTag)
                placed = table->GetRecord(i);
        }
    }
    if (!placed)
        return;

    const TWClass_TableDescription* description = validateStructure.Description();
    const bool components = description && description->LayerHasComponents();
    const bool nullBased = description && description->NullBasedLayers();
    const bool negativeAllowed = description && description->AllowNegativeLayerDepth();
    const int32_t idField = validateStructure.GetDepthLayerIDFld();
    const int32_t counterField = validateStructure.GetDepthLayerCntFld();
    // A stored depth that does not read as a number is a finding of its own, not a depth of 0.
    bool depthReadable = true;
    const double depth = validateRecord.GetValueReal(toField, depthReadable);
    if (!depthReadable && !validateRecord.GetValueEmpty(toField)) {
        Refuse(validInfo, toField, LocalizedString(7038));
        return;
    }

    // Whether the layer is a main layer is read from the edited record, not from the stored one,
    // so a counter changed in the same edit already decides which rules apply.
    const bool subLayer = components && counterField >= 0 && !validateRecord.IsMainLayer(counterField);
    if (!subLayer) {
        // The neighbours in the table.
        const std::vector<const TWClass_Record*> sequence = LayerSequence(*table, components, counterField);
        // When the stored record is not in the sequence, position is the end and both neighbours
        // stay null, so the comparisons with them are skipped. That happens when a stored
        // sub-layer is being turned into a main layer.
        const auto position = std::find(sequence.begin(), sequence.end(), placed);
        const TWClass_Record* previous =
            position != sequence.end() && position != sequence.begin() ? *(position - 1) : nullptr;
        const TWClass_Record* next =
            position != sequence.end() && position + 1 != sequence.end() ? *(position + 1) : nullptr;

        if (depth < 0.0 && !negativeAllowed) {
            Refuse(validInfo, toField, LocalizedString(1865));
            return;
        }
        // Depth 0 passes only where the table has null-based layers or allows negative depths. The
        // comparison with the neighbours still applies to it.
        if (depth == 0.0 && !nullBased && !negativeAllowed) {
            Refuse(validInfo, toField, LocalizedString(1845));
            return;
        }
        // A neighbour without a depth gives nothing to compare with.
        double neighbourDepth = 0.0;
        // The order is strict, so equal depths are refused too. With 1.0 above and 4.0 below, 2.5
        // passes, 1.0 is refused by this test and 4.0 by the next one.
        if (previous && Ext_TryStrToFloat(previous->GetValue(toField), neighbourDepth) &&
            !(depth > neighbourDepth)) {
            Refuse(validInfo, toField, LocalizedString(1845));
            return;
        }
        if (next && Ext_TryStrToFloat(next->GetValue(toField), neighbourDepth) && !(depth < neighbourDepth)) {
            Refuse(validInfo, toField, LocalizedString(1863));
            return;
        }
        // The agency types always keep their layers within the final depth; every other object
        // does once its final depth is entered.
        const bool agency = OneOf(ObjectDescriptor(), {u"ABDBSEP3", u"ABDBKWEP", u"ADANOMS", u"RUPEGEOA"});
        // For the four agency types an end depth of 0 refuses each positive depth; another object
        // with 0 skips the test. With an end depth of 10.0, a layer down to 10.0 passes and one
        // down to 10.5 does not.
        if (const double endDepth = GENDATA_GetEndDepth(); agency || endDepth > 0.0) {
            if (depth > endDepth) {
                Refuse(validInfo, toField, LocalizedStringFmt(2597, {Ext_FloatToStrFixed(endDepth, 2)}));
                return;
            }
        }
        if (components && idField >= 0) {
            double minDepth = 0.0;
            double maxDepth = 0.0;
            // A main layer may not end above its deepest sub-layer: with sub-layers down to 3.0, a
            // depth of 2.5 is refused and the message names the 3.0. The sub-layers are looked up
            // by the id of the stored record.
            if (LAYERS_GetSubMinMax(descriptor, placed->GetValueInt(idField), minDepth, maxDepth) &&
                std::max(minDepth, maxDepth) > depth) {
                const QString deepest = Ext_FloatToStrFixed(std::max(minDepth, maxDepth), 2);
                Refuse(validInfo, toField, LocalizedStringFmt(2605, {deepest, deepest}));
            }
        }
        return;
    }

    // A sub-layer stays within its main layer.
    double top = 0.0;
    double bottom = 0.0;
    LAYERS_GetMainFromTo(*table, validateRecord.GetValueInt(idField), QString(), top, bottom);
    // Both ends are tested, the lower one first, and the one that fails is reported. The limits
    // belong to the range: in a main layer from 1.0 to 3.0, a depth of 3.0 passes and 3.2 is
    // refused. An empty depth is not tested.
    for (const int32_t field : {toField, fromField}) {
        if (field < 0 || validateRecord.GetValueEmpty(field))
            continue;
        const double value = validateRecord.GetValueReal(field);
        if (value < top || value > bottom) {
            Refuse(validInfo, field, LocalizedString(1876));
            return;
        }
    }
}

// Runs the checks in order and stops at the first finding, so validInfo names one field and one
// message. The rules tied to a field look at it only when it was changed; the layer syntax is
// checked on each call, whatever was edited.
void TWClass_BorlexObject::Edit_ValidateRecordContent(TWClass_Record& validateRecord,
                                                      const TWClass_IDList& fields, TTW_ValidInfo& validInfo)
{
    using namespace TWBorlexObjectEditDetail;
    validInfo.InLayerValidType = TTW_ValidLayerType::rt_standard;
    const TWClass_TableStructure* structure = validateRecord.TableStructure();
    if (!structure)
        return;
    const QString tableCode = TableCode(*structure);
    const uint16_t tableType = TableType(*structure);

    // 1. Layer depths, then the layer syntax of the layer queries where one is registered.
    if (tableType == 2 || tableType == 19) {
        Edit_ValidateLayerDepths(*structure, validateRecord, fields, validInfo);
        if (!validInfo.IsValid)
            return;
        // A result of -1 means that no syntax is registered for the table; the pointer then stays
        // null and the syntax check is left out.
        const TWClass_Table* table =
            SVQ_GetSyntaxWLS(tableCode) != -1 ? TABLES_FindTable(tableCode) : nullptr;
        if (table) {
            QString result;
            SVQ_CheckSchichtSyntaxWLS(tableCode, *table, result, validateRecord);
            if (!result.isEmpty()) {
                // "message [FIELD]" names the field in error.
                int32_t fieldIndex = validInfo.InFieldIndex;
                // The last bracket is taken, so brackets inside the message survive: "Code [a]
                // wrong [REG]" points to the field REG and shows "Code [a] wrong". A name the
                // structure lacks is cut off as well, but the field index set before is kept.
                const qsizetype open = result.lastIndexOf(u'[');
                if (result.endsWith(u']') && open >= 0) {
                    const int32_t named =
                        FieldIndex(*structure, result.mid(open + 1, result.size() - open - 2));
                    if (named >= 0)
                        fieldIndex = named;
                    result = Ext_TrimRightBlanks(result.left(open));
                }
                Refuse(validInfo, fieldIndex, result);
                return;
            }
        }
    }

    // 2. The Rupe entry rules.
    if (IsObjectTypeFamilyRUPE(tableCode)) {
        if (!LAYERS_RUPEValidation(*structure, validateRecord, fields, validInfo))
            return;
    }

    int32_t changedIndex = -1;
    // 3. A KRUV object keeps to the map sheet it was created on.
    if (SameText(tableCode, u"KRUVSTV2") && RUNTIME_LocCreateKRUV() &&
        Changed(*structure, fields, u"XCOORD", changedIndex)) {
        // Both coordinates are read from the record, so Y counts with its current value whether or
        // not it was changed. The conversion takes Y first and X second; swapping them would give
        // another sheet.
        const double x = Ext_StrToFloatOrZero(ValueOf(*structure, validateRecord, u"XCOORD"));
        const double y = Ext_StrToFloatOrZero(ValueOf(*structure, validateRecord, u"YCOORD"));
        const QString sheet = TK25SheetNumberText(y, x);
        if (sheet != REM_LoadTK25) {
            Refuse(validInfo, changedIndex, LocalizedStringFmt(9011, {sheet}) + LocalizedString(9013));
            return;
        }
    }

    TWClass_Database* database = ParentDatabase();
    // 4. The DELMO rules.
    if (database && RUNTIME_LocEditDELMO()) {
        // Only entering D is refused here. Once HFIND is D in the master data, Edit_CanEditField
        // locks the field.
        if (Changed(*structure, fields, u"HFIND", changedIndex) &&
            validateRecord.GetValue(changedIndex) == u"D"_s) {
            Refuse(validInfo, changedIndex, LocalizedString(1908));
            return;
        }
        // TK25 and ARFACH are read from the edited record, so the lookup uses their new values
        // when they were changed together with the number.
        if (Changed(*structure, fields, u"ARNUM", changedIndex) &&
            database->OBJECT_HasARNUM(GENDATA_MainTableDescriptor(), INVID_GetLocationINVID(),
                                      ValueOf(*structure, validateRecord, u"TK25"),
                                      ValueOf(*structure, validateRecord, u"ARFACH"),
                                      validateRecord.GetValue(changedIndex))) {
            Refuse(validInfo, changedIndex, LocalizedString(9129));
            return;
        }
        if (Changed(*structure, fields, u"XCOORD", changedIndex)) {
            QString longName;
            if (database->OBJECT_HasDuplicateCoordinates(
                    INVID_GetLocationINVID(), Ext_StrToFloatOrZero(validateRecord.GetValue(changedIndex)),
                    Ext_StrToFloatOrZero(ValueOf(*structure, validateRecord, u"YCOORD")), longName)) {
                Refuse(validInfo, changedIndex, LocalizedStringFmt(1625, {longName}));
                return;
            }
        }
        if (Changed(*structure, fields, u"TK25", changedIndex)) {
            const QString sheet = TK25SheetNumberTextChecked(
                Ext_StrToFloatOrZero(ValueOf(*structure, validateRecord, u"YCOORD")),
                Ext_StrToFloatOrZero(ValueOf(*structure, validateRecord, u"XCOORD")));
            // When the checked conversion gives no sheet, TK25 is accepted as entered; otherwise
            // it has to equal the computed sheet as text.
            if (!sheet.isEmpty() && sheet != validateRecord.GetValue(changedIndex)) {
                Refuse(validInfo, changedIndex, LocalizedStringFmt(9011, {sheet}));
                return;
            }
        }
    }

    // 5. Statement numbers are unique in the database.
    if (database && SameText(tableCode, u"EPRTXTBL") && Changed(*structure, fields, u"LFDNR", changedIndex) &&
        database->OBJECT_HasENWNR(GENDATA_MainTableDescriptor(), INVID_GetLocationINVID(),
                                  ValueOf(*structure, validateRecord, u"EINWANDNR"),
                                  validateRecord.GetValue(changedIndex))) {
        Refuse(validInfo, changedIndex, LocalizedString(6222));
        return;
    }
}

// Collects the limits for the codes offered in a field and returns whether there are any. Steps 2
// to 5 write the same ClassNodes, so the last one that applies wins: a dependency chain replaces
// the class of a ground description. CodeStartsWith is kept apart and can stand beside them.
bool TWClass_BorlexObject::Edit_GetDictionaryRestriction(const TWClass_Record& editRecord, int32_t fieldIndex,
                                                         const QString& defaultClassName,
                                                         TDictionaryQueryRestriction& restriction)
{
    using namespace TWBorlexObjectEditDetail;
    restriction.Clear();
    // The input category depends on the object type alone, not on the field. For a type that has
    // one, the method therefore returns true for each field, even if no later step adds a limit.
    ObjectTypeDefinitions()->ObjectTypeInputCategoryInfo(ObjectDescriptor(), restriction.InputCategory,
                                                         restriction.InputCategoryName);
    const TWClass_TableStructure* structure = editRecord.TableStructure();
    if (!structure)
        return false;
    const QString tableCode = TableCode(*structure);
    const uint16_t tableType = TableType(*structure);
    const QString fieldName = FieldName(*structure, fieldIndex);
    const TWClass_TableDescription* description = structure->Description();

    // 1. Interpretation classes start with their group.
    if (description && description->IsLayerDataTable() && SameText(fieldName, u"INTKLASSE") &&
        FieldIndex(*structure, u"INTGRUPPE"_s) >= 0)
        restriction.CodeStartsWith = ValueOf(*structure, editRecord, u"INTGRUPPE");

    // 2. The regional stratigraphy of the chronostratigraphy.
    if (IsObjectTypeFamilyRUPE(tableCode) && SameText(fieldName, u"REG")) {
        const int32_t chronoField = FieldIndex(*structure, u"CHRSTRAT"_s);
        if (chronoField >= 0) {
            // The call asks for these two outputs, but only the class text it returns is used
            // here.
            int32_t codeCount = 0;
            bool alterOK = false;
            restriction.ClassNodes = LAYERS_GetRUPERegStratClassData(
                editRecord.GetValue(chronoField), TABLES_GetFieldDictDesc(tableCode, chronoField), codeCount,
                alterOK);
        }
    }

    // 3. Ground descriptions offer the class of the description.
    if (description && description->IsObjectGroundDescription()) {
        restriction.ClassNodes = defaultClassName;
        const TWClass_FieldDefs* fieldDefs = structure->FieldDefs();
        const TWClass_FieldDef* field = fieldDefs ? fieldDefs->FieldDef(fieldIndex) : nullptr;
        const IBorlexDictionary* dictionary =
            field && !field->Field_Dic().isEmpty()
                ? IBorlexDictionaryRegistration::Current().GetDictionaryByDescriptor(field->Field_Dic())
                : nullptr;
        // A dictionary without a tree has no class nodes to choose from, so the default class is
        // taken back and the whole list stays open. When no dictionary is found, the default class
        // remains.
        if (dictionary && !dictionary->TREE_HasTree())
            restriction.ClassNodes.clear();
    }

    // 4. A field of a dependency chain offers the codes below the value of the field before it.
    if (const TWClass_FieldDependencyDefs* dependencies = structure->FieldDependencyDefs()) {
        for (const QStringList& names : dependencies->Chains()) {
            // Starts at 1 because the first field of a chain has no predecessor. In a chain A, B,
            // C, the field C gets "U", a tab and the value of B. A field in several chains keeps
            // the last match, and an empty B still leaves a restriction text.
            for (qsizetype a = 1; a < names.size(); ++a) {
                if (!Ext_SameTextAZ(names[a], fieldName))
                    continue;
                // For tables of type 1 the value comes from the object's master data rather than
                // from the record in the editor.
                const QString before = tableType == 1
                                           ? GENDATA_GetFieldContent(names[a - 1])
                                           : editRecord.GetValue(FieldIndex(*structure, names[a - 1]));
                restriction.ClassNodes = u"U\t"_s + before;
            }
        }
    }

    // 5. The borehole-point maps valid at the coordinates.
    if (SameText(tableCode, u"ABDBSEP3") && NetworkYIRM() && SameText(fieldName, u"BOHRPUNKTK") &&
        Edit_YIRM_HasValidCoordinates())
        restriction.ClassNodes = u"U\t%ValidKeys"_s;

    return !restriction.ClassNodes.isEmpty() || !restriction.CodeStartsWith.isEmpty() ||
           !restriction.InputCategory.isEmpty();
}

// Asks the rules in turn; a field that no rule touches is editable. The coordinate rules of
// ABDBKWEP return their answer either way, so for those fields nothing after them is asked. A new
// rule that should override an earlier one has to stand before it.
bool TWClass_BorlexObject::Edit_CanEditField(const TWClass_Record& editRecord, int32_t fieldIndex)
{
    using namespace TWBorlexObjectEditDetail;
    const TWClass_TableStructure* structure = editRecord.TableStructure();
    if (!structure)
        return true;
    const QString tableCode = TableCode(*structure);
    const uint16_t tableType = TableType(*structure);
    const QString fieldName = FieldName(*structure, fieldIndex);
    const TWClass_FieldDefs* fieldDefs = structure->FieldDefs();
    const TWClass_FieldDef* field = fieldDefs ? fieldDefs->FieldDef(fieldIndex) : nullptr;
    const TWClass_TableDescription* description = structure->Description();
    const auto value = [&](const char16_t* name) { return ValueOf(*structure, editRecord, name); };
    // The helper value gives an empty text for a missing field as well, so has is needed where a
    // missing field must not count as an empty one.
    const auto has = [&](const char16_t* name) {
        return FieldIndex(*structure, QString::fromUtf16(name)) >= 0;
    };

    // 1. Set once when the object was created.
    if (field && field->Field_Def() == u"$%ReadOnlyAfterCreate$"_s &&
        !GENDATA_GetFieldContent(fieldName).isEmpty())
        return false;
    // 2. Names that follow their key.
    if (SameText(tableCode, u"ABDBSEP3")) {
        static const std::pair<const char16_t*, const char16_t*> KeyFields[] = {{u"GEMEINDE", u"GEMEINDESL"},
                                                                                {u"PROJEKT", u"PROJEKTSL"},
                                                                                {u"AUFGEB", u"AUFGEBSL"},
                                                                                {u"BFIRMA", u"BFIRMASL"}};
        // The name is locked as long as its key has content: with GEMEINDESL filled, GEMEINDE
        // cannot be typed, and it opens again when the key is cleared.
        for (const auto& [name, key] : KeyFields) {
            if (SameText(fieldName, name) && !GENDATA_GetFieldContent(QString::fromUtf16(key)).isEmpty())
                return false;
        }
    }
    // 3. A layer version with interpretation classes keeps its group.
    if (tableType == 18 && SameText(fieldName, u"INTGRUPPE") &&
        LAYERS_TableHasIntKlassen(editRecord.GetValueInt(2)))
        return false;
    // 4. The first version's group.
    if (SameText(tableCode, u"S3SCHTIT") && SameText(fieldName, u"INTGRUPPE") &&
        (Ext_SameTextAZ(value(u"INTGRUPPE"), u"ERST"_s) || Ext_SameTextAZ(editRecord.GetValue(13), u"3"_s)))
        return false;
    // 5. Interpretation classes need a group; the first version has none.
    if (description && description->IsLayerDataTable() && SameText(fieldName, u"INTKLASSE") &&
        has(u"INTGRUPPE") && value(u"INTGRUPPE").isEmpty())
        return false;
    // No field name is tested here, so every field of an S3SCHDAT record in the group ERST is
    // locked, not just the class.
    if (SameText(tableCode, u"S3SCHDAT") && has(u"INTGRUPPE") &&
        Ext_SameTextAZ(value(u"INTGRUPPE"), u"ERST"_s))
        return false;
    // 6. A main layer with a reference is described by its depth and remark only.
    if (OneOf(tableCode, {u"KWEPSD", u"DNMSSD"})) {
        // The counter field tells main layers from sub-layers, so without it the rule does not
        // apply. With a value in field 7, a main layer keeps just DEPTHTO and PETBEM open;
        // sub-layers are not touched.
        const int32_t counterField = structure->GetDepthLayerCntFld();
        if (counterField >= 0 && editRecord.IsMainLayer(counterField) && !editRecord.GetValueEmpty(7) &&
            !OneOf(fieldName, {u"DEPTHTO", u"PETBEM"}))
            return false;
    }
    // 7. and 8. Coordinates of the system the EPSG code names.
    if (SameText(tableCode, u"ABDBKWEP")) {
        // With 25832 the UTM fields are open and XCOORD and YCOORD are locked; with 31467 it is
        // the other way round. An empty code opens both pairs, and any other code locks both.
        const QString epsg = GENDATA_GetFieldContent(u"EPSG"_s);
        if (OneOf(fieldName, {u"XUTM32N", u"YUTM32N"}))
            return epsg.isEmpty() || epsg == u"25832"_s;
        if (OneOf(fieldName, {u"XCOORD", u"YCOORD"}))
            return epsg.isEmpty() || epsg == u"31467"_s;
    }
    // 9. The map sheet of a KRUV object is the project's.
    if (SameText(tableCode, u"KRUVSTV2") && SameText(fieldName, u"TK25") && RUNTIME_LocCreateKRUV())
        return false;
    // 10. The entry of a PESKB layer version.
    if (NetworkPESKB() && SameText(tableCode, u"KRU2SVST") && OneOf(fieldName, {u"ERFNAME", u"ERFDAT"}))
        return false;
    // 11. to 13. The Rupe layer kinds.
    if (IsObjectTypeFamilyRUPE(tableCode)) {
        // The three tests add up, and a field has to pass each one that applies. A record of code
        // type 1 that also has a value in field 44 leaves only BEMERKUNG open, the one name in
        // both lists.
        if (editRecord.GetValueHasCodeType(u"HBS1"_s, 1) &&
            !OneOf(fieldName, {u"DEPTHTO", u"HBS1", u"BEMERKUNG"}))
            return false;
        if (editRecord.GetValueHasCodeType(u"HBS1"_s, 2) &&
            !OneOf(fieldName, {u"DEPTHTO", u"HBS1", u"BEMERKUNG", u"CHRSTRAT", u"REG", u"KOPP"}))
            return false;
        if (!editRecord.GetValueEmpty(44) && !OneOf(fieldName, {u"ABFOLGE", u"BEMERKUNG"}))
            return false;
    }
    // 14. to 16. The DELMO rules.
    if (RUNTIME_LocEditDELMO()) {
        // Counterpart of the refusal in Edit_ValidateRecordContent: there D cannot be entered,
        // here a D that is already set cannot be changed.
        if (SameText(fieldName, u"HFIND") && GENDATA_GetFieldContent(u"HFIND"_s) == u"D"_s)
            return false;
        // Keys that begin with 15 are locked; an empty key or one with another beginning stays
        // open.
        if (SameText(fieldName, u"GEMSCHL") && GENDATA_GetFieldContent(u"GEMSCHL"_s).startsWith(u"15"_s))
            return false;
        if (SameText(fieldName, u"GEMARKUNG") && !REM_DELMO_CalcGemError)
            return false;
    }
    // 17. The borehole-point map is offered only where the coordinates lie on one.
    if (NetworkYIRM() && SameText(fieldName, u"BOHRPUNKTK") && Edit_YIRM_HasValidCoordinates())
        return Edit_PrepareYIRM_DictionaryBPKART();
    return true;
}
