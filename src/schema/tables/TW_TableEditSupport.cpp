/*
 * Supports the editing of table records: it fills fields that depend on a changed one, proposes
 * sample names, prepares defaults for an insert, checks imported records and marks spelling errors
 * in a field's content. The field rules are chosen by table descriptor, table type and field name,
 * and they write straight into the edited record while collecting the indexes of the fields they
 * touched. Lookups in dictionaries, map sheets and formulas go through the current
 * ITableEditSupportServices object. Edit_BeforeInsertRecord works through the field definitions
 * instead, so it has to run before the new record takes its defaults.
 */
#include "schema/tables/TW_Table.h"

#include "foundation/model/TBorlexEditSpellChecker.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TBorlexIntegerCollection.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/fields/TW_FieldValidate.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/tables/TW_GMesImportRecordInfo.h"
#include "schema/tables/TW_GMesImportRecordValueInfos.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableValidationHooks.h"

#include <initializer_list>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWTableEditSupportDetail {

// Stored numbers use '.', typed ones may still carry ','.
bool SameNumber(const QString& a, const QString& b)
{
    // Comparing the parsed numbers lets "1,50" and "1.5" count as the same depth. If either text
    // is not a number the result is false, even when both texts are identical.
    double x = 0.0;
    double y = 0.0;
    return Ext_TryStrToFloat(a, x) && Ext_TryStrToFloat(b, y) && x == y;
}

bool AnyOf(const QString& name, std::initializer_list<const char16_t*> names)
{
    // Names are compared with Ext_SameTextAZ rather than ==, the same comparison the field rules
    // use.
    for (const char16_t* candidate : names) {
        if (Ext_SameTextAZ(name, QString::fromUtf16(candidate)))
            return true;
    }
    return false;
}

// Fills the fields that other fields of the changed record depend on.
class TDependentFields
{
public:
    TDependentFields(const TWClass_FieldDefs& fields, TWClass_Record& record, TWClass_IDList& calculated)
        : FFields(fields), FRecord(record), FCalculated(calculated)
    {
    }

    // Gives -1 for a field the table does not have. Value passes that index on unchecked, so test
    // Has first when the field is optional, as FillEmpty does.
    qsizetype Index(const QString& name) const { return FFields.FindFieldIndex(name); }
    bool Has(const QString& name) const { return Index(name) >= 0; }
    QString Value(const QString& name) const { return FRecord.GetValue(Index(name)); }

    // A filled field counts as calculated even when it held the value already, so that the
    // editor refreshes what the rule decided.
    void Fill(const QString& name, const QString& value)
    {
        const qsizetype index = Index(name);
        // A missing target is skipped silently, which lets one rule serve tables that have the
        // field and tables that don't.
        if (index < 0)
            return;
        FRecord.SetValueCheckUpdate(index, value);
        MarkCalculated(index);
    }
    // Only an empty target takes a non-empty value.
    void FillEmpty(const QString& name, const QString& value)
    {
        // This keeps what the user has typed: the rule proposes a value but does not replace one.
        if (Has(name) && Value(name).isEmpty() && !value.isEmpty())
            Fill(name, value);
    }
    // The list holds field indexes, not record ids, and an index already in it is not added twice.
    void MarkCalculated(qsizetype index) { FCalculated.AddNotExistingID(static_cast<uint32_t>(index)); }

private:
    // The helper holds references, so it must not outlive the call whose record and list it was
    // given.
    const TWClass_FieldDefs& FFields;
    TWClass_Record& FRecord;
    TWClass_IDList& FCalculated;
};

} // namespace TWTableEditSupportDetail

