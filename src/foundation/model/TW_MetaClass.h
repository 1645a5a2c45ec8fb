#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TW_Object;
class TW_MetaClass;

using TW_ConstructFunction = TW_Object* (*)(const TW_MetaClass& cls);

// A class reference: the name, the base class and how to build an instance. Every persistent
// class and every property value class has one; class numbers, collection item classes and the
// declaration protocol work with these references.
class TW_MetaClass
{
public:
    // Built classes register themselves by name, so that the class-number table can find them.
    // readsOwnRecord: the class reads its stored records itself (TW_Borlex::ReadOwnRecord).
    TW_MetaClass(const char* name, const TW_MetaClass* parent, TW_ConstructFunction construct,
                 bool readsOwnRecord = false);
    // A stand-in for a class of the number table that is not built yet: its objects keep what was
    // read and write it back unchanged.
    TW_MetaClass(const QString& name, const TW_MetaClass* parent, TW_ConstructFunction construct,
                 uint16_t standInClassNumber);
    TW_MetaClass(const TW_MetaClass&) = delete;
    TW_MetaClass& operator=(const TW_MetaClass&) = delete;

    const QString& Name() const { return FName; }
    const TW_MetaClass* Parent() const { return FParent; }
    bool InheritsFrom(const TW_MetaClass& other) const;
    bool IsAbstract() const { return FConstruct == nullptr; }
    uint16_t StandInClassNumber() const { return FStandInClassNumber; }
    bool IsStandIn() const { return FStandInClassNumber != 0; }
    // Whether an object stream hands the class's records to its objects to read in one pass.
    bool ReadsOwnRecord() const { return FReadsOwnRecord; }

    // A new, undeclared instance; raises EBorlexError 3208 for an abstract class.
    std::unique_ptr<TW_Object> Construct() const;

    // Built classes by name (exact spelling), none when absent.
    static const TW_MetaClass* FindBuiltClass(const QString& name);
    static const std::vector<const TW_MetaClass*>& BuiltClasses();

private:
    QString FName;
    const TW_MetaClass* FParent = nullptr;
    TW_ConstructFunction FConstruct = nullptr;
    uint16_t FStandInClassNumber = 0;
    bool FReadsOwnRecord = false;
};

// Declares the class reference of a class; place in the public part of the class body.
#define BORLEX_CLASS(Name)                                                                                     \
    BORLEX_CLASS_REFERENCE(Name)                                                                               \
    const TW_MetaClass& ClassType() const override;

// The same for a class that answers ClassType itself (stand-ins report the class they stand for).
#define BORLEX_CLASS_REFERENCE(Name)                                                                           \
public:                                                                                                        \
    static const TW_MetaClass& StaticClass();                                                                  \
                                                                                                               \
private:                                                                                                       \
    static TW_Object* NewInstance(const TW_MetaClass& cls);                                                    \
    static const TW_MetaClass FMetaClass;                                                                      \
                                                                                                               \
public:

// Defines the class reference in the class's source file.
#define BORLEX_CLASS_IMPL(Name, Base)                                                                          \
    BORLEX_CLASS_REFERENCE_IMPL(Name, Base, &Name::NewInstance)                                                \
    const TW_MetaClass& Name::ClassType() const { return FMetaClass; }                                         \
    TW_Object* Name::NewInstance(const TW_MetaClass&) { return new Name(); }

// The same for a class whose objects read their stored records themselves.
#define BORLEX_CLASS_IMPL_READING_OWN_RECORD(Name, Base)                                                       \
    const TW_MetaClass Name::FMetaClass{#Name, &Base::StaticClass(), &Name::NewInstance, true};                \
    const TW_MetaClass& Name::StaticClass() { return FMetaClass; }                                             \
    const TW_MetaClass& Name::ClassType() const { return FMetaClass; }                                         \
    TW_Object* Name::NewInstance(const TW_MetaClass&) { return new Name(); }

// The same for a class that is never instantiated itself.
#define BORLEX_ABSTRACT_CLASS_IMPL(Name, Base)                                                                 \
    BORLEX_CLASS_REFERENCE_IMPL(Name, Base, nullptr)                                                           \
    const TW_MetaClass& Name::ClassType() const { return FMetaClass; }                                         \
    TW_Object* Name::NewInstance(const TW_MetaClass&) { return nullptr; }

#define BORLEX_CLASS_REFERENCE_IMPL(Name, Base, Construct)                                                     \
    const TW_MetaClass Name::FMetaClass{#Name, &Base::StaticClass(), Construct};                               \
    const TW_MetaClass& Name::StaticClass() { return FMetaClass; }
