#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TWClass_DictionaryRegistration;
class TWClass_MeasurementDescription;

// The work of the data-type commands of the system tree: packing data types with their
// dictionaries into an archive, reading and installing such an archive, and uninstalling data
// types. Each works on a description and a dictionary registration it is given, so that the windows
// pass the system's and the tests their own.

struct TDataTypeListEntry
{
    QString Descriptor;
    QString Name; // in the user language
};

// The root data types a user may export or uninstall, sorted by name: all but the system data types
// that may not be changed. "G78" never is among them.
std::vector<TDataTypeListEntry>
DataTypeCommands_ListableDataTypes(const TWClass_MeasurementDescription& description);

// Writes the archive: "INVDEF.SYS" with the description's data types less "G78" and less those
// named in leftOut (with their sub data types), "DICREG.SYS" with the registrations of the
// dictionaries they use, and each such dictionary's file that the system library folder holds.
// The files are gathered in a private working folder, which goes afterwards, also after an error.
void DataTypeCommands_Export(const TWClass_MeasurementDescription& description,
                             const TWClass_DictionaryRegistration& registration, const QString& syslibFolder,
                             const QStringList& leftOut, const QString& archiveName, uint8_t zipOptions);

// An archive of data types unpacked into its own working folder, with the description it holds.
class TDataTypePackage
{
public:
    // Unpacks the archive into workFolder (which must be empty) and reads "DTs.sys" when the
    // archive holds it, else "INVDEF.SYS"; "G78" is removed and the data types sorted by name. An
    // archive that cannot be read or holds a refused entry, or a damaged description, raises.
    TDataTypePackage(const QString& archiveName, const QString& workFolder);
    ~TDataTypePackage();
    TDataTypePackage(const TDataTypePackage&) = delete;
    TDataTypePackage& operator=(const TDataTypePackage&) = delete;

    TWClass_MeasurementDescription& Description() const { return *FDescription; }
    const QString& WorkFolder() const { return FWorkFolder; }
    // The package's data types by name.
    std::vector<TDataTypeListEntry> DataTypes() const;

    // Merges the package's data types but those of leftOut into the (system) description and copies
    // the dictionaries they need with their files into the folder, whose "DICREG.SYS" is saved;
    // then the description is saved there as "INVDEF.SYS". A conflict (8772, 8773), a damaged
    // package or a failed save raise, and the description is then as it was. Returns how many data
    // types were imported.
    int Install(TWClass_MeasurementDescription& description, TWClass_DictionaryRegistration& registration,
                const QString& syslibFolder, const QStringList& leftOut);

private:
    QString FWorkFolder;
    std::unique_ptr<TWClass_MeasurementDescription> FDescription;
};

// Removes the root data types (with their sub data types) from the description and saves it as
// "INVDEF.SYS" into the folder. With deleteDictionaries, the dictionaries the data types used
// before that no object type and no remaining data type needs are unregistered, their files
// deleted, and "DICREG.SYS" saved when one went. A failed save leaves the description as it was
// and deletes nothing.
void DataTypeCommands_Uninstall(TWClass_MeasurementDescription& description,
                                TWClass_DictionaryRegistration& registration, const QString& syslibFolder,
                                const QStringList& descriptors, bool deleteDictionaries);
