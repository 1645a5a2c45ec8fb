#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>

// The links of a help document as (caption, target), in their order.
inline QList<QPair<QString, QString>> HelpDocumentAnchors(const QTextDocument& document)
{
    QList<QPair<QString, QString>> anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                anchors.append({it.fragment().text(), it.fragment().charFormat().anchorHref()});
    return anchors;
}
