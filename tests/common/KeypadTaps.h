#pragma once

#include "widgets/KeypadButton.h"

#include <QString>
#include <QtTest>

// A keypad popup's digits tapped as a finger would, one key after another;
// a hidden key fails the test.
inline void tapKeypadDigits(QWidget *popup, const QString &digits)
{
    QVERIFY2(popup, "no keypad");
    for (const QChar digit : digits) {
        const QString name = digit == QLatin1Char('0')   ? QStringLiteral("keypadButton_10")
                             : digit == QLatin1Char('1') ? QStringLiteral("keypadButton")
                                                         : QStringLiteral("keypadButton_") + digit;
        auto *key = popup->findChild<KeypadButton *>(name);
        QVERIFY2(key && key->isVisible(), qPrintable(name));
        QTest::mouseClick(key, Qt::LeftButton, {}, QPoint(10, 10));
    }
}
