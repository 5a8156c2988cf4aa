#include "widgets/TextFit.h"

#include <QFontMetrics>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

bool fits(const QFont &font, const QStringList &lines, const QSize &room)
{
    const QFontMetrics metrics(font);
    if (lines.size() * metrics.lineSpacing() - metrics.leading() > room.height() && lines.size() > 1)
        return false;
    return std::all_of(lines.cbegin(), lines.cend(),
                       [&](const QString &line) { return metrics.horizontalAdvance(line) <= room.width(); });
}

bool wrapsInto(const QFont &font, const QString &text, const QSize &room)
{
    const QFontMetrics metrics(font);
    // A word wider than the room is never broken: it runs out of it.
    const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        if (metrics.horizontalAdvance(word) > room.width())
            return false;
    }
    const QRect needed = metrics.boundingRect(QRect(QPoint(0, 0), room), Qt::TextWordWrap, text);
    return needed.width() <= room.width() && needed.height() - metrics.descent() <= room.height();
}

template <typename Fits> QFont stepDown(const QFont &font, Fits fits)
{
    QFont fitted = font;
    const int size = font.pixelSize();
    if (size <= 0 || fits(font))
        return fitted;
    const int smallest = std::max(size - TextFit::SmallestStepPixels, 1);
    for (int step = size - 1; step >= smallest; --step) {
        fitted.setPixelSize(step);
        if (fits(fitted))
            return fitted;
    }
    return fitted;
}

} // namespace

QFont TextFit::font(const QFont &font, const QString &text, const QSize &room)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    return stepDown(font, [&](const QFont &candidate) { return fits(candidate, lines, room); });
}

QFont TextFit::wrappedFont(const QFont &font, const QString &text, const QSize &room)
{
    return stepDown(font, [&](const QFont &candidate) { return wrapsInto(candidate, text, room); });
}

QString TextFit::elided(const QString &text, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, width);
    return lines.join(QLatin1Char('\n'));
}

bool TextFit::wrapFits(const QFont &font, const QString &text, const QSize &room)
{
    return wrapsInto(font, text, room);
}
