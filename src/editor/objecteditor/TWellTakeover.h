#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TWClass_BorlexObject;
class TWClass_Database;

// Taking the well construction over from another object: which objects may give it, loading the
// chosen one, and the assignment of its measuring points to those of the target, so that the
// target's measurements stay with their points.
namespace TWellTakeover {

// The objects of the project whose object type carries a well construction that can be taken over,
// each as "name" + four blanks + "[" + object id + "]", in the project's order; the target object
// itself is left out.
QStringList SourceObjectLines(TWClass_Database& database, const QString& projectID,
                              const TWClass_Database* targetDatabase, const QString& targetProjectID,
                              int32_t targetObjectID);
// The object id in the last brackets of a line; 0 without one.
int32_t ObjectIDOfLine(const QString& line);
// The object loaded from the database (without its sequence values, in its stored units).
std::unique_ptr<TWClass_BorlexObject> LoadSource(TWClass_Database& database, const QString& projectID,
                                                 int32_t objectID);
// The object has well-construction data.
bool HasWellData(const TWClass_BorlexObject& object);

} // namespace TWellTakeover

// The assignment of the source's measuring points to the target's: both lists hold the filters of
// their object ("text" and its investigation id). Each pair takes the source id over as the target
// id; on Proceed the source points left over get new numbers after the highest one used.
class TWellInvidLink
{
public:
    struct TPoint
    {
        QString Text;
        QString Invid;
    };

    void Fill(TWClass_BorlexObject& target, TWClass_BorlexObject& source);
    // The pair of the source and target entries at the indexes; false when either is missing.
    bool Assign(int sourceIndex, int targetIndex);
    // Every target point is assigned.
    bool CanProceed() const { return Targets.isEmpty(); }
    // The remaining source points get new ids; the link ("source=target") and record-id
    // ("target=record id") lines.
    void Proceed(QStringList& links, QStringList& recordIDs);

    QList<TPoint> Sources;
    QList<TPoint> Targets;
    // The shown pairs: source text + " <= " + target text.
    QStringList Pairs;
    QStringList Links;
    QStringList RecordIDs;

private:
    TWClass_BorlexObject* FTarget = nullptr;
    TWClass_BorlexObject* FSource = nullptr;
    QString FIdBase;
    int32_t FHighestNumber = 0;
    int32_t FHighestRecordID = 0;
};
