#pragma once

#include "foundation/errors/EBorlexError.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

// Puts texts into the text table for the lifetime of the object and restores the table after.
class TTextTableScope
{
public:
    explicit TTextTableScope(std::initializer_list<std::pair<uint16_t, QString>> texts);
    ~TTextTableScope();

private:
    QHash<uint16_t, QString> FSaved;
};

// Bytes from a hex text such as "01 00 87 00".
QByteArray HexBytes(const char* hex);

// Runs the call and returns the number of the EBorlexError it raised; fails the test when it
// raised nothing or something else.
uint16_t ErrorNumberOf(const std::function<void()>& call);
