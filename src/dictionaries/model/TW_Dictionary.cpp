/*
 * Ties the parts of one dictionary together: description, codes, parameters, type parameters and
 * tree are child objects set up in InitProperties and reached through typed accessors. Content
 * comes from a stream, from a database table or as a one-code placeholder. Lookups and the allowed
 * number range are derived from that content, so they have to be prepared again after it changes.
 * The VALID methods compare one element with its siblings and report the first problem through the
 * info object.
 */
#include "dictionaries/model/TW_Dictionary.h"

#include "dictionaries/TW_DictionaryNeighbourHooks.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryParam.h"
#include "dictionaries/model/TW_DictionaryParamDefs.h"
#include "dictionaries/model/TW_DictionaryParams.h"
#include "dictionaries/model/TW_DictionaryTree.h"
#include "dictionaries/model/TW_DictionaryTreeNode.h"
#include "dictionaries/model/TW_DictionaryTypeParam.h"
#include "dictionaries/model/TW_DictionaryTypeParams.h"
#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_LegacyHandOver.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/fields/TW_FieldDef.h"
#include "sql/TSQLDialect.h"

#include <QSet>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_Dictionary, TW_Borlex)

namespace TWDictionaryDetail {

// One source for the identifier, so that GetStmIdf and the check and hand-over in
// LoadBorlexClassFromStream cannot drift apart in name or version.
TSTMIdf StreamIdentifier()
{
    return TSTMIdf::Make(u"Borlex20-DICSTM"_s, 2, 2);
}

void Invalid(TTW_ValidInfo& validInfo, uint16_t textNumber)
{
    validInfo.IsValid = false;
    validInfo.ErrorNumber = textNumber;
    validInfo.ErrorMessage = LocalizedString(textNumber);
}

// A name from a registration item that goes into SQL.
QString CheckedIdentifier(const QString& name, TSQLDialect dialect)
{
    // The check comes before the quoting, and a failing name throws, so it never reaches the
    // statement. LoadFromDataBase calls this inside its try block.
    if (!TWClass_FieldDef::IsSQLIdentifier(name))
        throw EBorlexError::CreateStr(u"\"%1\" is no valid table or field name."_s.arg(name));
    return QuoteSQLIdentifier(name, dialect);
}

} // namespace TWDictionaryDetail

void TWClass_Dictionary::InitProperties()
{
    TW_Borlex::InitProperties();
    // The class given for each Prop constant must match the one its accessor below asks ChildAs
    // for.
    InitBorlexClass<TWClass_DictionaryDescription>(PropDescription);
    InitBorlexClass<TWClass_DictionaryCodes>(PropCodes);
    InitBorlexClass<TWClass_DictionaryParams>(PropParams);
    InitBorlexClass<TWClass_DictionaryTypeParams>(PropTypeParams);
    InitBorlexClass<TWClass_DictionaryTree>(PropDictionaryTree);
}

void TWClass_Dictionary::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (Description()->UseExtIntCodes())
        Codes()->PrepareExtIntCodes();
    PARAMS_PrepareAllowedNumbers();
}

void TWClass_Dictionary::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // The cast yields null for a source of another class; both lengths then keep their values.
    if (const auto* dictionary = dynamic_cast<const TWClass_Dictionary*>(source)) {
        MaxLongLen = dictionary->MaxLongLen;
        FMaxCodeLen = dictionary->FMaxCodeLen;
    }
}

QString TWClass_Dictionary::GetUserClassName() const
{
    return LocalizedString(7787) + u' ' + Description()->DisplayName();
}

int32_t TWClass_Dictionary::GetLanguageID() const
{
    const TWClass_DictionaryDescription* description = Description();
    return description ? description->ClassLanguage() : -1;
}

TSTMIdf TWClass_Dictionary::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = OldStreamClassId;
    return TWDictionaryDetail::StreamIdentifier();
}

void TWClass_Dictionary::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    const TSTMVersion version = stream.CheckStream(TWDictionaryDetail::StreamIdentifier());
    // For a legacy version the hand-over fills this object itself, and the return keeps the base
    // class from reading the same stream again.
    if (TW_LegacyHandOver::IsLegacy(TWDictionaryDetail::StreamIdentifier().STM_ID, version)) {
        TW_LegacyHandOver::Load(TWDictionaryDetail::StreamIdentifier().STM_ID, version, stream, *this);
        return;
    }
    TW_Borlex::LoadBorlexClassFromStream(stream);
}

