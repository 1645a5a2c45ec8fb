#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class TW_Borlex;

// What the query model asks of the database, location-object, measurement and import subsystems,
// which stand above it. They install the real services at start-up; the quiet defaults answer
// as if nothing were known: no text, register type 0, no export filter, and a project entry that
// only takes the new database name and project id.
class IWQModelServices
{
public:
    IWQModelServices() = default;
    virtual ~IWQModelServices() = default;
    IWQModelServices(const IWQModelServices&) = delete;
    IWQModelServices& operator=(const IWQModelServices&) = delete;

    // The macro translated by the location object for the investigation id, in the user's
    // language.
    virtual QString Translate_GeneralData(TW_Borlex& locationObject, const QString& macro,
                                          const QString& invid) const;
    // The content of a field of the location object's general data; false when it has none.
    virtual bool GeneralDataField(TW_Borlex& locationObject, const QString& fieldName,
                                  QString& content) const;
    // The text macro translated over one record of a table of that structure, as a location object
    // translates its records ("$TABLE.FIELD$" references), in the user's language; empty when
    // it cannot be translated (the default).
    virtual QString TranslateRecordData(const QString& macro, const TW_Borlex& tableStructure,
                                        const TW_Borlex& record) const;
    // The register type of the investigation type in the measurement description.
    virtual int32_t GetRegType(const TW_Borlex& measurementDescription, const QString& invType) const;
    // An SEP export filter exists for the object-type descriptor.
    virtual bool HasSEPFilter(const QString& descriptor) const;
    // The project entry (project parameters) becomes that project of that database.
    virtual void ChangeProjectParams(const QString& databaseName, const QString& projectID,
                                     TW_Borlex& projectParams) const;

    // The names of the GIS parameters in the web-portal settings of every program user, sorted,
    // each once; none by default.
    virtual QStringList WebPortalGISParamNames() const { return {}; }

    // The installed services, else the quiet default.
    static IWQModelServices& Current();

private:
    friend class TWQModelServicesScope;
    // Makes the services current (none: the default); returns the one it replaces.
    static IWQModelServices* Install(IWQModelServices* hook);
};

// Makes other services current for their lifetime.
class TWQModelServicesScope
{
public:
    explicit TWQModelServicesScope(IWQModelServices& services);
    ~TWQModelServicesScope();
    TWQModelServicesScope(const TWQModelServicesScope&) = delete;
    TWQModelServicesScope& operator=(const TWQModelServicesScope&) = delete;

private:
    IWQModelServices* FPrevious;
};
