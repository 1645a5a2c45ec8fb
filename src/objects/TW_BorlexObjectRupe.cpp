// The layer records of the Rupe borehole format: the plain-language text of the components or of
// the attributes, and the entry rules checked when a layer record is validated.
#include "objects/TW_BorlexObject.h"

#include "dictionaries/model/TObjectDictionaryServices.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <array>

using namespace Qt::StringLiterals;

namespace TWBorlexObjectRupeDetail {

// The number of an intensity entry: empty is 3, "+" 4, "-" 2, a digit itself; -1 for none.
int32_t IntensityNumber(const QString& intensity)
{
    // The empty text has to be settled first, because front() may not be called on an empty
    // string.
    if (intensity.isEmpty())
        return 3;
    // Just the first character counts, so "+x" gives 4 like "+" and "35" gives 3.
    const QChar first = intensity.front();
    if (first == u'+' || first == u'4')
        return 4;
    if (first == u'-' || first == u'2')
        return 2;
    if (first >= u'0' && first <= u'9')
        return first.unicode() - u'0';
    return -1;
}

// The highest of the code types 3 to 8 the code has; 0 for none.
int32_t ExclusionType(const IBorlexDictionary* dictionary, const QString& code)
{
    // A field without a dictionary has no types to offer, so its code never takes part in an
    // exclusion.
    if (!dictionary)
        return 0;
    // Counting down makes the highest type win: a code with types 4 and 7 yields 7, and its type 4
    // stays unseen by the caller.
    for (int32_t type = 8; type >= 3; --type) {
        if (dictionary->TYPES_CodeHasType(code, type))
            return type;
    }
    return 0;
}

// A field of the record by name with its index (-1 when the structure lacks it).
struct TRupeField
{
    qsizetype Index = -1;
    QString Value;
};

// A missing field and an empty one both give an empty Value; Index alone tells them apart. A
// non-empty Value therefore proves that Index is valid, which the validation relies on.
TRupeField FieldOf(const TWClass_TableStructure& structure, const TWClass_Record& record, const QString& name)
{
    TRupeField field;
    field.Index = structure.FieldDefs() ? structure.FieldDefs()->FindFieldIndex(name) : -1;
    field.Value = field.Index >= 0 ? record.GetValue(field.Index) : QString();
    return field;
}

// Returns false so that a rule can report and leave in one statement. The text number serves both
// as error number and as the template of the message, and the arguments fill that template.
bool Refuse(TTW_ValidInfo& validInfo, qsizetype field, uint16_t textNumber, const TWVariants& arguments = {})
{
    validInfo.IsValid = false;
    validInfo.InFieldIndex = static_cast<int32_t>(field);
    validInfo.ErrorNumber = textNumber;
    validInfo.ErrorMessage = LocalizedStringFmt(textNumber, arguments);
    return false;
}

} // namespace TWBorlexObjectRupeDetail

using namespace TWBorlexObjectRupeDetail;

// The value 34 of what selects the components, any other value the attributes. Codes that are
// empty or not found are skipped without leaving a separator behind.
QString TWClass_BorlexObject::LAYERS_CalcRUPETextDS(const TWClass_Record& layerRecord, const QString& tabDesc,
                                                    int32_t what, int32_t aTrcDrv) const
{
    if (!Ext_SameTextAZ(tabDesc, u"RUPESCHV"_s))
        return QString();
    const bool components = what == 34;
    const QString codeDictionary = components ? u"RUNBS"_s : u"RUMERK"_s;
    const QString intensityDictionary = components ? u"RUNBSA"_s : u"RUMERKA"_s;
    IObjectDictionaryServices& services = IObjectDictionaryServices::Current();
    TObjectDictionaryInfo info;
    // Both dictionaries must be known before any text is built. The second call reuses info, as
    // only the success of the two calls matters here.
    if (!services.DictionaryInfo(codeDictionary, info) || !services.DictionaryInfo(intensityDictionary, info))
        return QString();
    // Five pairs of code and intensity lie side by side: components have codes in fields 10, 12 to
    // 18 and intensities in 11, 13 to 19; attributes have codes in 23 to 31 and intensities in 24
    // to 32.
    const int32_t start = components ? 10 : 23;
    QString result;
    bool written = false;
    for (int32_t item = 0; item < 5; ++item) {
        const QString codeText = layerRecord.GetValue(start + 2 * item).trimmed();
        TObjectCodeInfo code;
        if (codeText.isEmpty() ||
            !services.FindCode(codeDictionary, codeText, QChar(u' '), aTrcDrv, code, true))
            continue;
        // An empty intensity still counts as 3 and is looked up; a negative number skips the
        // lookup and leaves the code's text without an intensity word.
        const int32_t number = IntensityNumber(layerRecord.GetValue(start + 2 * item + 1).trimmed());
        const QString translation =
            number < 0
                ? QString()
                : services.NumberTranslation(intensityDictionary, number, aTrcDrv, code.TranslateNumberType);
        // The comma depends on written, not on the item number, since earlier items may have been
        // skipped. Intensity word p with text A, followed by text B without a word, gives "p A,
        // B".
        if (!translation.isEmpty())
            result += (written ? u", "_s : QString()) + translation + u' ';
        else if (written)
            result += u", "_s;
        result += code.DefaultLong;
        written = true;
    }
    return result;
}

