#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_DictionaryRegistration;
class TWClass_InputMaskRegistration;
class TWClass_MeasurementDescription;
class TWClass_ObjectTypeDefinitions;

// Installing object types: one object type is a bundle of files in a folder (its entry in
// "LTPDEF.SYS", its masks, dictionaries, sign table, measurement data types and a few companion
// files). It is copied from a source folder into a target system library and merged into the
// target's registries; object types are exported into a folder and packed, fetched from the
// update server, and the configuration folders are packed for support.

// Where an installation goes.
enum TObjectTypeInstallMode : int32_t
{
    // Into the running system library: the program's registries are the targets and are updated
    // in memory; the sign, symbol and import/export filter lists are read again.
    otim_Install = 0,
    // Into a separate folder with fresh registries: nothing of the running program changes.
    otim_Export = 1,
};

// The folders beside the system library that an installation into the running system writes to:
// layouts and query definitions. Empty: the configured ones.
struct TObjectTypeInstallFolders
{
    QString LayoutFolder;
    QString QueryDefFolder;
};

// Copies the object type from sourceFolder into targetFolder and merges it into the target
// registries: its definition (replacing one of the same descriptor), dictionaries, masks, sign
// table, measurement data types and companion files; the registries are saved into targetFolder.
// The descriptor must be 8 letters, digits or "_" (4169); the source's definitions, registrations
// and measurement description are read and the object type looked up (1928 when the source lacks
// it) before anything is written, so a damaged source or a wrong descriptor changes nothing. With
// copyLayouts (mode otim_Install) the layouts of the source's "LAYOUTS" folder are copied; in
// mode otim_Install the queries of its "QUERYDEF" folder too. Companion files that cannot be
// copied are passed over.
void InstallObjectType(const QString& sourceFolder, const QString& targetFolder, const QString& descriptor,
                       bool copyLayouts, TWClass_MeasurementDescription& targetDescription,
                       TWClass_InputMaskRegistration& targetMasks,
                       TWClass_DictionaryRegistration& targetDictionaries,
                       TWClass_ObjectTypeDefinitions& targetObjectTypes, int32_t mode,
                       const TObjectTypeInstallFolders& folders = {});

// Copies "IMEXFLTR.SYS" from the source folder when it is there and the target's is missing or
// not newer; when it was copied, reload is set and the program's import/export filters are loaded,
// they are read again from the target and replace the loaded ones (a copy that does not read raises
// and leaves them). True when it copied.
bool CopyImportExportFilters(const QString& sourceFolder, const QString& targetFolder, bool reload);

// Fetches "ObjectTypesAll.zip" from the update server (below "/objecttypes/") into a new temporary
// folder, then for each descriptor in order its own archive, and installs it into the running
// system library. No object type in the package: information 5450, false. A descriptor the package
// lacks raises 4610 with 2909 after the earlier ones were installed. In every case the temporary
// folder is removed and, when one was installed, the main window refreshes its system tree (code
// 70). True when at least one object type was installed. Without an update server set, 5661.
bool UpdateObjectTypesOnline(const QStringList& descriptors);
// Exports the object types of the running system library into targetFolder (fresh registries,
// nothing of the running system changes) and packs that folder, entries relative to it, into the
// archive; with progress and cancel.
void InstallObjectTypes(const QStringList& descriptors, const QString& targetFolder,
                        const QString& zipFileName);
