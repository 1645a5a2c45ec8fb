#include "graphics/elements/base/IBorlexAttributeMaskDialog.h"

#include <utility>

namespace IBorlexAttributeMaskDialogDetail {

const IBorlexAttributeMaskDialog*& Installed()
{
    static const IBorlexAttributeMaskDialog* hook = nullptr;
    return hook;
}

} // namespace IBorlexAttributeMaskDialogDetail

bool IBorlexAttributeMaskDialog::EditRecord(const QString&, const QString&, TWClass_TableStructure&,
                                            TWClass_Record&) const
{
    return false;
}

const IBorlexAttributeMaskDialog& IBorlexAttributeMaskDialog::Current()
{
    static const IBorlexAttributeMaskDialog quiet;
    const IBorlexAttributeMaskDialog* hook = IBorlexAttributeMaskDialogDetail::Installed();
    return hook ? *hook : quiet;
}

const IBorlexAttributeMaskDialog* IBorlexAttributeMaskDialog::Install(const IBorlexAttributeMaskDialog* hook)
{
    return std::exchange(IBorlexAttributeMaskDialogDetail::Installed(), hook);
}
