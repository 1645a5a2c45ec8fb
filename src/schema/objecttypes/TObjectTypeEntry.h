#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TBorlexObjectCollection.h"

#include <QFlags>
#include <QString>

#include <cstdint>

// How the installation tree is built (BuildObjectTypesTV).
enum class LTPBuildType : uint8_t
{
    // A comma list of descriptors is given; the entries it names are checked.
    bt_SelectLTP = 1u << 0,
    // With bt_SelectLTP: only the named object types become entries.
    bt_DisplayOnlySelected = 1u << 1,
    // The definitions of the system library folder itself are offered too.
    bt_ExportLTP = 1u << 2,
    // Definitions below a "DISCONTINUED" folder are offered too.
    bt_OnlineUpdate = 1u << 3,
};
Q_DECLARE_FLAGS(LTPBuildTypes, LTPBuildType)
Q_DECLARE_OPERATORS_FOR_FLAGS(LTPBuildTypes)

// One object type offered for installation. It is the data of its node in the installation tree,
// hence an object of the model, though it is never stored.
class TObjectTypeEntry : public TW_Borlex
{
    BORLEX_CLASS(TObjectTypeEntry)

    QString GetUserClassName() const override { return LTPName; }

    // The folder of the "LTPDEF.SYS" the object type comes from, with a trailing "/".
    QString SourceDir;
    QString LTPDesc;
    QString LTPName;
    bool Checked = false;
};

// The entries of an installation tree; owns them.
class TObjectTypeEntries : public TBorlexObjectCollection<TObjectTypeEntry>
{
public:
    TObjectTypeEntries() : TBorlexObjectCollection<TObjectTypeEntry>(true) {}

    // Appends a new entry and returns it.
    TObjectTypeEntry* AddEntry(const QString& sourceDir, const QString& descriptor, const QString& name,
                               bool checked);
    // The first entry whose descriptor equals the given one ignoring case; none.
    TObjectTypeEntry* FindEntry(const QString& descriptor) const;
};
