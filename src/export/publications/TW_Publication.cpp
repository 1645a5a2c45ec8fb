#include "export/publications/TW_Publication.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "export/publications/IBorlexPublicationNode.h"
#include "export/publications/TW_PublicationConfig.h"
#include "export/publications/TW_PublicationElement.h"
#include "export/publications/TW_PublicationElements.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/resources/TW_UserLanguage.h"

BORLEX_CLASS_IMPL(TWClass_Publication, TW_Borlex)

namespace TWPublicationDetail {

constexpr uint16_t TextUntitled = 1042;
// "The image file '%s' could not be opened. ..."
constexpr uint16_t TextNoPicture = 2816;

} // namespace TWPublicationDetail

void TWClass_Publication::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_LocalizeStrings>(PropWOMNameLocalizeStrings);
    InitProperty<TW_PropertyStream>(PropMethodIconData);
    InitBorlexClass<TWClass_LocalizeStrings>(PropMethodHintLocalizeStrings);
    InitBorlexClass<TWClass_PublicationConfig>(PropConfig, 1);
    InitBorlexClass<TWClass_PublicationElements>(PropElements, 2);
}

TWClass_LocalizeStrings* TWClass_Publication::WOMNameLocalizeStrings() const
{
    return dynamic_cast<TWClass_LocalizeStrings*>(GetChildObject(PropWOMNameLocalizeStrings));
}

TWClass_LocalizeStrings* TWClass_Publication::MethodHintLocalizeStrings() const
{
    return dynamic_cast<TWClass_LocalizeStrings*>(GetChildObject(PropMethodHintLocalizeStrings));
}

TWClass_PublicationConfig* TWClass_Publication::Config() const
{
    return dynamic_cast<TWClass_PublicationConfig*>(GetChildObject(PropConfig));
}

TWClass_PublicationElements* TWClass_Publication::Elements() const
{
    return dynamic_cast<TWClass_PublicationElements*>(GetChildObject(PropElements));
}

QString TWClass_Publication::GetUserClassName() const
{
    const TWClass_LocalizeStrings* names = WOMNameLocalizeStrings();
    const QString name = names ? names->GetUIString(UserLanguage()) : QString();
    return name.isEmpty() ? LocalizedString(TWPublicationDetail::TextUntitled) : name;
}

QString TWClass_Publication::MethodHint() const
{
    const TWClass_LocalizeStrings* hints = MethodHintLocalizeStrings();
    return hints ? hints->GetUIString(UserLanguage()) : QString();
}

TSTMIdf TWClass_Publication::GetStmIdf(int16_t& oldStreamClassId) const
{
    static const TSTMIdf identifier = TSTMIdf::Make(QStringLiteral("Borlex-Publication"), 1, 0);
    oldStreamClassId = 0;
    return identifier;
}

bool TWClass_Publication::HasMethodIcon() const
{
    const TBorlexStream* icon = GetStreamProperty(PropMethodIconData);
    return icon && icon->Size() > 0;
}

QImage TWClass_Publication::GetMethodIconImage() const
{
    const TBorlexStream* icon = GetStreamProperty(PropMethodIconData);
    QImage image;
    if (icon && icon->Size() > 0)
        image.loadFromData(icon->Data(), "PNG");
    return image;
}

bool TWClass_Publication::SetMethodIconPNG(const QByteArray& png, const QString& sourceName)
{
    QImage image;
    if (!image.loadFromData(png, "PNG"))
        throw EBorlexError::CreateResFmt(TWPublicationDetail::TextNoPicture, {sourceName});
    if (image.width() != MethodIconSize || image.height() != MethodIconSize)
        return false;
    if (TBorlexStream* icon = PrepareStreamProperty(PropMethodIconData))
        icon->SetData(png);
    return true;
}

void TWClass_Publication::MethodIconImageClear()
{
    PrepareStreamProperty(PropMethodIconData);
}

bool TWClass_Publication::CheckPublicationConditions(TWClass_Database* database, IBorlexPublicationNode& node) const
{
    if (!LoadException.isEmpty())
        return false;
    const TWClass_PublicationConfig* config = Config();
    const TWClass_IDList* classes = config ? config->WOMClassIDs() : nullptr;
    if (!classes || !classes->HasID(node.ClassNumber()))
        return false;
    const TPJO_Database* physical = database ? database->WDODatabase() : nullptr;
    if (node.ClassNumber() == ClassDatabaseNode && !(physical && physical->IsOpen()))
        return false;
    const QString lines = config->Conditions().trimmed();
    if (lines.isEmpty())
        return true;
    if (!physical || !physical->IsOpen())
        return false;
    auto conditions = TW_Borlex::CreateRoot<TWClass_StringList>();
    conditions->SetText(lines);
    return physical->INFO_CheckConfigConditions(*conditions);
}

bool TWClass_Publication::CloseDatabaseAfterExecute() const
{
    const TWClass_PublicationElements* elements = Elements();
    for (qsizetype i = 0; elements && i < elements->Count(); ++i)
        if (dynamic_cast<const TWClass_PublicationElementCloseDatabase*>(elements->CollectionItemClass(i)))
            return true;
    return false;
}
