#include "import/conversion/TSchichtList.h"

TSubSchicht* TSchichtList::AddSchicht(const QString& sartKey, const QString& subschicht, TDirections direction,
                                      const QString& dictionary)
{
    auto* layer = new TSubSchicht();
    layer->SetFoundBy(direction);
    layer->SetSARTKey(sartKey);
    layer->SetSchicht(subschicht);
    layer->SetSrcFieldDictionary(dictionary);
    Insert(layer);
    return layer;
}
