#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TWClass_DictionaryRegistration;
class TWDOBASDatabase;

// Renews the stored dictionaries of an agency's layer-description object type from a code-list
// table of an outside database: one row per code (MDEFID the code list, BID the code, KURZ and
// LANG its texts, VATER its parent code), the rows of one list ordered by RANG, FOLGE.
class TKWEPDictionaryComparison
{
public:
    explicit TKWEPDictionaryComparison(TWClass_DictionaryRegistration& registration);

    // The descriptors renewed: those of ABDBKWEP and BL30250, BL30252 for the first agency, else
    // those of ADANOMS and DN30250, DN30252; sorted, each once.
    static QStringList Descriptors(bool networkKWEP);

    // Renews every descriptor in turn from the table, each written and unloaded before the next.
    // A descriptor not registered or registered as a database dictionary is passed over; one
    // whose code-list number (its tail after two characters) is not all digits is passed over and
    // named in SkippedDescriptors. step is called with each descriptor before it is handled and
    // answers false to stop. The first error ends the run: the dictionary at hand is not written,
    // those before stay renewed.
    void Run(TWDOBASDatabase& source, const QString& tableName, const QStringList& descriptors,
             const std::function<bool(const QString&)>& step = {});

    const QStringList& SkippedDescriptors() const { return FSkipped; }
    // The completion message: 2629, and the passed-over descriptors when there are any.
    QString CompletionMessage() const;

private:
    void RenewDictionary(TWDOBASDatabase& source, const QString& tableName, const QString& descriptor,
                         const QString& codeList);

    TWClass_DictionaryRegistration& FRegistration;
    QStringList FSkipped;
};
