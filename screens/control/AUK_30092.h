#pragma once

#include "screens/control/HelpImageViewer.h"

#include <QFileInfo>
#include <QList>

// The zone maps of the zone in fire, one image at a time, with back and next
// keys, a counter over all the zone's images and a caption naming the
// panel, the zone and the image. The opener hands over the images or lets
// the page list the zone's folder of zone maps.
class AUK_30092 : public HelpImageViewer
{
    Q_OBJECT

public:
    AUK_30092(quint8 panel, quint8 zone, bool useLogicalZone, const QList<QFileInfo> &images, QWidget *parent);

public slots:
    void helpPressed();

private:
    QString caption(const QFileInfo &image) const override;

    quint8 m_panel;
    quint8 m_zone;
    bool m_useLogicalZone;
};
