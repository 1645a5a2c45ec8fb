/*
 * Builds stored graphic documents byte by byte, so that a loader can be given sound, old and
 * damaged input without sample files. The layouts are a Header followed by a Record, and the
 * version number chosen must match the kind of string item put into the record. Damaged documents
 * are made from sound parts by cutting the end or by appending raw bytes. LayoutWithRectangle
 * differs in that it returns a live document instead of bytes.
 */
#include "GraphicDocumentFixtures.h"

#include "BorlexTestSupport.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSWriter.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"

using namespace Qt::StringLiterals;

namespace GraphicFixtures {

// With a 15-character identifier the result is 21 bytes: 3000 as B8 0B, the length 0F 00, the
// characters, then major and minor.
QByteArray Header(const QString& id, uint8_t major, uint8_t minor)
{
    TBorlexStream stream;
    TSWriter writer(stream);
    writer.WriteInt16(3000);
    writer.WriteSTM_ID(id);
    writer.WriteByte(major);
    writer.WriteByte(minor);
    return stream.Data();
}

QByteArray Record(const QList<QByteArray>& items)
{
    return StreamRecord(135, 0, items);
}

QByteArray Word32Item(uint8_t ident, uint32_t value)
{
    QByteArray bytes("\x07", 1);
    bytes.append(char(ident));
    // Low byte first on any host: value 2 is appended as 02 00 00 00.
    for (int i = 0; i < 4; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
    return bytes;
}

QByteArray AnsiLayout(const QByteArray& description)
{
    return Header(u"Borlex20-CADSHB"_s, 0, 16) + Record({StreamAnsiStringItem(3, description)});
}

QByteArray Layout(const QString& description)
{
    return Header(u"Borlex20-CADSHB"_s, 0, 17) + Record({StreamStringItem(3, description)});
}

QByteArray LayoutWithStandInChildren()
{
    const QByteArray section = StreamRecord(223, 8, {StreamStringItem(6, u"Section A-A"_s)});
    const QByteArray sitePlan = StreamRecord(299, 9, {StreamStringItem(5, u"Plan 1"_s)});
    // Idents 2 and 7 carry the same word, since a load refuses a document whose two option words
    // differ.
    return Header(u"Borlex20-CADSHB"_s, 0, 17) + Record({StreamStringItem(3, u"Sections"_s), section,
                                                         sitePlan, Word32Item(2, 1), Word32Item(7, 1)});
}

QByteArray OldestLayout()
{
    return Header(u"Borlex20-CADSHB"_s, 0, 15) + QByteArray("\x01\x00\x02\x00\x00\x00", 6);
}

QByteArray MismatchedOptions()
{
    return Header(u"Borlex20-CADGRF"_s, 0, 17) + Record({Word32Item(2, 2), Word32Item(7, 0)});
}

QByteArray Truncated()
{
    const QByteArray whole = Layout(u"A layout of some length"_s);
    // The 23-character text is far longer than nine bytes, so the header stays whole and the cut
    // falls behind it.
    return whole.left(whole.size() - 9);
}

QByteArray LengthsPastTheEnd()
{
    QByteArray bytes = Header(u"Borlex20-CADSHB"_s, 0, 17);
    // Record of 1000 items, then a text claiming 0x7FFFFFF0 bytes.
    bytes += StreamRecord(135, 0, {});
    // An empty record ends with its four-byte item count. That zero is replaced by E8 03 00 00,
    // which is 1000.
    bytes.chop(4);
    bytes += QByteArray("\xE8\x03\x00\x00", 4);
    bytes += QByteArray("\x02\x03\xF0\xFF\xFF\x7F", 6);
    return bytes;
}

QByteArray ForeignLayer()
{
    const QByteArray layer = StreamRecord(156, 0, {StreamByteItem(1, 1), StreamStringItem(2, u"Layer 1"_s)});
    const QByteArray foreign = StreamRecord(163, 0, {StreamStringItem(1, u"Not a layer"_s)});
    const QByteArray layers =
        StreamRecord(158, 4, {StreamRecord(157, 1, {layer, foreign}), StreamByteItem(2, 1)});
    return Header(u"Borlex20-CADGRF"_s, 0, 17) + Record({layers});
}

std::unique_ptr<TWClass_Graphic> LayoutWithRectangle()
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    auto* rectangle = graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
    rectangle->SetElementPosition(100, 200, 300, 400);
    rectangle->GetBasic()->SetElementName(u"Rectangle 1"_s);
    return graphic;
}

} // namespace GraphicFixtures
