#pragma once

#include "foundation/model/TW_Borlex.h"
#include "querymodel/TW_WQTypes.h"

#include <QHash>
#include <QString>
#include <QStringList>

class TWClass_WQResultObject;

// The objects of a query result, in result order. Look-ups go through a run-time index (ident to
// the first object with it), so that uniting large results stays linear; the index is checked
// on every hit and rebuilt when the list changed behind its back.
class TWClass_WQResultObjects : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQResultObjects)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_WQResultObject* Item(qsizetype index) const;
    // The first object of the type with the ident (case-sensitive); none when absent.
    TWClass_WQResultObject* FindObject(TWQResultObjectType type, const QString& ident) const;
    // The first location whose first ten characters are the project id and the four-digit number
    // (case-sensitive); none when absent.
    TWClass_WQResultObject* FindLocationObject(const QString& projectID, int32_t locationID) const;
    TWClass_WQResultObject* FindMesPointObject(const QString& invid) const;
    // A location with the ident project id + four-digit number + "???000".
    TWClass_WQResultObject* AddLocationObject(const QString& projectID, int32_t locationID,
                                              const QString& name);
    // A location with the ident as given.
    TWClass_WQResultObject* AddLocationObject(const QString& ident, const QString& name);
    TWClass_WQResultObject* AddMesPointObject(const QString& invid, const QString& name);
    // Some object belongs to the project (case-sensitive).
    bool UseThisProject(const QString& projectID) const;
    bool OnlyLocations() const;
    bool OnlyMesPoints() const;
    void GetObjectIDs(QStringList& list) const;
    // Only objects of the investigation type (ignoring case) when it is given; names receives
    // ident, tab and display name of each.
    void GetObjectIDs(QStringList& list, QStringList* names, const QString& invType) const;
    void GetObjectIDsDictionary(QStringList& list) const;
    void GetObjectINVTypes(QStringList& list) const;
    void RemoveUnkeepedSequenceObjects();
    void ResetKeepSequence();
    // Frees the object at the index.
    void FreeObjectAt(qsizetype index);
    // To be called after idents were changed in place or objects reordered.
    void InvalidateIndex() { FIndexedCount = -1; }
    // Room for count more objects, in the list and in the index.
    void ReserveMore(qsizetype count);

    // A key of the index: the object type and the ident's first Length characters (all of them
    // when Length is -1). It holds the ident itself, shared, and compares that part in place.
    struct TIdentKey
    {
        QString Ident;
        uint8_t Type = 0;
        qsizetype Length = -1;
        QStringView Part() const { return Length < 0 ? QStringView(Ident) : QStringView(Ident).left(Length); }
        friend bool operator==(const TIdentKey& a, const TIdentKey& b)
        {
            return a.Type == b.Type && a.Part() == b.Part();
        }
        friend size_t qHash(const TIdentKey& key, size_t seed = 0)
        {
            return qHash(key.Part(), seed ^ key.Type);
        }
    };

private:
    TWClass_WQResultObject* Indexed(const QHash<TIdentKey, qsizetype>& index, const TIdentKey& key,
                                    const std::function<bool(const TWClass_WQResultObject&)>& matches) const;
    void RebuildIndex() const;
    void IndexObject(const TWClass_WQResultObject& object, qsizetype position) const;
    TWClass_WQResultObject* AppendObject(TWQResultObjectType type, const QString& ident, const QString& name);

    mutable QHash<TIdentKey, qsizetype> FObjectIndex;
    mutable QHash<TIdentKey, qsizetype> FLocationIndex;
    mutable qsizetype FIndexedCount = -1;
};
