#include "graphics/documents/hooks/IBorlexDIN4022Printer.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/hooks/TBorlexHook.h"
#include "graphics/documents/document/TW_Graphic.h"

#include <utility>

namespace IBorlexDIN4022PrinterDetail {

// "The DIN 4022 sheet "%s" is not printed: this system does not print it yet."
constexpr uint16_t TextSheetNotPrinted = 10606;

constinit TBorlexHook<const IBorlexDIN4022Printer> Hook(u"IBorlexDIN4022Printer");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexDIN4022PrinterDetail

bool IBorlexDIN4022Printer::PrintSheet(TWClass_Graphic& graphic, const TWClass_BorlexObject* /*object*/,
                                       const QString& tableDescription, IBorlexPrintTarget& /*target*/) const
{
    graphic.ExceptionStack.append(
        LocalizedStringFmt(IBorlexDIN4022PrinterDetail::TextSheetNotPrinted, {tableDescription}));
    return false;
}

const IBorlexDIN4022Printer& IBorlexDIN4022Printer::Current()
{
    return IBorlexDIN4022PrinterDetail::Hook.Current();
}

const IBorlexDIN4022Printer* IBorlexDIN4022Printer::Install(const IBorlexDIN4022Printer* hook)
{
    return IBorlexDIN4022PrinterDetail::Hook.Install(hook);
}
