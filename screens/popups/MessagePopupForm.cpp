/*
 * Creates the six labels as children of the popup, which deletes them; the form itself only keeps
 * pointers.
 */
#include "screens/popups/MessagePopupForm.h"

#include "widgets/FontRepository.h"

#include <QLabel>

namespace {

QLabel *makeMessageLabel(QWidget *parent, const char *name, const QRect &geometry, bool wrap, bool enabled,
                         const QFont &font)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(wrap);
    // Disabled does not mean hidden: an alternative label stays in place and draws nothing as long
    // as it has no text.
    label->setEnabled(enabled);
    label->setFont(font);
    return label;
}

} // namespace

// Members are initialised in the order they are declared, so moving a field in the struct changes
// which label lies on top. The alternatives overlap the normal lines: topLabel212 spans y 126 to
// 166, the place of the top and middle labels together, and pushes its middle line from 146 to
// 166. It does not wrap, so a second line needs a break in the text.
MessagePopupForm::MessagePopupForm(QWidget *popup)

    : topLabel(
        makeMessageLabel(popup, "topLabel", QRect(134, 126, 370, 20), true, true, FontRepository::instance()->bold15()))
    , middleLabel(makeMessageLabel(popup, "middleLabel", QRect(134, 146, 370, 20), true, true,
                                   FontRepository::instance()->bold15()))
    , bottomLabel(makeMessageLabel(popup, "bottomLabel", QRect(134, 166, 370, 65), true, true,
                                   FontRepository::instance()->normal15()))
    , bottomLabel212(makeMessageLabel(popup, "bottomLabel212", QRect(134, 186, 370, 40), true, false,
                                      FontRepository::instance()->normal15()))
    , middleLabel212(makeMessageLabel(popup, "middleLabel212", QRect(134, 166, 370, 20), true, false,
                                      FontRepository::instance()->bold15()))
    , topLabel212(makeMessageLabel(popup, "topLabel212", QRect(134, 126, 370, 40), false, false,
                                   FontRepository::instance()->bold15()))
{
}
