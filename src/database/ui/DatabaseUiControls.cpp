#include "database/ui/DatabaseUiControls.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TBorlexButton* PlaceDatabaseButton(QWidget* parent, const QString& name, uint16_t textId, int x, int y)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->setText(LocalizedString(textId));
    button->setGeometry(x, y, 80, 25);
    return button;
}

TBorlexLabel* PlaceDatabaseLabel(QWidget* parent, const QString& name, const QString& caption, int x, int y,
                                 int w)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->SetCaption(caption);
    label->setGeometry(x, y, w, 20);
    return label;
}

TBorlexLabel* PlaceDatabaseTextRow(QWidget* parent, const QString& name, const QString& caption, int y, int h)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->SetCaption(caption);
    label->setWordWrap(true);
    label->setGeometry(12, y, 436, h);
    return label;
}

void CreateEmptySQLiteFile(const QString& fileName)
{
    // Never over an existing file: it may be a database with data.
    if (QFileInfo::exists(fileName))
        throw EBorlexError::CreateResFmt(10105, {fileName});
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw EBorlexError::CreateResFmt(1709, {fileName});
}

TDatabaseBusyCursor::TDatabaseBusyCursor()
{
    BeginBusyCursor();
}

TDatabaseBusyCursor::~TDatabaseBusyCursor()
{
    EndBusyCursor();
}
