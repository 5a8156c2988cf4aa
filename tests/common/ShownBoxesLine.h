#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The texts of a line the engine logs for boxes drawn together, read as a
// test reading an engine's log reads them:
//   <what> shown at monotonic <us> us: <name>="<text>" <name>="<text>" ...
// where a backslash in a quoted text stands before a '"' or '\' of the text.
// Empty when the line is not one of 'what' with these names in this order.
inline QStringList shownBoxes(const QString &line, const QString &what, const QStringList &names)
{
    QString pattern =
        QLatin1Char('^') + QRegularExpression::escape(what) + QStringLiteral(" shown at monotonic \\d+ us:");
    for (const QString &name : names)
        pattern += QLatin1Char(' ') + QRegularExpression::escape(name) + QStringLiteral("=\"((?:[^\"\\\\]|\\\\.)*)\"");
    const QRegularExpressionMatch match = QRegularExpression(pattern + QLatin1Char('$')).match(line);
    static const QRegularExpression escaped(QStringLiteral("\\\\(.)"));
    QStringList texts;
    for (int box = 1; match.hasMatch() && box <= names.size(); ++box)
        texts << match.captured(box).replace(escaped, QStringLiteral("\\1"));
    return texts;
}
