#pragma once

class QFont;
class QLabel;
class QRect;
class QWidget;

namespace CentredText {

// A popup's text: centred in its place and wrapped to its width.
QLabel *make(QWidget *parent, const char *name, const QRect &geometry, const QFont &font);

} // namespace CentredText
