/*
 * Fills the help image viewer with the panel's quiescent picture followed by its zone maps, and
 * words the caption of each. The maps are found by folder name, sorted by number at each level,
 * and gathered by loadImageList before the viewer starts. Folders and images are resolved to
 * canonical paths and kept only if they lie under the zone map root. The caption is worked out
 * from the folder names in the image's path.
 */
#include "screens/service/AUK_30080.h"

#include "core/TeskGlobalConfig.h"
#include "pointmodels/model.h"
#include "screens/control/HelpImages.h"
#include "screens/service/HelpIcons.h"
#include "session/SystemState.h"
#include "session/Brands.h"

#include <QDebug>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int SiteMapTitle = 17;
const QString ImageDirectory = QStringLiteral("../resources/images/");

// "zone12" or "panel3", anywhere at the end of a name: kind and number.
const QRegularExpression &zoneMapPattern()
{
    // Capture 1 is the kind and capture 2 the number. The case must match and the digits must end
    // the name: "zone12" matches, "Zone12" and "zone12_old" do not.
    static const QRegularExpression pattern(QStringLiteral("(zone|panel)([0-9]+)$"));
    return pattern;
}

bool isRepeater()
{
    return SystemState::instance()->guiMode() > 1;
}

QString digitsOf(const QString &name)
{
    QString digits;
    for (const QChar c : name) {
        if (c.isDigit())
            digits += c;
    }
    return digits;
}

} // namespace

// m_zoneMapRoot is computed from m_zoneMapDirectory, so the directory must be declared first in
// the class. The root is empty when the folder does not exist, and then no zone map is listed.
AUK_30080::AUK_30080(QWidget *parent)
    : HelpImageViewer(parent)
    , m_zoneMapDirectory(QStringLiteral("../resources/zonemaps/"))
    , m_zoneMapRoot(QFileInfo(m_zoneMapDirectory).canonicalFilePath())
{
    setObjectName(QStringLiteral("AUK_30080"));
    setHelpIcons(this);
    setTitleById(SiteMapTitle);
    // The list has to be filled before startShowing.
    loadImageList();
    startShowing();
}

AUK_30080::~AUK_30080() = default;

bool AUK_30080::zoneMapNumberLess(const QString &a, const QString &b)
{
    // Compared as written, without leading zeros: shorter is smaller, so a
    // number of any length keeps its place.
    const auto number = [](const QString &name) {
        QString digits = zoneMapPattern().match(name).captured(2);
        // Keeps the last digit, so "zone000" compares as "0" and not as an empty number.
        while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
            digits.remove(0, 1);
        return digits;
    };
    const QString numberA = number(a);
    const QString numberB = number(b);
    if (numberA.size() != numberB.size())
        return numberA.size() < numberB.size();
    if (numberA != numberB)
        return numberA < numberB;
    // Settles equal numbers such as "zone07" and "zone7", so two different names never compare as
    // equal and their order is fixed.
    return a < b;
}

void AUK_30080::loadImageList()
{
    images().clear();
    appendQuiescentImage();
    for (const QString &directory : zoneMapDirectories()) {
        QList<QFileInfo> found;
        HelpImages::appendHelpImages(m_zoneMapDirectory + QDir::separator() + directory, found,
                                     QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &image : qAsConst(found)) {
            // The folders were checked when they were listed, but an image can itself be a link.
            // One that cannot be resolved has an empty canonical path and is refused too.
            if (isInsideZoneMaps(image.canonicalFilePath()))
                images().append(image);
            else
                qWarning() << "AUK_30080::loadImageList" << image.filePath() << "leads out of the zone maps; not shown";
        }
    }
}

// First and whatever its size: a card shows the panel's own picture even
// when the zone maps are missing; one too large shows as an empty card.
void AUK_30080::appendQuiescentImage()
{
    const QDir imageDirectory(ImageDirectory);
    // A sleep.png takes precedence over the brand's picture. If neither file exists, nothing is
    // added.
    if (imageDirectory.exists(QStringLiteral("sleep.png"))) {
        images().append(QFileInfo(ImageDirectory + QStringLiteral("sleep.png")));
        return;
    }
    const QString brandDefault = SystemState::instance()->brand() == SaltmarshBrand
                                     ? QStringLiteral("AUK_80300_sleep_saltmarsh.png")
                                     : QStringLiteral("AUK_80089_sleep_vornish.png");
    if (imageDirectory.exists(brandDefault))
        images().append(QFileInfo(ImageDirectory + brandDefault));
}

