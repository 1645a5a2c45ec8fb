#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class IBorlexDictionary;
class TW_Borlex;
class TWClass_DataSequenceTypesHolder;

// What the object-type definitions ask of later subsystems: the input-mask registration, the
// measurement description, the ground-description configurations, the data-sequence types of the
// log graphics and the files of the dictionary registration. Each subsystem installs its
// implementation at start-up; the base classes are the quiet defaults of headless runs and of
// runs without those subsystems: nothing is registered, loaded or written.

// The input-mask registration ("MSKREG.SYS").
class IBorlexInputMaskRegistration
{
public:
    IBorlexInputMaskRegistration() = default;
    virtual ~IBorlexInputMaskRegistration() = default;
    IBorlexInputMaskRegistration(const IBorlexInputMaskRegistration&) = delete;
    IBorlexInputMaskRegistration& operator=(const IBorlexInputMaskRegistration&) = delete;

    // The registration items, shown below the definitions holder; none by default.
    virtual TW_Borlex* RegistrationItems() const { return nullptr; }
    // Writes "MSKREG.SYS" into the folder (which ends with "/"); nothing by default.
    virtual void SaveInputMaskRegistration(const QString& /*folder*/) {}

    static IBorlexInputMaskRegistration& Current();
    // Makes the hook current (none: the quiet default) and returns the one it replaces.
    static IBorlexInputMaskRegistration* Install(IBorlexInputMaskRegistration* hook);
};

// The measurement description of the system library.
class IBorlexMeasurementDescription
{
public:
    IBorlexMeasurementDescription() = default;
    virtual ~IBorlexMeasurementDescription() = default;
    IBorlexMeasurementDescription(const IBorlexMeasurementDescription&) = delete;
    IBorlexMeasurementDescription& operator=(const IBorlexMeasurementDescription&) = delete;

    // The investigation types and the data types, shown below the definitions holder.
    virtual TW_Borlex* InvTypes() const { return nullptr; }
    virtual TW_Borlex* DataTypes() const { return nullptr; }
    // Writes the measurement description files into the folder (which ends with "/").
    virtual void DESCRIPTION_SaveToFolder(const QString& /*folder*/) {}

    static IBorlexMeasurementDescription& Current();
    static IBorlexMeasurementDescription* Install(IBorlexMeasurementDescription* hook);
};

// The process-wide list of ground-description configurations, each registered under the
// descriptor of its table.
class IBorlexGroundDescriptions
{
public:
    IBorlexGroundDescriptions() = default;
    virtual ~IBorlexGroundDescriptions() = default;
    IBorlexGroundDescriptions(const IBorlexGroundDescriptions&) = delete;
    IBorlexGroundDescriptions& operator=(const IBorlexGroundDescriptions&) = delete;

    // Empties the list.
    virtual void ClearUGLConfigs() {}
    // Loads folder + descriptor + ".UGL" unless it is loaded; raises when the file does not load.
    virtual void CheckLoadUGL(const QString& /*folder*/, const QString& /*descriptor*/) {}
    // Appends the names of the description types of every standard of the configuration; false
    // (nothing appended) when it is not loaded.
    virtual bool AddItemDescriptionTypes(const QString& /*descriptor*/, QStringList& /*list*/) const
    {
        return false;
    }
    // Appends the names of the configuration's special translation-style target fields.
    virtual void AddSpecialTranslationStyleFieldNames(const QString& /*descriptor*/,
                                                      QStringList& /*list*/) const
    {
    }
    // Appends the dictionary-bound field names of the layer table the configuration creates; a
    // missing configuration is reported to the user (message 5811) and answers false.
    virtual bool GetWLQVarNames(const QString& /*descriptor*/, QStringList& /*list*/) const { return false; }

    static IBorlexGroundDescriptions& Current();
    static IBorlexGroundDescriptions* Install(IBorlexGroundDescriptions* hook);
};

// What the log graphics know of the data-sequence types an object type's holder keeps.
class IBorlexDataSequenceTypes
{
public:
    IBorlexDataSequenceTypes() = default;
    virtual ~IBorlexDataSequenceTypes() = default;
    IBorlexDataSequenceTypes(const IBorlexDataSequenceTypes&) = delete;
    IBorlexDataSequenceTypes& operator=(const IBorlexDataSequenceTypes&) = delete;

    // The number of types in the holder; 0 by default.
    virtual int32_t CountTypes(const TWClass_DataSequenceTypesHolder& /*holder*/) const { return 0; }
    // The unit symbol of the values of the named data sequence in the unit system; empty by default.
    virtual QString GetUnitSymbol(const TWClass_DataSequenceTypesHolder& /*holder*/,
                                  const QString& /*dataSequenceName*/,
                                  const QString& /*unitSystemGUID*/) const
    {
        return QString();
    }

    static IBorlexDataSequenceTypes& Current();
    static IBorlexDataSequenceTypes* Install(IBorlexDataSequenceTypes* hook);
};

// The file side of the dictionary registration ("DICREG.SYS"), beside the look-ups of
// IBorlexDictionaryRegistration.
class IBorlexDictionaryRegistrationFiles
{
public:
    IBorlexDictionaryRegistrationFiles() = default;
    virtual ~IBorlexDictionaryRegistrationFiles() = default;
    IBorlexDictionaryRegistrationFiles(const IBorlexDictionaryRegistrationFiles&) = delete;
    IBorlexDictionaryRegistrationFiles& operator=(const IBorlexDictionaryRegistrationFiles&) = delete;

    // The registration items, shown below the definitions holder; none by default.
    virtual TW_Borlex* RegistrationItems() const { return nullptr; }
    // Writes "DICREG.SYS" into the folder (which ends with "/"); nothing by default.
    virtual void SaveDictionaryRegistration(const QString& /*folder*/) {}
    // The dictionary, loaded on demand; none by default (the caller then asks for a loaded one).
    virtual IBorlexDictionary* LoadDictionary(const QString& /*descriptor*/) { return nullptr; }

    static IBorlexDictionaryRegistrationFiles& Current();
    static IBorlexDictionaryRegistrationFiles* Install(IBorlexDictionaryRegistrationFiles* hook);
};

// Makes a hook current for the scope's lifetime (tests, start-up code).
template <class Hook> class TBorlexHookScope
{
public:
    explicit TBorlexHookScope(Hook& hook) : FPrevious(Hook::Install(&hook)) {}
    ~TBorlexHookScope() { Hook::Install(FPrevious); }
    TBorlexHookScope(const TBorlexHookScope&) = delete;
    TBorlexHookScope& operator=(const TBorlexHookScope&) = delete;

private:
    Hook* FPrevious;
};
