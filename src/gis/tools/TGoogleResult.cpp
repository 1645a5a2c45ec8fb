/*
 * Turns the JSON text of a geocoding answer into a tree of objects and writes such a tree back as
 * JSON. FromJsonString checks the text and starts the reading; each Read then passes the nested
 * objects on to its children, and ToJson goes down the same tree in the other direction. Reading
 * is lenient below the top level: a missing member or one of the wrong type becomes an empty text,
 * 0, false or an empty list. The member names in Read and ToJson must match, or a written object
 * does not read back the same.
 */
#include "gis/tools/TGoogleResult.h"

#include "foundation/errors/EBorlexError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace TGoogleResultDetail {

constexpr uint16_t TextNoObject = 11286; // "The input value is not a valid Object"

QStringList Texts(const QJsonValue& value)
{
    QStringList texts;
    // A value that is no array gives an empty list. An entry that is no text becomes an empty
    // string, so the remaining entries keep their positions.
    for (const QJsonValue& item : value.toArray())
        texts << item.toString();
    return texts;
}

QJsonArray Array(const QStringList& texts)
{
    QJsonArray array;
    for (const QString& text : texts)
        array.append(text);
    return array;
}

} // namespace TGoogleResultDetail

QString TJSONBaseClass::ToJsonString() const
{
    // ToJson is virtual, so this one method serves each derived class; Compact leaves out line
    // breaks and indentation.
    return QString::fromUtf8(QJsonDocument(ToJson()).toJson(QJsonDocument::Compact));
}

void TLocationClass::Read(const QJsonObject& object)
{
    // JSON numbers arrive as double, so the wider member type adds no digits to what was read.
    lat = static_cast<long double>(object.value(u"lat"_s).toDouble());
    lng = static_cast<long double>(object.value(u"lng"_s).toDouble());
}

QJsonObject TLocationClass::ToJson() const
{
    return {{u"lat"_s, double(lat)}, {u"lng"_s, double(lng)}};
}

void TBoundsClass::Read(const QJsonObject& object)
{
    // A missing corner arrives as an empty object and is still read, which sets it to 0, 0 instead
    // of leaving an earlier value in place.
    northeast.Read(object.value(u"northeast"_s).toObject());
    southwest.Read(object.value(u"southwest"_s).toObject());
}

QJsonObject TBoundsClass::ToJson() const
{
    return {{u"northeast"_s, northeast.ToJson()}, {u"southwest"_s, southwest.ToJson()}};
}

void TGeometryClass::Read(const QJsonObject& object)
{
    // Bounds missing from the answer therefore look like two corners at 0, 0; nothing here records
    // that they were absent.
    bounds.Read(object.value(u"bounds"_s).toObject());
    location.Read(object.value(u"location"_s).toObject());
    location_type = object.value(u"location_type"_s).toString();
    viewport.Read(object.value(u"viewport"_s).toObject());
}

QJsonObject TGeometryClass::ToJson() const
{
    return {{u"bounds"_s, bounds.ToJson()},
            {u"location"_s, location.ToJson()},
            {u"location_type"_s, location_type},
            {u"viewport"_s, viewport.ToJson()}};
}

void TAddress_componentsClass::Read(const QJsonObject& object)
{
    long_name = object.value(u"long_name"_s).toString();
    short_name = object.value(u"short_name"_s).toString();
    types = TGoogleResultDetail::Texts(object.value(u"types"_s));
}

QJsonObject TAddress_componentsClass::ToJson() const
{
    return {{u"long_name"_s, long_name},
            {u"short_name"_s, short_name},
            {u"types"_s, TGoogleResultDetail::Array(types)}};
}

void TResultsClass::Read(const QJsonObject& object)
{
    // Read adds to the list, so a second Read on the same object must start from an empty one.
    address_components.clear();
    for (const QJsonValue& item : object.value(u"address_components"_s).toArray()) {
        auto component = std::make_unique<TAddress_componentsClass>();
        // An entry that is no object still yields a component, with empty texts, so the count
        // matches the array.
        component->Read(item.toObject());
        address_components.push_back(std::move(component));
    }
    formatted_address = object.value(u"formatted_address"_s).toString();
    geometry.Read(object.value(u"geometry"_s).toObject());
    partial_match = object.value(u"partial_match"_s).toBool();
    place_id = object.value(u"place_id"_s).toString();
    types = TGoogleResultDetail::Texts(object.value(u"types"_s));
}

QJsonObject TResultsClass::ToJson() const
{
    QJsonArray components;
    for (const auto& component : address_components)
        components.append(component->ToJson());
    return {{u"address_components"_s, components},
            {u"formatted_address"_s, formatted_address},
            {u"geometry"_s, geometry.ToJson()},
            {u"partial_match"_s, partial_match},
            {u"place_id"_s, place_id},
            {u"types"_s, TGoogleResultDetail::Array(types)}};
}

std::unique_ptr<TGoogleResult> TGoogleResult::FromJsonString(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // Text that parses but holds an array at the top is refused as well, because the reading
    // starts from an object.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw EBorlexError::CreateRes(TGoogleResultDetail::TextNoObject);
    auto result = std::make_unique<TGoogleResult>();
    result->Read(document.object());
    return result;
}

void TGoogleResult::Read(const QJsonObject& object)
{
    results.clear();
    for (const QJsonValue& item : object.value(u"results"_s).toArray()) {
        auto entry = std::make_unique<TResultsClass>();
        entry->Read(item.toObject());
        results.push_back(std::move(entry));
    }
    status = object.value(u"status"_s).toString();
}

QJsonObject TGoogleResult::ToJson() const
{
    // Members are written even when the answer lacked them: reading "{}" and writing it again
    // gives an empty results array and an empty status.
    QJsonArray entries;
    for (const auto& entry : results)
        entries.append(entry->ToJson());
    return {{u"results"_s, entries}, {u"status"_s, status}};
}
