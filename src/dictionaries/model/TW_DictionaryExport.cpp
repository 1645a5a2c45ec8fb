/*
 * Turns a dictionary into two in-memory tables and writes both to the database, the code table
 * first and the sign table second. The sign table has a row per code, then a row per free
 * parameter, with a block of nine columns per language; the class language takes the first block.
 * A row's sign values come from ConvertLegacySignDef, which packs the code definition into
 * numbers, and SetSignValues puts them at the block's offset. Each table is replaced in its own
 * transaction, so the code table is already stored when the sign table is built.
 */
#include "dictionaries/model/TW_DictionaryExport.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodeGrammar.h"
#include "dictionaries/model/TW_DictionaryCodeGraphic.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryParam.h"
#include "dictionaries/model/TW_DictionaryParamDefs.h"
#include "dictionaries/model/TW_DictionaryParams.h"
#include "dictionaries/model/TW_DictionaryTables.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace TWDictionaryExportDetail {

// The nine sign columns of one language after "SIGNCODE": name suffix, type and length.
struct TSignColumn
{
    const char16_t* Suffix;
    const char16_t* Type;
    int32_t Length;
};
// The order here is also the order of the values in SetSignValues, and the loop that adds the
// fields follows it too. Moving an entry means moving it in both places and adapting ReplColumn,
// or values land in the wrong columns.
constexpr TSignColumn SignColumns[] = {
    {u"_OPT1", u"N", 10}, {u"_OPT2", u"N", 10}, {u"_OPT3", u"N", 10},
    {u"_REPL", u"C", 80}, {u"_SNO", u"N", 10},  {u"_FCOL", u"N", 10},
    {u"_BCOL", u"N", 10}, {u"_PROZ", u"N", 3},  {u"_FORMEL", u"C", 80},
};
constexpr int SignColumnCount = 9;
// Index of "_REPL" in SignColumns, counted from 0; parameters write their norm text to this
// column.
constexpr int ReplColumn = 3;

// Gives the name back unchanged or throws, so the caller can use it directly in an initialiser
// before the database is touched.
QString CheckedTableName(const QString& name)
{
    if (!TWClass_FieldDef::IsSQLIdentifier(name))
        throw EBorlexError::CreateStr(u"\"%1\" is no valid table or field name."_s.arg(name));
    return name;
}

// A norm text whose trailing blank would be lost gets "'" behind it.
QString KeepTrailingBlank(const QString& text)
{
    return text.endsWith(u' ') ? text + u'\'' : text;
}

// Fills one language block of a row, starting at firstColumn. The record must already have the
// fields for the whole block.
void SetSignValues(TWClass_Record& record, int firstColumn, const TLegacySignDef& sign)
{
    // The two sign numbers share the "_SNO" column, the first in the low 16 bits: Sign1 = 3 and
    // Sign2 = 2 give 3 + 2 * 65536 = 131075. The casts to 32 bits come before the multiplication,
    // so large values of Sign2 do not overflow a signed int.
    const QString values[SignColumnCount] = {
        QString::number(sign.Option1),
        QString::number(sign.Option2),
        QString::number(sign.Option3),
        sign.Norm,
        QString::number(static_cast<uint32_t>(sign.Sign1) + static_cast<uint32_t>(sign.Sign2) * 65536u),
        QString::number(sign.SignColor),
        QString::number(sign.BackColor),
        QString::number(sign.BarWide),
        sign.PercentFormula,
    };
    for (int i = 0; i < SignColumnCount; ++i)
        record.SetValue(firstColumn + i, values[i]);
}

} // namespace TWDictionaryExportDetail

TLegacySignDef ConvertLegacySignDef(const TWClass_DictionaryCode& code,
                                    const TWClass_DictionaryCodeDef& codeDef, bool isClassLanguage)
{
    // All numbers start at 0, and a missing sign, grammar or graphic part leaves its bits at 0.
    TLegacySignDef result;
    result.Norm = codeDef.Norm();
    if (const TWClass_DictionaryCodeSign* sign = codeDef.Sign()) {
        // An intensity of 16 or more is left out, and the low byte stays 0.
        if (sign->Intensity() < 16)
            result.Option1 = sign->Intensity();
        result.Sign1 = sign->Sign1();
        result.Sign2 = sign->Sign2();
        result.SignColor = sign->SignColor();
        result.BackColor = sign->BackColor();
        result.BarWide = sign->BarWide();
        result.PercentFormula = sign->PercentFormula();
    }
    if (const TWClass_DictionaryCodeGrammar* grammar = codeDef.Grammar()) {
        // The type is cut to three bits so that it cannot reach the use flag in bit 20. Type 3 in
        // use with intensity 5 gives 196608 + 1048576 + 5 = 1245189.
        result.Option1 |= (static_cast<uint32_t>(grammar->GrammarType()) & 0x7u) << 16;
        if (grammar->UseGrammar())
            result.Option1 |= 1u << 20;
    }
    if (isClassLanguage) {
        if (code.SyntaxOptionMeasurementPoint())
            result.Option1 |= 1u << 8;
        if (code.SyntaxOptionWellDesignPoint())
            result.Option1 |= 1u << 9;
        if (code.CodeBaseOption(dcbo_TranslateOptionUseCommaSeparator))
            result.Option1 |= 1u << 10;
        if (code.TranslateOptionTopDepthOnly())
            result.Option1 |= 1u << 11;
        // Must come after the intensity is stored, because the low byte is cleared and written
        // again: group 2 gives 17 there. The bits above it are kept.
        if (code.SymbolLogGroup() != 0)
            result.Option1 = (result.Option1 & ~0xFFu) | ((code.SymbolLogGroup() + 15u) & 0xFFu);
        result.Option3 = code.CodeGroupOptions();
    }
    if (const TWClass_DictionaryCodeGraphic* graphic = codeDef.Graphic()) {
        // The fields are masked before they are shifted, so an oversized value cannot spill into
        // its neighbour. Graphic type 2, line style 1 and draw order 3 with the rest 0 give 2 +
        // 256 + 196608 = 196866.
        result.Option2 = (graphic->GraphicType() & 0xFFu) | ((graphic->LineStyle() & 0xFFu) << 8) |
                         ((graphic->DrawOrder() & 0x7u) << 16) | ((graphic->TextAlign() & 0x7u) << 19) |
                         ((graphic->SymbolNumber() & 0xFFu) << 24);
    }
    return result;
}

