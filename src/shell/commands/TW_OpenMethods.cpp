/*
 * Keeps one command ident in a function-local static, which starts as CWT_Unknown and holds the
 * last value set.
 */
#include "shell/commands/TW_OpenMethods.h"

namespace TWOpenMethodsDetail {

TMethodIdent& RememberedFront()
{
    static TMethodIdent ident = CWT_Unknown;
    return ident;
}

} // namespace TWOpenMethodsDetail

TMethodIdent RememberedFrontMethod()
{
    return TWOpenMethodsDetail::RememberedFront();
}

void SetRememberedFrontMethod(TMethodIdent ident)
{
    TWOpenMethodsDetail::RememberedFront() = ident;
}
