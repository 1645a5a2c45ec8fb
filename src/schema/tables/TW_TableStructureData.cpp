// What a table structure does with the data of its table: input rules, output of values, the
// statements that write object rows, parameter trees and unit systems.

#include "schema/tables/TW_TableStructure.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/fields/TW_FieldValidate.h"
#include "schema/tables/TW_TableDescription.h"
#include "sql/TWDO_DF_ExecuteCommand.h"

#include <QStringList>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWTableStructureDataDetail {

constexpr int32_t MinimumBreakProz = 60;
constexpr uint16_t DataFieldsTextNumber = 1119;
constexpr int32_t DataFieldsImage = 275;
constexpr int32_t FieldNodeImage = 274;

const QString ProjectIDPlaceholder = u":PPRJID"_s;
const QString ObjectIDPlaceholder = u":POBJID"_s;

// Fields whose changes other fields of the table depend on, so the editor reports them at once.
struct ImmediateChangeRule
{
    QStringList Descriptors;
    QStringList FieldNames;
    QStringList FieldPrefixes;
};

const std::vector<ImmediateChangeRule>& ImmediateChangeRules()
{
    static const std::vector<ImmediateChangeRule> rules{
        {{u"RUPESCHV"_s, u"RUPEHYDI"_s, u"RUPEINGI"_s}, {u"HBS1"_s, u"ABFOLGE"_s}, {}},
        {{u"ABDBSEP3"_s}, {u"GEMEINDESL"_s, u"PROJEKTSL"_s, u"AUFGEBSL"_s, u"BFIRMASL"_s}, {}},
        {{u"W1BORLOG"_s}, {u"WDMETHOD"_s}, {u"WLM"_s, u"WLR"_s}},
    };
    return rules;
}

bool SameAsAny(const QString& text, const QStringList& candidates)
{
    return std::any_of(candidates.begin(), candidates.end(),
                       [&](const QString& candidate) { return Ext_SameTextAZ(text, candidate); });
}

bool StartsWithAny(const QString& text, const QStringList& prefixes)
{
    return std::any_of(prefixes.begin(), prefixes.end(), [&](const QString& prefix) {
        return Ext_SameTextAZ(text.left(prefix.size()), prefix);
    });
}

bool IsSignField(const TWClass_FieldDef& field, int signUse)
{
    if (signUse == 0)
        return field.UseForSign(1) || field.UseForSign(2) || field.UseForSign(3);
    return field.UseForSign(signUse);
}

// Table and field names come from definition files; only plain identifiers reach a statement.
QString SQLTableName(const QString& name, TSQLDialect dialect)
{
    if (!TWClass_FieldDef::IsSQLIdentifier(name))
        throw EBorlexError::CreateStrFmt(0, u"The table name \"%s\" cannot be used in SQL statements."_s,
                                         {name});
    return QuoteSQLIdentifier(name, dialect);
}

QString SQLFieldName(const TWClass_FieldDef* field, TSQLDialect dialect)
{
    const QString name = field ? field->Field_Name() : QString();
    if (!TWClass_FieldDef::IsSQLIdentifier(name))
        throw EBorlexError::CreateERes(EBorlexError::CreateRes(1896), 1900);
    return QuoteSQLIdentifier(name, dialect);
}

QString FieldPlaceholder(int32_t index)
{
    return u":P"_s + QString::number(index);
}

// The number between the last "(" of the format and the ")" after it.
bool BracketNumber(const QString& format, double& number)
{
    const qsizetype open = format.lastIndexOf(u'(');
    const qsizetype close = open < 0 ? -1 : format.indexOf(u')', open + 1);
    return close > open && Ext_TryStrToFloat(format.mid(open + 1, close - open - 1), number);
}

// The top-level "Data fields" node of a parameter tree.
TWClass_BorlexTreeNode* AddDataFieldsNode(TWClass_BorlexTree& tree)
{
    return tree.AddNameNode(nullptr, LocalizedString(DataFieldsTextNumber), nullptr, DataFieldsImage);
}

QString FormatDate(const QString& value, TSVO_TransOpts options, const QString& format)
{
    const double date = Ext_StrToDateDMY(value);
    if (options.testFlag(TSVO_TransOpt::to_DateToFloat))
        return date != 0.0 ? Ext_FloatToStrDot(date) : value;
    if (!format.isEmpty()) {
        // A text that is no date stays readable instead of vanishing from the output.
        const QString formatted = Ext_FormatDateText(value, format);
        return formatted.isEmpty() ? value : formatted;
    }
    return date != 0.0 ? Ext_DateToStrDMY(date) : value;
}

