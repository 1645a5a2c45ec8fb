#include "import/conversion/TSchicht.h"

void TSchicht::Clear()
{
    FSchicht.clear();
    FErrata.clear();
}

qsizetype TSchicht::GetWBLinkIndex(const QString& wbLink)
{
    for (qsizetype i = 0; i < FErrata.size(); ++i) {
        if (FErrata[i].startsWith(wbLink))
            return i;
    }
    FErrata.append(wbLink);
    return FErrata.size() - 1;
}

void TSchicht::AddErratum(const QString& wbLink, const QString& linker, const QString& text)
{
    QString& line = FErrata[GetWBLinkIndex(wbLink)];
    if (line != wbLink)
        line += linker;
    line += text;
}