void TWClass_BorlexObject::LAYERS_GetRUPESchichtInfo(const TWClass_Record* record,
                                                     const TWClass_TableStructure* structure, bool& isRUPEW,
                                                     bool& isRUPEK, bool& isRUPEABF, bool& hasRegStrat) const
{
    // The flags are cleared before the null check, so a caller gets four defined values even
    // without a record or structure.
    isRUPEW = false;
    isRUPEK = false;
    isRUPEABF = false;
    hasRegStrat = false;
    if (!record || !structure)
        return;
    const TRupeField main = FieldOf(*structure, *record, u"HBS1"_s);
    // The field dictionary is asked for only with a valid index; without HBS1 or its dictionary
    // the two type flags stay false.
    if (const IBorlexDictionary* dictionary =
            main.Index >= 0 ? structure->GetFieldDictionary(main.Index) : nullptr) {
        isRUPEW = dictionary->TYPES_CodeHasType(main.Value, 1);
        isRUPEK = dictionary->TYPES_CodeHasType(main.Value, 2);
    }
    isRUPEABF = !FieldOf(*structure, *record, u"ABFOLGE"_s).Value.isEmpty();
    hasRegStrat = !FieldOf(*structure, *record, u"REG"_s).Value.isEmpty();
}

QString TWClass_BorlexObject::LAYERS_GetRUPERegStratClassData(const QString& chronoStrat,
                                                              const QString& chronoDic, int32_t& codeCount,
                                                              bool& alterOK)
{
    codeCount = 0;
    alterOK = true;
    if (chronoStrat.isEmpty())
        return QString();
    // Empty parts are counted too, so "a-" has two codes. The count covers all parts although at
    // most two reach the result, which lets the validation notice a third one.
    const QStringList parts = chronoStrat.split(u'-');
    codeCount = static_cast<int32_t>(parts.size());
    const QString mark = GENDATA_GetFieldContentInteger(u"QUALITAET"_s) == 2 ? u"1"_s : u"0"_s;
    QString result = u"S\t"_s;
    // With QUALITAET 2, "a-b" becomes S, tab, "a,1", tab, "b,1", tab; with another value the mark
    // is 0.
    for (qsizetype i = 0; i < std::min<qsizetype>(parts.size(), 2); ++i)
        result += parts[i] + u',' + mark + u'\t';
    // The age order of two entries is not compared: both codes are looked up in the code tree only.
    if (codeCount == 2) {
        if (const IBorlexDictionary* dictionary =
                IBorlexDictionaryRegistration::Current().GetDictionaryByDescriptor(chronoDic)) {
            dictionary->TREE_GetTreeNodeByCode(parts[0]);
            dictionary->TREE_GetTreeNodeByCode(parts[1]);
        }
    }
    return result;
}

