#include "reports/calculated/TW_PlausiCalculator.h"

#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/tables/BorlexSelections.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <exception>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_PlausiCalculator, TW_Borlex)

namespace TWPlausiCalculatorDetail {

constexpr int32_t MessageLength = 254;

// The field a variable reads: its text before the first "(", right-trimmed.
QString BaseField(const QString& variable)
{
    const qsizetype bracket = variable.indexOf(u'(');
    QString base = bracket < 0 ? variable : variable.left(bracket);
    while (!base.isEmpty() && base.back().isSpace())
        base.chop(1);
    return base;
}

// The record a shifted variable reads for record i of count records; -1 for none.
qsizetype ShiftTarget(const QString& suffix, qsizetype i, qsizetype count)
{
    const QString shift = suffix.trimmed();
    qsizetype target = i;
    if (shift == u"+~"_s || shift == u"~"_s)
        target = count - 1;
    else if (shift == u"-~"_s)
        target = 0;
    else {
        qint64 offset = 0;
        if (!Ext_TryStrToInt64(shift, offset))
            offset = 0;
        target = i + qsizetype(offset);
    }
    return target >= 0 && target < count ? target : -1;
}

// The message against the record's fields without an object: every "$FIELD$" of a field of the
// table takes the record's value.
QString RecordText(const QString& text, const TWClass_FieldDefs& fields, const TWClass_Record& record)
{
    QString result = text;
    for (qsizetype f = 0; f < fields.Count(); ++f) {
        const QString token = u'$' + fields.GetFieldName(f) + u'$';
        result.replace(token, record.GetValue(f), Qt::CaseInsensitive);
    }
    return result;
}

constexpr TSVO_TransOpts ConditionOptions =
    TSVO_TransOpts(TSVO_TransOpt::to_WithOutReformat) | TSVO_TransOpt::to_StringInApostroph;

} // namespace TWPlausiCalculatorDetail

void TWClass_PlausiCalculator::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_Plausibilities>(PropPlausibilities, 1);
    if (InitProperty<TW_PropertyByte>(PropPlausiPresentation))
        SetPlausiPresentation(pp_ShowImplausible);
    AllMacroVariables.SetSorted(true);
    AllMacroVariables.SetDuplicates(dupIgnore);
}

void TWClass_PlausiCalculator::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (uint8_t(PlausiPresentation()) > uint8_t(pp_ShowImplausible))
        SetPlausiPresentation(pp_ShowImplausible);
}

QString TWClass_PlausiCalculator::GetUserClassName() const
{
    return LocalizedString(5767);
}

TWClass_Plausibilities* TWClass_PlausiCalculator::Plausibilities() const
{
    return static_cast<TWClass_Plausibilities*>(GetChildObject(PropPlausibilities));
}

QString TWClass_PlausiCalculator::MessageFieldName(qsizetype index, const QString& ruleName)
{
    return u"%P"_s + QString::number(index) + u'_' + ruleName;
}

void TWClass_PlausiCalculator::BuildPlausiCalculatorParameters(TWClass_BorlexTree& tree) const
{
    TWClass_BorlexTreeNode* node =
        tree.AddNameDescriptorNode(nullptr, uint16_t(5766), nullptr, 285, u"CALCPARS"_s);
    const TWClass_Plausibilities* rules = Plausibilities();
    for (qsizetype i = 0; rules && i < rules->Count(); ++i)
        if (const TWClass_Plausibility* rule = rules->Plausibility(i))
            tree.AddNameDescriptorNode(node, rule->Name(), nullptr, 284, MessageFieldName(i, rule->Name()));
}

void TWClass_PlausiCalculator::PrepareFields(TWClass_Table& table)
{
    using namespace TWPlausiCalculatorDetail;
    const TWClass_Plausibilities& rules = *Plausibilities();
    rules.CalcAllMacroVariables(AllMacroVariables);
    TWClass_FieldDefs& fields = *table.TableStructure()->FieldDefs();
    for (int v = 0; v < AllMacroVariables.Count(); ++v) {
        const QString& variable = AllMacroVariables[v];
        if (fields.HasField(variable))
            continue;
        if (const TWClass_FieldDef* base = fields.FindFieldDef(BaseField(variable))) {
            auto* copy = fields.AddClassToCollection<TWClass_FieldDef>();
            copy->AssignClass(base);
            copy->SetField_Name(variable);
        }
    }
    for (qsizetype i = 0; i < rules.Count(); ++i) {
        TWClass_Plausibility* rule = rules.Plausibility(i);
        const QString name = MessageFieldName(i, rule->Name());
        qsizetype index = fields.FindFieldIndex(name);
        if (index < 0) {
            fields.AddTextFieldDef(name, MessageLength, name);
            index = fields.Count() - 1;
        }
        rule->DestFieldIndex = int32_t(index);
    }
}

void TWClass_PlausiCalculator::ShiftValues(TWClass_Table& table, qsizetype first, qsizetype last) const
{
    using namespace TWPlausiCalculatorDetail;
    const TWClass_FieldDefs& fields = *table.TableStructure()->FieldDefs();
    const TWClass_TableData& data = *table.TableData();
    const qsizetype count = data.RecordCount();
    for (int v = 0; v < AllMacroVariables.Count(); ++v) {
        const QString& variable = AllMacroVariables[v];
        if (!variable.contains(u'('))
            continue;
        const qsizetype target = fields.FindFieldIndex(variable);
        const qsizetype source = fields.FindFieldIndex(BaseField(variable));
        if (target < 0 || source < 0)
            continue;
        const QString suffix = Ext_LastBracketContent(variable, u'(', u')');
        for (qsizetype i = first; i <= last && i < count; ++i) {
            const qsizetype from = ShiftTarget(suffix, i, count);
            if (from >= 0)
                data.Record(i)->SetValue(target, data.Record(from)->GetValue(source));
        }
    }
}

