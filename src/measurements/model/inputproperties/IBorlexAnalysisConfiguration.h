#pragma once

#include <QList>
#include <QString>

#include <optional>

class TW_Borlex;
class TWClass_InputProperties;

// A unit of the analysis configuration: what the input properties show and write for it.
struct TBorlexAnalysisUnit
{
    QString GUID;
    QString LongName;
    QString ShortName;
};

// A unit system of the analysis configuration.
struct TBorlexAnalysisUnitSystem
{
    QString GUID;
    QString Name;
};

// The global analysis configuration as the input properties see it: its units by GUID, its unit
// systems and its input properties. The geotechnical analyses install it when their configuration
// is loaded; until then there are no units, and the unit of a numeric input is the free text it
// carries.
class IBorlexAnalysisConfiguration
{
public:
    IBorlexAnalysisConfiguration() = default;
    virtual ~IBorlexAnalysisConfiguration() = default;
    IBorlexAnalysisConfiguration(const IBorlexAnalysisConfiguration&) = delete;
    IBorlexAnalysisConfiguration& operator=(const IBorlexAnalysisConfiguration&) = delete;

    // Whether a configuration with units is there; false by default.
    virtual bool HasUnits() const { return false; }
    // The unit with the GUID; none by default.
    virtual std::optional<TBorlexAnalysisUnit> UnitByGUID(const QString& /*unitGUID*/) const { return std::nullopt; }
    // Every unit in configuration order; none by default.
    virtual QList<TBorlexAnalysisUnit> Units() const { return {}; }
    // The unit systems in configuration order; none by default.
    virtual QList<TBorlexAnalysisUnitSystem> UnitSystems() const { return {}; }
    // The configured input properties; none by default.
    virtual TWClass_InputProperties* InputProperties() const { return nullptr; }

    static IBorlexAnalysisConfiguration& Current();
    // Installs the configuration (none: the quiet default) and returns the one it replaces.
    static IBorlexAnalysisConfiguration* Install(IBorlexAnalysisConfiguration* hook);
};

// The same answers read from the analysis configuration that holds an object (its class number
// and the idents of its branches are those of the stored file); nothing when the object lies in
// none.
class TBorlexContainingAnalysisConfiguration
{
public:
    explicit TBorlexContainingAnalysisConfiguration(const TW_Borlex* object);

    // The configuration that holds the object; none.
    TW_Borlex* Configuration() const { return FConfiguration; }
    std::optional<TBorlexAnalysisUnit> UnitByGUID(const QString& unitGUID) const;
    QList<TBorlexAnalysisUnit> Units() const;
    QList<TBorlexAnalysisUnitSystem> UnitSystems() const;
    TWClass_InputProperties* InputProperties() const;
    // The list of units itself (its items carry GUID 1, long name 2 and short name 3); none.
    TW_Borlex* UnitsList() const;
    // The list of unit systems itself (its items carry GUID 1 and name 2); none.
    TW_Borlex* UnitSystemsList() const;

private:
    TW_Borlex* FConfiguration = nullptr;
};
