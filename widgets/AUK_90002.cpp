/*
 * A square menu button that shows a picture above a short caption. Both are child labels at fixed
 * places, so the setters and getters simply pass through to them and the labels hold the button's
 * only copy of text and picture in this code. A caption comes either as ready text or as a number,
 * which is looked up in one table shared by all buttons. The day/night method uses the same two
 * paths, number and picture, to switch both together.
 */
#include "widgets/AUK_90002.h"

#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"
#include "widgets/TextIdTable.h"

#include <QVariant>

namespace {

// Positions in the table below, counted from one: _DAY_MODE_ICONBTN is the 17th entry and
// _NIGHT_MODE_ICONBTN the 18th. An entry added or removed above them shifts both, and these
// numbers must then change too.
enum { DayModeTextId = 17, NightModeTextId = 18 };

// The order of the entries is the numbering that callers of setTextById() rely on, so the list
// must not be sorted, and a new text belongs at the end. QT_TRANSLATE_NOOP leaves the string as it
// is and only marks it for the translation tools. Its context has to be the same as the one given
// to the table, because Qt finds a translation by context and source text together. The static
// table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const TextIdTable &iconButtonTexts()
{
    static const TextIdTable table("AUK_90002", {
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_ADD_RFID_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_ADVANCED_STATS_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_ALL_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_AUTO_CONFIGURE_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_AUTO_TEST_SOUNDERS_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_BY_FUNCTION_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_BY_LOOP_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_BY_NETWORK_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_BY_POINT_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_BY_ZONE_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_CALIBRATE_DDM_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_CALIBRATE_LOOP_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_COMMISSION_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_CUSTOM_TASKS_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_DATE_AND_TIME_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_DATE_TIME_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_DAY_MODE_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_NIGHT_MODE_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_DELETE_POINT_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_DEVICE_DATES_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_DEVICES_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_DISABLE_ON_OFF_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_DISPLAY_SETTINGS_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_EVENT_LOG_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_FACTORY_DEFAULT_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_FORCE_IO_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_FROMCONFIG_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_FROMFILE_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_FUNCTION_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_MANUALS_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_INDICATORS_CONTROLS_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_INFORMATION_TEXT_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_INITIALISE_SERVICE_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_INSERT_POINT_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_KEY_DEPOT_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_LOCAL_DEVICE_INFO_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_LOGS_MENU_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_MANUAL_CONFIG_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_MODIFY_DEVICE_ADDRESS_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_MODIFY_POINT_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_MULTI_ZONE_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_NETWORK_INFO_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_PANEL_RESTART_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_GUI_TEST_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_POINT_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_POINT_LOG_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_POINT_OF_CONTACT_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_POINT_SETTINGS_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_PRINTER_SETTINGS_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_VORNISH_LITE_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_REPLACE_DEVICE_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_RESET_KEY_DEPOT_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_RSM_REPORT_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_SELF_TEST_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_SERIALISATION_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_SERVICE_DEVICE_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_SERVICE_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_SERVICE_N_SETTINGS_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_SERVICE_REPORTS_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_SETTINGS_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_SINGLE_ADDRESS_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_SITE_MAP_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_STATUS_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_STATUS_REPORT_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_SYSTEM_STATUS_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_TASKS_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_TEST_KEY_DEPOT_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_UNMOUNT_USB_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_UPDATE_CONFIG_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_UPDATE_FIRMWARE_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_UPDATE_TESK_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_UPDATE_PANEL_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_USER_SETTINGS_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_WALK_TEST_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_ZONE_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_ZONE_POINTS_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_S/W_VERSIONS_ICONBTN"),
                                                    QT_TRANSLATE_NOOP("AUK_90002", "_DEBUG_SETTINGS_ICONBTN"),
                                                });
    return table;
}

} // namespace

// Both labels are children of the button, so Qt deletes them with it. A label showing plain text
// or a picture ignores mouse presses, and Qt then hands them to the parent, so a press on the
// picture or caption still reaches the button.
AUK_90002::AUK_90002(QWidget *parent)
    : BaseButton(parent, ICON_BUTTON, 0)
    , m_icon(new QLabel(this))
    , m_labelText(new QLabel(this))
{
    setObjectName(QStringLiteral("AUK_90002"));
    // Equal minimum and maximum keep a layout from stretching the button. The labels below are
    // placed by hand for 110 x 110 and would not follow another size.
    setMinimumSize(110, 110);
    setMaximumSize(110, 110);
    setButtonType(ICON_BUTTON);

    m_icon->setObjectName(QStringLiteral("icon"));
    // Centred across the button: 17 + 76 = 93, which leaves 17 on the right as well. The picture
    // area ends at 13 + 50 = 63, three pixels above the caption at 66.
    m_icon->setGeometry(17, 13, 76, 50);
    m_icon->setFixedSize(76, 50);
    m_icon->setAlignment(Qt::AlignCenter);

    m_labelText->setObjectName(QStringLiteral("labelText"));
    // The caption keeps a margin of 10 on the left, right and bottom: 10 + 90 = 100 and 66 + 34 =
    // 100, out of 110. Longer texts wrap at word breaks, but what needs more than 34 pixels of
    // height is cut off, which matters for long translations.
    m_labelText->setGeometry(10, 66, 90, 34);
    m_labelText->setAlignment(Qt::AlignCenter);
    m_labelText->setWordWrap(true);
    // Qt keeps these two as dynamic properties, which draw nothing by themselves. The font and
    // palette set below give the caption its look, so a change of style has to be made in both
    // places to stay consistent.
    m_labelText->setProperty("typeface", QStringLiteral("ButtonText"));
    m_labelText->setProperty("color", QStringLiteral("white"));
    m_labelText->setFont(FontRepository::instance()->normal15());
    m_labelText->setPalette(PaletteRepository::instance()->whiteTextPalette());
}

QString AUK_90002::text() const
{
    return m_labelText->text();
}

void AUK_90002::setText(const QString &text)
{
    m_labelText->setText(text);
}

// Returns a null pixmap until setIcon() has been called. The ReturnByValue argument picks the
// overload that gives a pixmap instead of a pointer into the label; the copy is cheap, since
// QPixmap shares its data.
QPixmap AUK_90002::icon() const
{
    return m_icon->pixmap(Qt::ReturnByValue);
}

// The picture is not scaled. A smaller one is centred, so a 50 x 50 icon has 13 pixels free on
// each side of the 76, and one larger than 76 x 50 is cropped.
void AUK_90002::setIcon(const QPixmap &icon)
{
    m_icon->setPixmap(icon);
}

// Only the resulting text is stored here, not the number, so a later setText() simply replaces it,
// and text() returns the caption and not the id.
void AUK_90002::setTextById(int id)
{
    setText(iconButtonTexts().text(id));
}

// Shows the opposite of the mode passed in: with dayMode true the button carries text 18 and the
// night picture, with false text 17 and the day picture. Caption and picture are changed in the
// same branch so that they cannot disagree.
void AUK_90002::setDayNightModeIcon(bool dayMode)
{
    if (dayMode) {
        setTextById(NightModeTextId);
        // The path is relative to the process's working directory, not to the program file. If the
        // picture can't be loaded, QPixmap is null and the button shows its caption alone.
        setIcon(QPixmap(QStringLiteral("../resources/icons/AUK_80309_night_mode_lrg_white.png")));
    } else {
        setTextById(DayModeTextId);
        setIcon(QPixmap(QStringLiteral("../resources/icons/AUK_80308_day_mode_lrg_white.png")));
    }
}
