#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class TBorlexXslStylesheet;

// The address portal's answers, read without a window: an "XmlToDS" stylesheet turns an answer
// into rows <rows><row><f>...</f></row></rows>, whose fields are taken by position.
class TVEZOPlenkAddressAnswer
{
public:
    // Positions (from 0) of the fields of a row.
    static constexpr int FieldStreetKey = 2;
    static constexpr int FieldX = 5;
    static constexpr int FieldY = 6;

    // The stylesheet of the file; a missing file gives 3692 with its name.
    static std::unique_ptr<TBorlexXslStylesheet> LoadStylesheet(const QString& fileName);
    // The rows of an answer. An answer that is no XML, or is over 16 MiB, gives the reader's error.
    static QList<QStringList> Rows(const QByteArray& answer, const TBorlexXslStylesheet& xmlToDS);
    // A field of a row by position; a row too short for it gives the empty text.
    static QString Field(const QStringList& row, int position);
    // A typed text as it goes into the portal's query: UTF-8, percent-encoded.
    static QByteArray QueryValue(const QString& typed);
};
