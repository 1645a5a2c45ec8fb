/*
 * Finds a selected document's node by its document id, with a linear search over the folder's
 * direct children.
 */
#include "shell/objectmanager/TWOMDB_ObjectsSelectionDoc.h"

#include "shell/objectmanager/TWOMDB_ObjectsSelectionDocElement.h"

BORLEX_CLASS_IMPL(TWOMDB_ObjectsSelectionDoc, TWOM_Elementar)

TWOMDB_ObjectsSelectionDocElement* TWOMDB_ObjectsSelectionDoc::HasADCID(int32_t adcID) const
{
    for (TWOMDB_ObjectsSelectionDocElement* element : ChildNodes<TWOMDB_ObjectsSelectionDocElement>()) {
        if (element->ADC_ID() == adcID)
            return element;
    }
    return nullptr;
}
