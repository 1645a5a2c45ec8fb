/*
 * Turns a dictionary into table records and takes edited codes back from such records. Building
 * lays out the columns first and then appends codes, parameters and type parameters, all writing
 * by column index, so the order of the fields and the indices must change together. Refreshing
 * takes its column indices from the caller and runs over the table twice, first to check and then
 * to write. The codes gathered in the first run later decide what is deleted. Both runs skip
 * records by the same test, which keeps them in step.
 */
#include "dictionaries/model/TW_DictionaryTables.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodeTypes.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryParam.h"
#include "dictionaries/model/TW_DictionaryParamDefs.h"
#include "dictionaries/model/TW_DictionaryParams.h"
#include "dictionaries/model/TW_DictionaryTypeParam.h"
#include "dictionaries/model/TW_DictionaryTypeParams.h"
#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace TWDictionaryTablesDetail {

// A text whose trailing blanks would be lost in a grid cell gets "'" behind it.
QString Quoted(const QString& text)
{
    return text.endsWith(u' ') ? text + u'\'' : text;
}

// Blanks around a part and empty parts are dropped, so "A, ,B " gives A and B. Order and
// duplicates stay.
QStringList SplitTrimmed(const QString& text)
{
    QStringList parts;
    for (const QString& part : text.split(u',')) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    return parts;
}

// Without sep3KTF no record is skipped. With it, a record goes when its code is empty or holds a
// dot, such as "1.2", and in a SEP3 dictionary also when column 4 is empty. That column is fixed
// and does not follow the indices given to Dictionary_RefreshCodes.
bool SkippedForSEP3(const TWClass_Dictionary& dictionary, const TWClass_Record& record, const QString& code,
                    bool sep3KTF)
{
    return sep3KTF && (code.isEmpty() || code.contains(u'.') ||
                       (dictionary.Description()->IsSEP3() && record.GetValue(4).isEmpty()));
}

} // namespace TWDictionaryTablesDetail

