#pragma once

#include "foundation/model/TW_StreamFormat.h"

#include <QString>

#include <cstdint>
#include <memory>

class TSObject;

// Reads a legacy file whole and gives its root object. A missing file raises 1626, a header of
// another type or a newer version 1629 with the file name, a tree that cannot be read the given
// text; each under 1686 with the file name. The string format is Unicode again afterwards.
std::unique_ptr<TSObject> LoadStreamObjectFromFile(const TSTMIdf& idf, const QString& fileName,
                                                   uint16_t failureTextId);

// Registers every legacy class under its class number; runs once, before any model file is read.
void RegisterStreamRecordClasses();

template <class T> void RegisterLegacyClass(const char* name, int16_t id)
{
    RegisterLegacyStreamClass(
        QString::fromLatin1(name), []() -> std::unique_ptr<TSObject> { return std::make_unique<T>(); }, id);
}
