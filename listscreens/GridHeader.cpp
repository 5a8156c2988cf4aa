/*
 * Creates the title and separator labels of a list header. The header owns them as their parent
 * and must already have its final height, which is read once.
 */
#include "listscreens/GridHeader.h"

#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"
#include "widgets/TextFit.h"

#include <QLabel>

namespace GridHeader {

QLabel *addTitle(QWidget *header, const QString &text, int x1, int x2, Qt::Alignment alignment)
{
    auto *title = new QLabel(text, header);
    // Both corners are inclusive: x1 10 and x2 59 make a title 50 pixels wide.
    title->setGeometry(QRect(QPoint(x1, 0), QPoint(x2, header->height() - 1)));
    title->setAlignment(alignment);
    // A count's title is translated into a narrow column.
    title->setFont(TextFit::font(FontRepository::instance()->bold15(), text, title->size()));
    title->setPalette(PaletteRepository::instance()->whitePalette());
    return title;
}

QLabel *addSeparator(QWidget *header, int x)
{
    auto *line = new QLabel(header);
    line->setGeometry(QRect(QPoint(x, 0), QPoint(x, header->height() - 1)));
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, PaletteRepository::lightGrey());
    line->setPalette(palette);
    // Without this a child label does not paint its Window colour, and the line would not show.
    line->setAutoFillBackground(true);
    return line;
}

} // namespace GridHeader
