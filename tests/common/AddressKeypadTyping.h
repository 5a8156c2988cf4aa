#pragma once

#include "NamedChild.h"
#include "widgets/AUK_90015.h"
#include "widgets/AUK_90055.h"

#include <QCoreApplication>
#include <QtTest>

// Taps the digits on an address keypad, one key after another; a disabled
// key takes no tap.
inline void tapAddressDigits(AUK_90015 *keypad, const QString &digits)
{
    QVERIFY2(keypad, "no keypad");
    for (const QChar digit : digits)
        QTest::mouseClick(namedChild(keypad, qPrintable(QStringLiteral("digitKey_") + digit)), Qt::LeftButton);
}

// Taps the delete key of an address keypad's digits.
inline void tapAddressDelete(AUK_90015 *keypad)
{
    QVERIFY2(keypad, "no keypad");
    QTest::mouseClick(namedChild(keypad, "numericDelKey"), Qt::LeftButton);
}

// Types the digits on a screen's address keypad and presses its OK key, as
// a user does.
inline void typeAddress(const QWidget *screen, const QString &digits)
{
    auto *keypad = screen->findChild<AUK_90015 *>();
    tapAddressDigits(keypad, digits);
    for (AUK_90055 *key : keypad->findChildren<AUK_90055 *>()) {
        if (key->text() == QCoreApplication::translate("BaseButton", "_OK_KEYPAD") && key->isVisible())
            QTest::mouseClick(key, Qt::LeftButton);
    }
}
