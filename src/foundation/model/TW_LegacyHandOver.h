#pragma once

#include "foundation/model/TW_StreamFormat.h"

#include <QString>

#include <cstdint>
#include <memory>

class TBorlexStream;
class TSObject;
class TW_Borlex;

class TSReader;

// Fills a current object from the root of a legacy tree; raises EBorlexError when it cannot.
using TWLegacyConverter = void (*)(TSObject& root, TW_Borlex& target);
// Reads the root of a legacy tree; a family that needs more than the plain read (a list that lives
// while its file is read) brings its own.
using TWLegacyReader = std::unique_ptr<TSObject> (*)(TSReader& reader);
// Loads a companion file of the older generation (read whole by its own loader) into a current
// object; raises EBorlexError when it cannot.
using TWLegacyFileLoader = void (*)(const QString& fileName, TW_Borlex& target);

// The hand-over of files of the older generation to the current classes. Each current class that
// can meet such a file asks IsLegacy with the version in its header; a legacy file is read as a tree
// of the oldest stream format and handed to the converter registered for its identifier. Without a
// converter, or when the conversion fails, the file is refused with a message that says so; the
// caller saves nothing, so the file stays as it is.
class TW_LegacyHandOver
{
public:
    // Whether a stream of the identifier and version is a legacy file (false for identifiers that
    // have no legacy form).
    static bool IsLegacy(const QString& identifier, const TSTMVersion& version);
    // Whether a converter is registered for the identifier.
    static bool CanConvert(const QString& identifier);
    // Installs (or, with none, removes) the converter of an identifier of the hand-over table, and
    // the reader of its root (none: the plain read of the object stream).
    static void RegisterConverter(const QString& identifier, TWLegacyConverter converter,
                                  TWLegacyReader reader = nullptr);
    // Installs (or, with none, removes) the loader of a companion file of the identifier.
    static void RegisterFileLoader(const QString& identifier, TWLegacyFileLoader loader);
    // Loads the companion file through its loader; false (nothing read) when there is none.
    static bool LoadFile(const QString& identifier, const QString& fileName, TW_Borlex& target);
    // Who writes the converter of an identifier that has none yet (for messages and the notes).
    static QString Owner(const QString& identifier);

    // Reads the whole stream as a legacy tree (8-bit texts in the given string format) and fills the
    // target through the converter. Raises 9553 when there is no converter, and chains 9554 to the
    // error of a failed read or conversion. The string format is Unicode again afterwards.
    static void Load(const QString& identifier, const TSTMVersion& version, TBorlexStream& stream,
                     TW_Borlex& target, uint8_t stringFormat = sfAnsiSystem);
    // As Load, for a family whose file without a converter is refused as a bad block (1631) with a
    // line of its own that names the format.
    static void LoadOrRefuseAsBadBlock(const QString& identifier, const TSTMVersion& version,
                                       TBorlexStream& stream, TW_Borlex& target, uint16_t formatText);
    // The refusal of a legacy file that has no converter (9553).
    [[noreturn]] static void Refuse(const QString& identifier, const TSTMVersion& version);
};
