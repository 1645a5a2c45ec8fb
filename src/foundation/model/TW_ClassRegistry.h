#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <memory>

class TW_Borlex;
class TW_MetaClass;

struct TW_ClassRegistryEntry
{
    const TW_MetaClass* BorlexClass = nullptr;
    QString BorlexClassName;
    uint16_t BorlexClassGUID = 0;
};

// Maps every persistent class to its fixed 16-bit class number and back. The numbers are stored
// in every object stream: a number, once given, never changes and is never reused.
//
// The program fills one process-wide registry at start-up (RegisterBorlexClasses); tests may
// build their own and make it current with TW_ClassRegistryScope.
class TW_ClassRegistry
{
public:
    TW_ClassRegistry();
    ~TW_ClassRegistry();
    TW_ClassRegistry(const TW_ClassRegistry&) = delete;
    TW_ClassRegistry& operator=(const TW_ClassRegistry&) = delete;

    // Raises "Duplicate Class Registration: " and the class name when the number is taken;
    // the registry is then unchanged.
    void RegisterBorlexClass(const TW_MetaClass& cls, uint16_t number);
    // An earlier name of a class, accepted on look-up by name only.
    void RegisterAlias(const QString& name, uint16_t number);
    // Registers a stand-in for a class of the table that is not built yet.
    void RegisterStandIn(const QString& className, uint16_t number);

    const TW_MetaClass* GetBorlexClass(uint16_t number) const;
    // The class of the number (a stand-in for one not built yet); TW_Borlex for an unknown number.
    const TW_MetaClass& BorlexClassOrBase(uint16_t number) const;
    // By name, letters A to Z compared without case, aliases included; raises 3208 when unknown.
    uint16_t GetBorlexClassGUID(const QString& className) const;
    uint16_t GetBorlexClassGUID(const TW_MetaClass& cls) const;
    bool IsRegistered(uint16_t number) const { return FByNumber.contains(number); }
    // A new root object of the class; raises 3208 with the number for an unknown number.
    std::unique_ptr<TW_Borlex> CreateClassByNumber(uint16_t number) const;
    // The user class name and image of a class, text 2893 "unknown" and -1 for an unknown number.
    const TW_MetaClass* GetClassDisplayInfo(uint16_t number, QString& name, int32_t& imageIndex) const;
    qsizetype Count() const { return FByNumber.size(); }
    QList<uint16_t> Numbers() const { return FByNumber.keys(); }

    // The registry that streams and class look-ups use.
    static TW_ClassRegistry& Current();

private:
    friend class TW_ClassRegistryScope;
    static TW_ClassRegistry*& CurrentPointer();

    QHash<uint16_t, TW_ClassRegistryEntry> FByNumber;
    QHash<QString, uint16_t> FByFoldedName;
    QHash<const TW_MetaClass*, uint16_t> FByClass;
    std::deque<std::unique_ptr<TW_MetaClass>> FStandIns;
};

// Makes another registry current for its lifetime (tests with classes of their own).
class TW_ClassRegistryScope
{
public:
    explicit TW_ClassRegistryScope(TW_ClassRegistry& registry);
    ~TW_ClassRegistryScope();
    TW_ClassRegistryScope(const TW_ClassRegistryScope&) = delete;
    TW_ClassRegistryScope& operator=(const TW_ClassRegistryScope&) = delete;

private:
    TW_ClassRegistry* FPrevious;
};

// "number TAB text" added to a list of classes by number.
void AddClassNumberEntry(QStringList& list, const QString& text, uint16_t number);

// Registers every class of the class-number table: the built classes by name, a stand-in for the
// others. Runs once at start-up, before any object is created or loaded.
void RegisterBorlexClasses(TW_ClassRegistry& registry);