QString TWClass_PlausiCalculator::ExpandedCondition(TWClass_BorlexObject* object,
                                                    const TWClass_Plausibility& rule) const
{
    using namespace TWPlausiCalculatorDetail;
    return object ? object->TRANSLATE_GeneralData(rule.Formula(), 0, ConditionOptions) : rule.Formula();
}

bool TWClass_PlausiCalculator::PrepareCondition(TWClass_BorlexObject* object, const TWClass_Table& table,
                                                TWClass_Plausibility& rule,
                                                TPreparedCondition& prepared) const
{
    try {
        PrepareSelection(table.TableStructure()->FieldDefs(), brlxft_Unknown, ExpandedCondition(object, rule),
                         prepared.Condition, prepared.Operands);
        return true;
    } catch (const std::exception&) {
        // A condition that cannot be decided marks no record.
        rule.PlausiState = pstate_CalcException;
        rule.IsPlausible = true;
        return false;
    }
}

bool TWClass_PlausiCalculator::Evaluate(TWClass_BorlexObject* object, TWClass_Table& table,
                                        TWClass_Plausibility& rule, const TPreparedCondition& prepared,
                                        TWClass_Record& record) const
{
    using namespace TWPlausiCalculatorDetail;
    const TWClass_FieldDefs* fields = table.TableStructure()->FieldDefs();
    bool implausible = false;
    try {
        QString resolved;
        bool emptyValue = false;
        const bool holds = EvaluateSelection(prepared.Condition, prepared.Operands, &record, u'_', u'%',
                                             emptyValue, false, false, resolved);
        implausible = rule.PlausiMode() == pm_Plausible ? !holds && !emptyValue : holds;
        rule.PlausiState = pstate_Calculated;
    } catch (const std::exception&) {
        // A condition that cannot be decided marks no record.
        rule.PlausiState = pstate_CalcException;
        rule.IsPlausible = true;
        return false;
    }
    rule.IsPlausible = !implausible;
    if (!implausible)
        return false;
    QString message = object ? object->TRANSLATE_GeneralData(rule.MessageMacro(), 0, TSVO_TransOpts())
                             : rule.MessageMacro();
    message =
        object ? object->TRANSLATE_RecordData(message, 0, &record, table.TableStructure(), TSVO_TransOpts())
               : RecordText(message, *fields, record);
    // A rule without message text still marks its records, by its name.
    if (message.isEmpty())
        message = rule.Name();
    record.SetValue(rule.DestFieldIndex, message.left(MessageLength));
    return true;
}

void TWClass_PlausiCalculator::CalculatePlausis(TWClass_BorlexObject* object, TWClass_Table& table)
{
    PrepareFields(table);
    TWClass_TableData& data = *table.TableData();
    ShiftValues(table, 0, data.RecordCount() - 1);
    const TWClass_Plausibilities& rules = *Plausibilities();
    for (qsizetype i = 0; i < rules.Count() && data.RecordCount() > 0; ++i) {
        TWClass_Plausibility& rule = *rules.Plausibility(i);
        TPreparedCondition prepared;
        if (!PrepareCondition(object, table, rule, prepared))
            continue;
        for (qsizetype r = 0; r < data.RecordCount(); ++r)
            Evaluate(object, table, rule, prepared, *data.Record(r));
    }
    const TPlausiPresentation presentation = PlausiPresentation();
    if (presentation == pp_ShowAll)
        return;
    for (qsizetype r = data.RecordCount() - 1; r >= 0; --r) {
        const TWClass_Record& record = *data.Record(r);
        bool anyMessage = false;
        for (qsizetype i = 0; i < rules.Count() && !anyMessage; ++i)
            anyMessage = !record.GetValue(rules.Plausibility(i)->DestFieldIndex).isEmpty();
        if (anyMessage != (presentation == pp_ShowImplausible))
            data.DeleteRecord(r);
    }
}

int32_t TWClass_PlausiCalculator::CalculatePlausisOnSingleDS(TWClass_BorlexObject* object,
                                                             TWClass_Table& table,
                                                             TBorlexStringList& messages,
                                                             TWClass_Record& record)
{
    messages.Clear();
    PrepareFields(table);
    const TWClass_TableData& data = *table.TableData();
    for (qsizetype r = 0; r < data.RecordCount(); ++r)
        if (data.Record(r) == &record)
            ShiftValues(table, r, r);
    const TWClass_Plausibilities& rules = *Plausibilities();
    for (qsizetype i = 0; i < rules.Count(); ++i) {
        TWClass_Plausibility& rule = *rules.Plausibility(i);
        TPreparedCondition prepared;
        if (PrepareCondition(object, table, rule, prepared) &&
            Evaluate(object, table, rule, prepared, record))
            messages.AddObject(record.GetValue(rule.DestFieldIndex), &rule);
    }
    return 0;
}
