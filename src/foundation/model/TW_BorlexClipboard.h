#pragma once

#include <QString>

#include <memory>

class TBorlexStream;
class TW_Borlex;
class TW_MetaClass;

// The object clipboard: an object travels as its stream record (marker 1, ident, class number,
// items) without a stream header, under the class format.

// The clipboard format of objects, a MIME type.
QString CFBorlexClass();

// The whole stream onto the clipboard under the format, replacing the content; false when the
// clipboard did not take it.
bool CopyToClipboardFormat(const TBorlexStream& stream, const QString& format);
// When the clipboard holds the format: the stream holds its bytes (position 0) and the result is
// true; otherwise the stream stays as it came.
bool PasteFromClipboardFormat(TBorlexStream& stream, const QString& format);

// The registered class of the record on the clipboard under the format; none when there is none,
// the record does not start with marker 1, is too short or names no registered class.
const TW_MetaClass* ClipboardBorlexClass(const QString& format);
// A new root object read from the record on the clipboard under the format (the caller owns it);
// none when the format is absent or the class is not registered. A record that does not start
// with marker 1, or is damaged, raises 1631.
std::unique_ptr<TW_Borlex> CreateFromClipboard(const QString& format);

// The same for the class format.
const TW_MetaClass* ClipboardClassType();
std::unique_ptr<TW_Borlex> CreateClassFromClipboard();