// Runs after the record has taken the new value, since each rule reads the changed field from
// editRecord. Rules tied to the table's descriptor come first, then those tied to its type, and
// one change can trigger both. calculatedFields receives the indexes of the filled fields;
// calculationMessage is written just when the map sheet lookup finds no sheet.
void TWClass_Table::Edit_FieldContentChanged(TWClass_Record* editRecord, int32_t fieldIndex,
                                             TWClass_IDList& calculatedFields, QString& calculationMessage)
{
    using namespace TWTableEditSupportDetail;
    const TWClass_FieldDefs* fields = FieldDefs();
    TWClass_FieldDef* changedField = fields ? fields->FieldDef(fieldIndex) : nullptr;
    // An unknown field index or a missing record ends the call before any rule runs, so the rules
    // below can use both without further checks.
    if (!editRecord || !changedField)
        return;
    const ITableEditSupportServices& services = ITableEditSupportServices::Current();
    TDependentFields dependent(*fields, *editRecord, calculatedFields);
    const QString changed = changedField->Field_Name();
    const QString descriptor = Descriptor();
    const auto is = [&changed](const char16_t* name) {
        return Ext_SameTextAZ(changed, QString::fromUtf16(name));
    };
    const auto isTable = [&descriptor](std::initializer_list<const char16_t*> names) {
        return AnyOf(descriptor, names);
    };

    if (isTable({u"SHSTDAGD"})) {
        // Either coordinate can be typed first. The lookup waits until both are numbers other than
        // zero, so a zero counts as not yet entered.
        if ((is(u"XCOORD") || is(u"YCOORD")) && dependent.Has(u"DGK5"_s)) {
            double x = 0.0;
            double y = 0.0;
            QString sheet;
            // Without a map-sheet service the sheet is left to the user, silently.
            if (Ext_TryStrToFloat(dependent.Value(u"XCOORD"_s), x) &&
                Ext_TryStrToFloat(dependent.Value(u"YCOORD"_s), y) && x != 0.0 && y != 0.0 &&
                services.DictionaryIsRegistered(u"SHDGK5R"_s) && services.YIRM_GetDGK5(y, x, sheet)) {
                // The lookup can succeed and still give no sheet. The user then gets a message and
                // DGK5 keeps its old content. Note that the service takes y before x.
                if (sheet.isEmpty())
                    calculationMessage = LocalizedString(2272);
                else
                    dependent.Fill(u"DGK5"_s, sheet);
            }
        }
        // The new value is carried over just while HFINGHOE is still empty, so later changes of
        // HFINHOEH no longer reach it.
        if (is(u"HFINHOEH"))
            dependent.FillEmpty(u"HFINGHOE"_s, editRecord->GetValue(fieldIndex));
    }
    // The texts are looked up in the changed field's own dictionary, so a field without one cannot
    // supply them.
    if (isTable({u"ABDBSEP3"}) && changedField->IsDicField()) {
        // Each pair names a code field and the text field that receives the long text of its code.
        static constexpr std::pair<const char16_t*, const char16_t*> CodeTexts[] = {
            {u"GEMEINDESL", u"GEMEINDE"},
            {u"PROJEKTSL", u"PROJEKT"},
            {u"AUFGEBSL", u"AUFGEB"},
            {u"BFIRMASL", u"BFIRMA"},
        };
        for (const auto& [codeField, textField] : CodeTexts) {
            // Fill is used rather than FillEmpty: the text has to follow the code, so an existing
            // text is replaced with each new code.
            if (is(codeField))
                dependent.Fill(QString::fromUtf16(textField),
                               services.SEARCH_DefaultLong(changedField->Field_Dic(),
                                                           editRecord->GetValue(fieldIndex), true));
        }
    }
    if (isTable({u"SHSTDAGD", u"ABDBKWEP", u"ADANOMS"}) && is(u"ZCOORDB"))
        dependent.FillEmpty(u"GHOEHE"_s, editRecord->GetValue(fieldIndex));
    if (isTable({u"RUPEGEOA"}) && is(u"UID"))
        dependent.FillEmpty(u"SUID"_s, editRecord->GetValue(fieldIndex));
    if (isTable({u"W1BORLOG"}) && dependent.Has(u"WATERDEPTH"_s)) {
        // WDMETHOD names the field the water depth is taken from.
        const QString method = dependent.Value(u"WDMETHOD"_s);
        // Two events lead here. Choosing another method copies the value of the field it names,
        // and an empty method clears the depth. Otherwise the depth follows when the field named
        // by the current method changes: with WDMETHOD holding "F1", a change of F1 is copied and
        // a change of F2 is not.
        if (is(u"WDMETHOD"))
            dependent.Fill(u"WATERDEPTH"_s, method.isEmpty() ? QString() : dependent.Value(method));
        else if (!method.isEmpty() && Ext_SameTextAZ(changed, method))
            dependent.Fill(u"WATERDEPTH"_s, editRecord->GetValue(fieldIndex));
    }

    const uint16_t type = TabType();
    if (type == 9) {
        // INVNAME counts as a source too, so clearing the name brings a new proposal. TESTTYPE
        // counts just in the three tables listed.
        const bool nameSource = (is(u"TESTTYPE") && isTable({u"W1SAMPLE", u"W2SAMPLE", u"LBAUTEIL"})) ||
                                is(u"INVZBEG") || is(u"INVNAME");
        // The emptiness test is repeated in FillEmpty; here it saves the scan over all records
        // that a proposal costs.
        if (nameSource && dependent.Has(u"INVNAME"_s) && dependent.Value(u"INVNAME"_s).isEmpty())
            dependent.FillEmpty(u"INVNAME"_s, Edit_GetNewW1TestID(editRecord));
        // The end depth starts out equal to the start depth and is left alone once it has a value.
        if (is(u"INVZBEG"))
            dependent.FillEmpty(u"INVZEND"_s, editRecord->GetValue(fieldIndex));
    } else if (type == 5 || type == 6 || type == 7) {
        // Each pair names a code field and the type field derived from it.
        static constexpr std::pair<const char16_t*, const char16_t*> CodeTypes[] = {
            {u"VFCODE", u"VFTYP"},
            {u"ELCODE", u"ELTYP"},
        };
        const QString code = editRecord->GetValue(fieldIndex);
        for (const auto& [codeField, typeField] : CodeTypes) {
            const qsizetype typeIndex = dependent.Index(QString::fromUtf16(typeField));
            TWClass_FieldDef* typeDef = fields->FieldDef(typeIndex);
            // The loop visits both pairs for any changed field, so this skips the pair that is not
            // concerned, an emptied code and a table without the type field. An emptied code
            // therefore leaves the old type standing.
            if (!is(codeField) || code.isEmpty() || !typeDef)
                continue;
            QString typeText;
            // For these two input types the type text is taken from the entered text itself, from
            // the part before '['. For the others the dictionary has to translate the code, and a
            // failed search clears the text so that nothing half-found is written.
            const TVAL_InpFldType inputType = changedField->DictionaryInputType();
            if (inputType == TVKK_NoEditK || inputType == TVKK_EditK)
                typeText = Ext_TextBeforeSeparator(code, u'[', true);
            else if (!services.SEARCH_InputLong(changedField->Field_Dic(), code, typeText))
                typeText.clear();
            // A type field without a length limit keeps the whole text.
            const int32_t maxLength = TableStructure()->FieldValidationOptions(*typeDef).ValidateMaxLength();
            // Cut to the type field's own limit, not to that of the code field: with a limit of 5
            // a text of 8 characters keeps its first 5.
            if (maxLength > 0)
                typeText.truncate(maxLength);
            // Without a usable text the type field keeps its value and is not reported as
            // calculated.
            if (typeText.isEmpty())
                continue;
            // The value is written even over an existing type. The record state is set by hand
            // here because this path does not go through Fill.
            editRecord->SetValue(typeIndex, typeText);
            editRecord->SetRecordState(trst_update);
            dependent.MarkCalculated(typeIndex);
        }
    } else if (type == 33) {
        // The service evaluates the formulas against the record and returns field indexes. They
        // are just marked here, and an index without a definition is dropped.
        for (const int32_t calculated :
             services.EvaluateObjectFormulas(descriptor, *editRecord, fieldIndex)) {
            if (fields->FieldDef(calculated))
                dependent.MarkCalculated(calculated);
        }
    }
}

