#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class TWClass_Dictionary;
class TWClass_DictionaryRegistration;
class TWClass_DictionaryTreeNode;

// What the two agency dictionary refreshes share: the dictionaries an object type uses, a
// dictionary loaded afresh from its file in the system library, and that file written back.

// The sorted descriptors (each once, case ignored) of the dictionaries the object type uses: with
// fieldsOnly those its tables' fields name, else also its own and its ground descriptions'; none
// when it is not installed.
QStringList AgencyObjectTypeDictionaries(const QString& objectTypeDescriptor, bool fieldsOnly);
// The comma-separated input-category codes of the object type; empty when it is not installed.
QString AgencyObjectTypeInputCategories(const QString& objectTypeDescriptor);

// A new dictionary object read from <system library>/<descriptor>.WSD, with the registration's
// delimiters when the descriptor is registered.
std::unique_ptr<TWClass_Dictionary> AgencyLoadDictionaryFile(TWClass_DictionaryRegistration& registration,
                                                             const QString& descriptor);
// Writes the dictionary to the file it came from (atomically) and unloads the descriptor from
// the registry, so that the next use reads the new file.
void AgencySaveDictionaryFile(TWClass_DictionaryRegistration& registration, TWClass_Dictionary& dictionary,
                              const QString& descriptor);

// The error of a tree parent that is not (yet) in the tree.
[[noreturn]] void AgencyRaiseMissingTreeParent(const QString& parent, const QString& child);
