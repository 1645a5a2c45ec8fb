#include "schema/tables/TW_TableStructure.h"

#include "measurements/TW_CalcFormulas.h"
#include "measurements/TW_Plausibilities.h"
#include "objects/TW_FieldDependencyDefs.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_TableDescription.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_TableStructure, TW_Borlex)

void TWClass_TableStructure::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_TableDescription>(PropDescription);
    InitBorlexClass<TWClass_FieldDefs>(PropFieldDefs);
    InitBorlexClass<TWClass_Plausibilities>(PropPlausibilities);
    InitBorlexClass<TWClass_CalcFormulas>(PropCalcFormulas);
    InitBorlexClass<TWClass_FieldDependencyDefs>(PropFieldDependencyDefs);
}

TWClass_TableDescription* TWClass_TableStructure::Description() const
{
    return ChildAs<TWClass_TableDescription>(PropDescription);
}

TWClass_FieldDefs* TWClass_TableStructure::FieldDefs() const
{
    return ChildAs<TWClass_FieldDefs>(PropFieldDefs);
}

TWClass_Plausibilities* TWClass_TableStructure::Plausibilities() const
{
    return ChildAs<TWClass_Plausibilities>(PropPlausibilities);
}

TWClass_CalcFormulas* TWClass_TableStructure::CalcFormulas() const
{
    return ChildAs<TWClass_CalcFormulas>(PropCalcFormulas);
}

TWClass_FieldDependencyDefs* TWClass_TableStructure::FieldDependencyDefs() const
{
    return ChildAs<TWClass_FieldDependencyDefs>(PropFieldDependencyDefs);
}
