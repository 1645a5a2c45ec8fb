#pragma once

#include "foundation/model/TW_Borlex.h"
#include "schema/tables/TW_Plausibility.h"

#include <QString>

class TBorlexStringList;

// The plausibility rules of a measurement data type, an object table or a table report, in order.
// They are exchanged as the rule text "[PLAUSIBILITIES]": a line "[name]" per rule, followed by
// "condition|message" when the rule has a condition.
class TWClass_Plausibilities : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Plausibilities)

    static constexpr char16_t FileHeader[] = u"[PLAUSIBILITIES]";

    void InitProperties() override;
    void AfterComplete() override;
    // Text 5766 "Plausibilities", " / " and text 2147 "Conditions".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 285; }
    // The work button hidden in system-edit mode, all buttons hidden otherwise.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // None for an index outside the list.
    TWClass_Plausibility* Plausibility(qsizetype index) const;
    TWClass_Plausibility* AddPlausibility(const QString& name, const QString& formula,
                                          const QString& message = QString());

    // Clears the list, then the macro variables of every rule in order.
    void CalcAllMacroVariables(TBorlexStringList& list) const;
    // Appends the data type prefixes of the rules' conditions (the list is not cleared).
    void GetUsedDataTypes(TBorlexStringList& list) const;
    // Clears the list, then the prefixes of the rules' conditions and messages.
    void GetUsedDatTypes(TBorlexStringList& list) const;
    // The number of rules whose name begins with the text (case-sensitive).
    int32_t CountPlausibility(const QString& name) const;
    // Empties the destination, then copies every rule of the types into it (every rule for an
    // empty set), enabled or not.
    void GetPlausibilities(TWClass_Plausibilities& destination, TPlausiTypes types) const;
    bool HasPlausibilitiesTypes(TPlausiType type) const;
    bool HasActivePlausi() const;
    bool HasReadOnlyConditions() const;
    bool HasValidationConditions() const;

    // Appends the rules of a rule text file. A file whose first line is not exactly the header
    // changes nothing and reports nothing. A condition line before the first name line raises
    // 7537, and every failure (file access too) is raised chained with 1044 and the file name;
    // the list is then as it was. A name the list already has (c rules begin with it) becomes
    // name + " (" + (c + 1) + ")".
    void ImportPlausis(const QString& fileName);
    // Writes the rule text (UTF-8 with byte-order mark, CR LF) whole and atomically.
    void ExportPlausis(const QString& fileName) const;
};
