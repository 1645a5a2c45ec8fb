/*
 * Turns class-XML text into a tree of TW_BorlexLoaded objects in one forward pass. ReadDocument
 * checks size and attribute counts on the raw input, then Read pulls tokens until the wanted
 * element starts and hands over to ReadObject, which calls itself for child elements. Tokens come
 * through NextToken, which keeps FDepth, the count of open elements by which ReadObject tells its
 * own children and its own end. Structural errors raise 1631 through RaiseClassXMLError, while
 * child elements and attributes whose names cannot be resolved are passed over.
 */
#include "foundation/model/TW_ClassXMLReader.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexLoaded.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/Ext_XMLScan.h"

#include <QXmlStreamReader>

#include <vector>

using namespace Qt::StringLiterals;

namespace TWClassXMLReaderDetail {

struct TypeCode
{
    QString Code;
    const TW_MetaClass* PropertyClass;
};

// The type codes as the value classes name them.
const std::vector<TypeCode>& TypeCodes()
{
    // Built once, on the first call. The code is asked of a sample value of each class, so reader
    // and writer both take it from GetClassXMLIdent; a tag without a class leaves no entry.
    static const std::vector<TypeCode> codes = [] {
        std::vector<TypeCode> list;
        for (uint8_t tag = 0; tag < 32; ++tag) {
            if (const TW_MetaClass* cls = TW_Property::ClassOfTag(tag))
                list.push_back({TW_Property::CreateValue(*cls, 0)->GetClassXMLIdent(), cls});
        }
        return list;
    }();
    return codes;
}

// Plain 0 to 9 only, because the ident arithmetic subtracts '0'; QChar::isDigit would also accept
// the digits of other scripts.
bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

std::unique_ptr<TW_Property> NewValue(const TW_MetaClass& cls, uint8_t ident, const QString& text)
{
    std::unique_ptr<TW_Property> value = TW_Property::CreateValue(cls, ident);
    TW_ClassXMLReader::SetValueText(*value, text);
    return value;
}

// The line comes from the scan, since no XML reader exists yet that could report a position.
[[noreturn]] void RaiseCrowdedElement(qint64 line)
{
    RaiseClassXMLError(u"XML line %1: an element has more than %2 attributes."_s.arg(line).arg(
        TW_ClassXMLReader::MaxElementAttributes));
}

} // namespace TWClassXMLReaderDetail

void RaiseClassXMLError(const QString& detail)
{
    EBorlexError error = EBorlexError::CreateRes(1631);
    if (!detail.isEmpty()) {
        error.AddLine(detail);
        error.SetMessage(GetErrorMessageText(error, true));
    }
    throw error;
}

TW_ClassXMLReader::TW_ClassXMLReader(QXmlStreamReader& xml) : FXml(xml) {}

void TW_ClassXMLReader::CheckDocumentSize(qint64 size)
{
    if (size > MaxDocumentSize)
        RaiseClassXMLError(u"The document is larger than %1 bytes."_s.arg(MaxDocumentSize));
}

void TW_ClassXMLReader::CheckAttributeCounts(const QByteArray& bytes)
{
    if (const qint64 line = Ext_XMLCrowdedStartTagLine(bytes, MaxElementAttributes))
        TWClassXMLReaderDetail::RaiseCrowdedElement(line);
}

void TW_ClassXMLReader::CheckAttributeCounts(QStringView text)
{
    if (const qint64 line = Ext_XMLCrowdedStartTagLine(text, MaxElementAttributes))
        TWClassXMLReaderDetail::RaiseCrowdedElement(line);
}

std::unique_ptr<TW_BorlexLoaded> TW_ClassXMLReader::ReadDocument(const QByteArray& bytes,
                                                                 const QString& elementName)
{
    // The size check comes first, so the attribute scan never runs over more than MaxDocumentSize.
    CheckDocumentSize(bytes.size());
    CheckAttributeCounts(bytes);
    QXmlStreamReader xml(bytes);
    // With namespace processing off, a prefix that the document does not declare is no error.
    xml.setNamespaceProcessing(false);
    return TW_ClassXMLReader(xml).Read(elementName);
}

std::unique_ptr<TW_BorlexLoaded> TW_ClassXMLReader::ReadDocument(const QString& text,
                                                                 const QString& elementName)
{
    CheckDocumentSize(text.size());
    CheckAttributeCounts(text);
    QXmlStreamReader xml(text);
    xml.setNamespaceProcessing(false);
    return TW_ClassXMLReader(xml).Read(elementName);
}