// Proposes a name for the edited record without writing it; the caller decides what to do with it.
// The result is the first free number for the sample type, or a number with a letter when the type
// uses sub-numbering and another record lies at the same depth. An empty result means that no
// proposal is possible.
QString TWClass_Table::Edit_GetNewW1TestID(const TWClass_Record* editRecord) const
{
    using namespace TWTableEditSupportDetail;
    const TWClass_FieldDefs* fields = FieldDefs();
    // Set by FindFieldDef below and used again by hasSampleType to read the same field in the
    // other records.
    qsizetype typeIndex = -1;
    const TWClass_FieldDef* typeField = fields ? fields->FindFieldDef(u"TESTTYPE"_s, typeIndex) : nullptr;
    const qsizetype nameIndex = FindFieldIndex(u"INVNAME"_s);
    const qsizetype depthIndex = FindFieldIndex(u"INVZBEG"_s);
    // The test type must come from a dictionary, because the numbering goes by the sample type
    // behind the code.
    if (!editRecord || !typeField || !typeField->IsDicField() || nameIndex < 0 || depthIndex < 0)
        return {};
    const QString testType = editRecord->GetValue(u"TESTTYPE"_s);
    if (testType.isEmpty())
        return {};
    // Filled by the service call together with the type number; it decides whether records at the
    // same depth share a number.
    bool subNumbering = false;
    const int32_t sampleType = ITableEditSupportServices::Current().TYPES_GetSampleTypeNumber(
        typeField->Field_Dic(), testType, subNumbering);
    // A negative number means that the code has no sample type to count by.
    if (sampleType < 0)
        return {};

    // Looked up once; every other record is one of this table's and reads the same fields.
    const IBorlexDictionary* typeDictionary = typeField->DICT_GetDictionary();
    // Records are matched by sample type, not by code text, so different codes of the same type
    // share one numbering. Without a dictionary no record matches.
    const auto hasSampleType = [&](const TWClass_Record& record) {
        const QString code = record.GetValue(typeIndex);
        return typeDictionary && !code.isEmpty() && typeDictionary->TYPES_CodeHasType(code, sampleType);
    };
    const QString depth = editRecord->GetValue(depthIndex);
    TBorlexIntegerCollection numbers;
    bool sameDepth = false;
    int base = 0;
    QChar suffix;
    for (int32_t i = 0; i < RecordCount(); ++i) {
        const TWClass_Record* other = GetRecord(i);
        int number = 0;
        QString rest;
        // The edited record must not block its own number, and a name that does not start with a
        // number takes no part in the numbering.
        if (other == editRecord || !hasSampleType(*other) ||
            !Ext_SplitLeadingNumber(other->GetValue(nameIndex), number, rest))
            continue;
        // Collected before the depth is compared, so a number used at any depth counts as taken.
        numbers.Add(number);
        if (!subNumbering || !SameNumber(other->GetValue(depthIndex), depth))
            continue;
        sameDepth = true;
        // The last record at this depth supplies the number, while the suffix keeps the highest
        // letter found among all of them.
        base = number;
        // Only a letter after the number counts as a suffix; Z is followed by no letter.
        const char16_t letter = rest.isEmpty() ? u'\0' : rest.at(0).toUpper().unicode();
        if (letter >= u'A' && letter <= u'Z') {
            // The next letter is computed at once: names "3A" and "3B" at this depth give B, then
            // C, and the proposal is "3C". After Z comes a character above 'Z', which the end of
            // the method tests for.
            const QChar candidate(static_cast<char16_t>(letter + 1));
            if (suffix.isNull() || candidate > suffix)
                suffix = candidate;
        }
    }
    // Without a neighbour at the same depth, or without sub-numbering, a plain number is enough.
    if (!sameDepth)
        return QString::number(numbers.GetFirstFreeValue());
    // The record already there has no letter, so a lone "3" at this depth leads to "3A".
    if (suffix.isNull())
        return QString::number(base) + u'A';
    // After a Z there is no letter left to propose.
    if (suffix > QChar(u'Z'))
        return {};
    return QString::number(base) + suffix;
}

