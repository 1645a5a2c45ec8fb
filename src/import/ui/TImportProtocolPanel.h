#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QPlainTextEdit;

// The protocol of an import run in the place of its preview: the lines, read-only, and "Save
// protocol", which writes them to a text file.
class TImportProtocolPanel : public QWidget
{
public:
    // The memo's object name; the registry key names the folder the save dialog starts in.
    TImportProtocolPanel(QWidget* parent, const QString& memoName, const QString& registryKey);

    void SetLines(const QStringList& lines);
    QString Text() const;

private:
    void Save();

    QString FRegistryKey;
    QPlainTextEdit* FMemo = nullptr;
};