QString FormatTimeStamp(const QString& value, TSVO_TransOpts options, const QString& format)
{
    try {
        if (options.testFlag(TSVO_TransOpt::to_DateToFloat))
            return Ext_FloatToStrDot(Ext_StrToDateTimeDMY(value));
        if (!format.isEmpty())
            return Ext_FormatDMYDateTime(value, format);
    } catch (const EBorlexError&) {
        // Output never fails on a stored text that is no time stamp; it shows the text.
    }
    return value;
}

QString FormatNumber(const TWClass_FieldDef& field, const QString& value, double absoluteDatum,
                     const QString& format)
{
    int32_t length = 0;
    int32_t decimals = 0;
    TFormatNumberOptions numberOptions;
    field.GetDisplayUnits(length, decimals, numberOptions);
    QChar decimalChar;
    double factor = 1.0;
    // "B(f)": a value below the detection limit ("<2") is reported as the limit times f.
    const bool boundFormat = format.startsWith(u"B(", Qt::CaseInsensitive);
    if (!format.isEmpty() && !boundFormat)
        Ext_ParseNumberFormat(format, length, decimals, numberOptions, decimalChar, factor);
    if (boundFormat && !field.MesParamNegativeAllowed() &&
        (value.startsWith(u'-') || value.startsWith(u'<'))) {
        double bound = 0.0;
        double multiplier = 0.0;
        if (!Ext_TryStrToFloat(value.mid(1), bound) || !BracketNumber(format, multiplier))
            return value;
        return Ext_FloatToStrFixed(bound * multiplier, std::clamp(decimals, 0, 18));
    }
    return Ext_FormatNumber(value, decimals, numberOptions, decimalChar, factor, absoluteDatum);
}

} // namespace TWTableStructureDataDetail

// --- Input rules --------------------------------------------------------------------------------

void TWClass_TableStructure::PrepareValidationOptions(TUnitType inputUnitSystem)
{
    const TWClass_FieldDefs* fields = FieldDefs();
    for (qsizetype i = 0; fields && i < fields->Count(); ++i) {
        if (TWClass_FieldDef* field = fields->FieldDef(i))
            PrepareFieldValidationOptions(*field, inputUnitSystem);
    }
}

const TWClass_FieldValidate& TWClass_TableStructure::FieldValidationOptions(TWClass_FieldDef& field)
{
    if (!field.ValidateOptions())
        PrepareFieldValidationOptions(field, tuc_original);
    return field.ValidateOptionsNeeded();
}

void TWClass_TableStructure::PrepareFieldValidationOptions(TWClass_FieldDef& field,
                                                           [[maybe_unused]] TUnitType inputUnitSystem)
{
    using namespace TWTableStructureDataDetail;
    field.PrepareValidationOptions();
    TWClass_FieldValidate& options = field.ValidateOptionsNeeded();
    const TWClass_TableDescription* description = Description();
    if (description && !description->AllowEdit())
        options.SetValidateFieldIsReadOnly(true);

    const QString name = field.Field_Name();
    const uint16_t type = TabType();
    bool immediateChange =
        (type == 5 && field.IsField(u"VFCODE"_s)) || ((type == 6 || type == 7) && field.IsField(u"ELCODE"_s));
    if ((type == 12 || type == 14) && SameAsAny(name, {u"INVIDT"_s, u"LNKINVIDT"_s})) {
        field.SetIsRequired(true);
        options.SetValidateType(VLinkV);
        options.SetValidateFieldIsReadOnly(true);
    }
    const QString descriptor = Descriptor();
    for (const ImmediateChangeRule& rule : ImmediateChangeRules()) {
        if (SameAsAny(descriptor, rule.Descriptors) &&
            (SameAsAny(name, rule.FieldNames) || StartsWithAny(name, rule.FieldPrefixes)))
            immediateChange = true;
    }
    if (immediateChange)
        options.SetValidateImmediateChangeEvent(true);
}

void TWClass_TableStructure::UnitSystemChanged()
{
    const TWClass_FieldDefs* fields = FieldDefs();
    for (qsizetype i = 0; fields && i < fields->Count(); ++i) {
        if (TWClass_FieldDef* field = fields->FieldDef(i))
            field->UnitSystemChanged();
    }
}

