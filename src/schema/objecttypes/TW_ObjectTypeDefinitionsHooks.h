#pragma once

#include "foundation/util/TDrawSign.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class IBorlexDictionary;
class TW_Borlex;
class TWClass_DataSequenceTypesHolder;
class TWClass_ObjectTypeDefinitions;

// What the object-type definitions ask of later subsystems: the input-mask registration, the
// measurement description, the ground-description configurations, the data-sequence types of the
// log graphics, the files of the dictionary registration, the sign and symbol libraries and the
// installation offer of the user interface. Each subsystem installs its implementation at
// start-up; the base classes are the quiet defaults of headless runs and of runs without those
// subsystems: nothing is registered, loaded or written, and no installation is offered.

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
    // The owner descriptors (object types or tables) of the mask lists, in list order.
    virtual QStringList MaskListOwners() const { return QStringList(); }
    // The masks listed for the owner (compared ignoring case); empty when it has no list.
    virtual QStringList MaskDescriptors(const QString& /*owner*/) const { return QStringList(); }
    // Frees the owner's mask list.
    virtual void FreeMaskList(const QString& /*owner*/) {}
    // Removes the registration item of the mask; its file stays.
    virtual void RemoveRegistrationItemByDescriptor(const QString& /*mask*/) {}
    // The UI display name of a registered mask; false when the registration does not know it.
    virtual bool GetMaskDisplayName(const QString& /*mask*/, QString& /*name*/) const { return false; }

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

// The sample layer a summary row of a sample receives: its text, its depths and the texts of the
// extended stylesheets by their target field.
struct TUGLSampleLayerText
{
    QString Description;
    double Top = 0.0;
    double Bottom = 0.0;
    QStringList SpecialStyleTexts; // field=text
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
    // Removes the configuration from the list and frees it.
    virtual void DeleteUGL(const QString& /*descriptor*/) {}
    // Appends the dictionaries the configuration uses; nothing when it is not loaded.
    virtual void GetDictionaryList(const QString& /*descriptor*/, QStringList& /*list*/) const {}
    // The analysis configuration fills its dictionaries of ground types and ground behaviours.
    virtual void PrepareAnalysisDictionaries() {}
    // Every loaded configuration takes the user's chosen description styles from the per-user
    // registry.
    virtual void RestoreUserSettings() {}
    // The ground unit of the main layer at the depth in the borehole of the class data (the
    // description type's, or the first); false when there is none.
    virtual bool GroundUnitAtDepth(const TW_Borlex& /*classData*/, const QString& /*descriptionTypeMacro*/,
                                   double /*depth*/, QString& /*groundUnit*/) const
    {
        return false;
    }
    // The layer of the sample that starts at the depth (topOnly: only its top layer) and flags it
    // as reported; with specialStyles the extended stylesheets' texts too. False when none.
    virtual bool SampleLayerAtDepth(TW_Borlex& /*classData*/, const QString& /*descriptionTypeMacro*/,
                                    const QString& /*invid*/, double /*depth*/, bool /*topOnly*/,
                                    bool /*specialStyles*/, TUGLSampleLayerText& /*layer*/) const
    {
        return false;
    }

    static IBorlexGroundDescriptions& Current();
    static IBorlexGroundDescriptions* Install(IBorlexGroundDescriptions* hook);
};

// One data-sequence type as the dialogs offer it: its name, the short unit symbol of its values
// (empty without unit) and its data-sequence names, each shown by its display name.
struct TDataSequenceTypeEntry
{
    QString Name;
    QString Unit;
    QStringList DisplayNames;
    QStringList Names;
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
    // The types of one list of the holder (kinds 0 and 1 the first list, 2 design profiles,
    // 3 general data); none by default.
    virtual std::vector<TDataSequenceTypeEntry> TypesOfKind(const TWClass_DataSequenceTypesHolder& /*holder*/,
                                                            int32_t /*kind*/,
                                                            const QString& /*unitSystemGUID*/) const
    {
        return {};
    }
    // The unit symbol of the values of the named data sequence in the unit system; empty by default.
    virtual QString GetUnitSymbol(const TWClass_DataSequenceTypesHolder& /*holder*/,
                                  const QString& /*dataSequenceName*/,
                                  const QString& /*unitSystemGUID*/) const
    {
        return QString();
    }
    // The first display name the types of the list kind (0 and 1 the first list, 2 design profiles,
    // 3 general data) give the name, without its kind prefix; empty by default.
    virtual QString FindDisplayName(const TWClass_DataSequenceTypesHolder& /*holder*/,
                                    const QString& /*dataSequenceName*/, int32_t /*listKind*/) const
    {
        return QString();
    }

    static IBorlexDataSequenceTypes& Current();
    static IBorlexDataSequenceTypes* Install(IBorlexDataSequenceTypes* hook);
};

