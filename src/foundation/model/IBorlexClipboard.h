#pragma once

#include <QByteArray>
#include <QString>

// The clipboard as the object model uses it: bytes under a MIME type. The program runs on the
// desktop clipboard; headless runs use a clipboard of their own process, and tests install one.
class IBorlexClipboard
{
public:
    IBorlexClipboard() = default;
    virtual ~IBorlexClipboard() = default;
    IBorlexClipboard(const IBorlexClipboard&) = delete;
    IBorlexClipboard& operator=(const IBorlexClipboard&) = delete;

    virtual bool HasFormat(const QString& mimeType) const = 0;
    // Empty when the clipboard holds nothing under the type.
    virtual QByteArray GetData(const QString& mimeType) const = 0;
    // Replaces the whole clipboard content by the bytes; false when the clipboard did not take them.
    virtual bool SetData(const QString& mimeType, const QByteArray& data) = 0;

    // The installed clipboard; else the desktop clipboard while a QGuiApplication runs; else the
    // process's own.
    static IBorlexClipboard& Current();

private:
    friend class TBorlexClipboardScope;
    // Makes the hook current (none: the default); returns the one it replaces.
    static IBorlexClipboard* Install(IBorlexClipboard* hook);
};

// Makes another clipboard current for its lifetime.
class TBorlexClipboardScope
{
public:
    explicit TBorlexClipboardScope(IBorlexClipboard& clipboard);
    ~TBorlexClipboardScope();
    TBorlexClipboardScope(const TBorlexClipboardScope&) = delete;
    TBorlexClipboardScope& operator=(const TBorlexClipboardScope&) = delete;

private:
    IBorlexClipboard* FPrevious;
};