// Each group of rules runs only if its leading field is listed in fields, and the first broken
// rule ends the check. validInfo thus describes one refusal, and it is not touched when the result
// is true.
bool TWClass_BorlexObject::LAYERS_RUPEValidation(const TWClass_TableStructure& validateTableStructure,
                                                 const TWClass_Record& validateRecord,
                                                 const TWClass_IDList& fields, TTW_ValidInfo& validInfo)
{
    const TWClass_TableStructure& structure = validateTableStructure;
    const TWClass_Record& record = validateRecord;
    // The index test must come first: -1 cast to an unsigned ID would turn into a huge number.
    const auto checked = [&](const TRupeField& field) {
        return field.Index >= 0 && fields.HasID(static_cast<uint32_t>(field.Index));
    };
    bool isRUPEW = false;
    bool isRUPEK = false;
    bool isRUPEABF = false;
    bool hasRegStrat = false;
    LAYERS_GetRUPESchichtInfo(&record, &structure, isRUPEW, isRUPEK, isRUPEABF, hasRegStrat);

    const TRupeField main1 = FieldOf(structure, record, u"HBS1"_s);
    if (checked(main1)) {
        // A main code of type 1 is accepted only in the record with index 0.
        if (isRUPEW && record.RecordIndex() > 0)
            return Refuse(validInfo, main1.Index, 4436, {TWVariant(main1.Value)});
        // toInt gives 0 for an empty or missing LAYERCNTR, so this rule applies only to records
        // with a positive counter.
        const TRupeField counter = FieldOf(structure, record, u"LAYERCNTR"_s);
        if ((isRUPEW || isRUPEK) && counter.Value.toInt() > 0)
            return Refuse(validInfo, main1.Index, 2819, {TWVariant(main1.Value)});
    }

    const TRupeField colour2 = FieldOf(structure, record, u"F2"_s);
    if (checked(colour2)) {
        const TRupeField colour1 = FieldOf(structure, record, u"F1"_s);
        // Two empty colours are no repetition. The comparison respects case, unlike the code
        // comparisons below.
        if (!colour1.Value.isEmpty() && colour1.Value == colour2.Value)
            return Refuse(validInfo, colour2.Index, 9002);
    }

    if (checked(main1)) {
        // Slots 0 and 1 hold HBS1 and HBS2, slots 2 to 6 hold NBS1 to NBS5. The intensity of
        // codes[i] is therefore intensities[i - 2], and only from slot 2 on.
        std::array<TRupeField, 7> codes{main1, FieldOf(structure, record, u"HBS2"_s)};
        std::array<TRupeField, 5> intensities{};
        for (int32_t i = 1; i <= 5; ++i) {
            codes[static_cast<size_t>(i + 1)] = FieldOf(structure, record, u"NBS"_s + QString::number(i));
            intensities[static_cast<size_t>(i - 1)] = FieldOf(structure, record, u"A"_s + QString::number(i));
        }
        // Sums a share for each filled code and is judged last. HBS1 and HBS2 make 80, one NBS
        // code without intensity makes 95, and a second one 110, which is refused.
        int32_t share = 0;
        for (size_t i = 0; i < codes.size(); ++i) {
            if (codes[i].Value.isEmpty())
                continue;
            for (size_t j = i + 1; j < codes.size(); ++j) {
                if (!codes[j].Value.isEmpty() &&
                    codes[i].Value.compare(codes[j].Value, Qt::CaseInsensitive) == 0)
                    return Refuse(validInfo, main1.Index, 4438);
            }
            if (i < 2) {
                share += 40;
            } else {
                const QString intensity = intensities[i - 2].Value;
                // The whole value is compared here, not its first character as in IntensityNumber;
                // empty and all other entries weigh 15.
                share += intensity == u"-"_s || intensity == u"2"_s   ? 1
                         : intensity == u"+"_s || intensity == u"4"_s ? 30
                                                                      : 15;
            }
        }
        // Starts at NBS2 and looks for gaps in the NBS row only, so NBS1 may be filled while HBS2
        // is empty.
        for (size_t i = 3; i < codes.size(); ++i) {
            if (!codes[i].Value.isEmpty() && codes[i - 1].Value.isEmpty())
                return Refuse(validInfo, main1.Index, 4439);
        }
        for (size_t i = 2; i < codes.size(); ++i) {
            if (codes[i].Value.isEmpty() && !intensities[i - 2].Value.isEmpty())
                return Refuse(validInfo, main1.Index, 4440);
        }
        // Indexed directly by type number, hence nine slots for 0 to 8. The first code of a type
        // is kept and later named in the message.
        std::array<QString, 9> codeOfType{};
        for (const TRupeField& code : codes) {
            if (code.Value.isEmpty())
                continue;
            const int32_t type = ExclusionType(structure.GetFieldDictionary(code.Index), code.Value);
            if (type != 0 && codeOfType[static_cast<size_t>(type)].isEmpty())
                codeOfType[static_cast<size_t>(type)] = code.Value;
        }
        // Types 3 and 4, 5 and 6, 7 and 8 exclude each other across the codes of one layer; 3
        // together with 6 is allowed.
        for (const size_t type : {3u, 5u, 7u}) {
            if (!codeOfType[type].isEmpty() && !codeOfType[type + 1].isEmpty())
                return Refuse(validInfo, main1.Index, 4442,
                              {TWVariant(codeOfType[type]), TWVariant(codeOfType[type + 1])});
        }
        if (share > 100)
            return Refuse(validInfo, main1.Index, 4443);
    }

    const TRupeField attribute1 = FieldOf(structure, record, u"MERKM1"_s);
    if (checked(attribute1)) {
        std::array<TRupeField, 5> attributes{};
        std::array<TRupeField, 5> intensities{};
        for (int32_t i = 1; i <= 5; ++i) {
            attributes[static_cast<size_t>(i - 1)] =
                FieldOf(structure, record, u"MERKM"_s + QString::number(i));
            intensities[static_cast<size_t>(i - 1)] =
                FieldOf(structure, record, u"MA"_s + QString::number(i));
        }
        for (size_t i = 0; i < attributes.size(); ++i) {
            // The loop condition skips an empty attribute i, so two empty attributes never count
            // as duplicates.
            for (size_t j = i + 1; j < attributes.size() && !attributes[i].Value.isEmpty(); ++j) {
                if (attributes[i].Value.compare(attributes[j].Value, Qt::CaseInsensitive) == 0)
                    return Refuse(validInfo, attribute1.Index, 9003);
            }
        }
        for (size_t i = 1; i < attributes.size(); ++i) {
            if (!attributes[i].Value.isEmpty() && attributes[i - 1].Value.isEmpty())
                return Refuse(validInfo, attribute1.Index, 4437);
        }
        for (size_t i = 0; i < attributes.size(); ++i) {
            if (attributes[i].Value.isEmpty() && !intensities[i].Value.isEmpty())
                return Refuse(validInfo, attribute1.Index, 4441);
        }
    }

    const TRupeField sequence = FieldOf(structure, record, u"ABFOLGE"_s);
    if (checked(sequence) && isRUPEABF) {
        const int32_t counter = FieldOf(structure, record, u"LAYERCNTR"_s).Value.toInt();
        const int32_t layerID = FieldOf(structure, record, u"LAYERID"_s).Value.toInt();
        const QString descriptor = structure.Description() ? structure.Description()->Tab_Desc() : QString();
        // Only the last record of a layer may carry the sequence: with three records, counter 2 is
        // refused and counter 3 passes. A counter of 0 is not judged.
        if (counter > 0 && counter < TABLES_GetTypeDependedRecordCount(descriptor, layerID))
            return Refuse(validInfo, sequence.Index, 4444);
    }

    const TRupeField chrono = FieldOf(structure, record, u"CHRSTRAT"_s);
    if (checked(chrono)) {
        // FieldDefs() cannot be null here, since checked() required an index and FieldOf finds one
        // only through the field definitions.
        const QString dictionary = structure.FieldDefs()->FieldDef(chrono.Index)->Field_Dic();
        if (!dictionary.isEmpty()) {
            int32_t codeCount = 0;
            bool alterOK = true;
            // Called for its code count alone: "a-b" passes with 2, "a-b-c" is refused with 3.
            LAYERS_GetRUPERegStratClassData(chrono.Value, dictionary, codeCount, alterOK);
            if (codeCount >= 3)
                return Refuse(validInfo, chrono.Index, 4445);
        }
    }
    return true;
}