// Zone folders at top level, or panel folders holding zone folders: the
// walk goes no deeper than that. Folders kept by panel win over top-level
// zones; a repeater has no zones of its own at top level.
QStringList AUK_30080::zoneMapDirectories() const
{
    QStringList zones;
    QStringList panels;
    for (const QString &name : numberedSubDirectories(QString())) {
        if (zoneMapPattern().match(name).captured(1) == QLatin1String("panel"))
            panels << name;
        else if (!isRepeater())
            zones << name;
    }
    // With zone1, zone2 and panel3/zone4 present, only panel3/zone4 is returned.
    if (panels.isEmpty())
        return zones;
    QStringList expanded;
    for (const QString &panel : qAsConst(panels)) {
        for (const QString &name : numberedSubDirectories(panel)) {
            if (zoneMapPattern().match(name).captured(1) == QLatin1String("zone"))
                expanded << panel + QDir::separator() + name;
            else
                qWarning() << "AUK_30080::zoneMapDirectories" << panel + QDir::separator() + name
                           << "is a panel folder inside a panel folder; not shown";
        }
    }
    // There is no return to the top-level zones here: panel folders without zones give an empty
    // list.
    if (expanded.isEmpty())
        qWarning() << "AUK_30080::zoneMapDirectories"
                   << "no zone folder inside the panel folders of" << m_zoneMapDirectory
                   << "; the site map shows the quiescent image alone";
    return expanded;
}

// Returns bare folder names, not paths, so callers put the panel name in front again.
QStringList AUK_30080::numberedSubDirectories(const QString &relative) const
{
    if (m_zoneMapRoot.isEmpty())
        return {};
    const QDir directory(m_zoneMapDirectory + QDir::separator() + relative);
    const QString here = directory.canonicalPath();
    QStringList numbered;
    for (const QFileInfo &entry : directory.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!zoneMapPattern().match(entry.fileName()).hasMatch())
            continue;
        const QString target = entry.canonicalFilePath();
        // A link may stay inside the root and still lead to the folder being listed or to one
        // above it, for example panel3/zone5 pointing to panel3. Following it would list the same
        // folders again.
        if (!isInsideZoneMaps(target) || here == target || here.startsWith(target + QLatin1Char('/'))) {
            qWarning() << "AUK_30080::numberedSubDirectories" << entry.filePath()
                       << "leads out of the zone maps or back up the way it came; not shown";
            continue;
        }
        numbered << entry.fileName();
    }
    // Name order alone would put zone10 before zone2.
    std::sort(numbered.begin(), numbered.end(), &AUK_30080::zoneMapNumberLess);
    return numbered;
}

// Expects a canonical path, since a link or ".." would defeat a comparison of prefixes. The added
// slash keeps out a neighbour such as "zonemaps2". With an empty root the prefix would be just
// "/", which every absolute path has, hence the first test.
bool AUK_30080::isInsideZoneMaps(const QString &canonicalPath) const
{
    return !m_zoneMapRoot.isEmpty() && canonicalPath.startsWith(m_zoneMapRoot + QLatin1Char('/'));
}

QString AUK_30080::caption(const QFileInfo &image) const
{
    // The absolute path keeps the folder names as listed, even where a folder is a link. For
    // panel3/zone12/map.png the directory is zone12 and the parent panel3.
    const QStringList parts = image.absoluteFilePath().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // value() gives an empty string when the path has too few parts, where an index would be out
    // of range.
    const QString directory = parts.value(parts.size() - 2);
    if (directory == QLatin1String("images"))
        return QString();
    const QString parent = parts.value(parts.size() - 3);
    const QString zoneDigits = digitsOf(directory);
    const QString panelDigits = parent.startsWith(QLatin1String("panel")) ? digitsOf(parent) : QString();
    const QString zoneText = HelpImages::zoneText();
    const int nodeNumber = model::instance()->localPanel();
    // Logical numbering looks up one number from panel and zone, so the caption carries no panel
    // part. A zone outside a panel folder counts as the local panel's.
    if (TeskGlobalConfig::instance()->getLogicalZones()) {
        const quint8 panel = quint8(panelDigits.isEmpty() ? nodeNumber : panelDigits.toInt());
        const quint8 zone = quint8(zoneDigits.toInt());
        return QStringLiteral("%1 %2 - %3")
            .arg(zoneText, HelpImages::padded(model::instance()->logicalZoneNumber(panel, zone), 5), imageName());
    }
    const QString zonePart = QStringLiteral("%1 %2 - %3").arg(zoneText, zoneDigits, imageName());
    // The folder's panel wins over the local one: panel3/zone12 gives 3 and 12 whatever the local
    // panel is. A local panel of 0 leaves the panel part out.
    if (!panelDigits.isEmpty())
        return QStringLiteral("%1 %2 - %3").arg(HelpImages::panelText(), panelDigits, zonePart);
    if (nodeNumber == 0)
        return zonePart;
    return QStringLiteral("%1 %2 - %3").arg(HelpImages::panelText(), QString::number(nodeNumber), zonePart);
}
