/*
 * Shows the lines of an import protocol in a read-only memo and saves them as UTF-8 text. The memo
 * is the only store: SetLines fills it, and Text, which Save writes out, reads it back.
 */
#include "import/ui/TImportProtocolPanel.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TSafeFileWriter.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TImportProtocolPanel::TImportProtocolPanel(QWidget* parent, const QString& memoName, const QString& registryKey)
    : QWidget(parent), FRegistryKey(registryKey)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(LocalizedStringColon(6634), this));
    FMemo = new QPlainTextEdit(this);
    FMemo->setObjectName(memoName);
    FMemo->setReadOnly(true);
    layout->addWidget(FMemo, 1);
    auto* buttons = new QHBoxLayout();
    TBorlexButton* save = TBorlexButton::AddToRow(this, *buttons, u"BTSaveProtocol"_s, 8956, GlyphI_Save);
    // In a QDialog an auto-default button answers Enter, so without this the key could open the
    // save dialog.
    save->setAutoDefault(false);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { Save(); }); });
}

void TImportProtocolPanel::SetLines(const QStringList& lines)
{
    // Replaces the earlier content; an empty list leaves the memo empty, and no line break follows
    // the last line.
    FMemo->setPlainText(lines.join(u'\n'));
}

QString TImportProtocolPanel::Text() const
{
    return FMemo->toPlainText();
}

void TImportProtocolPanel::Save()
{
    QString file;
    if (!ExecuteSaveFileDialog(LocalizedString(3736), file, FRegistryKey))
        return;
    TSafeFileWriter::WriteFile(file, Text().toUtf8());
}