void Dictionary_BuildTable(TWClass_Table& table, const TWClass_Dictionary& dictionary, bool forDictionaryEdit)
{
    using namespace TWDictionaryTablesDetail;
    TWClass_FieldDefs* fields = table.TableStructure()->FieldDefs();
    const TWClass_TranslationTypes& types = TranslationTypes();
    const uint16_t classLanguage = dictionary.Description()->ClassLanguage();
    TWClass_FieldDef* code = fields->AddTextFieldDef(u"CODE_INP"_s, 80, LocalizedString(1778));
    code->SetIsRequired(true);
    code->SetField_Fmt(u"30"_s);
    fields->AddTextFieldDef(u"CODE_DB"_s, 80, LocalizedString(1779));
    fields->AddLongFieldDef(u"CODE_OPT"_s, LocalizedString(1367));
    fields
        ->AddTextFieldDef(u"CODE_L"_s + QString::number(classLanguage), 254, types.GetTypeName(classLanguage))
        ->SetIsRequired(true);
    // Holds the further languages in the order of their columns: entry l is column 4 + l in every
    // record below. The class language is left out because it already has column 3.
    std::vector<uint16_t> otherLanguages;
    for (const uint16_t language : dictionary.Codes()->Languages()) {
        if (language != classLanguage) {
            otherLanguages.push_back(language);
            fields->AddTextFieldDef(u"CODE_L"_s + QString::number(language), 254,
                                    types.GetTypeName(language));
        }
    }
    const bool typeColumns = !forDictionaryEdit && dictionary.TypeParams()->Count() > 0;
    if (typeColumns) {
        for (int i = 1; i <= 3; ++i)
            fields->AddTextFieldDef(u"CODE_TYP"_s + QString::number(i), 254, QString());
    }
    // The type columns follow the languages: with two further languages these take 4 and 5, and
    // the types start at 6. The value is used only when typeColumns is true.
    const qsizetype typeColumn = 4 + static_cast<qsizetype>(otherLanguages.size());

    const TWClass_DictionaryCodes* codes = dictionary.Codes();
    for (qsizetype i = 0; i < codes->Count(); ++i) {
        TWClass_DictionaryCode* item = codes->CodeAt(i);
        TWClass_Record* record = table.AppendRecord();
        record->BorlexTag = item;
        record->SetValue(0, item->Code());
        // The categories have no column of their own and travel as the comment on the code's cell.
        if (!item->CodeCategories().isEmpty()) {
            if (TMEMClass_MesValueExtension* extension = record->GetValueExtWrite(0))
                extension->SetMesComment(item->CodeCategories());
        }
        record->SetValue(1, item->CodeDB());
        record->SetValue(2, QString::number(item->GetObjectCodeOpt()));
        record->SetValue(3, item->DefaultLong());
        for (size_t l = 0; l < otherLanguages.size(); ++l)
            record->SetValue(4 + static_cast<qsizetype>(l), item->TranslationLong(otherLanguages[l], false));
        if (typeColumns) {
            const TWClass_DictionaryCodeTypes* codeTypes = item->CodeTypes();
            // The lists count from 0 and the field names from 1, so CODE_TYP1 shows list 0.
            for (int list = 0; list < 3; ++list)
                record->SetValue(typeColumn + list,
                                 dictionary.TYPES_GetTypeNames(*codeTypes->ListByNumber(list)));
        }
    }
    const TWClass_DictionaryParams* params = dictionary.Params();
    for (qsizetype i = 0; i < params->Count(); ++i) {
        TWClass_DictionaryParam* param = params->Param(i);
        TWClass_Record* record = table.AppendRecord();
        record->BorlexTag = param;
        record->SetValue(0, param->ParamName());
        // The content of a TRNUMB parameter goes unquoted into the option column, or for
        // dictionary editing into the long text column. Other parameters show their content quoted
        // in the long text column.
        if (!param->IsTRNUMBVar())
            record->SetValue(3, Quoted(param->DefaultContent()));
        else
            record->SetValue(forDictionaryEdit ? 3 : 2, param->DefaultContent());
        for (size_t l = 0; l < otherLanguages.size(); ++l)
            record->SetValue(4 + static_cast<qsizetype>(l),
                             Quoted(param->ParamDefs()->ParamContent(otherLanguages[l])));
    }
    // Type parameters get their records for dictionary editing too, only without the type columns.
    // TypeID 7 appears as "$TYP7".
    const TWClass_DictionaryTypeParams* typeParams = dictionary.TypeParams();
    for (qsizetype i = 0; i < typeParams->Count(); ++i) {
        TWClass_DictionaryTypeParam* typeParam = typeParams->TypeParam(i);
        TWClass_Record* record = table.AppendRecord();
        record->BorlexTag = typeParam;
        record->SetValue(0, u"$TYP"_s + QString::number(typeParam->TypeID()));
        record->SetValue(2, QString::number(typeParam->TypeOption()));
        record->SetValue(3, typeParam->TypeName());
        if (typeColumns) {
            const TWClass_DictionaryCodeTypes* ownTypes = typeParam->TypeTypes();
            for (int list = 0; list < 3; ++list)
                record->SetValue(typeColumn + list,
                                 dictionary.TYPES_GetTypeNames(*ownTypes->ListByNumber(list)));
        }
    }
}

