#pragma once

#include "screens/control/HelpImageViewer.h"

#include <QStringList>

// The site map: the panel's quiescent image, then every installed zone map,
// zones in number order (or, when the maps are kept by panel, panels and
// their zones in number order), one at a time, the card titled with the
// zone (and panel) the image belongs to.
class AUK_30080 final : public HelpImageViewer
{
    Q_OBJECT

public:
    explicit AUK_30080(QWidget *parent = nullptr);
    ~AUK_30080() override;

    // Strict order of the zone-map folders by the number at the end of a
    // "zone<n>" or "panel<n>" name; equal numbers by the name. Only names
    // that carry such a number may be given.
    static bool zoneMapNumberLess(const QString &a, const QString &b);

private:
    void loadImageList();
    void appendQuiescentImage();
    // The folders, relative to the zone-map folder, whose images the site
    // map shows, in showing order.
    QStringList zoneMapDirectories() const;
    // The zone and panel folders in the folder (relative to the zone-map
    // folder), in showing order, without those whose links lead out of the
    // zone-map folder or back up the way they came.
    QStringList numberedSubDirectories(const QString &relative) const;
    bool isInsideZoneMaps(const QString &canonicalPath) const;
    QString caption(const QFileInfo &image) const override;

    const QString m_zoneMapDirectory;
    // Where the zone-map folder really lies; empty when there is none.
    QString m_zoneMapRoot;
};
