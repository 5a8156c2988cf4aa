#pragma once

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QString>

// A row of the README's walk-through ("Try it"): "| `line` | what it shows
// | picture |", the picture a link to docs/walkthrough/<name>.png or a dash.
struct ReadmeWalkthroughRow
{
    QString line;
    QString picture;
};

// The rows in the README's order; none when the README cannot be read.
inline QList<ReadmeWalkthroughRow> readmeWalkthrough(const QString &readmePath)
{
    QFile readme(readmePath);
    if (!readme.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString text = QString::fromUtf8(readme.readAll());
    const int start = text.indexOf(QStringLiteral("\n## Try it"));
    const int end = text.indexOf(QStringLiteral("\n## "), start + 1);
    static const QRegularExpression row(
        QStringLiteral("^\\| `([^`]+)` \\|[^|]*\\| (?:\\[[^]]*\\]\\(docs/walkthrough/([a-z0-9-]+)\\.png\\)|-) \\|$"),
        QRegularExpression::MultilineOption);
    QList<ReadmeWalkthroughRow> rows;
    auto matches = row.globalMatch(text.mid(start, end - start));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        rows << ReadmeWalkthroughRow{match.captured(1), match.captured(2)};
    }
    return rows;
}
