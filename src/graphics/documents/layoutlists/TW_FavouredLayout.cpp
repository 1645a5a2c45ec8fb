#include "graphics/documents/layoutlists/TW_FavouredLayout.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_RootFolder.h"
#include "graphics/documents/layoutlists/TLayoutListNodes.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_FavouredLayout, TW_Borlex)

void TWClass_FavouredLayout::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropFavLayoutFile);
    InitProperty<TW_PropertyString>(PropFavLayoutName);
    InitProperty<TW_PropertyByte>(PropIsStartLayout);
}

void TWClass_FavouredLayout::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(7816);
}

QString TWClass_FavouredLayout::GetUserClassName() const
{
    if (FavLayoutFile().isEmpty())
        return LocalizedString(3469);
    QString name = QFileInfo(FavLayoutFileName()).completeBaseName();
    if (!FavLayoutName().isEmpty())
        name += u" / "_s + FavLayoutName();
    return name;
}

int32_t TWClass_FavouredLayout::ClassImageIndex() const
{
    return GetUserClassName().contains(u"REPORT:"_s) ? 266 : 145;
}

bool TWClass_FavouredLayout::BuildParameterTree(TW_Borlex* /*source*/, uint8_t /*propId*/, QString& infoHint,
                                                TWClass_BorlexTree* tree)
{
    infoHint.clear();
    if (tree)
        AddLayoutListNodes(*tree, FavLayoutFileName(), true, true, true);
    return true;
}

QString TWClass_FavouredLayout::FavLayoutFileName() const
{
    return ExpandRootFolderMacro(FavLayoutFile());
}

QString TWClass_FavouredLayout::GetCOMParameter() const
{
    if (FavLayoutName().isEmpty())
        return FavLayoutFileName();
    return FavLayoutName() + u'|' + FavLayoutFileName();
}
