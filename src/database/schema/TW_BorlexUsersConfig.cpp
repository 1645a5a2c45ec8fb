/*
 * Loads, holds and frees the process-wide users configuration, made up of the users list and the
 * switch for their restrictions. A load builds a separate object from the file and copies it over
 * the target only after reading has succeeded. The stream identifier used for checking a file is
 * the same row that GetStmIdf reports. The global accessor hands out a plain pointer while the
 * static unique_ptr keeps ownership.
 */
#include "database/schema/TW_BorlexUsersConfig.h"

#include "database/schema/TW_BorlexUsers.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"

#include <QFile>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_BorlexUsersConfig, TW_Borlex)

namespace TWBorlexUsersConfigDetail {

// The lookup runs once, on the first call, and the reference is kept. The row for this name must
// exist, because the result is dereferenced at once.
const TWStreamIdentifier& StreamIdentifier()
{
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"BORLEX-USERS"_s);
    return row;
}

// Returns the owning pointer by reference, so the load and free functions can replace or reset it
// in place.
std::unique_ptr<TWClass_BorlexUsersConfig>& ProcessConfig()
{
    static std::unique_ptr<TWClass_BorlexUsersConfig> config;
    return config;
}

} // namespace TWBorlexUsersConfigDetail

void TWClass_BorlexUsersConfig::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_BorlexUsers>(PropBorlexUsers);
    InitProperty<TW_PropertyByte>(PropUseAdditionalUserRights);
}

void TWClass_BorlexUsersConfig::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 9041;
}

QString TWClass_BorlexUsersConfig::GetUserClassName() const
{
    return LocalizedString(4207);
}

void TWClass_BorlexUsersConfig::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    if (TWClass_BorlexUsers* users = BorlexUsers())
        TreeViewUI_AddChildClass(users);
}

TSTMIdf TWClass_BorlexUsersConfig::GetStmIdf(int16_t& oldStreamClassId) const
{
    const TWStreamIdentifier& row = TWBorlexUsersConfigDetail::StreamIdentifier();
    oldStreamClassId = static_cast<int16_t>(row.OldStreamClassID);
    return row.Idf;
}

void TWClass_BorlexUsersConfig::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    // The version has to be known before any text is read: high version 1 selects sfAnsiSystem, 2
    // and above sfUnicode. The format scope must stay alive until ReadObjectRecord has finished.
    const TSTMVersion version = stream.CheckStream(TWBorlexUsersConfigDetail::StreamIdentifier().Idf);
    // Version 1 wrote its texts in the 8-bit code page; the fixed legacy code page reads them,
    // whatever the locale of the process.
    TWStringFormatScope format(version.VHi < 2 ? sfAnsiSystem : sfUnicode);
    TSReader reader(stream);
    SkipStreamHeader(reader);
    ReadObjectRecord(reader);
}

TWClass_BorlexUsers* TWClass_BorlexUsersConfig::BorlexUsers() const
{
    return ChildAs<TWClass_BorlexUsers>(PropBorlexUsers);
}

// A missing file is not an error and leaves the present contents untouched.
void TWClass_BorlexUsersConfig::LoadConfigFile(const QString& fileName)
{
    if (!QFile::exists(fileName))
        return;
    // Loaded into an object of its own first, so that a damaged file changes nothing here.
    auto loaded = TW_Borlex::CreateRoot<TWClass_BorlexUsersConfig>();
    loaded->LoadBorlexClassFromFile(fileName, true);
    // Copies into this object, so pointers to the configuration itself stay valid; the temporary
    // one is freed on return.
    AssignClass(loaded.get());
}

TWClass_BorlexUsersConfig* BorlexUsersConfig()
{
    return TWBorlexUsersConfigDetail::ProcessConfig().get();
}

// The assignment destroys the previous configuration, so pointers obtained earlier from
// BorlexUsersConfig must not be used after this call. When the file does not exist, the new, empty
// configuration remains in place and the accessor returns it, not null.
void LoadBorlexUsersConfig(const QString& fileName)
{
    std::unique_ptr<TWClass_BorlexUsersConfig>& config = TWBorlexUsersConfigDetail::ProcessConfig();
    config = TW_Borlex::CreateRoot<TWClass_BorlexUsersConfig>();
    config->LoadConfigFile(fileName);
}

void FreeBorlexUsersConfig()
{
    TWBorlexUsersConfigDetail::ProcessConfig().reset();
}
