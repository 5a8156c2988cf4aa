#pragma once

#include "listscreens/StatusViewer.h"

class AUK_90048;
class QAbstractItemDelegate;
class QAbstractItemModel;

// One zone list of the zone detail screen with its counter button: the
// zones, their configured points and a count, the button showing how many
// zones are listed.
class SystemStatusZoneSummaryViewer final : public StatusViewer
{
    Q_OBJECT

public:
    SystemStatusZoneSummaryViewer(const QString &buttonText, QButtonGroup *group, const QString &countTitle,
                                  QObject *parent);
    ~SystemStatusZoneSummaryViewer() override;

    QWidget *eventViewer() const override;
    AUK_90048 *list() const { return m_eventViewer; }
    QAbstractItemModel *model() const { return m_model; }

    // The delegate goes to the list, which deletes the one it held.
    void setModel(QAbstractItemModel *model, QAbstractItemDelegate *delegate);

public slots:
    void updateCounter();

private:
    QAbstractItemModel *m_model = nullptr;
    QPointer<AUK_90048> m_eventViewer;
};