int32_t TWClass_TableStructure::CalcBreakProz(int signUse) const
{
    int32_t result = TWTableStructureDataDetail::MinimumBreakProz;
    const TWClass_FieldDefs* fields = FieldDefs();
    if (!fields)
        return result;
    for (qsizetype i = GetDepthToFldNr() + 1; i < fields->Count(); ++i) {
        const TWClass_FieldDef* field = fields->FieldDef(i);
        if (!field || !TWTableStructureDataDetail::IsSignField(*field, signUse))
            continue;
        if (const IBorlexDictionary* dictionary = GetFieldDictionary(i))
            result = std::max(result, dictionary->PARAMS_GetBreakProzent());
    }
    return result;
}

// --- Output -------------------------------------------------------------------------------------

QString TWClass_TableStructure::FormatFieldData(const QString& fieldName, const QString& value,
                                                TSVO_TransOpts options, double absoluteDatum,
                                                int32_t translationLanguage, const QString& format) const
{
    const TWClass_FieldDefs* fields = FieldDefs();
    qsizetype index = -1;
    if (value.isEmpty() || !fields || !fields->FindFieldDef(fieldName, index))
        return value;
    return FormatFieldDataAt(index, value, options, absoluteDatum, translationLanguage, format);
}

QString TWClass_TableStructure::FormatFieldDataAt(qsizetype index, const QString& value, TSVO_TransOpts options,
                                                  double absoluteDatum, int32_t translationLanguage,
                                                  const QString& format) const
{
    using namespace TWTableStructureDataDetail;
    const TWClass_FieldDefs* fields = FieldDefs();
    const TWClass_FieldDef* field = fields && index >= 0 && index < fields->Count() ? fields->FieldDef(index) : nullptr;
    if (value.isEmpty() || !field)
        return value;
    const bool raw = options.testFlag(TSVO_TransOpt::to_WithOutReformat);
    switch (field->Field_TypeC().unicode()) {
    case u'C':
    case u'M': {
        QString result = value;
        if (const IBorlexDictionary* dictionary = GetFieldDictionary(index)) {
            const int32_t sepDefWB = GetSEPDefWB(static_cast<int32_t>(index));
            const bool useTheSEP = IsSEPCompatible(static_cast<int32_t>(index));
            const TSVO_TransOpts withBlanks = options | TSVO_TransOpt::to_AppendBlanks;
            const QChar kind = format.isEmpty() ? QChar() : format.front().toUpper();
            switch (kind.unicode()) {
            case u'C':
                result = Ext_BlankAfterSeparators(value);
                break;
            case u'K':
                result = dictionary->TRANSLATE_Content(value, translationLanguage, sepDefWB, useTheSEP,
                                                       withBlanks | TSVO_TransOpt::to_OnlyKlarTexte,
                                                       TWB_WhatText::Klartext);
                break;
            case u'R':
                result = dictionary->TRANSLATE_Content(value, translationLanguage, sepDefWB, useTheSEP,
                                                       withBlanks, TWB_WhatText::DIN);
                break;
            default:
                result = dictionary->TRANSLATE_Content(value, translationLanguage, sepDefWB, useTheSEP,
                                                       withBlanks, TWB_WhatText::Klartext);
                break;
            }
            if (!format.isEmpty())
                result = Ext_RemoveSeparatorChars(result, format);
        } else if (!raw) {
            result = Ext_FormatNumberTextOpt(value, format, absoluteDatum);
        }
        if (options.testFlag(TSVO_TransOpt::to_StringInApostroph))
            result = u'\'' + result + u'\'';
        return result;
    }
    case u'D':
        return raw ? value : FormatDate(value, options, format);
    case u'N':
        return raw ? value : FormatNumber(*field, value, absoluteDatum, format);
    case u'S':
        return raw ? value : FormatTimeStamp(value, options, format);
    default:
        return value;
    }
}

// --- Commands of the object tables --------------------------------------------------------------

