#include "widgets/TextFit.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

const QChar SoftHyphen(0x00AD);

bool fits(const QFont &font, const QStringList &lines, const QSize &room)
{
    const QFontMetrics metrics(font);
    if (lines.size() * metrics.lineSpacing() - metrics.leading() > room.height() && lines.size() > 1)
        return false;
    // Measured as the label lays the line out, to the fraction of a pixel:
    // a line that the whole pixels call a fit by a fraction is cut short
    // with "…" when it is drawn.
    const QFontMetricsF exact(font);
    return std::all_of(lines.cbegin(), lines.cend(),
                       [&](const QString &line) { return exact.horizontalAdvance(line) <= room.width(); });
}

bool wrapsInto(const QFont &font, const QString &text, const QSize &room, Qt::Alignment vertical)
{
    const QFontMetrics metrics(font);
    // A word wider than the room is never broken, but where a soft hyphen
    // allows ("Serial-isation"), each part with its hyphen: else it runs out
    // of the room.
    const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        const QStringList parts = word.split(SoftHyphen);
        for (int i = 0; i < parts.size(); ++i) {
            const QString shown = i + 1 < parts.size() ? parts.at(i) + QLatin1Char('-') : parts.at(i);
            if (metrics.horizontalAdvance(shown) > room.width())
                return false;
        }
    }
    const QRect needed = metrics.boundingRect(QRect(QPoint(0, 0), room), Qt::TextWordWrap, text);
    const int overhang = vertical.testFlag(Qt::AlignVCenter) ? 0 : metrics.descent();
    return needed.width() <= room.width() && needed.height() - overhang <= room.height();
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

QFont TextFit::wrappedFont(const QFont &font, const QString &text, const QSize &room, Qt::Alignment vertical)
{
    return stepDown(font, [&](const QFont &candidate) { return wrapsInto(candidate, text, room, vertical); });
}

QString TextFit::elided(const QString &text, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, width);
    return lines.join(QLatin1Char('\n'));
}

bool TextFit::linesFit(const QFont &font, const QString &text, const QSize &room)
{
    return fits(font, text.split(QLatin1Char('\n')), room);
}

bool TextFit::wrapFits(const QFont &font, const QString &text, const QSize &room, Qt::Alignment vertical)
{
    return wrapsInto(font, text, room, vertical);
}
