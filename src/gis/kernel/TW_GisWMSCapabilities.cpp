/*
 * Turns the XML of a map server's capabilities into a flat list of named layers and the picture
 * formats of GetMap, in one forward pass. Two stacks follow the nesting: the names of the open
 * elements tell where an element stands, and the open layers collect what each has inherited and
 * added. Start tags fill the innermost layer, and a layer's end tag moves it into the result if it
 * has a name. A broken bound or a parse error throws, so no partial result reaches the caller.
 */
#include "gis/kernel/TW_GisWMSCapabilities.h"

#include "gis/kernel/TW_GisLayerWeb.h"

#include "foundation/errors/EBorlexError.h"

#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace TWGisWMSCapabilitiesDetail {

constexpr uint16_t TextTooLarge = 11385;   // "The answer of the map service %s is larger than %s MiB."
constexpr uint16_t TextTooDeep = 11391;    // "... nested more than %s levels deep."
constexpr uint16_t TextDeclarations = 11392; // "... document type or entities ..."
constexpr uint16_t TextNotXML = 11393;     // "... no readable XML: %s"
// The root element counts as level 1, so level 65 is the first one refused.
constexpr int MaxDepth = 64;

// A layer being read: what it inherits and what it adds.
struct TOpenLayer
{
    TGisWMSLayerInfo Info;
    // Set by a Name that is not blank; decides at the end tag whether the layer enters the result.
    bool Named = false;
};

// Keeps the first occurrence and drops empty values and repeats, so a system listed by both parent
// and child appears once.
void AppendNew(QStringList& list, const QString& value)
{
    if (!value.isEmpty() && !list.contains(value))
        list.append(value);
}

} // namespace TWGisWMSCapabilitiesDetail

TGisWMSCapabilities ReadWMSCapabilities(const QByteArray& document, const QString& shownAddress)
{
    using namespace TWGisWMSCapabilitiesDetail;
    if (document.size() > TW_GisLayerWeb::MaxCapabilitiesBytes)
        throw EBorlexError::CreateResFmt(
            TextTooLarge, {shownAddress, QString::number(TW_GisLayerWeb::MaxCapabilitiesBytes / (1024 * 1024))});
    TGisWMSCapabilities result;
    QXmlStreamReader xml(document);
    QStringList path; // names of the open elements
    std::vector<TOpenLayer> layers;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            throw EBorlexError::CreateResFmt(TextDeclarations, {shownAddress});
        case QXmlStreamReader::StartElement: {
            const QString name = xml.name().toString();
            path.append(name);
            if (path.size() > MaxDepth)
                throw EBorlexError::CreateResFmt(TextTooDeep, {shownAddress, QString::number(MaxDepth)});
            if (name == u"Layer"_s) {
                TOpenLayer layer;
                // The new layer starts with a copy of what its parent has listed so far; name and
                // title are not passed on. With EPSG:4326 in the parent and EPSG:3857 in the
                // child, the child ends with both.
                if (!layers.empty()) {
                    layer.Info.Styles = layers.back().Info.Styles;
                    layer.Info.CRS = layers.back().Info.CRS;
                }
                layers.push_back(layer);
                break;
            }
            const QString parent = path.size() > 1 ? path[path.size() - 2] : QString();
            if (parent == u"Layer"_s && !layers.empty()) {
                TOpenLayer& layer = layers.back();
                if (name == u"Name"_s) {
                    // readElementText also consumes the end tag, so the EndElement case does not
                    // see it and the name must leave the path here; otherwise the following
                    // elements would get a wrong parent.
                    layer.Info.Name = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
                    layer.Named = !layer.Info.Name.isEmpty();
                    path.removeLast();
                } else if (name == u"Title"_s) {
                    layer.Info.Title = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
                    path.removeLast();
                } else if (name == u"SRS"_s || name == u"CRS"_s) {
                    // 1.1.1 may list several systems in one element, separated by blanks.
                    const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
                    for (const QString& crs : text.split(u' ', Qt::SkipEmptyParts))
                        AppendNew(layer.Info.CRS, crs.trimmed());
                    path.removeLast();
                }
            } else if (parent == u"Style"_s && name == u"Name"_s && path.size() > 2 &&
                       path[path.size() - 3] == u"Layer"_s && !layers.empty()) {
                AppendNew(layers.back().Info.Styles, xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed());
                path.removeLast();
            } else if (parent == u"GetMap"_s && name == u"Format"_s) {
                AppendNew(result.Formats, xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed());
                path.removeLast();
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!path.isEmpty()) {
                if (path.last() == u"Layer"_s && !layers.empty()) {
                    // Added at the end tag, so a named layer follows its named children.
                    if (layers.back().Named)
                        result.Layers.push_back(layers.back().Info);
                    layers.pop_back();
                }
                path.removeLast();
            }
            break;
        default:
            break;
        }
    }
    // atEnd also becomes true on a parse error, so leaving the loop does not yet mean a complete
    // document.
    if (xml.hasError())
        throw EBorlexError::CreateResFmt(TextNotXML, {shownAddress, xml.errorString()});
    return result;
}
