#pragma once

#include <QString>

#include <memory>

class TWClass_InputPropertiesValues;
class TWClass_InputPropertyRefs;

// Gathers the property references the chosen norms of an object's analyses name, each property
// once, and all of them for the automatic types, then builds a value set from them.
class TTorvidReferenceCollector
{
public:
    TTorvidReferenceCollector();
    ~TTorvidReferenceCollector();

    void Add(const TWClass_InputPropertyRefs* references);
    // The set takes the configured properties the references name in the unit system; values of
    // other properties go.
    void PrepareSet(TWClass_InputPropertiesValues& set, const QString& unitSystemGUID);

private:
    std::unique_ptr<TWClass_InputPropertyRefs> FReferences;
    std::unique_ptr<TWClass_InputPropertyRefs> FSummary;
};
