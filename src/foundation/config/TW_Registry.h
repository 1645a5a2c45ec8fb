#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class TBorlexStream;
class TW_Borlex;

// The per-user settings ("the registry"): a tree of keys with named values, kept in one INI file
// of the user's config folder. A key path is a list of names separated by "\", compared ignoring
// case; every INI section holds the values of one key, named by its whole path. A value is a
// string, a 32-bit integer or binary data, and the file says which: "sz:" with the quoted text,
// "dword:" with eight hexadecimal digits, "hex:" with the bytes in hexadecimal. Booleans are the
// integers 1 and 0.
//
// A setting is addressed by (sub, sec, name): the key is the root + sub, sec a key below it (it
// may hold "\" to reach deeper; empty addresses the key itself), name a value of that key.
//
// Reading never fails: a missing or damaged file, key or value gives the default, and a value of
// another kind gives the default too, except that an integer reads as its decimal text and a
// string holding a decimal integer reads as that integer. Reading never writes the file. Writing
// saves the whole file atomically, with every other line kept; a failure raises 1709 naming the
// file, never the value. Main thread only.

// The root every key path starts from: "SOFTWARE\Borlex-System\", fixed whatever solution is active.
inline constexpr char16_t ExtReg_FixedRoot[] = u"SOFTWARE\\Borlex-System\\";

// The per-user root: the fixed root, or with an active solution design the fixed root +
// "Solutions\" + its name + "\". It always ends with "\".
QString ExtReg_RegistryRoot();
// Set once at start-up, before any setting is read, when the solution design has a name; an
// empty name gives the fixed root again.
void ExtReg_SetSolutionName(const QString& solutionName);

// The file: the user's config folder (Ext_UserConfigFolder) + "/borlex/registry.ini" unless set
// (tests point it at a temporary file); an empty name gives the default again. Raises 10223 when
// the default is asked for and the user has no home folder.
QString ExtReg_RegistryFileName();
void ExtReg_SetRegistryFileName(const QString& fileName);
// Grows with every write of this process and with every change of the root or the file, so that a
// reader holding a value may keep it while the count stays (edits of the file by another process
// are not counted: such a reader reads again at its next start, e.g. a database's next open).
uint64_t ExtReg_ChangeCount();

// ---- Values below the per-user root

QString ExtReg_ReadString(const QString& sub, const QString& sec, const QString& name,
                          const QString& defaultValue);
void ExtReg_WriteString(const QString& sub, const QString& sec, const QString& name, const QString& value);
int32_t ExtReg_ReadInteger(const QString& sub, const QString& sec, const QString& name, int32_t defaultValue);
void ExtReg_WriteInteger(const QString& sub, const QString& sec, const QString& name, int32_t value);
// The integer 0 is false and 1 true; any other value, a missing one included, gives the default.
bool ExtReg_ReadBool(const QString& sub, const QString& sec, const QString& name, bool defaultValue);
void ExtReg_WriteBool(const QString& sub, const QString& sec, const QString& name, bool flag);
// The whole content of the stream as binary data.
void ExtReg_WriteStream(const QString& sub, const QString& sec, const QString& name,
                        const TBorlexStream& stream);
// Binary data into the stream, which then holds exactly those bytes at position 0; returns the
// number of bytes (0 when missing, the stream then unchanged).
qint64 ExtReg_ReadStream(const QString& sub, const QString& sec, const QString& name, TBorlexStream& stream);

// name=value lines of the section's values (a binary value gives an empty text).
void ReadRegistrySection(const QString& sub, const QString& sec, QStringList& list);
// Erases the section (with the keys below it), then writes every line as a string value: a line
// with "=" under the text before its first "=" with the text after it, a line without "=" under
// the whole line with an empty text. The section keeps its place in the file.
void WriteRegistrySection(const QString& sub, const QString& sec, const QStringList& list);
// The names of the keys directly below root + sub, in alphabetical order (ignoring case).
void Ext_RegReadSections(const QString& sub, QStringList& list);
// The value names of the section.
void Ext_RegReadSection(const QString& sub, const QString& sec, QStringList& list);
// Clears list, then adds the values prefix0, prefix1, ... up to prefix(max-1) (max at most 255),
// stopping at the first value that is missing or empty.
void ExtReg_ReadStringList(const QString& sub, const QString& sec, const QString& prefix, int max,
                           QStringList& list);
// Erases the section (with the keys below it), then writes line i as the value prefix + i.
void ExtReg_WriteStringList(const QString& sub, const QString& sec, const QString& prefix,
                            const QStringList& list);
// Deletes the section with its values and every key below it.
void Ext_RegEraseSection(const QString& sub, const QString& sec);
// Deletes the section, then writes the value "Empty" with an empty text, so that the section
// exists without settings.
void Ext_RegResetSection(const QString& sub, const QString& sec);
bool Ext_RegSectionExists(const QString& sub, const QString& sec);

// ---- Values below the fixed root

QString Ext_RegReadString(const QString& sub, const QString& sec, const QString& name,
                          const QString& defaultValue);
void Ext_RegWriteString(const QString& sub, const QString& sec, const QString& name, const QString& value);
int32_t Ext_RegReadInteger(const QString& sub, const QString& sec, const QString& name, int32_t defaultValue);
void WriteRegistryInteger(const QString& sub, const QString& sec, const QString& name, int32_t value);
// Below any key path of the user, with no root in front.
void Ext_RegWriteStringAt(const QString& keyPath, const QString& sec, const QString& name,
                          const QString& value);

// ---- Named settings

// Fixed root, section "System\", value "ActiveDSUserName"; "ActiveDS not available" when missing.
QString ActiveDSUserName();
// Section "DIN4022", value "FontSize": 8 when missing or outside 6..8.
int32_t DIN4022FontSize();
// Section "DIN4022", value "DepthDecimals": 2 when missing or outside 0..5.
int32_t DIN4022DepthDecimals();

// ---- Objects as binary values

// The object's stream as a binary value (per-user root + path, section, value ident).
void SaveBorlexClassToStreamRegistry(TW_Borlex& object, const QString& path, const QString& section,
                                     const QString& ident);
// Loads the object from such a value; false when the value is missing or empty. Stream errors
// are raised.
bool LoadBorlexClassFromStreamRegistry(TW_Borlex& object, const QString& path, const QString& section,
                                       const QString& ident);