void Dictionary_RefreshCodes(const TWClass_Table& table, TWClass_Dictionary& dictionary, int32_t codeTextIdx,
                             int32_t longTextIdx, int32_t normTextIdx, int32_t categoriesIdx,
                             uint32_t defaultCodeBaseOptions, const QString& inputCategoriesCodes,
                             bool sep3KTF, QStringList* errors)
{
    using namespace TWDictionaryTablesDetail;
    const QString descriptor = dictionary.Descriptor();
    // Every record is checked first, so that a failing table leaves the dictionary as it was.
    QSet<QString> seen;
    for (int32_t r = 0; r < table.RecordCount(); ++r) {
        const TWClass_Record& record = *table.GetRecord(r);
        const QString code = record.GetValue(codeTextIdx);
        if (SkippedForSEP3(dictionary, record, code, sep3KTF))
            continue;
        // With sep3KTF a code may come twice. The second run then finds the item already there, so
        // the later record's texts win and its categories are added.
        if (seen.contains(code) && !sep3KTF)
            throw EBorlexError::CreateResFmt(1740, {code});
        seen.insert(code);
        if (record.GetValue(longTextIdx).isEmpty())
            throw EBorlexError::CreateResFmt(1737, {descriptor});
    }

    const QStringList knownCategories = SplitTrimmed(inputCategoriesCodes);
    QSet<QString> reported;
    TWClass_DictionaryCodes* codes = dictionary.Codes();
    const bool appendNorm =
        Ext_SameTextAZ(descriptor, u"BL30192"_s) || Ext_SameTextAZ(descriptor, u"RP30192"_s);
    for (int32_t r = 0; r < table.RecordCount(); ++r) {
        const TWClass_Record& record = *table.GetRecord(r);
        const QString code = record.GetValue(codeTextIdx);
        if (SkippedForSEP3(dictionary, record, code, sep3KTF))
            continue;
        QString longText = record.GetValue(longTextIdx);
        const QString norm = normTextIdx == -1 ? QString() : record.GetValue(normTextIdx);
        TWClass_DictionaryCode* item = codes->SEARCH_SearchCode(code, false);
        // The default options go to new codes only; a code already in the dictionary keeps its
        // own. Sorting follows each addition, ahead of the next search.
        if (!item) {
            item = codes->AddCode(code);
            item->SetCodeBaseOptions(defaultCodeBaseOptions);
            codes->SortCodes();
        }
        // For these two dictionaries the norm text becomes part of the long text: "Sand" with norm
        // "S" is stored as "Sand [S]".
        if (appendNorm && !norm.isEmpty())
            longText += u" ["_s + norm + u']';
        // Keeps long texts distinct. The item's own text is emptied and the references rebuilt
        // first, so that the search sees the present texts of the others. If A and B both bring
        // "Sand" without a norm text, A keeps "Sand" and B becomes "Sand [B]".
        if (longText != item->DefaultLong()) {
            item->SetDefaultLong(QString());
            codes->PrepareLongReferences();
            const TWClass_DictionaryCode* other = codes->SEARCH_CodeByDefaultLong(longText);
            if (other && other != item)
                longText += u" ["_s + (norm.isEmpty() ? code : norm) + u']';
        }
        item->SetDefaultLong(longText);
        item->SetDefaultNormText(norm);
        if (categoriesIdx != -1) {
            // The record's categories are added to those the code has; none is taken away. Blanks
            // are removed throughout, also inside a name.
            QString given = record.GetValue(categoriesIdx);
            given.remove(u' ');
            QStringList categories = SplitTrimmed(item->CodeCategories());
            for (const QString& category : given.split(u',', Qt::SkipEmptyParts)) {
                if (!categories.contains(category))
                    categories.append(category);
            }
            item->SetCodeCategories(categories.join(u','));
            if (errors) {
                // The merged list is tested, so an unknown category the code had before is
                // reported as well. Each message appears once per call, however many codes share
                // the category.
                for (const QString& category : categories) {
                    if (knownCategories.contains(category))
                        continue;
                    const QString message = LocalizedStringFmt(9319, {category});
                    if (!reported.contains(message)) {
                        reported.insert(message);
                        errors->append(message);
                    }
                }
            }
        }
    }
    // Runs backwards because a deletion moves the later items up. A code found only in skipped
    // records was not gathered in the first run and is deleted too.
    for (qsizetype i = codes->Count() - 1; i >= 0; --i) {
        if (!seen.contains(codes->CodeAt(i)->Code()))
            codes->AtFree(i);
    }
    // Comes after the deletions so that the IDs follow the final order; the runtimes are refreshed
    // last, on the finished codes.
    codes->SetSortIDsByOrder();
    dictionary.REFRESH_CodesRuntimes();
}
