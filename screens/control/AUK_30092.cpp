/*
 * Shows the zone maps of one zone, from the opener's list or, when that is empty, from the zone's
 * folder. The constructor fills the base viewer's image list before it starts showing, and
 * caption() then words the text for an image from the panel, the zone and the logical-zone
 * setting.
 */
#include "screens/control/AUK_30092.h"

#include "core/TeskGlobalConfig.h"
#include "frontpanel/DB_TESK_FP_Interface.h"
#include "pointmodels/model.h"
#include "screens/control/HelpImages.h"

#include <QDir>

namespace {

constexpr int HelpTitleId = 15;

} // namespace

AUK_30092::AUK_30092(quint8 panel, quint8 zone, bool useLogicalZone, const QList<QFileInfo> &images, QWidget *parent)
    : HelpImageViewer(parent)
    , m_panel(panel)
    , m_zone(zone)
    , m_useLogicalZone(useLogicalZone)
{
    setObjectName(QStringLiteral("AUK_30092"));
    setIconRedFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80136_help_smll_red.png")));
    setTitleById(HelpTitleId);
    this->images() = images;
    // For panel 2 and zone 7 the folder is zone7 inside panel2. The parameter hides the base's
    // images(), so this-> is needed to reach the viewer's own list.
    if (images.isEmpty())
        HelpImages::appendHelpImages(QStringLiteral("../resources/zonemaps/panel%1%2zone%3")
                                         .arg(int(panel))
                                         .arg(QDir::separator())
                                         .arg(int(zone)),
                                     this->images());
    startShowing();
    connect(DB_TESK_FP_Interface::instance(), &DB_TESK_FP_Interface::helpPressed, this, &AUK_30092::helpPressed);
}

// This page is the help of the zone in fire: the help key has nothing more
// to show here, and the fires screen does not open a second one.
void AUK_30092::helpPressed()
{
}

QString AUK_30092::caption(const QFileInfo &) const
{
    const QString zoneText = HelpImages::zoneText();
    const bool logicalZones = TeskGlobalConfig::instance()->getLogicalZones();
    // The panel is left out here, as it already goes into the lookup of the logical number.
    if (logicalZones && m_useLogicalZone)
        return QStringLiteral("%1 %2 - %3")
            .arg(zoneText, HelpImages::padded(model::instance()->logicalZoneNumber(m_panel, m_zone), 5), imageName());
    // Only panel 0 with logical zones off falls through to the caption without a panel.
    if (logicalZones || m_panel != 0)
        return QStringLiteral("%1 %2 %3 %4 - %5")
            .arg(HelpImages::panelText(), HelpImages::padded(m_panel, 2), zoneText, HelpImages::padded(m_zone, 3),
                 imageName());
    return QStringLiteral("%1 %2 - %3").arg(zoneText, HelpImages::padded(m_zone, 3), imageName());
}
