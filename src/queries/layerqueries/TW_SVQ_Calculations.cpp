/*
 * Holds the calculations of a layer query as a typed collection and offers access by index, by id
 * and as a filtered text list. Both FindCalculation and GetOperationList walk the collection
 * through Calculation, which turns a bad index or an item of another class into null, so they skip
 * such items.
 */
#include "queries/layerqueries/TW_SVQ_Calculations.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "queries/layerqueries/TW_SVQ_Calculation.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SVQ_Calculations, TW_Borlex)

void TWClass_SVQ_Calculations::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_SVQ_Calculation::StaticClass());
}

void TWClass_SVQ_Calculations::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_SVQ_Calculation::StaticClass();
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
    // "Double-click on an entry to edit properties".
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

QString TWClass_SVQ_Calculations::GetUserClassName() const
{
    return LocalizedString(4523);
}

TWClass_SVQ_Calculation* TWClass_SVQ_Calculations::Calculation(qsizetype index) const
{
    // The index is tested first, so -1 or Count() gives null without reaching CollectionItemClass;
    // the class test then makes the static_cast valid.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_SVQ_Calculation::StaticClass())
               ? static_cast<TWClass_SVQ_Calculation*>(item)
               : nullptr;
}

TWClass_SVQ_Calculation* TWClass_SVQ_Calculations::FindCalculation(uint16_t id) const
{
    // A linear search in collection order: if two calculations carried the same id, the first
    // would be returned.
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_SVQ_Calculation* calculation = Calculation(i);
        if (calculation && calculation->CalculationID() == id)
            return calculation;
    }
    return nullptr;
}

void TWClass_SVQ_Calculations::GetOperationList(QStringList& list, TSVQ_CalculationBasis filter) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_SVQ_Calculation* calculation = Calculation(i);
        // Entries are appended and the list is not cleared first. A calculation "Sum" with id 3
        // gives "Sum [3]".
        if (calculation && calculation->PassesFilter(filter))
            list.append(calculation->CalculationName() + u" ["_s + QString::number(calculation->CalculationID()) +
                        u']');
    }
}
