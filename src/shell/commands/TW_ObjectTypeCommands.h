#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class TWClass_ObjectTypeDefinitions;
class TWClass_TableStructures;

// The commands on the object types of the system library: export into a ZIP archive (saved or
// mailed), uninstalling, the creation options and the units of an object type's tables. The
// windows of the system tree call these; each works on the system library folder it is given.

// ---- Export

// The archive of a mailed export: "Object type" and the descriptors, separated by blanks, with
// ".zip", in the folder (given with a trailing "/").
QString ObjectTypeMailArchiveName(const QString& folder, const QStringList& descriptors);
// Copies every "*.WLO" file of the layout folder and its sub-folders into the working folder,
// keeping their paths below the layout folder: under the layout folder's own path relative to
// the program-data folder when it lies inside it, else under "LAYOUTS/".
void CopyObjectTypeExportLayouts(const QString& layoutFolder, const QString& programDataFolder,
                                 const QString& workFolder);
// Exports the object types of the running system library, with the layouts of the layout folder
// (none for an empty one), into the archive. The work is done in a private temporary folder,
// which goes in every case; a failure or a cancel raises and leaves no archive.
void ExportObjectTypes(const QStringList& descriptors, const QString& layoutFolder, const QString& archive);
// Exports into an archive named by ObjectTypeMailArchiveName in a private temporary folder and
// hands it to the mail program as the only attachment of a mail with the subject "Object type";
// the archive is gone afterwards. Returns the mail program's result code.
int MailObjectTypes(const QStringList& descriptors, const QString& layoutFolder);

// ---- Uninstalling

// The descriptors of the other object types that link the object type into themselves.
QStringList ObjectTypesLinkingTo(const TWClass_ObjectTypeDefinitions& definitions, const QString& descriptor);
// Why the object types cannot go together: for the first one that an object type outside the
// list links into, "Unable to deinstall the object type." with the names of those object types;
// empty when they all can go.
QString ObjectTypesUninstallRefusal(const TWClass_ObjectTypeDefinitions& definitions,
                                    const QStringList& descriptors);
// Uninstalls the object types in order from the definitions and the system library folder, with
// the dictionaries, masks and ground-description configurations no remaining object type needs;
// withFiles also deletes their ".WSD" and ".WBM" files. The definitions and registrations are
// saved there.
void UninstallObjectTypes(TWClass_ObjectTypeDefinitions& definitions, const QStringList& descriptors,
                          bool withFiles, const QString& folder);
// Deletes the manual that comes with the object type "ABDBSEP3" ("ABVZVKQ.PDF") from the folder;
// a file that cannot be deleted stays, and other object types have none.
void DeleteObjectTypeManual(const QString& descriptor, const QString& folder);

// ---- Properties and units

// Sets whether objects of the type may be created and whether a measurement data-type structure
// may be created with them; the definitions are saved into the folder only when a bit changed.
// True when they were saved.
bool SetObjectTypeCreationOptions(TWClass_ObjectTypeDefinitions& definitions, const QString& descriptor,
                                  bool canCreate, bool canCreateMesProgramms, const QString& folder);
// True when a table of the object type belongs to a table type that can have units.
bool ObjectTypeHasUnitTables(const TWClass_ObjectTypeDefinitions& definitions, const QString& descriptor);
// Copies of the object type's tables that can have units, each with its Double fields only,
// sorted; none for an unknown object type.
std::unique_ptr<TWClass_TableStructures>
ObjectTypeUnitStructures(const TWClass_ObjectTypeDefinitions& definitions, const QString& descriptor);
// Every field of the edited copies goes onto the field of the same name in the structure of the
// same descriptor; the definitions are saved into the folder.
void TakeOverObjectTypeUnits(TWClass_ObjectTypeDefinitions& definitions,
                             const TWClass_TableStructures& edited, const QString& folder);
