#include "objects/TObjectCodeCutter.h"

bool IObjectCodeCutter::CutContent(const QString& /*dictionaryDesc*/, bool /*useTheSEP*/,
                                   int32_t /*sepDefWB*/, const QString& /*content*/,
                                   std::vector<TObjectCodePiece>& pieces) const
{
    pieces.clear();
    return false;
}

IObjectCodeCutter*& IObjectCodeCutter::InstalledPointer()
{
    static IObjectCodeCutter* installed = nullptr;
    return installed;
}

IObjectCodeCutter& IObjectCodeCutter::Current()
{
    static IObjectCodeCutter quiet;
    IObjectCodeCutter* installed = InstalledPointer();
    return installed ? *installed : quiet;
}

TObjectCodeCutterScope::TObjectCodeCutterScope(IObjectCodeCutter& cutter)
    : FPrevious(IObjectCodeCutter::InstalledPointer())
{
    IObjectCodeCutter::InstalledPointer() = &cutter;
}

TObjectCodeCutterScope::~TObjectCodeCutterScope()
{
    IObjectCodeCutter::InstalledPointer() = FPrevious;
}
