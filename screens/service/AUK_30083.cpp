/*
 * Builds a help page from a fixed table: one picture, with a text label for each table row laid
 * over it. The constructor first creates the labels from their rows, then reads the GUI mode and
 * brand from SystemState to pick the picture and hide the labels a repeater does not need. The row
 * index ties the two passes together, because callouts() and m_callouts have the same length and
 * order.
 */
#include "screens/service/AUK_30083.h"

#include "screens/service/HelpIcons.h"
#include "session/SystemState.h"
#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"
#include "session/Brands.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

constexpr int IndicatorsTitle = 16;

// The place is in the page's own 640 by 480 coordinates. The alignment is the horizontal part
// alone; the constructor adds the vertical centring.
struct Callout
{
    const char *key;
    QRect place;
    Qt::Alignment alignment;
    bool onRepeater;
};

const std::array<Callout, AUK_30083::CalloutCount> &callouts()
{
    // QT_TRANSLATE_NOOP marks the keys for the translation tools and leaves them unchanged, so the
    // lookup happens in the constructor and must use the same "AUK_30083" context. A row too few
    // would still compile and leave a null key at the end.
    static const std::array<Callout, AUK_30083::CalloutCount> table{{
        {QT_TRANSLATE_NOOP("AUK_30083", "_LCD_DISPLAY_150_40_INFOTEXTSTYLE"), {4, 76, 150, 40}, Qt::AlignRight, true},
        {QT_TRANSLATE_NOOP("AUK_30083", "_HELP_BUTTON_100_40_INFOTEXTSTYLE"), {4, 162, 100, 40}, Qt::AlignRight, true},
        {QT_TRANSLATE_NOOP("AUK_30083", "_BACK_BUTTON_100_40_INFOTEXTSTYLE"), {4, 230, 100, 40}, Qt::AlignRight, true},
        {QT_TRANSLATE_NOOP("AUK_30083", "_HOME_BUTTON_100_40_INFOTEXTSTYLE"), {4, 346, 100, 40}, Qt::AlignRight, true},
        {QT_TRANSLATE_NOOP("AUK_30083", "_SILENCE_BUZZER_100_40_INFOTEXTSTYLE"), {114, 412, 100, 40}, Qt::AlignHCenter,
         true},
        {QT_TRANSLATE_NOOP("AUK_30083", "_STATUS_BUTTONS_100_40_INFOTEXTSTYLE"), {540, 67, 100, 40}, Qt::AlignLeft, true},
        {QT_TRANSLATE_NOOP("AUK_30083", "_STATUS_LEDS_100_40_INFOTEXTSTYLE"), {540, 146, 100, 40}, Qt::AlignLeft, true},
        {QT_TRANSLATE_NOOP("AUK_30083", "_SILENCE_RESOUND_100_40_INFOTEXTSTYLE"), {540, 216, 100, 40}, Qt::AlignLeft,
         false},
        {QT_TRANSLATE_NOOP("AUK_30083", "_RESET_100_40_INFOTEXTSTYLE"), {540, 342, 100, 40}, Qt::AlignLeft, false},
        {QT_TRANSLATE_NOOP("AUK_30083", "_KEYSWITCH_140_40_INFOTEXTSTYLE"), {486, 408, 140, 40}, Qt::AlignHCenter, true},
        {QT_TRANSLATE_NOOP("AUK_30083", "_USB_KEY_100_40_INFOTEXTSTYLE"), {540, 274, 100, 40}, Qt::AlignLeft, true},
        {QT_TRANSLATE_NOOP("AUK_30083", "_SHOW_FIRES_170_40_INFOTEXTSTYLE"), {268, 408, 170, 40}, Qt::AlignHCenter,
         false},
    }};
    return table;
}

} // namespace

AUK_30083::AUK_30083(QWidget *parent)
    : AUK_90001A(parent)
    , m_image(new QLabel(this))
{
    setObjectName(QStringLiteral("AUK_30083"));
    resize(640, 480);
    setHelpIcons(this);
    m_image->setObjectName(QStringLiteral("image"));
    // This area reaches under the callouts, which show on top because they are created after the
    // image.
    m_image->setGeometry(5, 40, 630, 414);
    m_image->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 0; i < CalloutCount; ++i) {
        const Callout &callout = callouts()[std::size_t(i)];
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("label_%1").arg(i + 1));
        label->setGeometry(callout.place);
        label->setAlignment(callout.alignment | Qt::AlignVCenter);
        label->setWordWrap(true);
        label->setText(QCoreApplication::translate("AUK_30083", callout.key));
        m_callouts[std::size_t(i)] = label;
    }
    setTitleById(IndicatorsTitle);

    const SystemState *state = SystemState::instance();
    const bool repeater = state->guiMode() > 1;
    m_image->setPixmap(QPixmap(pictureFile(state->guiMode(), state->brand())));
    for (int i = 0; i < CalloutCount; ++i) {
        QLabel *label = m_callouts[std::size_t(i)];
        // On a repeater this hides label_8, label_9 and label_12, the rows marked false, and
        // leaves nine showing.
        if (repeater && !callouts()[std::size_t(i)].onRepeater)
            label->hide();
        label->setPalette(PaletteRepository::instance()->greyPalette());
        label->setFont(FontRepository::instance()->normal15());
    }
}

AUK_30083::~AUK_30083() = default;

// Modes above 1 get a repeater picture, the same limit the constructor uses to hide callouts, so
// the two must change together. A brand other than SaltmarshBrand falls back to the general
// picture.
QString AUK_30083::pictureFile(int guiMode, int brand)
{
    const bool saltmarsh = brand == SaltmarshBrand;
    if (guiMode > 1)
        return saltmarsh ? QStringLiteral("../resources/images/AUK_80302_JR_repeater_help_indicators_image.png")
                         : QStringLiteral("../resources/images/AUK_80271_repeater_help_indicators_image.png");
    return saltmarsh ? QStringLiteral("../resources/images/AUK_80301_JR_help_indicators_image.png")
                     : QStringLiteral("../resources/images/AUK_80114_help_indicators_image.png");
}
