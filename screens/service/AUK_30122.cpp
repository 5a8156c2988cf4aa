/*
 * Lets the user step through the translator's languages and apply one as an override. The arrow
 * keys change only m_selectedLanguage and the text that shows it; the translator learns of the
 * choice when Set is pressed, so leaving the page earlier drops it. The starting value is the
 * translator's pending language, which makes an override already in force show up again.
 */
#include "screens/service/AUK_30122.h"

#include "core/Languages.h"
#include "core/TeskGlobalConfig.h"
#include "screens/service/HelpIcons.h"
#include "screens/service/ServiceScreenParts.h"
#include "session/Translator.h"
#include "widgets/AUK_90005.h"
#include "widgets/AUK_90007.h"
#include "widgets/FontRepository.h"

#include <QLabel>
#include <QTransform>

namespace {

constexpr int DebugSettingsTitle = 7;

// Makes an arrow key of fixed size at the given place. The page is its parent and deletes it.
AUK_90007 *arrowButton(QWidget *page, const char *name, const QPoint &at, const QPixmap &icon)
{
    auto *button = new AUK_90007(page);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(104, 66);
    button->move(at);
    button->setIcon(icon);
    return button;
}

} // namespace

AUK_30122::AUK_30122(QWidget *parent)
    : AUK_90001A(parent)
    , m_selectedLanguage(Translator::instance()->pendingLanguage())
{
    setObjectName(QStringLiteral("AUK_30122"));
    resize(640, 480);
    setHelpIcons(this);
    const FontRepository *fonts = FontRepository::instance();
    m_title = ServiceScreenParts::addLabel(this, "label_3", QRect(20, 50, 291, 21), fonts->bold18());
    m_title->setText(QStringLiteral("Language override option"));
    const QPixmap arrow(QStringLiteral("../resources/icons/AUK_80254_scroll_arrow_icon.png"));
    m_scrollUpButton = arrowButton(this, "scrollUpButton", QPoint(10, 80), arrow);
    m_description = ServiceScreenParts::addLabel(this, "label_1", QRect(120, 80, 201, 41), fonts->normal15());
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_description->setWordWrap(true);
    m_description->setText(QStringLiteral("Select Language resource. Default disables override."));
    m_selection = ServiceScreenParts::addLabel(this, "label_2", QRect(120, 120, 181, 21), fonts->bold15());
    m_selection->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_selection->setWordWrap(true);
    // The down arrow is the up arrow's picture turned by 180 degrees, so one icon file serves both
    // keys.
    m_scrollDownButton = arrowButton(this, "scrollDownButton", QPoint(10, 150),
                                     arrow.transformed(QTransform().rotate(180), Qt::FastTransformation));
    m_setLanguageButton = new AUK_90005(this);
    m_setLanguageButton->setObjectName(QStringLiteral("setLanguageButton"));
    m_setLanguageButton->setFixedSize(218, 66);
    // Clear of the down key beside it, in line with the texts above.
    m_setLanguageButton->move(120, 150);
    m_setLanguageButton->setText(QStringLiteral("Set"));

    connect(m_setLanguageButton, &BaseButton::clicked, this, &AUK_30122::setLanguageButtonPressed);
    connect(m_scrollUpButton, &BaseButton::clicked, this, &AUK_30122::upPressed);
    connect(m_scrollDownButton, &BaseButton::clicked, this, &AUK_30122::downPressed);
    connect(Translator::instance(), &Translator::languageChanged, this, &AUK_30122::languageChanged);
    setTitleById(DebugSettingsTitle);
    // Needs m_selection, so it runs after the labels are made; until then the selection has no
    // text.
    setLanguageString();
}

AUK_30122::~AUK_30122() = default;

// The configured language applied again: with the override now set (or
// cleared) the translator installs the override (or the configured one).
void AUK_30122::setLanguageButtonPressed()
{
    Translator *translator = Translator::instance();
    // Must come before setLanguage(), which looks at the override as it installs a language; the
    // other way round, the previous choice would be applied.
    translator->setPendingLanguage(m_selectedLanguage);
    const TeskGlobalConfig *config = TeskGlobalConfig::instance();
    // The configuration is only read here, so its own language setting stays as it was.
    translator->setLanguage(config->getLanguage(config->getCurrentLang()));
}

void AUK_30122::upPressed()
{
    // The highest choice is Languages::Count - 1. There the key does nothing; it does not wrap
    // round to 0.
    if (m_selectedLanguage + 1 >= Languages::Count)
        return;
    ++m_selectedLanguage;
    setLanguageString();
}

void AUK_30122::downPressed()
{
    // Entry 0 is the lowest choice, and the key stops there.
    if (m_selectedLanguage <= 0)
        return;
    --m_selectedLanguage;
    setLanguageString();
}

// Only the title comes from a text id and has to be fetched again; the other texts are literals.
void AUK_30122::languageChanged()
{
    setTitleById(DebugSettingsTitle);
}

// Shows the number and the file code, so choice 3 reads "3: " followed by the code of table entry
// 3. m_selectedLanguage indexes the table directly and must lie between 0 and Languages::Count -
// 1, which both arrow keys preserve.
void AUK_30122::setLanguageString()
{
    m_selection->setText(QStringLiteral("%1: %2").arg(m_selectedLanguage).arg(
        QLatin1String(Languages::table()[std::size_t(m_selectedLanguage)].fileCode)));
}
