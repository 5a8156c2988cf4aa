#pragma once

#include "NamedChild.h"
#include "widgets/AUK_90015.h"
#include "widgets/AUK_90055.h"

#include <QCoreApplication>
#include <QtTest>

// Types the digits on a screen's address keypad and presses its OK key, as
// a user does.
inline void typeAddress(const QWidget *screen, const QString &digits)
{
    auto *keypad = screen->findChild<AUK_90015 *>();
    for (const QChar digit : digits)
        QTest::mouseClick(namedChild(keypad, qPrintable(QStringLiteral("digitKey_") + digit)), Qt::LeftButton);
    for (AUK_90055 *key : keypad->findChildren<AUK_90055 *>()) {
        if (key->text() == QCoreApplication::translate("BaseButton", "_OK_KEYPAD") && key->isVisible())
            QTest::mouseClick(key, Qt::LeftButton);
    }
}