// What the dictionary registration tells of one registered dictionary.
struct TDictionaryRegistrationInfo
{
    QString Descriptor;
    QString DisplayNameUILocalized;
    // The dictionary belongs to the ground-description configuration of the table named by
    // UGLConfigDescriptor.
    bool UGLDict = false;
    QString UGLConfigDescriptor;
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
    // The registration item of the descriptor; false when it is not registered.
    virtual bool GetRegistrationItem(const QString& /*descriptor*/,
                                     TDictionaryRegistrationInfo& /*item*/) const
    {
        return false;
    }
    virtual void RemoveRegistrationItemByDescriptor(const QString& /*descriptor*/) {}
    // Loads every listed dictionary for the database (none: no database).
    virtual void LoadDictionaryList(const QStringList& /*list*/, TW_Borlex* /*database*/) {}
    // Copies the listed dictionaries' ".WSD" files from the source folder into the destination
    // folder and takes their registration items from the source registration.
    virtual void CopyDictionariesByList(const QStringList& /*list*/,
                                        IBorlexDictionaryRegistrationFiles& /*source*/,
                                        const QString& /*destinationFolder*/, const QString& /*sourceFolder*/)
    {
    }

    static IBorlexDictionaryRegistrationFiles& Current();
    static IBorlexDictionaryRegistrationFiles* Install(IBorlexDictionaryRegistrationFiles* hook);
};

// The sign and symbol libraries of the drawing model and the library names the translation types
// give them.
class IBorlexSignLibraries
{
public:
    IBorlexSignLibraries() = default;
    virtual ~IBorlexSignLibraries() = default;
    IBorlexSignLibraries(const IBorlexSignLibraries&) = delete;
    IBorlexSignLibraries& operator=(const IBorlexSignLibraries&) = delete;

    // The sign / symbol library name of the translation type; empty when unknown.
    virtual QString GetSignTable(int32_t /*translationType*/) const { return QString(); }
    virtual QString GetSymbTable(int32_t /*translationType*/) const { return QString(); }
    // Loads name + ".SGN" / ".SYM" of the system library once; with ignoreException a failure is
    // passed over.
    virtual void LoadSignLib(const QString& /*name*/, bool /*ignoreException*/) {}
    virtual void LoadSymbolLib(const QString& /*name*/, bool /*ignoreException*/) {}
    // The type of a sign of the sign library; types 10 and 11 are symbols. 0 while no sign
    // registry is installed, so that no sign counts as a symbol.
    virtual int32_t GetSignTypeByNumber(const QString& /*signTable*/, int32_t /*number*/) const { return 0; }
    // The colour the sign library gives its sign (its colour table at the sign's index); white
    // while no sign registry is installed.
    virtual uint32_t GetSignColorByNumber(const QString& /*signTable*/, int32_t /*number*/) const
    {
        return 0xFFFFFFu;
    }
    // The sign library a new fill refers to.
    virtual QString DefaultSignTable() const { return QStringLiteral("BRLXDEF"); }
    // Makes a fill (a graphic sign) the vector sign of the library's sign at the index in the sign
    // and back colours; nothing changes while no sign registry is installed.
    virtual void SetVectorSign(TW_Borlex& /*sign*/, const QString& /*signTable*/, uint16_t /*signIndex*/,
                               uint32_t /*signColor*/, uint32_t /*backColor*/) const
    {
    }
    // The flattened fill of a graphic sign; false for anything else and while no sign registry
    // is installed.
    virtual bool GetDrawSign(const TW_Borlex& /*sign*/, TDrawSign& /*drawSign*/) const { return false; }

    static IBorlexSignLibraries& Current();
    static IBorlexSignLibraries* Install(IBorlexSignLibraries* hook);
};

// The application's side of installing object types: the installation offer of the user
// interface, the automation flag that silences it, and the object-type definitions a physical
// database holds.
class IBorlexObjectTypeInstallation
{
public:
    IBorlexObjectTypeInstallation() = default;
    virtual ~IBorlexObjectTypeInstallation() = default;
    IBorlexObjectTypeInstallation(const IBorlexObjectTypeInstallation&) = delete;
    IBorlexObjectTypeInstallation& operator=(const IBorlexObjectTypeInstallation&) = delete;

    // An automation request is running; it reports its failures itself and offers nothing.
    virtual bool AutomationRequestRunning() const { return false; }
    // The user interface has a handler that offers the installation of missing object types.
    virtual bool HasInstallHandler() const { return false; }
    // Offers the installation; true when the object type is installed now.
    virtual bool OnUIInstallObjectType(const QString& /*descriptor*/, const QString& /*displayName*/)
    {
        return false;
    }
    // The object-type definitions of a physical database; none for any other database and none.
    virtual TWClass_ObjectTypeDefinitions* DatabaseObjectTypeDefinitions(TW_Borlex* /*database*/) const
    {
        return nullptr;
    }

    static IBorlexObjectTypeInstallation& Current();
    static IBorlexObjectTypeInstallation* Install(IBorlexObjectTypeInstallation* hook);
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
