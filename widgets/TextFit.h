#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// Fits a text into a fixed room without cutting it off unseen: the font
// steps down a few pixels until every line fits unbroken, and what still
// does not fit at the smallest step ends in "…", so the reader sees that
// more was there.
class TextFit final
{
public:
    // How far below its own size a font may step.
    static constexpr int SmallestStepPixels = 8;

    // The largest size of the font, at most SmallestStepPixels below its
    // own, at which every line of the text fits the room's width and all the
    // lines its height; the smallest step when none does.
    static QFont font(const QFont &font, const QString &text, const QSize &room);
    // The same for a text that may wrap between its words. A text placed at
    // the room's top may let its last descent hang below the room; one
    // centred in the room's height (Qt::AlignVCenter) needs the whole height
    // of its lines, as it comes as close to the room's top as to its bottom.
    static QFont wrappedFont(const QFont &font, const QString &text, const QSize &room,
                             Qt::Alignment vertical = Qt::AlignTop);
    // Whether every line of the text fits the room unbroken in the font.
    static bool linesFit(const QFont &font, const QString &text, const QSize &room);
    // Whether the text, wrapped between its words, fits the room in the font.
    static bool wrapFits(const QFont &font, const QString &text, const QSize &room,
                         Qt::Alignment vertical = Qt::AlignTop);
    // Each line of the text, in the font, shortened with "…" to the width.
    static QString elided(const QString &text, const QFont &font, int width);
};
