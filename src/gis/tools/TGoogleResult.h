#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QJsonObject;

// The answer of the geocoding service read into classes whose members carry the JSON names of the
// answer; each object owns its children. Read members by name: missing ones keep their defaults.
class TJSONBaseClass
{
public:
    virtual ~TJSONBaseClass() = default;
    // The object written as JSON text.
    QString ToJsonString() const;
    virtual QJsonObject ToJson() const = 0;
};

class TLocationClass : public TJSONBaseClass
{
public:
    void Read(const QJsonObject& object);
    QJsonObject ToJson() const override;
    // Degrees.
    long double lat = 0;
    long double lng = 0;
};

class TBoundsClass : public TJSONBaseClass
{
public:
    void Read(const QJsonObject& object);
    QJsonObject ToJson() const override;
    TLocationClass northeast;
    TLocationClass southwest;
};

class TGeometryClass : public TJSONBaseClass
{
public:
    void Read(const QJsonObject& object);
    QJsonObject ToJson() const override;
    TBoundsClass bounds;
    TLocationClass location;
    QString location_type;
    TBoundsClass viewport;
};

class TAddress_componentsClass : public TJSONBaseClass
{
public:
    void Read(const QJsonObject& object);
    QJsonObject ToJson() const override;
    QString long_name;
    QString short_name;
    QStringList types;
};

class TResultsClass : public TJSONBaseClass
{
public:
    void Read(const QJsonObject& object);
    QJsonObject ToJson() const override;
    std::vector<std::unique_ptr<TAddress_componentsClass>> address_components;
    QString formatted_address;
    TGeometryClass geometry;
    bool partial_match = false;
    QString place_id;
    QStringList types;
};

class TGoogleResult : public TJSONBaseClass
{
public:
    // Reads the answer text; one that is no JSON object raises "The input value is not a valid
    // Object" (11286).
    static std::unique_ptr<TGoogleResult> FromJsonString(const QByteArray& text);
    void Read(const QJsonObject& object);
    QJsonObject ToJson() const override;
    std::vector<std::unique_ptr<TResultsClass>> results;
    QString status;
};
