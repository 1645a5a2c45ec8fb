/*
 * Builds altered records and objects for parameter tests and reads back what a tree handler shows.
 * One helper writes an object recursively into bytes, one swaps or drops a single item in place,
 * and one lists the nodes under an object.
 */
#include "LogParamsTestSupport.h"

#include "TW_FakeViewHandlers.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_Property.h"

namespace LogParamsTestSupportDetail {

void WriteAnsiRecord(TSWriter& writer, TW_Borlex& object)
{
    writer.WriteByte(1);
    writer.WriteByte(object.Ident());
    writer.WriteWord16(object.BorlexClassRegGUID());
    writer.WriteInt32(static_cast<int32_t>(object.Count()));
    for (const auto& item : object) {
        // A nested object writes its own header and items here, at the position it holds among its
        // parent's items.
        if (TW_Borlex* child = item->AsBorlex()) {
            WriteAnsiRecord(writer, *child);
            continue;
        }
        TW_Property* value = item->AsProperty();
        if (value->Tag() != TW_PropertyString::StreamTag) {
            value->Store(writer);
            continue;
        }
        // The count is taken after the conversion, so it matches the bytes that follow: "wrong"
        // gives 5 and five bytes.
        const QByteArray bytes = static_cast<TW_PropertyString*>(value)->Value().toLatin1();
        writer.WriteItemHeader(TW_PropertyString::StreamTag, value->Ident());
        writer.WriteWord16(static_cast<uint16_t>(bytes.size()));
        writer.WriteBytes(bytes.constData(), bytes.size());
    }
}

} // namespace LogParamsTestSupportDetail

QByteArray AnsiRecord(TW_Borlex& object)
{
    TBorlexStream stream;
    {
        // The inner scope ends the writer before the stream's data is read.
        TSWriter writer(stream);
        LogParamsTestSupportDetail::WriteAnsiRecord(writer, object);
    }
    return stream.Data();
}

void ReplaceItem(TW_Borlex& object, uint8_t ident, bool replace)
{
    // The position has to be taken while the item still exists; inserting there keeps the order of
    // the others.
    const qsizetype index = object.IndexOf(object.GetObject(ident));
    object.FreeObject(ident);
    if (!replace)
        return;
    auto value = TW_Property::CreateValue(TW_PropertyString::StaticClass(), ident);
    static_cast<TW_PropertyString*>(value.get())->SetValue(QStringLiteral("wrong"));
    object.AtInsert(index, std::move(value));
}

QStringList ChildNodeClasses(const TW_FakeTreeViewHandler& handler, const TW_Borlex& object)
{
    QStringList classes;
    const TW_FakeTreeNode* node = handler.Node(object.TreeViewUI_TreeNode());
    // An object without a node gives the same empty list as a node without children.
    if (!node)
        return classes;
    for (const auto& child : node->Children)
        classes.append(child->Data ? child->Data->ClassType().Name() : QStringLiteral("?"));
    return classes;
}
