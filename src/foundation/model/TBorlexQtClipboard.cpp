/*
 * Passes each call on to the application's clipboard and keeps no content of its own, so an answer
 * reflects what the desktop holds at that moment.
 */
#include "foundation/model/TBorlexQtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace TBorlexQtClipboardDetail {
const QMimeData* Content()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // The mime data stays the clipboard's: callers must neither free it nor keep it beyond the
    // call.
    return clipboard ? clipboard->mimeData() : nullptr;
}
} // namespace TBorlexQtClipboardDetail

bool TBorlexQtClipboard::HasFormat(const QString& mimeType) const
{
    const QMimeData* content = TBorlexQtClipboardDetail::Content();
    return content && content->hasFormat(mimeType);
}

QByteArray TBorlexQtClipboard::GetData(const QString& mimeType) const
{
    const QMimeData* content = TBorlexQtClipboardDetail::Content();
    return content ? content->data(mimeType) : QByteArray();
}

bool TBorlexQtClipboard::SetData(const QString& mimeType, const QByteArray& data)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    // A fresh object with a single format, so that setting it drops the other types offered
    // before.
    auto* content = new QMimeData;
    content->setData(mimeType, data);
    clipboard->setMimeData(content); // the clipboard owns it from here
    return true;
}
