// The class-XML forms of TW_Borlex and the XML documents of a class's own design.
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_BorlexLoaded.h"
#include "foundation/model/TW_ClassXMLReader.h"
#include "foundation/model/TW_ClassXMLWriter.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace TWBorlexClassXMLDetail {

// The object becomes what the tree says, as after reading a stream; a failed read leaves it as it
// was.
void DeclareFrom(TW_Borlex& object, std::unique_ptr<TW_BorlexLoaded> loaded)
{
    object.DeclareFromLoaded(loaded.get());
}

// Gives the document an XML declaration that names the encoding.
void SetDeclaration(QDomDocument& document, const QString& encodingName)
{
    const QString data = u"version=\"1.0\" encoding=\"%1\""_s.arg(encodingName);
    const QDomNode first = document.firstChild();
    if (first.isProcessingInstruction() && first.nodeName().compare(u"xml"_s, Qt::CaseInsensitive) == 0) {
        first.toProcessingInstruction().setData(data);
        return;
    }
    document.insertBefore(document.createProcessingInstruction(u"xml"_s, data), first);
}

QDomDocument OwnDocument(TW_Borlex& object)
{
    QDomDocument document;
    // A new document is empty until it creates a node; before that, nodes appended through a copy
    // of its handle would go nowhere.
    document.createDocumentFragment();
    object.TGStoreXML(document);
    return document;
}

} // namespace TWBorlexClassXMLDetail

// --- Class XML ---------------------------------------------------------------------------------

void TW_Borlex::SaveToClassXMLStream(TBorlexStream& stream, TTW_ClassXMLOptions options)
{
    stream.Write(TW_ClassXMLWriter::DocumentOf(*this, options));
}

void TW_Borlex::SaveToClassXMLFile(const QString& fileName, TTW_ClassXMLOptions options)
{
    TBorlexStream stream;
    SaveToClassXMLStream(stream, options);
    stream.SaveToFile(fileName);
}

QString TW_Borlex::SaveToClassXMLString(TTW_ClassXMLOptions options)
{
    return QString::fromUtf8(TW_ClassXMLWriter::DocumentOf(*this, options));
}

void TW_Borlex::LoadFromClassXMLStream(TBorlexStream& stream)
{
    TW_ClassXMLReader::CheckDocumentSize(stream.Remaining());
    const QByteArray bytes = stream.Data().mid(stream.Position());
    stream.SetPosition(stream.Size());
    TWBorlexClassXMLDetail::DeclareFrom(
        *this, TW_ClassXMLReader::ReadDocument(bytes, TW_ClassXMLWriter::ElementNameOf(*this)));
}

void TW_Borlex::LoadFromClassXMLFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (info.exists())
        TW_ClassXMLReader::CheckDocumentSize(info.size());
    TBorlexStream stream;
    stream.LoadFromFile(fileName);
    LoadFromClassXMLStream(stream);
}

void TW_Borlex::LoadFromClassXMLString(const QString& text)
{
    TWBorlexClassXMLDetail::DeclareFrom(
        *this, TW_ClassXMLReader::ReadDocument(text, TW_ClassXMLWriter::ElementNameOf(*this)));
}

void TW_Borlex::LoadFromClassXMLVariant(const QVariant& value)
{
    if (value.typeId() != QMetaType::QByteArray)
        RaiseClassXMLError(u"The value holds no byte array."_s);
    TBorlexStream stream(value.toByteArray());
    LoadFromClassXMLStream(stream);
}

// --- Own XML documents ---------------------------------------------------------------------------

void TW_Borlex::TGStoreXML(QDomNode& /*parentNode*/) {}

void TW_Borlex::TGStoreXMLCollection(QDomNode& parentNode)
{
    // Index by index: an item's writer must not be able to invalidate the walk.
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TW_Borlex* child = At(i)->AsBorlex())
            child->TGStoreXML(parentNode);
    }
}

void TW_Borlex::SaveToXMLFile(const QString& fileName)
{
    TBorlexStream stream;
    SaveToXMLStream(stream);
    stream.SaveToFile(fileName);
}

void TW_Borlex::SaveToXMLStream(TBorlexStream& stream)
{
    QDomDocument document = TWBorlexClassXMLDetail::OwnDocument(*this);
    TWBorlexClassXMLDetail::SetDeclaration(document, u"UTF-8"_s);
    stream.Write(document.toByteArray());
}

QString TW_Borlex::SaveToXMLString()
{
    return TWBorlexClassXMLDetail::OwnDocument(*this).toString();
}

QString TW_Borlex::SaveToXMLString(const QString& encodingName)
{
    QDomDocument document = TWBorlexClassXMLDetail::OwnDocument(*this);
    TWBorlexClassXMLDetail::SetDeclaration(document, encodingName);
    return document.toString();
}