// Puts the coming record's values into the field definitions as defaults, for SetDefaultValues to
// pick up. It therefore has to run before the record is created, and the defaults stay in the
// definitions afterwards. Tables other than ASFKERN are left alone.
void TWClass_Table::Edit_BeforeInsertRecord(const TWClass_Record* currentRecord)
{
    using namespace TWTableEditSupportDetail;
    const TWClass_FieldDefs* fields = FieldDefs();
    if (!currentRecord || !fields || !Ext_SameTextAZ(Descriptor(), u"ASFKERN"_s))
        return;
    const int32_t depthTo = TableStructure()->GetDepthToFldNr();
    TWClass_FieldDef* depthField = fields->FindFieldDef(u"DEPTH"_s);
    double depth = 0.0;
    // DEPTH gets a default just when the table has that field and a depth-to field to read from.
    if (depthField && depthTo >= 0) {
        // The new depth is one more than the current record's depth-to, written without decimals:
        // 4 gives "5". The parse result is not tested.
        Ext_TryStrToFloat(currentRecord->GetValue(depthTo), depth);
        depthField->SetField_Def(Ext_FloatToStrFixedDot(depth + 1.0, 0));
    }
    if (TWClass_FieldDef* descriptionField = fields->FindFieldDef(u"DESCR"_s))
        descriptionField->SetField_Def(u"KLF"_s);
}

