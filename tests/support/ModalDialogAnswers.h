#pragma once

// Answers to modal dialogs that a frame bound in a test opens: the work runs on the dialog of the
// class once it shows, from the dialog's own event loop.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Runs the work on the modal dialog of the class once it shows (seen tells whether one showed).
template <class TDialog> void OnModal(std::function<void(TDialog&)> work, bool* seen)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, work, seen] {
        auto* dialog = dynamic_cast<TDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        *seen = true;
        work(*dialog);
    });
    timer->start();
}

// The next file dialog answered with the file name typed and its accept button clicked; an empty
// name cancels it.
inline void AnswerFileDialog(const QString& fileName, bool* seen)
{
    OnModal<QFileDialog>(
        [fileName](QFileDialog& dialog) {
            if (fileName.isEmpty()) {
                static_cast<QDialog&>(dialog).reject();
                return;
            }
            auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            ASSERT_NE(edit, nullptr);
            ASSERT_NE(buttons, nullptr);
            edit->setText(fileName);
            for (QAbstractButton* button : buttons->buttons()) {
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return;
                }
            }
            ADD_FAILURE() << "the file dialog has no accept button";
        },
        seen);
}
