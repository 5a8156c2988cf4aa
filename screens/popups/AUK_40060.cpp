/*
 * Lays out a waiting popup without keys: a warning line, a general text, an icon and a framed
 * time. The labels sit in a private Form that the constructor fills and the setters write to.
 * Texts are chosen by kind through two tables, while the time arrives ready formatted. Derived
 * classes supply showTimeLeft() and can build it on setTimeText() and setTimeVisible().
 */
#include "screens/popups/AUK_40060.h"

#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"

#include <QLabel>

#include <iterator>

namespace {

// Indexed by the kind passed to setWarningText(), so a new text belongs at the end; inserting one
// earlier would shift the kinds after it.
const char *const WarningKeys[] = {
    QT_TRANSLATE_NOOP("AUK_40060", "_FIRE_RESET_IN_PROGRESS_289_20_BODYTEXTSTYLE"),
    QT_TRANSLATE_NOOP("AUK_40060", "_PANEL_INIT_WAIT_289_20_BODYTEXTSTYLE"),
    QT_TRANSLATE_NOOP("AUK_40060", "_PANEL_SYNC_IN_PROGRESS_289_20_BODYTEXTSTYLE"),
    QT_TRANSLATE_NOOP("AUK_40060", "_REBOOT_COUNTDOWN_PROGRESS_289_20_BODYTEXTSTYLE"),
};

const char *const GeneralKeys[] = {
    QT_TRANSLATE_NOOP("AUK_40060", "_PANEL_STARTUP_WAIT_LOGIN_RESPONSE_285_60_INFOTEXTSTYLE"),
    QT_TRANSLATE_NOOP("AUK_40060", "_TIME_REMAINING_285_60_INFOTEXTSTYLE"),
};

// The compiler takes N from the table passed in, so the range check follows when a table grows. A
// kind out of range gives an empty text, which clears the label: with two general texts, kind 2
// blanks the line.
template <std::size_t N> QString textOfKind(const char *const (&keys)[N], int kind)
{
    if (kind < 0 || kind >= int(N))
        return QString();
    return AUK_40060::tr(keys[kind]);
}

QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}

} // namespace

// The time display spans the inside of its frame, centred as the frame is:
// "02:05" in the bold 24 font, let alone "100:00", needs more than 75 pixels.
struct AUK_40060::Form
{
    // Members are initialised in the order they are declared, and a later sibling lies over an
    // earlier one, so the order below also decides which label covers which.
    explicit Form(QWidget *popup)
        : lblWarning(makeLabel(popup, "lblWarning", QRect(190, 126, 289, 20)))
        , timeLeft(makeLabel(popup, "timeLeft", QRect(250, 220, 151, 21)))
        , timeFrame(makeLabel(popup, "timeFrame", QRect(240, 206, 181, 51)))
        // Clear of the icon's box on its left, which a text long enough to
        // wrap across the whole width would run into.
        , lblGeneralText(makeLabel(popup, "lblGeneralText", QRect(206, 157, 269, 60)))
        , label(makeLabel(popup, "label", QRect(140, 130, 64, 95)))
    {
        lblWarning->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lblGeneralText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lblGeneralText->setWordWrap(true);
        timeLeft->setAlignment(Qt::AlignCenter);
        // Only a starting text, replaced by the first setTimeText().
        timeLeft->setText(QStringLiteral("2:00"));
        // A relative path is resolved against the working directory of the process; if the file is
        // not found there, the pixmap is null and the label stays empty.
        timeFrame->setPixmap(QPixmap(QStringLiteral("../resources/Frames/AUK_80047_invest_delay_frm.png")));
        label->setPixmap(QPixmap(QStringLiteral("../resources/icons/Icons_fire_reset_lrg_grey.png")));
    }

    QLabel *lblWarning;
    QLabel *timeLeft;
    QLabel *timeFrame;
    QLabel *lblGeneralText;
    QLabel *label;
};

AUK_40060::AUK_40060(QWidget *parent)
    : AUK_20003(parent)
    , m_form(new Form(this))
{
    setObjectName(QStringLiteral("AUK_40060"));
    setTitle(QString());
    m_form->lblWarning->setFont(FontRepository::instance()->bold15());
    m_form->lblGeneralText->setFont(FontRepository::instance()->normal15());
    m_form->timeLeft->setPalette(PaletteRepository::instance()->greyPalette());
    m_form->timeLeft->setFont(FontRepository::instance()->bold24());
    // The frame was created after the time and occupies the same area, so without this its picture
    // would lie over the digits.
    m_form->timeLeft->raise();
    m_form->timeFrame->setVisible(true);
    // With both keys hidden the operator has no button here to end the wait.
    setRightButtonVisible(false);
    setLeftButtonVisible(false);
    setShadowVisible(false);
}

AUK_40060::~AUK_40060()
{
    // Frees only the struct. The labels are children of the popup, and Qt deletes them with it.
    delete m_form;
}

void AUK_40060::setWarningText(int kind)
{
    m_form->lblWarning->setText(textOfKind(WarningKeys, kind));
}

void AUK_40060::setGeneralText(int kind)
{
    m_form->lblGeneralText->setText(textOfKind(GeneralKeys, kind));
}

void AUK_40060::setTimeText(const QString &text)
{
    m_form->timeLeft->setText(text);
}

void AUK_40060::setTimeVisible(bool visible)
{
    // Frame and digits are separate labels and have to switch together, or an empty frame would
    // remain.
    m_form->timeFrame->setVisible(visible);
    m_form->timeLeft->setVisible(visible);
}
