#pragma once

#include "graphics/documents/hooks/IBorlexDIN4022Printer.h"

#include <QString>

// A DIN 4022 sheet printer of tests: it notes what it was asked to print and answers Prints.
class TW_FakeDIN4022Printer : public IBorlexDIN4022Printer
{
public:
    bool Prints = true;
    mutable int Calls = 0;
    mutable const TWClass_BorlexObject* Object = nullptr;
    mutable QString TableDescription;
    mutable IBorlexPrintTarget* Target = nullptr;

    bool PrintSheet(TWClass_Graphic& graphic, const TWClass_BorlexObject* object,
                    const QString& tableDescription, IBorlexPrintTarget& target) const override;
};