std::unique_ptr<TWDO_DF_ExecuteCommand>
TWClass_TableStructure::LOCATION_CreateUpdateCmd(const QString& finalTableName, const QString& whereClause,
                                                 int32_t maxField, TSQLDialect dialect) const
{
    using namespace TWTableStructureDataDetail;
    const TWClass_FieldDefs* fields = FieldDefs();
    const int32_t last = fields ? fields->CheckMaxField(maxField) : -1;
    QStringList lines{u"UPDATE "_s + SQLTableName(finalTableName, dialect) + u" SET"_s};
    for (int32_t i = 2; i <= last; ++i) {
        lines.append(SQLFieldName(fields->FieldDef(i), dialect) + u" = "_s + FieldPlaceholder(i) +
                     (i < last ? u","_s : QString()));
    }
    // The database layer builds the where clause from its own key columns; it is taken as given.
    lines.append(u" WHERE "_s + whereClause + u" AND ("_s + QuoteSQLIdentifier(u"RECID"_s, dialect) +
                 u" = "_s + FieldPlaceholder(1) + u")"_s);

    auto command = std::make_unique<TWDO_DF_ExecuteCommand>();
    command->SQLCmd.SQLCmd = lines.join(u'\n');
    if (fields)
        fields->AssignToDFTabDef(command->TabDef);
    return command;
}

std::unique_ptr<TWDO_DF_ExecuteCommand>
TWClass_TableStructure::LOCATION_CreateInsertCmd(const QString& finalTableName, const QString& projectID,
                                                 int32_t maxField, int32_t objectID, bool oneTableSet,
                                                 TSQLDialect dialect) const
{
    using namespace TWTableStructureDataDetail;
    const TWClass_FieldDefs* fields = FieldDefs();
    const int32_t last = fields ? fields->CheckMaxField(maxField) : -1;
    auto command = std::make_unique<TWDO_DF_ExecuteCommand>();
    QStringList columns;
    QStringList values;
    if (oneTableSet) {
        columns.append(QuoteSQLIdentifier(u"PRJ_ID"_s, dialect));
        values.append(ProjectIDPlaceholder);
        command->FixedParams.append({ProjectIDPlaceholder, projectID});
    }
    for (int32_t i = 0; i <= last; ++i) {
        columns.append(SQLFieldName(fields->FieldDef(i), dialect));
        values.append(i == 0 ? ObjectIDPlaceholder : FieldPlaceholder(i));
    }
    if (last >= 0)
        command->FixedParams.append({ObjectIDPlaceholder, QString::number(objectID)});

    const QStringList lines{u"INSERT INTO "_s + SQLTableName(finalTableName, dialect) + u" ("_s,
                            columns.join(u",\n"_s), u") VALUES ("_s, values.join(u",\n"_s), u")"_s};
    command->SQLCmd.SQLCmd = lines.join(u'\n');
    if (fields)
        fields->AssignToDFTabDef(command->TabDef);
    return command;
}

// --- Parameter trees ----------------------------------------------------------------------------

TWClass_BorlexTreeNode* TWClass_TableStructure::AddFieldDefsParams(TWClass_BorlexTree* tree,
                                                                   bool macrosInDollars) const
{
    using namespace TWTableStructureDataDetail;
    if (!tree)
        return nullptr;
    TWClass_BorlexTreeNode* node = AddDataFieldsNode(*tree);
    const TWClass_FieldDefs* fields = FieldDefs();
    for (qsizetype i = 0; fields && i < fields->Count(); ++i) {
        TWClass_FieldDef* field = fields->FieldDef(i);
        if (!field)
            continue;
        const QString name = field->Field_Name();
        tree->AddNameDescriptorNode(node, name, field, FieldNodeImage,
                                    macrosInDollars ? u'$' + name + u'$' : name);
    }
    return node;
}

TWClass_BorlexTreeNode* TWClass_TableStructure::AddFieldDefsParams(TWClass_BorlexTree* tree,
                                                                   TLTO_BuildFieldListOptions options) const
{
    using namespace TWTableStructureDataDetail;
    if (!tree)
        return nullptr;
    TWClass_BorlexTreeNode* node = AddDataFieldsNode(*tree);
    if (const TWClass_FieldDefs* fields = FieldDefs())
        fields->AddFieldNamesToTree(tree, node, QString(), options, DataFieldsImage);
    return node;
}

// --- Units --------------------------------------------------------------------------------------

void TWClass_TableStructure::UNITSYSTEM_PrepareGraphicStructure(const QString& unitSystemGUID)
{
    const TWClass_FieldDefs* fields = FieldDefs();
    for (qsizetype i = 0; fields && i < fields->Count(); ++i) {
        if (TWClass_FieldDef* field = fields->FieldDef(i))
            field->UnitConvertPrepareGraphic(unitSystemGUID);
    }
}
