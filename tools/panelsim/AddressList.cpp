/*
 * Reads a comma-separated list of numbers and ranges into a bit array, refusing the whole text
 * when one part is wrong.
 */
#include "AddressList.h"

#include <QStringList>

namespace {

bool parseNumber(const QString &text, int low, int high, int &value)
{
    bool ok = false;
    value = text.toInt(&ok, 10);
    return ok && value >= low && value <= high;
}

} // namespace

std::optional<QBitArray> parseAddressList(const QString &text, int size)
{
    QBitArray addresses(size);
    if (text == QLatin1String("none"))
        return addresses;
    for (const QString &part : text.split(QLatin1Char(','))) {
        const QStringList ends = part.split(QLatin1Char('-'));
        int first = 0;
        int last = 0;
        // A single number is both first and last of its range. The last may not lie below the
        // first, so "5-1" is refused.
        if (ends.size() > 2 || !parseNumber(ends.first(), 0, size - 1, first)
            || !parseNumber(ends.last(), first, size - 1, last))
            return std::nullopt;
        // The end given to fill() is exclusive: "1-5" sets bits 1 to 5 by passing 6.
        addresses.fill(true, first, last + 1);
    }
    return addresses;
}
