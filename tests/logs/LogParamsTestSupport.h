#pragma once

#include <QByteArray>
#include <QStringList>

#include <cstdint>

class TW_Borlex;
class TW_FakeTreeViewHandler;

// The object's record as an old 8-bit stream holds it: every text as a 16-bit count and its
// Latin-1 bytes, everything else as the current stream writes it.
QByteArray AnsiRecord(TW_Borlex& object);

// The object with ident replaced by a value of another class (a text "wrong"), or removed when
// replace is false.
void ReplaceItem(TW_Borlex& object, uint8_t ident, bool replace);

// The class names of the nodes under the object's node in the handler's tree.
QStringList ChildNodeClasses(const TW_FakeTreeViewHandler& handler, const TW_Borlex& object);
