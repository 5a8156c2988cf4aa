/*
 * Builds the panel once from fixed rectangles; later calls change only label texts, visibility and
 * the key's enabled state. The widgets hold that state themselves, so the getters read it back
 * from them. A click on the delay key is passed on as the panel's own signal, and the panel takes
 * no other action on it.
 */
#include "widgets/AUK_90050.h"

#include "widgets/AUK_90046.h"
#include "widgets/CountdownText.h"
#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"

#include <QLabel>
#include <QVariant>

namespace {

const QString kBlankTime = QStringLiteral("     ");
const char *const kBackdropFile = "../resources/Buttons/AUK_80016_Info_Button_dimmed.png";
const char *const kTimeFrameFile = "../resources/Frames/AUK_80047_invest_delay_frm.png";

} // namespace

// Uses the same constants as the constructor, so the list stays in step with the images loaded.
// The paths are relative to the working directory.
QStringList AUK_90050::imageFiles()
{
    return {QLatin1String(kBackdropFile), QLatin1String(kTimeFrameFile)};
}

AUK_90050::AUK_90050(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AUK_90050"));
    setFixedSize(210, 338);

    // Created first, so it lies below the widgets made after it: Qt stacks siblings in creation
    // order.
    m_backdrop = label("backdrop", QRect(0, 0, 210, 338));
    m_backdrop->setPixmap(QPixmap(QLatin1String(kBackdropFile)));
    m_labelText = label("labelText", QRect(12, 257, 186, 71));
    m_labelText->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    m_labelText->setWordWrap(true);
    m_labelText->setProperty("typeface", QStringLiteral("ButtonText"));
    m_labelText->setProperty("color", QStringLiteral("white"));
    m_title = label("title", QRect(10, 10, 188, 20));
    m_title->setAlignment(Qt::AlignCenter);
    // The text is a translation key; without a matching translation tr() returns the key itself.
    m_title->setText(tr("_ALARM_DELAY_INFOTITLE"));
    // As wide as the inside of its frame: our bold digits are wider than the
    // 75 pixels the panel's own font needs, and a clipped time misleads.
    m_timeLeft = label("timeLeft", QRect(24, 53, 171, 21));
    m_timeLeft->setAlignment(Qt::AlignCenter);
    m_timeFrame = label("timeFrame", QRect(19, 39, 181, 51));
    m_timeFrame->setPixmap(QPixmap(QLatin1String(kTimeFrameFile)));
    // The frame image is opaque: the digits must lie above it.
    m_timeLeft->raise();
    m_delayBtn = new AUK_90046(this);
    m_delayBtn->setObjectName(QStringLiteral("delayBtn"));
    m_delayBtn->setGeometry(20, 108, 166, 64);
    m_delayBtn->setText(tr("_INVESTIGATE_DELAY_POPUPSK"));
    // The lower blocks do not overlap: the key ends at y 172, this line runs from 180 to 251 and
    // the free text from 257 to 328.
    m_sounderInfoText = label("sounderInfoText", QRect(12, 180, 186, 71));
    m_sounderInfoText->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    m_sounderInfoText->setWordWrap(true);
    m_sounderInfoText->setProperty("typeface", QStringLiteral("ButtonText"));
    m_sounderInfoText->setProperty("color", QStringLiteral("white"));
    m_sounderInfoText->setText(tr("_SOUNDERS_SILENCED_INFOTEXT"));

    const PaletteRepository *palettes = PaletteRepository::instance();
    for (QLabel *grey : {m_title, m_labelText, m_timeLeft, m_sounderInfoText})
        grey->setPalette(palettes->greyPalette());
    m_delayBtn->setLabelPalette(palettes->whiteTextPalette());
    const FontRepository *fonts = FontRepository::instance();
    m_title->setFont(fonts->bold18());
    m_labelText->setFont(fonts->normal15());
    m_timeLeft->setFont(fonts->bold24());
    m_delayBtn->label()->setFont(fonts->normal22());
    m_sounderInfoText->setFont(fonts->bold22());
    // Starts as blanks, the same state as after setTimeLeft(0, 0).
    m_timeLeft->setText(kBlankTime);

    // Connects signal to signal, so listeners need to know only the panel.
    connect(m_delayBtn, &BaseButton::clicked, this, &AUK_90050::on_delayBtn_clicked);
}

// The panel is the parent, so Qt deletes the label with it.
QLabel *AUK_90050::label(const char *name, const QRect &rect)
{
    auto *created = new QLabel(this);
    created->setObjectName(QLatin1String(name));
    created->setGeometry(rect);
    return created;
}

QString AUK_90050::text() const
{
    return m_labelText->text();
}

void AUK_90050::setText(const QString &text)
{
    m_labelText->setText(text);
}

QString AUK_90050::title() const
{
    return m_title->text();
}

void AUK_90050::setTitle(const QString &title)
{
    m_title->setText(title);
}

bool AUK_90050::delayButtonEnabled() const
{
    // Also false while the panel itself is disabled.
    return m_delayBtn->isEnabled();
}

void AUK_90050::setDelayButtonEnabled(bool enabled)
{
    m_delayBtn->setEnabled(enabled);
}

void AUK_90050::setTimeLeft(int minutes, int seconds)
{
    // Only 0 minutes with 0 seconds blanks the digits; 0 minutes and 1 second still goes through
    // countdownText.
    m_timeLeft->setText(minutes == 0 && seconds == 0 ? kBlankTime : countdownText(minutes, seconds));
}

QString AUK_90050::timeLeft() const
{
    return m_timeLeft->text();
}

void AUK_90050::setCountdownVisible(bool visible)
{
    // The three go together, so no empty frame or lone title remains; the delay key is not
    // affected.
    for (QLabel *part : {m_title, m_timeFrame, m_timeLeft})
        part->setVisible(visible);
}

void AUK_90050::setSounderInfoText(const QString &text)
{
    m_sounderInfoText->setText(text);
}

void AUK_90050::setSounderInfoVisible(bool visible)
{
    // The line is not hidden at construction, so a caller that does not want it must hide it.
    m_sounderInfoText->setVisible(visible);
}
