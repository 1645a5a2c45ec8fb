/*
 * Builds unit catalogues for tests, either by hand or from the default conversion file, and reads
 * back files that a test has written. By hand, AddUnitType comes first, AddUnit then fills the
 * group it returns, and both hand out raw pointers to objects held by the system's collections.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "foundation/units/TW_GUnitSystem_Unit.h"
#include "foundation/units/TW_GUnitSystem_Units.h"
#include "foundation/units/TW_GUnitSystem_UnitsGroup.h"
#include "foundation/units/TW_GUnitSystem_UnitsGroups.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

// The default unit-conversion file the build compiles from syslib/units.
inline QString DefaultUnitConversionFile()
{
    // The path is a macro that the build has to define.
    return QString::fromUtf8(BORLEX_UNITCONVERSION_FILE);
}

inline QByteArray UnitTestFileBytes(const QString& fileName)
{
    QFile file(fileName);
    // A file that cannot be opened gives the same empty result as an empty file, so callers have
    // to check the content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline std::unique_ptr<TWClass_GUnitSystem> LoadDefaultUnitSystem()
{
    auto system = TW_Borlex::CreateRoot<TWClass_GUnitSystem>();
    system->LoadBorlexClassFromFile(DefaultUnitConversionFile(), true);
    return system;
}

inline TWClass_GUnitSystem_UnitsGroup* AddUnitType(TWClass_GUnitSystem& system, const QString& englishName)
{
    auto* group = system.GetUnitGroups()->AddClassToCollection<TWClass_GUnitSystem_UnitsGroup>();
    group->NameLocalizeStrings()->SetString(gstr_english, englishName);
    return group;
}

// A unit with its symbol in one language; the symbol source needs BuildUnitDict afterwards.
inline TWClass_GUnitSystem_Unit* AddUnit(TWClass_GUnitSystem_UnitsGroup& group, const QString& symbol,
                                         const QString& rule, const QString& englishName,
                                         TResourceLanguage symbolLanguage = gstr_german)
{
    auto* unit = group.Units()->AddClassToCollection<TWClass_GUnitSystem_Unit>();
    // The symbol is set in this one language only, while the name is always English.
    unit->SymbolLocalizeStrings()->SetString(symbolLanguage, symbol);
    unit->NameLocalizeStrings()->SetString(gstr_english, englishName);
    unit->SetExpression(rule);
    return unit;
}