const TW_MetaClass* TW_ClassXMLReader::PropertyClassOfCode(QStringView code)
{
    for (const auto& entry : TWClassXMLReaderDetail::TypeCodes()) {
        if (entry.Code == code)
            return entry.PropertyClass;
    }
    return nullptr;
}

QString TW_ClassXMLReader::NormalizeLineBreaks(const QString& text)
{
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString result;
    result.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            result += u"\r\n"_s;
            // Skips the LF of a CR LF pair, which has already been written as one break; otherwise
            // a single CR LF would come out as two line breaks.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            result += c;
        }
    }
    return result;
}

void TW_ClassXMLReader::SetValueText(TW_Property& value, const QString& text)
{
    // The tag decides the concrete type, so each cast below holds only within its own case. The
    // three float-based kinds share a setter and differ in how the text is parsed.
    switch (value.Tag()) {
    case TW_PropertyString::StreamTag:
        static_cast<TW_PropertyString&>(value).SetValue(NormalizeLineBreaks(text));
        break;
    case TW_PropertyReal::StreamTag:
        static_cast<TW_PropertyFloatBase&>(value).SetValue(Ext_StrToFloatOrZero(text));
        break;
    case TW_PropertyDateTime::StreamTag:
        static_cast<TW_PropertyFloatBase&>(value).SetValue(Ext_StrToDateTimeDMY(text));
        break;
    case TW_PropertyTime::StreamTag:
        static_cast<TW_PropertyFloatBase&>(value).SetValue(Ext_StrToTimeFixed(text));
        break;
    case TW_PropertyStream::StreamTag:
        break; // binary values do not travel through class XML
    default:
        value.SetVariantValue(TWVariant(text));
        break;
    }
}

void TW_ClassXMLReader::FailAtPosition(const QString& detail) const
{
    RaiseClassXMLError(
        u"XML line %1, column %2: %3"_s.arg(FXml.lineNumber()).arg(FXml.columnNumber()).arg(detail));
}

int TW_ClassXMLReader::NextToken()
{
    const QXmlStreamReader::TokenType token = FXml.readNext();
    switch (token) {
    // The cases that call FailAtPosition need no break, as it does not return.
    case QXmlStreamReader::Invalid:
        FailAtPosition(FXml.errorString());
    // Entities of a document's own could reach outside it or multiply its size.
    case QXmlStreamReader::DTD:
        FailAtPosition(u"Document type declarations are not accepted."_s);
    case QXmlStreamReader::EntityReference:
        FailAtPosition(u"Entity references are not accepted."_s);
    case QXmlStreamReader::StartElement:
        // Counted before the test, so a depth of exactly MaxElementDepth still passes; the root
        // element has depth 1. Skipped elements count too, and the limit also bounds the recursion
        // of ReadObject.
        if (++FDepth > MaxElementDepth)
            FailAtPosition(u"The elements are nested too deeply."_s);
        break;
    case QXmlStreamReader::EndElement:
        // Lowered before the token is returned: after the end tag of an element at depth 3, FDepth
        // is 2.
        --FDepth;
        break;
    default:
        break;
    }
    return token;
}

std::unique_ptr<TW_BorlexLoaded> TW_ClassXMLReader::Read(const QString& elementName)
{
    std::unique_ptr<TW_BorlexLoaded> found;
    while (!FXml.atEnd()) {
        // NextToken stands first in the condition so that it runs on every pass. Once the object
        // is found, later elements are read only for their errors, so a second match does not
        // replace the first.
        if (NextToken() != QXmlStreamReader::StartElement || found)
            continue;
        const QString name = FXml.qualifiedName().toString();
        if (!elementName.isEmpty() && Ext_SameTextAZ(name, elementName)) {
            found = std::make_unique<TW_BorlexLoaded>();
            found->SetLoadedBorlexClassID(ClassNumberOfElement(name));
            ReadObject(*found);
        }
    }
    // The whole document must be well-formed, also behind the element that was found.
    if (FXml.hasError())
        FailAtPosition(FXml.errorString());
    // An empty elementName matches no element and ends here as well.
    if (!found)
        RaiseClassXMLError(QString());
    return found;
}

