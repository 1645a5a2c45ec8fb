#include "graphics/documents/document/TW_Graphic.h"

#include "graphics/documents/layoutlists/TW_LayoutList.h"

#include <QFileInfo>

bool TWClass_Graphic::IsInLayoutList() const
{
    return HasAsParent(TWClass_LayoutList::StaticClass()) || QVLayoutList != nullptr;
}

QString TWClass_Graphic::GetGraphSourceFileName() const
{
    if (QVLayoutList)
        return QVLayoutList->ClassFileName();
    if (const TW_Borlex* list = GetParentClass(TWClass_LayoutList::StaticClass()))
        return list->ClassFileName();
    return ClassFileName();
}

QString TWClass_Graphic::GetGraphSourceFolder() const
{
    const QString fileName = GetGraphSourceFileName();
    return fileName.isEmpty() ? QString() : QFileInfo(fileName).absolutePath();
}

bool TWClass_Graphic::HasLayoutInLayoutList(const QString& name) const
{
    if (name.isEmpty())
        return false;
    const TW_Borlex* list = QuickViewLayoutList();
    if (!list || !list->InheritsFrom(TWClass_LayoutList::StaticClass()))
        return false;
    const auto* layoutList = static_cast<const TWClass_LayoutList*>(list);
    for (qsizetype i = 0; i < layoutList->LayoutCount(); ++i)
        if (const TWClass_Graphic* layout = layoutList->Layout(i); layout && layout->Description() == name)
            return true;
    return false;
}
