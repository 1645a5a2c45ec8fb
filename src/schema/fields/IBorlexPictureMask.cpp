#include "schema/fields/IBorlexPictureMask.h"

QString IBorlexPictureMask::EmptyMaskText(const QString&) const
{
    return QString();
}

bool IBorlexPictureMask::TextMatchesMask(const QString&, const QString&) const
{
    return true;
}

const IBorlexPictureMask*& IBorlexPictureMask::InstalledPointer()
{
    static const IBorlexPictureMask* installed = nullptr;
    return installed;
}

const IBorlexPictureMask& IBorlexPictureMask::Current()
{
    if (const IBorlexPictureMask* installed = InstalledPointer())
        return *installed;
    static const IBorlexPictureMask quiet;
    return quiet;
}

TBorlexPictureMaskScope::TBorlexPictureMaskScope(const IBorlexPictureMask& evaluator)
    : FPrevious(IBorlexPictureMask::InstalledPointer())
{
    IBorlexPictureMask::InstalledPointer() = &evaluator;
}

TBorlexPictureMaskScope::~TBorlexPictureMaskScope()
{
    IBorlexPictureMask::InstalledPointer() = FPrevious;
}
