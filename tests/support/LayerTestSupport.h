#pragma once

#include "TestDictionaries.h"

#include "dictionaries/model/TDictionaryObjectServices.h"
#include "dictionaries/model/TObjectDictionaryServices.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class TWClass_BorlexObject;
class TWClass_Dictionary;
class TWClass_DictionaryCode;
class TWClass_Record;
class TWClass_Table;
class TWClass_TableStructure;

namespace LayerTestSupport {

// A location object of an object type of one's own: a master-data table "HEAD" (LONGNAME, ZCOORDB,
// ZCOORDE, QUALITAET) and the tables a test adds; Check() makes the structures usable.
class TLayerObject
{
public:
    explicit TLayerObject(const QString& objectType = QStringLiteral("BOREHOLE"));
    ~TLayerObject();

    // A table of the type beginning with the fields of its system structure, then text fields of
    // 40 characters; a layer table (2, 19) with components when asked.
    TWClass_TableStructure* AddTable(const QString& descriptor, uint16_t tableType,
                                     const QStringList& extraFields, bool components = false,
                                     bool nullBased = false);
    // The field's dictionary and the sign levels (1 to 3) it feeds.
    void SetDictionary(const QString& descriptor, const QString& field, const QString& dictionary,
                       std::initializer_list<int> signLevels = {});
    // Checks the structures; call once every table is added.
    void Check();
    TWClass_Table& Table(const QString& descriptor);
    // A record with the values from field 0 on (empty texts left out).
    TWClass_Record* Add(const QString& descriptor, const QStringList& values);

    TWClass_BorlexObject& Object() const { return *FObject; }
    TWClass_BorlexObject* operator->() const { return FObject.get(); }
    TWClass_BorlexObject& operator*() const { return *FObject; }

private:
    std::unique_ptr<TWClass_BorlexObject> FObject;
    QString FObjectType;
};

// Dictionaries of a test with the location object's dictionary services over them.
class TLayerDictionaries
{
public:
    TLayerDictionaries();
    ~TLayerDictionaries();

    TWClass_Dictionary* Add(const QString& descriptor, const QString& delimiters,
                            const std::function<void(TWClass_Dictionary&)>& fill, uint32_t options = 0);
    // A code with a sign of the intensity and sign numbers in the class language (1).
    static TWClass_DictionaryCode* AddSignCode(TWClass_Dictionary& dictionary, const QString& code,
                                               const QString& longText, const QString& norm,
                                               uint8_t intensity, uint16_t sign1, uint16_t sign2 = 0);
    // "$TRNUMB" + number with its percentage and norm extension.
    static void AddNumber(TWClass_Dictionary& dictionary, int32_t number, int32_t percent,
                          const QString& normExtension = QString());

    TTestDictionaries Dictionaries;

private:
    TDictionaryObjectServices FServices;
    std::unique_ptr<TObjectDictionaryServicesScope> FScope;
};

} // namespace LayerTestSupport