bool TWClass_DictionaryExport::ExportDictionaryToDatabase(const TWClass_Dictionary& dictionary,
                                                          TWDOBASDatabase& database)
{
    using namespace TWDictionaryExportDetail;
    const QString codeTable = CheckedTableName(dictionary.Descriptor());
    const QString signTable = codeTable + u'D';

    auto codes = TW_Borlex::CreateRoot<TWClass_Table>();
    // The built table also supplies the field definitions with which the database table is checked
    // or created.
    Dictionary_BuildTable(*codes, dictionary, false);
    TWClass_FieldDefs* codeFields = codes->TableStructure()->FieldDefs();
    database.CheckTableInDB(codeTable, tddl_CheckOrCreate, *codeFields, {}, QString());
    // Each table's rows are replaced whole or not at all: a failed insert keeps the earlier export.
    database.WDO_RunInTransaction([&] {
        database.DeleteTableData(codeTable, QString());
        database.InsertTableData(codeTable, *codes, true);
    });

    const uint16_t classLanguage = dictionary.Description()->ClassLanguage();
    // The class language goes first and is skipped in the loop, so it has one block even if the
    // codes list it again or do not list it at all.
    std::vector<uint16_t> languages{classLanguage};
    for (const uint16_t language : dictionary.Codes()->Languages()) {
        if (language != classLanguage)
            languages.push_back(language);
    }
    auto signs = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs* signFields = signs->TableStructure()->FieldDefs();
    signFields->AddField(u"SIGNCODE"_s, u"C"_s, 0, 80);
    for (const uint16_t language : languages) {
        for (const TSignColumn& column : SignColumns)
            signFields->AddField(u"L"_s + QString::number(language) + QString::fromUtf16(column.Suffix),
                                 QString::fromUtf16(column.Type), 0, column.Length);
    }

    ProgressAction_SetActionTxtInc(dictionary.Description()->DisplayName());
    // A cancel here does not undo the code table, whose transaction has ended.
    if (UserAbortRequested())
        return false;
    database.CheckTableInDB(signTable, tddl_CheckOrCreate, *signFields, {}, QString());

    const TWClass_DictionaryCodes* codeList = dictionary.Codes();
    for (qsizetype i = 0; i < codeList->Count(); ++i) {
        const TWClass_DictionaryCode* code = codeList->CodeAt(i);
        TWClass_Record* record = signs->AppendRecord();
        record->SetValue(0, code->Code());
        for (size_t l = 0; l < languages.size(); ++l) {
            const TWClass_DictionaryCodeDef* def = code->CodeDefs()->FindCodeDef(languages[l]);
            // Column 0 holds the code, so language l begins at 1 + l * 9; the second language
            // begins at column 10. A code without a definition in a language leaves that block
            // unset.
            if (def)
                SetSignValues(*record, 1 + static_cast<int>(l) * SignColumnCount,
                              ConvertLegacySignDef(*code, *def, languages[l] == classLanguage));
        }
    }
    const TWClass_DictionaryParams* params = dictionary.Params();
    for (qsizetype i = 0; i < params->Count(); ++i) {
        const TWClass_DictionaryParam* param = params->Param(i);
        TWClass_Record* record = signs->AppendRecord();
        record->SetValue(0, param->ParamName());
        // Parameters fill just the norm column of each language block: for the second language
        // that is 1 + 9 + 3 = 13. A missing definition gives an empty text.
        for (size_t l = 0; l < languages.size(); ++l)
            record->SetValue(1 + static_cast<int>(l) * SignColumnCount + ReplColumn,
                             KeepTrailingBlank(param->ParamDefs()->ParamNorm(languages[l])));
    }
    database.WDO_RunInTransaction([&] {
        database.DeleteTableData(signTable, QString());
        database.InsertTableData(signTable, *signs, true);
    });
    return true;
}
