#pragma once

// Header only: a code chosen in the dictionary's code search as a user does.

#include "TBorlexWindowDriver.h"
#include "dictionaries/ui/TDlgSearchCode.h"

#include <QListWidget>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// In the code search that opens next: the word typed key by key, its line clicked and OK pressed;
// beforeOK runs just before the OK.
inline void ChooseInCodeSearch(TBorlexWindowDriver& driver, const QString& word,
                               std::function<void()> beforeOK = {})
{
    driver.OnWindow<TDlgSearchCode>([&driver, word, beforeOK](TDlgSearchCode& dialog) {
        driver.Type(dialog.LBEdit, word);
        QListWidget* list = dialog.LBKlar;
        const QList<QListWidgetItem*> found = list->findItems(word, Qt::MatchFixedString);
        ASSERT_FALSE(found.isEmpty()) << "no code \"" << word.toStdString() << "\" offered";
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
        if (beforeOK)
            beforeOK();
        driver.Click(dialog.ButtonOK);
    });
}
