/*
 * Reads one role of an item and formats it by the kind of role: as text, as a letter, as an
 * address over two lines, or as a padded number. An item without a value gives an empty text
 * before any formatting.
 */
#include "widgets/CounterRole.h"

#include "core/TCTypes.h"

#include <QRegularExpression>

namespace {

enum CounterRoles {
    DisplayRole = 0,
    LetterRole = 38,
    PlainTextRole = 39,
    ZoneRole = 34,
    CountRole = 42,
    AddressRole = 69,
};

// A printable address such as "L1-23ab45" reads as its loop and address
// over the rest.
QString splitAddress(QString text)
{
    // With a leading slash kept, the first group would match the slash alone and the break would
    // come straight after it.
    if (text.startsWith(QLatin1Char('/')))
        text.remove(0, 1);
    // For "L1-23ab45" the first group takes "L1-23" and the second "ab45"; when the second is
    // empty the address stays on one line.
    static const QRegularExpression parts(QStringLiteral("([^-/0-9]*[-/0-9]*)([^0-9]*[0-9]*)"));
    const QRegularExpressionMatch match = parts.match(text);
    if (match.capturedTexts().size() > 2 && !match.captured(2).isEmpty())
        return match.captured(1) + QStringLiteral("\r\n") + match.captured(2);
    return text;
}

} // namespace

CounterRole::CounterRole(int role, int width, QChar fill)
    : m_role(role)
    , m_width(width)
    , m_fill(fill)
{
}

CounterRole::~CounterRole() = default;

QString CounterRole::text(const QModelIndex &index) const
{
    const QVariant value = index.data(m_role);
    if (!value.isValid())
        return QString();
    switch (m_role) {
    case DisplayRole:
    case PlainTextRole:
        return value.toString();
    case LetterRole:
        // Letters count from 1: 1 + 64 is the code of "A", and 26 gives "Z".
        return QString(QChar(ushort(value.toInt() + 64)));
    case ZoneRole:
        return value.toUInt() == TC::cAllZones ? QString() : number(value);
    case CountRole:
        return value.toUInt() == 0 ? QString() : number(value);
    case AddressRole:
        return splitAddress(value.toString());
    default:
        return number(value);
    }
}

QString CounterRole::number(const QVariant &value) const
{
    // The width is a minimum: with width 3 and fill "0", 7 becomes "007" while 1234 keeps its four
    // digits.
    return QStringLiteral("%1").arg(value.toInt(), m_width, 10, m_fill);
}
