#pragma once

#include "foundation/errors/EBorlexError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

// Puts texts into the global text table for the lifetime of the object, in every language, and
// restores the table after: entries it changed get their texts back, entries it added are removed.
class TTextTableScope
{
public:
    explicit TTextTableScope(std::initializer_list<std::pair<uint16_t, QString>> texts);
    ~TTextTableScope();
    TTextTableScope(const TTextTableScope&) = delete;
    TTextTableScope& operator=(const TTextTableScope&) = delete;

private:
    struct SavedEntry
    {
        uint16_t Number = 0;
        bool Existed = false;
        QStringList Texts;
    };
    std::vector<SavedEntry> FSaved;
};

// Bytes from a hex text such as "01 00 87 00".
QByteArray HexBytes(const char* hex);

// Object-stream bytes written by hand: a record (marker, ident, class number, item count, the
// items) and single property items.
QByteArray StreamRecord(uint16_t classNumber, uint8_t ident, const QList<QByteArray>& items);
QByteArray StreamStringItem(uint8_t ident, const QString& text);
QByteArray StreamWord16Item(uint8_t ident, uint16_t value);
QByteArray StreamInt32Item(uint8_t ident, int32_t value);
QByteArray StreamRealItem(uint8_t ident, double value);
QByteArray StreamDateTimeItem(uint8_t ident, double value);

// Runs the call and returns the number of the EBorlexError it raised; fails the test when it
// raised nothing or something else.
uint16_t ErrorNumberOf(const std::function<void()>& call);
