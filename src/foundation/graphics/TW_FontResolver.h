#pragma once

#include "foundation/graphics/world/TWO_FontFace.h"

#include <QList>
#include <QString>

#include <cstdint>

// One Windows character set a face offers, under the name of its script.
struct TWFontCharSet
{
    QString ScriptName;
    uint8_t CharSet = 0;

    bool operator==(const TWFontCharSet&) const = default;
};

// Maps the face names stored in graphics onto the fonts the program ships with, so that a text is
// measured and printed alike on every machine: Arial, Tahoma, Helvetica and MS Sans Serif become
// Liberation Sans, Times New Roman Liberation Serif, Courier New and FixedSys Liberation Mono, any
// other name DejaVu Sans. The stored name itself is never changed.
//
// Faces are built unhinted from outlines and kept, so that measuring many texts builds each face
// once. Main thread only.
class TW_FontResolver
{
public:
    // The family a stored face name is drawn with.
    static QString FamilyFor(const QString& storedName);
    // The face at pixelSize (limited to 2 .. 32,767), taken from the cache or built.
    static TWO_FontFacePtr Face(const QString& storedName, int32_t pixelSize, bool bold, bool italic,
                                bool underline, bool strikeOut);
    // What a device context draws with before a font is selected: the default face of the
    // stored font description (8 points on a 96-dpi screen).
    static TWO_FontFacePtr DefaultFace();
    // The character sets the face of the stored name offers, sorted by script name without regard
    // to case; empty for an empty name and while the program runs without a font database.
    static QList<TWFontCharSet> CharSets(const QString& storedName);
    // Whether faces can be listed at all (an application with a font database runs).
    static bool FontDatabaseAvailable();
    // Forgets the built faces.
    static void ClearCache();
    static qsizetype CachedFaceCount();
};
