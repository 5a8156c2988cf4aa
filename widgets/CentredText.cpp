/*
 * Builds a centred, word-wrapped label that belongs to its parent widget; the caller sets the text
 * afterwards.
 */
#include "widgets/CentredText.h"

#include <QLabel>

QLabel *CentredText::make(QWidget *parent, const char *name, const QRect &geometry, const QFont &font)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(font);
    return label;
}
