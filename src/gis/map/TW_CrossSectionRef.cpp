/*
 * Registers the stored properties of a section reference and gives typed access to its child
 * object, the copied lines.
 */
#include "gis/map/TW_CrossSectionRef.h"

#include "gis/map/TW_VEZO_BufferedSectionPoints.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_CrossSectionRef, TW_Borlex)

void TWClass_CrossSectionRef::InitProperties()
{
    TW_Borlex::InitProperties();
    // Stored unsigned and cast back by the accessors: -1 is held as 4294967295 and reads as -1
    // again.
    InitProperty<TW_PropertyWord32>(PropADC_ID);
    InitProperty<TW_PropertyDateTime>(PropBufferedDate);
    InitBorlexClass<TWClass_VEZO_BufferedSectionPoints>(PropBufferedSectionPoints);
    InitProperty<TW_PropertyWord32>(PropBufferedEPSG);
}

TWClass_VEZO_BufferedSectionPoints* TWClass_CrossSectionRef::BufferedSectionPoints() const
{
    return ChildAs<TWClass_VEZO_BufferedSectionPoints>(PropBufferedSectionPoints);
}
