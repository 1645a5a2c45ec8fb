#pragma once

#include "graphics/documents/hooks/IBorlexSectionExport.h"

// The 3-D ungenerate export of a document as its master cross section answers it: the section
// drawing's lines and polylines placed along the section line, and the line as a point file.
class TSectionExportHook : public IBorlexSectionExport
{
public:
    void Make3DObjects(const TWClass_Graphic& graphic,
                       const std::vector<TWClass_GraphicElementar*>& collection,
                       TSection3DObjects& objects) const override;
    bool WriteSectionLine(const TWClass_Graphic& graphic, const QString& fileName) const override;

    // Makes the hook current for the program's lifetime; Remove restores what it replaced.
    static void Install();
    static void Remove();
};