TWClass_DictionaryDescription* TWClass_Dictionary::Description() const
{
    return ChildAs<TWClass_DictionaryDescription>(PropDescription);
}

TWClass_DictionaryCodes* TWClass_Dictionary::Codes() const
{
    return ChildAs<TWClass_DictionaryCodes>(PropCodes);
}

TWClass_DictionaryParams* TWClass_Dictionary::Params() const
{
    return ChildAs<TWClass_DictionaryParams>(PropParams);
}

TWClass_DictionaryTypeParams* TWClass_Dictionary::TypeParams() const
{
    return ChildAs<TWClass_DictionaryTypeParams>(PropTypeParams);
}

TWClass_DictionaryTree* TWClass_Dictionary::DictionaryTree() const
{
    return ChildAs<TWClass_DictionaryTree>(PropDictionaryTree);
}

QString TWClass_Dictionary::Descriptor() const
{
    return Description()->Descriptor();
}

bool TWClass_Dictionary::UseRecode() const
{
    return Description()->UseRecode();
}

int32_t TWClass_Dictionary::PARAMS_GetBreakProzent() const
{
    const TWClass_DictionaryParam* param = Params()->FindParam(u"$TRNUMBP"_s);
    const QString content = param ? param->DefaultContent().trimmed() : QString();
    bool ok = false;
    const int32_t value = content.toInt(&ok);
    // A missing parameter, a blank one or a text that is no whole number gives 60, while " 45 "
    // gives 45 and "0" stays 0.
    return ok ? value : 60;
}

TWClass_Dictionary* TWClass_Dictionary::FindLoaded(const QString& descriptor)
{
    if (descriptor.isEmpty())
        return nullptr;
    // A registered object of another class also becomes null here, so callers must test the
    // result.
    return dynamic_cast<TWClass_Dictionary*>(
        IBorlexDictionaryRegistration::Current().GetDictionaryByDescriptor(descriptor));
}

void TWClass_Dictionary::PrepareEmptyDictionary(const QString& descriptor, const QString& displayName,
                                                uint16_t classLanguage, uint32_t options,
                                                const QString& delimiters)
{
    TWClass_DictionaryDescription* description = Description();
    description->SetDescriptor(descriptor);
    description->SetDisplayName(displayName);
    description->SetClassLanguage(classLanguage);
    description->SetOptions(options);
    description->SetDelimiters(delimiters);
    TWClass_DictionaryCodes* codes = Codes();
    codes->FreeAll();
    // The single code goes in before the two prepare calls, so that they already see it.
    codes->AddCode(u"D"_s)->SetDefaultLong(u"Dummy"_s);
    codes->PrepareLongReferences();
    codes->PrepareLanguageList();
    TREE_Reset();
}

void TWClass_Dictionary::RemoveLanguage(int32_t translateLanguage)
{
    TWClass_DictionaryCodes* codes = Codes();
    // A language is held in three places: the definitions of the codes, those of the parameters,
    // and the language list. All three have to be cleared, or the list would name a language whose
    // definitions are gone.
    for (qsizetype i = 0; i < codes->Count(); ++i)
        codes->CodeAt(i)->CodeDefs()->RemoveCodeDef(translateLanguage);
    for (qsizetype i = 0; i < Params()->Count(); ++i)
        Params()->Param(i)->ParamDefs()->RemoveParamDef(translateLanguage);
    // Taken by reference so that the erase changes the codes' own list: {1, 2, 3} without 2
    // becomes {1, 3}, and a language not listed changes nothing.
    std::vector<uint16_t>& languages = codes->LanguagesForChange();
    languages.erase(std::remove(languages.begin(), languages.end(), translateLanguage), languages.end());
}

void TWClass_Dictionary::REFRESH_CodesRuntimes()
{
    TWClass_DictionaryCodes* codes = Codes();
    // Sorting comes first so that the preparations below see the codes in their new order.
    codes->SortCodes();
    codes->PrepareLongReferences();
    if (Description()->UseExtIntCodes())
        codes->PrepareExtIntCodes();
}

