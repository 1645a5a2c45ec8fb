#include "measurements/ui/TDlgCreateDictionary.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_Variant.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "schema/hooks/TW_DictionaryHooks.h"

#include <QApplication>
#include <QFile>
#include <QFormLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TDlgCreateDictionaryDetail {

constexpr uint16_t NewDictionaryRefreshMessage = 66;

bool IsNewDictionaryDescriptor(const QString& text)
{
    return text.size() == 8 && std::all_of(text.begin(), text.end(), [](QChar ch) {
               return (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9');
           });
}

QString NewDictionaryLibraryFolder()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    return system ? system->SyslibFolder() : QString();
}

} // namespace TDlgCreateDictionaryDetail

using namespace TDlgCreateDictionaryDetail;

TDlgCreateDictionary::TDlgCreateDictionary(const QString& folder, QWidget* parent)
    : TBorlexDlgForm(parent), FFolder(folder)
{
    setObjectName(u"TDlgCreateDictionary"_s);
    setWindowTitle(LocalizedString(4168));
    resize(400, 160);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    FEDDesc = new TBorlexEdit(this);
    FEDDesc->setObjectName(u"EDDesc"_s);
    FEDDesc->setMaxLength(8);
    // Letters typed become upper case; a pasted text stays as it is and is checked on OK.
    FEDDesc->installEventFilter(this);
    form->addRow(LocalizedStringColon(3669), FEDDesc);
    FEDName = new TBorlexEdit(this);
    FEDName->setObjectName(u"EDName"_s);
    FEDName->setMaxLength(80);
    form->addRow(LocalizedStringColon(2051), FEDName);
    FCBLang = new TBorlexComboBox(this);
    FCBLang->setObjectName(u"CBLang"_s);
    TBorlexStringList names;
    TranslationTypes().GetTypeNames(names);
    QStringList languages = names.ToQStringList();
    languages.sort(Qt::CaseInsensitive);
    FCBLang->addItems(languages);
    FCBLang->setCurrentIndex(-1);
    form->addRow(LocalizedStringColon(1789), FCBLang);
    layout->addLayout(form);
    AddOKCancelButtons(layout, FButtonOK, FButtonCancel);
    FButtonOK->setText(LocalizedString(1651));
    FButtonCancel->setText(LocalizedString(1652));
    disconnect(FButtonOK, nullptr, this, nullptr);
    connect(FButtonOK, &QAbstractButton::clicked, this, [this] { Confirm(); });
    FEDDesc->setFocus();
}

bool TDlgCreateDictionary::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FEDDesc && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.size() == 1 && text.at(0).isLower() && !(key->modifiers() & Qt::ControlModifier)) {
            FEDDesc->insert(text.toUpper());
            return true;
        }
    }
    return TBorlexDlgForm::eventFilter(watched, event);
}

bool TDlgCreateDictionary::Refuse(QWidget* control, const QString& message)
{
    MessageDialogText(message, LocalizedString(1635), {mbOK}, mbOK, mtError);
    control->setFocus();
    return false;
}

void TDlgCreateDictionary::Confirm()
{
    auto* registration =
        dynamic_cast<TWClass_DictionaryRegistration*>(&IBorlexDictionaryRegistration::Current());
    const QString descriptor = FEDDesc->text().trimmed();
    if (!IsNewDictionaryDescriptor(descriptor)) {
        Refuse(FEDDesc, LocalizedString(4169));
        return;
    }
    if (registration && registration->GetRegistrationItemByDescriptor(descriptor)) {
        Refuse(FEDDesc, LocalizedStringFmt(4170, {TWVariant(descriptor)}));
        return;
    }
    const QString name = FEDName->text().trimmed();
    if (name.isEmpty()) {
        Refuse(FEDName, LocalizedString(1643));
        return;
    }
    if (registration && registration->GetRegistrationItemByDisplayName(name)) {
        Refuse(FEDName, LocalizedStringFmt(4171, {TWVariant(name)}));
        return;
    }
    const QString bracket = FCBLang->currentText();
    const qsizetype close = bracket.lastIndexOf(u']');
    const qsizetype open = close < 0 ? -1 : bracket.lastIndexOf(u'[', close);
    bool isNumber = false;
    const int language = open < 0 ? 0 : bracket.mid(open + 1, close - open - 1).trimmed().toInt(&isNumber);
    if (!isNumber || language < 0 || language > 0xFFFF) {
        Refuse(FCBLang, LocalizedString(4172));
        return;
    }
    const QString& folder = FFolder;
    const QString fileName = folder + descriptor + u".WSD"_s;
    const bool existed = QFile::exists(fileName);
    if (existed && MessageDialogResFmt(2996, {TWVariant(fileName)}, 1732, {mbYes, mbNo}, mbNo,
                                       mtConfirmation) != ModalResultOf(mbYes))
        return;
    if (!registration) {
        Refuse(FEDDesc, LocalizedString(4169));
        return;
    }
    // The replaced file comes back when the new dictionary cannot be registered.
    QByteArray replaced;
    if (existed) {
        QFile old(fileName);
        if (old.open(QIODevice::ReadOnly))
            replaced = old.readAll();
    }
    try {
        auto dictionary = TW_Borlex::CreateRoot<TWClass_Dictionary>();
        dictionary->PrepareEmptyDictionary(descriptor, name, static_cast<uint16_t>(language), 0, QString());
        dictionary->SaveBorlexClassToFile(fileName);
        registration->AddRegistrationItem(descriptor, name, QString(), static_cast<uint16_t>(language), 0,
                                          QString());
        try {
            registration->SaveDictionaryRegistration(folder);
        } catch (...) {
            // Nothing of the new dictionary stays when it cannot be registered.
            registration->RemoveRegistrationItemByDescriptor(descriptor);
            QFile::remove(fileName);
            if (existed) {
                QFile back(fileName);
                if (back.open(QIODevice::WriteOnly))
                    back.write(replaced);
            }
            throw;
        }
    } catch (const EBorlexError& error) {
        MessageDialogText(error.Message(), LocalizedString(2787), {mbOK}, mbOK, mtError);
        return;
    } catch (const std::exception& error) {
        MessageDialogText(QString::fromLocal8Bit(error.what()), LocalizedString(2787), {mbOK}, mbOK, mtError);
        return;
    }
    PostBorlexMessage({NewDictionaryRefreshMessage, 0, QString()});
    FDescriptor = descriptor;
    accept();
}

QString TDlgCreateDictionary::Execute()
{
    TDlgCreateDictionary dialog(NewDictionaryLibraryFolder(), QApplication::activeWindow());
    dialog.MoveToParentCenter();
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.Descriptor();
}
