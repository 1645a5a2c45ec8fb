#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/tables/BorlexSelections.h"
#include "schema/tables/TW_Plausibility.h"

#include <QString>

#include <cstdint>

class TWClass_BorlexObject;
class TWClass_BorlexTree;
class TWClass_Plausibilities;
class TWClass_Record;
class TWClass_Table;

// The plausibility report: rules checked on every record of the report's table, a message column
// per rule, and which records are shown afterwards.
class TWClass_PlausiCalculator : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PlausiCalculator)

    enum : uint8_t
    {
        PropPlausibilities = 1,
        PropPlausiPresentation = 2,
    };

    void InitProperties() override;
    // A stored presentation this program does not know shows the implausible records.
    void CheckPropertyValues() override;
    // "Plausibility report".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 286; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_Plausibilities* Plausibilities() const;
    TPlausiPresentation PlausiPresentation() const
    {
        return TPlausiPresentation(GetPVByte(PropPlausiPresentation));
    }
    void SetPlausiPresentation(TPlausiPresentation presentation)
    {
        SetPVByte(PropPlausiPresentation, presentation);
    }

    // The message field of the rule at the index: "%P", the index, "_" and the rule's name.
    static QString MessageFieldName(qsizetype index, const QString& ruleName);
    // A node "CALCPARS" with a node per rule whose descriptor is its message field.
    void BuildPlausiCalculatorParameters(TWClass_BorlexTree& tree) const;
    // Adds the variable and message fields to the table, writes the messages of the implausible
    // records and removes the records the presentation does not show.
    void CalculatePlausis(TWClass_BorlexObject* object, TWClass_Table& table);
    // The same preparation and evaluation for one record of the table: the rules' outcome is left
    // in their IsPlausible, and the list receives the record's messages with their rules. Returns 0.
    int32_t CalculatePlausisOnSingleDS(TWClass_BorlexObject* object, TWClass_Table& table,
                                       TBorlexStringList& messages, TWClass_Record& record);

    // Run-time: the variables of all rules, sorted, each once.
    TBorlexStringList AllMacroVariables;

private:
    void PrepareFields(TWClass_Table& table);
    void ShiftValues(TWClass_Table& table, qsizetype first, qsizetype last) const;
    // A rule's condition made ready for the table's fields, once for all its records.
    struct TPreparedCondition
    {
        QString Condition;
        int_OpParams Operands;
    };
    // The rule's condition expanded against the object and prepared; false when it cannot be (the
    // rule then marks no record).
    bool PrepareCondition(TWClass_BorlexObject* object, const TWClass_Table& table,
                          TWClass_Plausibility& rule, TPreparedCondition& prepared) const;
    // Whether the rule fires for the record; its message is written into its field when it does.
    bool Evaluate(TWClass_BorlexObject* object, TWClass_Table& table, TWClass_Plausibility& rule,
                  const TPreparedCondition& prepared, TWClass_Record& record) const;
    QString ExpandedCondition(TWClass_BorlexObject* object, const TWClass_Plausibility& rule) const;
};