void TWClass_Dictionary::PARAMS_PrepareAllowedNumbers()
{
    // 10 and 0 lie outside the digits 1 to 9, so the first parameter found replaces both. With
    // $TRNUMB2 and $TRNUMB5 the range becomes 2 to 5; a gap inside it is not recorded. With no
    // parameter both bounds end as 0.
    FDic_MinZahl = 10;
    FDic_MaxZahl = 0;
    for (int n = 1; n <= 9; ++n) {
        if (Params()->FindParam(u"$TRNUMB"_s + QString::number(n))) {
            FDic_MaxZahl = std::max(FDic_MaxZahl, n);
            FDic_MinZahl = std::min(FDic_MinZahl, n);
        }
    }
    if (FDic_MinZahl == 10)
        FDic_MinZahl = 0;
}

bool TWClass_Dictionary::VALID_IsValidCode(const TWClass_DictionaryCode* code, TTW_ValidInfo& validInfo) const
{
    const QString text = code->Code();
    // Only the first failure is reported: empty, then spaces, then duplicate. On success validInfo
    // is left untouched, so the return value is what counts.
    if (text.isEmpty()) {
        TWDictionaryDetail::Invalid(validInfo, 1770);
        return false;
    }
    if (!Description()->CheckSpaces(text)) {
        TWDictionaryDetail::Invalid(validInfo, 1801);
        return false;
    }
    const TWClass_DictionaryCodes* codes = Codes();
    for (qsizetype i = 0; i < codes->Count(); ++i) {
        const TWClass_DictionaryCode* other = codes->CodeAt(i);
        // The code under test may already be in the list, so it is skipped by address. The
        // comparison is exact: "a" and "A" can stand side by side.
        if (other != code && other->Code() == text) {
            TWDictionaryDetail::Invalid(validInfo, 1771);
            return false;
        }
    }
    return true;
}

bool TWClass_Dictionary::VALID_IsValidDefaultLong(const TWClass_DictionaryCode* code,
                                                  TTW_ValidInfo& validInfo) const
{
    const QString text = code->DefaultLong();
    if (text.isEmpty()) {
        TWDictionaryDetail::Invalid(validInfo, 1769);
        return false;
    }
    const TWClass_DictionaryCodes* codes = Codes();
    for (qsizetype i = 0; i < codes->Count(); ++i) {
        const TWClass_DictionaryCode* other = codes->CodeAt(i);
        // Default long texts must be unique too, compared exactly; LoadFromDataBase keeps to this
        // among its rows by extending a repeated text with its code.
        if (other != code && other->DefaultLong() == text) {
            TWDictionaryDetail::Invalid(validInfo, 1772);
            return false;
        }
    }
    return true;
}

bool TWClass_Dictionary::VALID_IsValidTypeParam(const TWClass_DictionaryTypeParam* typeParam,
                                                TTW_ValidInfo& validInfo) const
{
    const TWClass_DictionaryTypeParams* params = TypeParams();
    for (qsizetype i = 0; i < params->Count(); ++i) {
        const TWClass_DictionaryTypeParam* other = params->TypeParam(i);
        // Type parameters are told apart by TypeID alone; whatever else they hold plays no part
        // here.
        if (other && other != typeParam && other->TypeID() == typeParam->TypeID()) {
            TWDictionaryDetail::Invalid(validInfo, 1771);
            return false;
        }
    }
    return true;
}

bool TWClass_Dictionary::VALID_IsValidParam(const TWClass_DictionaryParam* param,
                                            TTW_ValidInfo& validInfo) const
{
    if (param->ParamName().isEmpty()) {
        TWDictionaryDetail::Invalid(validInfo, 1770);
        return false;
    }
    const TWClass_DictionaryParams* params = Params();
    for (qsizetype i = 0; i < params->Count(); ++i) {
        const TWClass_DictionaryParam* other = params->Param(i);
        // Compares with Ext_SameTextAZ where the code check uses ==, so names that function holds
        // equal count as duplicates.
        if (other && other != param && Ext_SameTextAZ(other->ParamName(), param->ParamName())) {
            TWDictionaryDetail::Invalid(validInfo, 1771);
            return false;
        }
    }
    return true;
}