// Checks the imported records field by field and stores the findings in each record's import
// information. The fields in ignoreFields, given by index, are left out.
void TWClass_Table::EDIT_ValidateImportData(const TWClass_IDList& ignoreFields)
{
    TWClass_TableStructure* structure = TableStructure();
    const TWClass_FieldDefs* fields = FieldDefs();
    if (!structure || !fields)
        return;
    // The options are prepared once for the structure, before the loop builds the check of each
    // field from them.
    structure->PrepareValidationOptions(tuc_original);
    // What the check of a field needs to know of it is the same for every record.
    std::vector<TTW_ValidInfo> checks;
    for (qsizetype f = 0; f < fields->Count(); ++f) {
        if (ignoreFields.HasID(static_cast<uint32_t>(f)))
            continue;
        // The reference is good until the next emplace_back, which may move the elements; it is
        // used within this round alone.
        TTW_ValidInfo& check = checks.emplace_back();
        check.Clear();
        structure->PrepareValidationInfo(static_cast<int32_t>(f), check);
        // Both flags are set after PrepareValidationInfo has filled the check, and every copy made
        // below inherits them.
        check.CheckReadOnlyFields = true;
        check.ValidateImportData = true;
    }
    for (int32_t r = 0; r < RecordCount(); ++r) {
        TWClass_Record* record = GetRecord(r);
        TW_Borlex* classData = record->RecordClassData();
        // Records without import information are passed over. The InheritsFrom test is also what
        // makes the static_cast below valid.
        if (!classData || !classData->InheritsFrom(TWClass_GMesImportRecordInfo::StaticClass()))
            continue;
        auto* importInfo = static_cast<TWClass_GMesImportRecordInfo*>(classData);
        TWClass_GMesImportRecordValueInfos* valueInfos = importInfo->ValueInfos();
        if (!importInfo->IsImportState() || !valueInfos)
            continue;
        for (const TTW_ValidInfo& check : checks) {
            const qsizetype f = check.InFieldIndex;
            // Validation writes its result into the structure it gets. Working on a copy keeps the
            // prepared check unchanged for the next record.
            TTW_ValidInfo validInfo = check;
            Edit_ValidateStaticFieldContent(record, validInfo);
            // Just failures are stored, with a required but empty value kept apart from a wrong
            // one.
            if (!validInfo.IsValid)
                valueInfos->AddValidInfo(static_cast<int32_t>(f),
                                         validInfo.InvalidEmpty ? gmivs_IsInValidEmpty : gmivs_IsInValid,
                                         validInfo.ErrorMessage);
        }
    }
}

// Adds marks to spellChecker.SpellElements according to the field's validation type. Empty content
// is not marked here, even where a value is required.
void TWClass_Table::Edit_SpellFieldContent(TBorlexEditSpellChecker& spellChecker, TTW_ValidInfo& validInfo)
{
    using namespace TWTableEditSupportDetail;
    const QString content = spellChecker.Content;
    TWClass_FieldDef* field = FieldDefs() ? FieldDefs()->FieldDef(validInfo.InFieldIndex) : nullptr;
    if (content.isEmpty() || !field)
        return;
    const TWClass_FieldValidate& options = TableStructure()->FieldValidationOptions(*field);
    const TVAL_InpFldType inputType = field->DictionaryInputType();
    // The mark starts at position 0 and spans the whole content, since these checks judge the
    // value as a whole and not single words.
    const auto mark = [&](TSpellErrorType type) {
        spellChecker.SpellElements.emplace_back(0, content, type);
    };
    // The number checks report into a validation record of their own: marking changes no finding.
    TTW_ValidInfo numberInfo;
    switch (options.ValidateType()) {
    case VRangeV:
        if (!field->ValidateRange(content, numberInfo))
            mark(TSpellErrorType::mispct_Error);
        break;
    case VRealV:
        if (!field->ValidateFloat(content, numberInfo))
            mark(TSpellErrorType::mispct_Error);
        break;
    // Codes are checked by the service, which receives the spell checker and can therefore place
    // its own marks. Other input types get no check.
    case VDictV:
        if (inputType == TVQC_Single || inputType == TVQC_Multi)
            ITableEditSupportServices::Current().SYNTAX_CodeSpell(field->Field_Dic(), spellChecker,
                                                                  validInfo);
        break;
    case VDictComboV: {
        // With the other input types free text is possible, so a value missing from the list is no
        // error there.
        if (inputType != TVKK_NoEditC && inputType != TVKK_NoEditK)
            break;
        const TBorlexStringList& items = options.DictionaryLongItems();
        const int line = items.IndexOf(content);
        // The content has to match a long text of the list; this test also keeps a negative line
        // away from Objects below.
        if (line < 0) {
            mark(TSpellErrorType::mispct_Error);
            break;
        }
        const QString& category = validInfo.InFieldDictionaryRestriction.InputCategory;
        const auto* code = static_cast<const TW_Borlex*>(items.Objects(line));
        // A listed value of the wrong category is merely a warning. The test needs both a category
        // restriction and a code object behind the list line.
        if (!category.isEmpty() && code &&
            !ITableEditSupportServices::Current().CodeHasInputCategory(field->Field_Dic(), *code, category))
            mark(TSpellErrorType::mispct_InputCategoryWarning);
        break;
    }
    default:
        break;
    }
}
