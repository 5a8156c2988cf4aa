#pragma once

#include <QString>
#include <QtGlobal>

class QLabel;
class QWidget;

// The column titles and separators of a list's header band, each placed at
// an inclusive pixel range across the band's full height.
namespace GridHeader {

// A title in the bold 15 font, white.
QLabel *addTitle(QWidget *header, const QString &text, int x1, int x2, Qt::Alignment alignment);
// A one-pixel light-grey line.
QLabel *addSeparator(QWidget *header, int x);

} // namespace GridHeader