void TWClass_Dictionary::YIRM_ReplaceDGK5R(const TWClass_Dictionary& source)
{
    TWClass_DictionaryCodes* codes = Codes();
    // Empties this dictionary before the source is read, so the source must be a different object.
    codes->FreeAll();
    const TWClass_DictionaryCodes* sourceCodes = source.Codes();
    for (qsizetype i = 0; i < sourceCodes->Count(); ++i) {
        const TWClass_DictionaryCode* code = sourceCodes->CodeAt(i);
        // Only codes whose CodeDB and Code agree are taken, and only the code text is passed on,
        // without long texts or definitions.
        if (Ext_SameTextAZ(code->CodeDB(), code->Code()))
            codes->AddCode(code->Code());
    }
}

bool TWClass_Dictionary::LoadFromDataBase(TW_Borlex* database, const QString& tableName,
                                          QString& databaseLoadError, const QString& fieldNorm,
                                          const QString& fieldLong, const QString& fieldCode)
{
    using namespace TWDictionaryDetail;
    // Without a database the call returns before databaseLoadError is cleared, so the caller's old
    // text stays in it.
    if (!database)
        return false;
    databaseLoadError.clear();
    try {
        IBorlexDictionaryDatabase& reader = IBorlexDictionaryDatabase::Current();
        const TSQLDialect dialect = reader.Dialect(database);
        // The order code, long text, norm fixes the indexes 0, 1 and 2 used on each row. The norm
        // goes last because it can be absent without moving the others.
        QStringList fields{CheckedIdentifier(fieldCode, dialect), CheckedIdentifier(fieldLong, dialect)};
        if (!fieldNorm.isEmpty())
            fields.append(CheckedIdentifier(fieldNorm, dialect));
        const QString statement =
            u"SELECT "_s + fields.join(u',') + u" FROM "_s + CheckedIdentifier(tableName, dialect);
        const std::vector<QStringList> rows =
            reader.ReadRows(database, statement, static_cast<int>(fields.size()));
        QSet<QString> codesSeen;
        QSet<QString> longsSeen;
        TWClass_DictionaryCodes* codes = Codes();
        for (const QStringList& row : rows) {
            // value() gives an empty string for a missing column, so a row too short for code or
            // long text is skipped below like a blank one. Trailing blanks go before the
            // comparison, so "A" and "A  " count as the same code.
            const QString code = Ext_TrimRightBlanks(row.value(0));
            QString longText = Ext_TrimRightBlanks(row.value(1));
            const QString norm = fieldNorm.isEmpty() ? QString() : Ext_TrimRightBlanks(row.value(2));
            if (code.isEmpty() || longText.isEmpty())
                continue;
            if (codesSeen.contains(code))
                throw EBorlexError::CreateResFmt(1740, {code});
            // A repeated long text gets its code appended: after "A" with "Sand", a row "B" with
            // "Sand" is stored as "Sand [B]". If an earlier row already holds exactly that text,
            // the load fails and names the text as read.
            if (longsSeen.contains(longText)) {
                const QString asRead = longText;
                longText += u" ["_s + code + u']';
                if (longsSeen.contains(longText))
                    throw EBorlexError::CreateResFmt(
                        1742, {TranslationTypes().GetTypeName(Description()->ClassLanguage()), asRead});
            }
            TWClass_DictionaryCode* item = codes->AddCode(code);
            item->SetDefaultLong(longText);
            if (!fieldNorm.isEmpty())
                item->SetDefaultNormText(norm);
            codesSeen.insert(code);
            // Remembers the text as stored, with any added code, so later rows are compared with
            // what the dictionary really holds.
            longsSeen.insert(longText);
        }
        codes->PrepareRuntimes();
        return true;
    } catch (const std::exception& e) {
        // Failures of the name checks, the reader and the row loop end here as text: a first line
        // with the dictionary's display name, then the message of the exception. The caller sees
        // false instead of an exception.
        databaseLoadError = LocalizedStringFmt(1745, {Ext_DoubleQuoted(Description()->DisplayName())}) +
                            u"\r\n"_s + GetErrorMessageText(e, true);
        return false;
    }
}