// Must be called while the reader stands on the object's start tag, with FDepth already counting
// it. The attributes have to be taken before the first NextToken, because the reader drops them
// when it moves on.
void TW_ClassXMLReader::ReadObject(TW_BorlexLoaded& object)
{
    const int depth = FDepth;
    const QXmlStreamAttributes attributes = FXml.attributes();
    qint64 ident = 0;
    // The ident is one byte: "7" is kept, while a missing, malformed or out-of-range ID such as
    // "256" becomes 0.
    if (!Ext_TryStrToInt64(attributes.value(u"ID"_s).toString(), ident) || ident < 0 || ident > 255)
        ident = 0;
    object.SetIdent(static_cast<uint8_t>(ident));

    const TW_MetaClass* collectionClass = nullptr;
    const bool propertyCollection = attributes.hasAttribute(u"PropertyClass"_s);
    if (propertyCollection)
        collectionClass = PropertyClassOfCode(attributes.value(u"PropertyClass"_s));
    else
        ReadPropertyAttributes(object);

    for (;;) {
        const int token = NextToken();
        // For an object at depth 2, the end tag of a child brings FDepth back to 2 and the loop
        // goes on; only the object's own end tag lowers it to 1.
        if (token == QXmlStreamReader::EndElement && FDepth < depth)
            return;
        if (token == QXmlStreamReader::EndDocument || FXml.atEnd())
            FailAtPosition(FXml.errorString());
        // Only the element's own children count; what lies below a skipped child is passed over.
        if (token != QXmlStreamReader::StartElement || FDepth != depth + 1)
            continue;
        if (propertyCollection) {
            // Items are taken by their Value attribute, whatever the element is called, and get
            // ident 0. Under an unknown type code the children are walked through but none is
            // added.
            const QString text = FXml.attributes().value(u"Value"_s).toString();
            if (collectionClass && !text.isEmpty())
                object.Insert(TWClassXMLReaderDetail::NewValue(*collectionClass, 0, text));
            continue;
        }
        const uint16_t number = ClassNumberOfElement(FXml.qualifiedName().toString());
        // An unknown child is skipped with its whole subtree: its descendants lie at depth + 2 or
        // more, where the test above drops them.
        if (number == 0)
            continue;
        auto child = std::make_unique<TW_BorlexLoaded>();
        child->SetLoadedBorlexClassID(number);
        child->SetParentBorlex(&object);
        ReadObject(*child);
        // Handed over only when completely read; if reading raises, the unique_ptr frees the
        // unfinished child.
        object.Insert(std::move(child));
    }
}

void TW_ClassXMLReader::ReadPropertyAttributes(TW_BorlexLoaded& object)
{
    for (const QXmlStreamAttribute& attribute : FXml.attributes()) {
        const QStringView name = attribute.qualifiedName();
        const QString text = attribute.value().toString();
        // The length test guards the three characters that are read by index here and below.
        if (name.size() < 3 || name[0] != u'P' || text.isEmpty())
            continue;
        if (!TWClassXMLReaderDetail::IsDigit(name[1]) || !TWClassXMLReaderDetail::IsDigit(name[2]))
            continue;
        const TW_MetaClass* cls = PropertyClassOfCode(name.mid(3, 2));
        if (!cls)
            continue;
        // For "P07ST" the digits give 0 * 10 + 7 = 7, and the code looked up above is "ST".
        const auto ident = static_cast<uint8_t>((name[1].unicode() - u'0') * 10 + (name[2].unicode() - u'0'));
        object.Insert(TWClassXMLReaderDetail::NewValue(*cls, ident, text));
    }
}

uint16_t TW_ClassXMLReader::ClassNumberOfElement(const QString& name)
{
    auto cached = FClassNumbers.constFind(name);
    if (cached != FClassNumbers.constEnd())
        return *cached;
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    uint16_t number = 0;
    // "TWClass_" and the name first; a class outside that family is written under its whole name.
    for (const QString& className : {QString(u"TWClass_"_s + name), name}) {
        try {
            // An unknown name is reported by raising, which here only means trying the next
            // candidate: "Abc" is looked up as "TWClass_Abc", then as "Abc".
            number = registry.GetBorlexClassGUID(className);
            break;
        } catch (const EBorlexError&) {
        }
    }
    // Failures are stored as 0 too, so a repeated unknown name does not raise and catch again.
    FClassNumbers.insert(name, number);
    return number;
}
