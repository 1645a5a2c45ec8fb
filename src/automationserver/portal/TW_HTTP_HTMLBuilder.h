#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QHash>
#include <QStringList>

#include <functional>

class TWClass_GraphicQVClasses;
class TWClass_HTTP_Server;

// Builds a portal page from the master template, the layout's quick-view settings and the user
// snippets; tags it does not resolve stay for the request worker's producer.
class TWClass_HTTP_HTMLBuilder : public TW_Borlex
{
    BORLEX_CLASS(TWClass_HTTP_HTMLBuilder)

    using TRuntimeSnippetFunction = std::function<QString(const QStringList& tagParams)>;

    TWClass_HTTP_HTMLBuilder();
    ~TWClass_HTTP_HTMLBuilder() override;

    // The server of the page (none: the one above in the parent chain, else none at all).
    TWClass_HTTP_Server* Server = nullptr;

    QString GeneratePortalPageHTML(const QString& pageName, const QString& linkMap, const QString& imageRef, int w,
                                   int h, const TWClass_GraphicQVClasses* qvClassCollection);
    QString GenerateWEBMAP(const QString& webMapString);
    // The HTML of the layout's quick-settings form (empty without a server).
    QString QuickSettingsHTML(const TWClass_GraphicQVClasses& qvClassCollection);

private:
    TWClass_HTTP_Server* EffectiveServer() const;
    QString Produce(const QString& templateText, bool qvcSection);
    QString SnippetText(const QStringList& tagParams, bool qvcSection);

    // By upper-cased name.
    QHash<QString, TRuntimeSnippetFunction> FRuntimeSnippets;
};
