#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What the map window or a start-parameter text hands over for a digitized object: the object
// creation takes it with the start of its command.
struct TDigitizeData
{
    double DigXM = 0.0;
    double DigYM = 0.0;
    // Destination project: may be empty, longer than 6 characters or a list with commas.
    QString DigPRJID;
    QString DigName;
    // The proposed object type's descriptor, or the caption of the information-request variant.
    QString ObjectTypeDescriptor;
    // name=value lines of master-data fields.
    QStringList FieldValues;
    // Information-request variant: the request's investigation id, "A" or "B", the request id.
    QString Invid;
    QString Typ;
    QString AuskunftKennung;
    // After an object of the information-request variant was created, with the data it was
    // created from (its Invid the new object's).
    std::function<void(const TDigitizeData& data)> OnDigitizeReady;
    // When the new object's transaction ended: committed, or rolled back (then OnDigitizeReady
    // may run again on the next try).
    std::function<void(bool committed)> OnDigitizeEnded;

    // The value of the name in FieldValues (names ignore case); empty when missing.
    QString FieldValue(const QString& name) const;
    // Sets the name's line in FieldValues (replacing an existing one).
    void SetFieldValue(const QString& name, const QString& value);
};
