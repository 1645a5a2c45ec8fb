/*
 * Creates nine piezometers as children and gives access to them by name or by number. The numbered
 * lookup computes the property id from the number, so it depends on the ids following each other
 * without a gap. InitHideRT goes through that lookup to turn the draw flags into hide flags.
 */
#include "logs/params/TW_Piezometers.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/params/TW_Piezometer.h"

BORLEX_CLASS_IMPL(TWClass_Piezometers, TW_Borlex)

void TWClass_Piezometers::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropAutoOffsets))
        SetAutoOffsets(true);
    // The last argument counts 1 to 9 while the property ids run from 2 to 10, so the two must be
    // kept in step.
    InitBorlexClass<TWClass_Piezometer>(PropPiezometer1, 1);
    InitBorlexClass<TWClass_Piezometer>(PropPiezometer2, 2);
    InitBorlexClass<TWClass_Piezometer>(PropPiezometer3, 3);
    InitBorlexClass<TWClass_Piezometer>(PropPiezometer4, 4);
    InitBorlexClass<TWClass_Piezometer>(PropPiezometer5, 5);
    InitBorlexClass<TWClass_Piezometer>(PropPiezometer6, 6);
    InitBorlexClass<TWClass_Piezometer>(PropPiezometer7, 7);
    InitBorlexClass<TWClass_Piezometer>(PropPiezometer8, 8);
    InitBorlexClass<TWClass_Piezometer>(PropPiezometer9, 9);
}

QString TWClass_Piezometers::GetUserClassName() const
{
    return LocalizedString(1569);
}

TWClass_Piezometer* TWClass_Piezometers::Piezometer1() const
{
    return ChildAs<TWClass_Piezometer>(PropPiezometer1);
}

TWClass_Piezometer* TWClass_Piezometers::Piezometer2() const
{
    return ChildAs<TWClass_Piezometer>(PropPiezometer2);
}

TWClass_Piezometer* TWClass_Piezometers::Piezometer3() const
{
    return ChildAs<TWClass_Piezometer>(PropPiezometer3);
}

TWClass_Piezometer* TWClass_Piezometers::Piezometer4() const
{
    return ChildAs<TWClass_Piezometer>(PropPiezometer4);
}

TWClass_Piezometer* TWClass_Piezometers::Piezometer5() const
{
    return ChildAs<TWClass_Piezometer>(PropPiezometer5);
}

TWClass_Piezometer* TWClass_Piezometers::Piezometer6() const
{
    return ChildAs<TWClass_Piezometer>(PropPiezometer6);
}

TWClass_Piezometer* TWClass_Piezometers::Piezometer7() const
{
    return ChildAs<TWClass_Piezometer>(PropPiezometer7);
}

TWClass_Piezometer* TWClass_Piezometers::Piezometer8() const
{
    return ChildAs<TWClass_Piezometer>(PropPiezometer8);
}

TWClass_Piezometer* TWClass_Piezometers::Piezometer9() const
{
    return ChildAs<TWClass_Piezometer>(PropPiezometer9);
}

TWClass_Piezometer* TWClass_Piezometers::Piezometer(int32_t index) const
{
    // Numbers such as 0, -1 or 12 all end at the ninth piezometer instead of reaching an id
    // outside the list.
    const int32_t number = index >= 1 && index <= 8 ? index : 9;
    // Number 3 gives 2 + 3 - 1 = 4, which is PropPiezometer3. A new id put between the piezometers
    // would break this sum.
    return ChildAs<TWClass_Piezometer>(static_cast<uint8_t>(PropPiezometer1 + number - 1));
}

void TWClass_Piezometers::InitHideRT(bool (&hideRT)[9]) const
{
    for (int32_t i = 0; i < 9; ++i) {
        // The array counts from 0 and the piezometers from 1, so hideRT[0] belongs to number 1.
        const TWClass_Piezometer* piezometer = Piezometer(i + 1);
        // A missing piezometer gives false, the same as a drawn one.
        hideRT[i] = piezometer && !piezometer->DrawPiezometer();
    }
}
