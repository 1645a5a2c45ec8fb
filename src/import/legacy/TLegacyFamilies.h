#pragma once

#include "foundation/model/TW_StreamFormat.h"

#include <QString>

#include <vector>

class TSReader;

// Which version byte the members of a family test to choose their fields.
enum class TLegacyTestedByte : uint8_t
{
    None,
    Minor,
    Major,
};

// One family of the older generation's files: its stream identifier, the newest version the family
// wrote, the byte its members test, and the version of the last root read (process-wide; members
// read outside a file of their family use the newest layout).
struct TLegacyFamily
{
    QString Identifier;
    uint8_t CurrentHi;
    uint8_t CurrentLo;
    TLegacyTestedByte Tested;
    uint8_t LoadedHi;
    uint8_t LoadedLo;
};

// The table of the families and their loaded versions. Legacy files are read on the main thread only.
class TLegacyFamilies
{
public:
    static const std::vector<TLegacyFamily>& All();
    // Raises 3208 with the identifier for one that is not a family.
    static TLegacyFamily& Get(const QString& identifier);
    static TSTMVersion Loaded(const QString& identifier);
    static uint8_t LoadedMinor(const QString& identifier) { return Loaded(identifier).VLo; }
    static uint8_t LoadedMajor(const QString& identifier) { return Loaded(identifier).VHi; }
    static void SetLoaded(const QString& identifier, const TSTMVersion& version);
    // Reads a family header (ansi identifier text, u8 major, u8 minor) and keeps its version as the
    // family's loaded version.
    static TSTMVersion ReadHeader(TSReader& reader, const QString& identifier);
    // Every family back at its newest version.
    static void ResetAll();
    // The graphic families back at their newest version after a graphic document or layout list.
    static void ResetGraphicStreamVersions();
};

// Keeps a family's loaded version and puts it back when the scope ends, also after a failure.
class TLegacyFamilyVersionScope
{
public:
    explicit TLegacyFamilyVersionScope(const QString& identifier);
    ~TLegacyFamilyVersionScope();
    TLegacyFamilyVersionScope(const TLegacyFamilyVersionScope&) = delete;
    TLegacyFamilyVersionScope& operator=(const TLegacyFamilyVersionScope&) = delete;

private:
    QString FIdentifier;
    TSTMVersion FVersion;
};
