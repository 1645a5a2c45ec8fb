#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"

// Persistent classes for the class-XML tests, registered in a registry of their own.

// One value of every value class: 1 String, 2 Byte, 3 Int16, 4 Int32, 5 Word16, 6 Word32,
// 7 Real, 8 DateTime, 9 Stream, 10 Memo, 11 Time. Counts its store hooks.
class TWClass_XmlValues : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XmlValues)
    void InitProperties() override;
    void BeforeTGStore() override { ++BeforeStoreCount; }
    void AfterTGStore() override { ++AfterStoreCount; }
    int BeforeStoreCount = 0;
    int AfterStoreCount = 0;
};

// A named item: String 1 the name (its object-path identifier), Int32 2, Byte 3 whether the
// identifier is case-sensitive.
class TWClass_XmlItem : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XmlItem)
    void InitProperties() override;
    QString ObjectPathCollectionItemIdentifier() const override { return GetPVString(1); }
    bool ObjectPathCaseSensitiveIdentifier() const override { return GetPVBoolean(3); }
};

class TWClass_XmlItems : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XmlItems)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
};

// A collection of bare texts.
class TWClass_XmlStrings : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XmlStrings)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
};

// Byte 1, String 2, Int32 3; children XmlValues 4, XmlItems 5, XmlStrings 6; then items of any
// registered class.
class TWClass_XmlTree : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XmlTree)
    void InitProperties() override;
};

// A class outside the "TWClass_" family: String 1.
class TXmlPlainName : public TW_Borlex
{
    BORLEX_CLASS(TXmlPlainName)
    void InitProperties() override;
};

// Registered under 810, the number the class table also knows by the earlier name
// "TWClass_TorvidO_Action": String 1.
class TWClass_XmlRenamed : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XmlRenamed)
    void InitProperties() override;
};

// An own XML document: element "Doc" with attribute "Title" (String 1), one "Part" element per item.
class TWClass_XmlOwnDoc : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XmlOwnDoc)
    void InitProperties() override;
    void TGStoreXML(QDomNode& parentNode) override;
};

class TWClass_XmlOwnPart : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XmlOwnPart)
    void InitProperties() override;
    void TGStoreXML(QDomNode& parentNode) override;
};

// The classes above under fixed numbers, the earlier name of 810, and the unbuilt class 100 of
// the table as a stand-in.
class TClassXMLTestRegistry
{
public:
    static constexpr uint16_t RenamedNumber = 810;
    TClassXMLTestRegistry();
    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope;
};
