#pragma once

#include <QString>

class IBorlexPrintTarget;
class TWClass_BorlexObject;
class TWClass_Graphic;

// Prints the DIN 4022 layer description sheet of a loaded object for a graphic document whose
// description makes it the sheet's placeholder. The table reports install theirs; until then the
// quiet default prints nothing and says so in the document's exception list, which the user reads
// after printing.
class IBorlexDIN4022Printer
{
public:
    IBorlexDIN4022Printer() = default;
    virtual ~IBorlexDIN4022Printer() = default;
    IBorlexDIN4022Printer(const IBorlexDIN4022Printer&) = delete;
    IBorlexDIN4022Printer& operator=(const IBorlexDIN4022Printer&) = delete;

    // The sheet of the object (none when the placeholder's single-object frame holds none) with
    // the layer table of the description on the target; true when it was printed.
    virtual bool PrintSheet(TWClass_Graphic& graphic, const TWClass_BorlexObject* object,
                            const QString& tableDescription, IBorlexPrintTarget& target) const;

    static const IBorlexDIN4022Printer& Current();
    // Makes the hook current (none: the default) and returns the one it replaces.
    static const IBorlexDIN4022Printer* Install(const IBorlexDIN4022Printer* hook);
};
