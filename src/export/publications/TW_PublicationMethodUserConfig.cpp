#include "export/publications/TW_PublicationMethodUserConfig.h"

#include "export/publications/IBorlexPublicationNode.h"
#include "export/publications/TW_Publication.h"
#include "export/publications/TW_PublicationElement.h"
#include "export/publications/TW_PublicationElements.h"

#include <QScopeGuard>

BORLEX_CLASS_IMPL(TWClass_PublicationMethodUserConfig, TWClass_PublicationMethod)

void TWClass_PublicationMethodUserConfig::InitProperties()
{
    TWClass_PublicationMethod::InitProperties();
    InitBorlexClass<TWClass_Publication>(PropPublicationConfig);
}

TWClass_Publication* TWClass_PublicationMethodUserConfig::PublicationConfig() const
{
    return dynamic_cast<TWClass_Publication*>(GetChildObject(PropPublicationConfig));
}

QString TWClass_PublicationMethodUserConfig::GetUserClassName() const
{
    const TWClass_Publication* publication = PublicationConfig();
    return publication ? publication->GetUserClassName() : WOMName();
}

bool TWClass_PublicationMethodUserConfig::CloseMethodAfterExecute() const
{
    const TWClass_Publication* publication = PublicationConfig();
    return publication && publication->CloseDatabaseAfterExecute();
}

void TWClass_PublicationMethodUserConfig::Execute()
{
    const TWClass_PublicationElements* elements = PublicationConfig() ? PublicationConfig()->Elements() : nullptr;
    const int32_t count = elements ? int32_t(elements->Count()) : 0;
    ProgressBegin(count + 1);
    const auto ended = qScopeGuard([this] { ProgressEnd(); });
    for (int32_t i = 0; i < count; ++i) {
        auto* element = dynamic_cast<TWClass_PublicationElement*>(elements->CollectionItemClass(i));
        Progress(i + 1, count, element && WOMClass ? element->ParsedName(*WOMClass) : QString());
        if (Cancel)
            return;
        if (!element || !element->Active() || !Database || !WOMClass)
            continue;
        if (!element->Execute(*Database, *WOMClass)) {
            Cancel = true;
            return;
        }
    }
}
